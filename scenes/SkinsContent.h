#pragma once

#include <nlohmann/json_fwd.hpp>

namespace ma {

class IntValue;
class MonsterModelsCollection;
class PlayerSkinsInfo;
class UnlockModelReward;
struct ContentAssets;

// The skin catalogue and the unlock bonus (skins.json), with the assets built on them.
struct SkinsContent {
    MonsterModelsCollection* catalogue = nullptr;
    PlayerSkinsInfo* skinsInfo = nullptr;
    UnlockModelReward* unlockBonus = nullptr;
    // The menu's count of complete skins seen last; kept for the run.
    IntValue* unlockedAmount = nullptr;
};

// skins.json: at least two skins in unlock order (the second is the first to be earned), each
// with a unique name that is no other key of the preferences store, a price above 0 and its
// pictures; the bonus percentages.
SkinsContent ReadSkinsFile(const nlohmann::json& doc, ContentAssets& assets);

}  // namespace ma
