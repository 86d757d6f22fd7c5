#pragma once

#include <cstdint>
#include <string_view>

#include "platform/AssetStore.h"

namespace ma {

class Log;
class MonsterModel;
class MonsterModelsCollection;
class Preferences;
struct Template;

// The skin the player wears and the unlock position: skins below the unlock index are
// unlocked, the one at it is being earned, those after it are locked. The store and the log are
// handed over at creation: assets().Create<PlayerSkinsInfo>(name, engine.preferences(),
// engine.log()).
class PlayerSkinsInfo : public DataAsset {
public:
    static constexpr std::string_view PLAYER_MODEL_KEY = "PlayerModel";
    static constexpr std::string_view UNLOCK_MODEL_KEY = "UnlockModel";

    PlayerSkinsInfo(Preferences& preferences, Log& log) : preferences_(preferences), log_(log) {}

    MonsterModelsCollection* _modelsCollection = nullptr;

    MonsterModelsCollection* ModelsCollection() const { return _modelsCollection; }
    int ModelsCount() const;

    // A missing key is created with 0. The setter writes any value.
    std::int32_t LastPickedModelIndex() const;
    void SetLastPickedModelIndex(std::int32_t index);
    // The template of the skin at LastPickedModelIndex; nullptr (logged) outside the catalogue.
    const Template* LastPickedModel() const;

    // 0 when the key is missing, and nothing is written. The setter writes any value.
    std::int32_t UnlockModelId() const;
    void SetUnlockModelId(std::int32_t index);
    // The skin at the unlock index; a missing key is created with 1. nullptr (logged) outside the
    // catalogue.
    MonsterModel* UnlockModel() const;

private:
    MonsterModel* ModelAt(std::int32_t index, std::string_view what) const;

    Preferences& preferences_;
    Log& log_;
};

}  // namespace ma
