#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class MonsterUI;
class MonsterUIPreset;
class Random;

// Deals the identities of a match: every bot a nickname and a colour drawn at random, without
// repetition, from the bots' preset; the player the first nickname and colour of its own.
class MonsterUICreator : public Component {
public:
    static constexpr const char* kTooFewColors = "There are not enaught colors form bots!";
    static constexpr const char* kTooFewNickNames = "There are not enaught nicknames form bots!";

    // Needs at least as many nicknames and as many colours as there are bots.
    const MonsterUIPreset* _botsUIPreset = nullptr;
    // Only its first nickname and first colour are used.
    const MonsterUIPreset* _playerUIPreset = nullptr;

    // The bots' identities in roster order, and the player's.
    void Init(const std::vector<MonsterUI*>& bots, MonsterUI* player);
    // Too few entries for the bots: both shortages are logged before any draw, and a bot that
    // finds nothing left to draw keeps the identity it had.
    void InitUI();

private:
    // The index of a free entry of `list`, now taken; -1 when none is free.
    template <class T>
    static int Draw(const std::vector<T>& list, std::vector<bool>& free, Random& random);

    std::vector<Ref<MonsterUI>> _bots;
    Ref<MonsterUI> _player;
    std::vector<bool> _freeNicks;
    std::vector<bool> _freeColors;
};

}  // namespace ma
