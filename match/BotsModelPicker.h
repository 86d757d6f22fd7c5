#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class BotBehaviour;
class PlayerSkinsInfo;
struct Template;

// Dresses the bots in skins of the catalogue other than the player's, handing them out in turn;
// the turn goes on from where the last call left it.
class BotsModelPicker : public Component {
public:
    const PlayerSkinsInfo* _playerSkinsInfo = nullptr;

    // The roster's bots, in roster order.
    void Init(const std::vector<BotBehaviour*>& bots);
    void ChangeBotsModels();

    // The catalogue position handed out last.
    std::int32_t Index() const { return _index; }

private:
    // None for an empty catalogue.
    const Template* NextModel();

    std::vector<Ref<BotBehaviour>> _bots;
    std::int32_t _index = 0;
    std::int32_t _playerModelIndex = 0;
};

}  // namespace ma
