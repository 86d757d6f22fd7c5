/*
 * Deals names and colours by drawing indices without repetition. Init stores the identities and
 * sizes one flag list per preset list; InitUI frees all flags and calls Draw twice for each bot;
 * Draw clears the flag of what it hands out. Init must come before InitUI, since with empty flag
 * lists every draw fails.
 */
#include "match/MonsterUICreator.h"

#include <algorithm>
#include <cstddef>

#include "match/MonsterUIPreset.h"
#include "monster/MonsterUI.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace ma {

void MonsterUICreator::Init(const std::vector<MonsterUI*>& bots, MonsterUI* player) {
    _bots.assign(bots.begin(), bots.end());
    _player = player;
    _freeNicks.assign(_botsUIPreset ? _botsUIPreset->NickNames().size() : 0, false);
    _freeColors.assign(_botsUIPreset ? _botsUIPreset->Colors().size() : 0, false);
}

template <class T>
int MonsterUICreator::Draw(const std::vector<T>& list, std::vector<bool>& free, Random& random) {
    // An entry listed twice is a candidate twice, both times as its first occurrence.
    std::vector<int> candidates;
    // With the list {A, B, A} the candidates are 0, 1, 0: A has a chance of two in three, and once
    // it is taken neither copy can be drawn.
    for (const T& entry : list) {
        const auto first =
            static_cast<std::size_t>(std::find(list.begin(), list.end(), entry) - list.begin());
        if (first < free.size() && free[first]) candidates.push_back(static_cast<int>(first));
    }
    if (candidates.empty()) return -1;
    const int chosen = candidates[random.Range(0, static_cast<int>(candidates.size()))];
    free[chosen] = false;
    return chosen;
}

void MonsterUICreator::InitUI() {
    Log& log = engine().log();
    const std::vector<std::string> noNames;
    const std::vector<Color> noColors;
    const std::vector<std::string>& names = _botsUIPreset ? _botsUIPreset->NickNames() : noNames;
    const std::vector<Color>& colors = _botsUIPreset ? _botsUIPreset->Colors() : noColors;
    if (colors.size() < _bots.size()) log.Error(kTooFewColors);
    if (names.size() < _bots.size()) log.Error(kTooFewNickNames);
    // Freed anew on each call, so a second deal starts from the full lists.
    std::fill(_freeNicks.begin(), _freeNicks.end(), true);
    std::fill(_freeColors.begin(), _freeColors.end(), true);

    Random& random = engine().random();
    for (const Ref<MonsterUI>& bot : _bots) {
        // Both draws come before the check for a missing bot, so an empty slot still uses up a
        // nickname and a colour.
        const int nick = Draw(names, _freeNicks, random);
        const int color = Draw(colors, _freeColors, random);
        MonsterUI* identity = bot.get();
        if (!identity || nick < 0 || color < 0) continue;
        identity->Init(names[nick], colors[color]);
    }
    MonsterUI* player = _player.get();
    // Taken without a draw, so a bot can hold the same nickname or colour if both presets list it.
    if (player && _playerUIPreset && !_playerUIPreset->NickNames().empty() &&
        !_playerUIPreset->Colors().empty()) {
        player->Init(_playerUIPreset->NickNames().front(), _playerUIPreset->Colors().front());
    }
}

}  // namespace ma
