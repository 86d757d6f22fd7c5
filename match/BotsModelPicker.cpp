/*
 * Gives each bot the next catalogue model, stepping over the one the player picked last. Init has
 * to supply the bots first.
 */
#include "match/BotsModelPicker.h"

#include "bots/BotBehaviour.h"
#include "monster/ModelChanger.h"
#include "monster/MonsterController.h"
#include "progression/MonsterModelsCollection.h"
#include "progression/PlayerSkinsInfo.h"

namespace ma {

void BotsModelPicker::Init(const std::vector<BotBehaviour*>& bots) {
    _bots.assign(bots.begin(), bots.end());
}

void BotsModelPicker::ChangeBotsModels() {
    if (!_playerSkinsInfo) return;
    // Read again on each call, so a newly picked skin is the one skipped.
    _playerModelIndex = _playerSkinsInfo->LastPickedModelIndex();
    for (const Ref<BotBehaviour>& bot : _bots) {
        const BotBehaviour* brain = bot.get();
        const MonsterController* monster = brain ? brain->MonsterController() : nullptr;
        ModelChanger* changer = monster ? monster->ModelChanger() : nullptr;
        // Taken before the changer is checked, so a bot without one still uses up a turn.
        const Template* model = NextModel();
        if (changer && model) changer->ChangeModel(*model);
    }
}

const Template* BotsModelPicker::NextModel() {
    const MonsterModelsCollection* catalogue = _playerSkinsInfo->ModelsCollection();
    const auto count = catalogue ? static_cast<std::int32_t>(catalogue->Models().size()) : 0;
    if (count == 0) return nullptr;
    // With 4 models, _index 3 and the player on 0, the step wraps to 0 and then moves to 1.
    _index = (_index + 1) % count;
    // Once only: with a single skin the bots wear the player's.
    if (_index == _playerModelIndex) _index = (_index + 1) % count;
    return &catalogue->Models()[_index].Template();
}

}  // namespace ma
