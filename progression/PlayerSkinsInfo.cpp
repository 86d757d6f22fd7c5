/*
 * Keeps the worn skin and the unlock position as two integers in the preferences and looks them up
 * in the catalogue. Nothing is cached, so each read goes to the store. The setters do not check
 * the range; ModelAt does so on lookup, and logs a bad index without changing it.
 */
#include "progression/PlayerSkinsInfo.h"

#include <string>

#include "platform/Log.h"
#include "platform/Preferences.h"
#include "progression/MonsterModelsCollection.h"

namespace ma {

int PlayerSkinsInfo::ModelsCount() const {
    return _modelsCollection ? static_cast<int>(_modelsCollection->Models().size()) : 0;
}

MonsterModel* PlayerSkinsInfo::ModelAt(std::int32_t index, std::string_view what) const {
    // Without a catalogue the count is 0, so this test fails before the null collection is
    // touched.
    if (index >= 0 && index < ModelsCount()) return &_modelsCollection->Models()[index];
    log_.Error(name() + ": the " + std::string(what) + " index " + std::to_string(index) +
               " is outside the skin catalogue of " + std::to_string(ModelsCount()) + " skins");
    return nullptr;
}

std::int32_t PlayerSkinsInfo::LastPickedModelIndex() const {
    if (!preferences_.HasKey(PLAYER_MODEL_KEY)) preferences_.SetInt(PLAYER_MODEL_KEY, 0);
    return preferences_.GetInt(PLAYER_MODEL_KEY, 0);
}

void PlayerSkinsInfo::SetLastPickedModelIndex(std::int32_t index) {
    preferences_.SetInt(PLAYER_MODEL_KEY, index);
}

const Template* PlayerSkinsInfo::LastPickedModel() const {
    const MonsterModel* model = ModelAt(LastPickedModelIndex(), "picked skin");
    return model ? &model->Template() : nullptr;
}

std::int32_t PlayerSkinsInfo::UnlockModelId() const {
    return preferences_.GetInt(UNLOCK_MODEL_KEY, 0);
}

void PlayerSkinsInfo::SetUnlockModelId(std::int32_t index) {
    preferences_.SetInt(UNLOCK_MODEL_KEY, index);
}

MonsterModel* PlayerSkinsInfo::UnlockModel() const {
    // Once this has written the key, UnlockModelId returns 1 as well.
    if (!preferences_.HasKey(UNLOCK_MODEL_KEY)) preferences_.SetInt(UNLOCK_MODEL_KEY, 1);
    return ModelAt(preferences_.GetInt(UNLOCK_MODEL_KEY, 1), "unlock skin");
}

}  // namespace ma
