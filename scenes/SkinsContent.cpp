#include "scenes/SkinsContent.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "foundations/IntValue.h"
#include "platform/Excerpt.h"
#include "progression/MonsterModelsCollection.h"
#include "progression/PlayerSkinsInfo.h"
#include "progression/UnlockModelReward.h"
#include "scenes/ContentFields.h"
#include "scenes/MonsterBuilder.h"

namespace ma {

namespace {

// A skin's name is the key of its points in the preferences store, so it must not be a key the
// game keeps anything else under (the keys made from other content's names are claimed).
constexpr std::string_view kReservedKeys[] = {
    "level_id",
    "player_played_times",
    "levelCount",
    "interCount",
    "rewardCount",
    "player_current_rank_id",
    "player_stars_amount",
    "player_previous_stars_amount",
    "current_gamemode_index",
    "wallet",
    "old_wallet",
    "last_printed_balance",
    "last_exit_time",
    "PlayerModel",
    "UnlockModel",
    "unlock_reward_skips_amount",
    "last_visible_unlock_model_id",
    "jump_tutorial_showed",
    "is_allow_to_show",
    "last_level_id",
    "privacy_policy_agree",
    "vibration_state",
};
bool IsReservedKey(std::string_view name) {
    for (std::string_view key : kReservedKeys) {
        if (name == key) return true;
    }
    return false;
}

void ReadBonus(const nlohmann::json& doc, UnlockModelReward& bonus) {
    const nlohmann::json& data = ReadObject(doc, "", "unlockBonus");
    const std::string place = "unlockBonus";
    bonus._addPercent = ReadFloat(data, place, "addPercent", 0.0f, 100.0f);
    bonus._addByEverySkip = ReadFloat(data, place, "addByEverySkip", 0.0f, 100.0f);
    bonus._maxAddPercent = ReadFloat(data, place, "maxAddPercent", 0.0f, 100.0f);
    if (bonus._maxAddPercent < bonus._addPercent) {
        throw ContentFault{PlaceOf(place, "maxAddPercent"), "must not be below addPercent"};
    }
}

}  // namespace

SkinsContent ReadSkinsFile(const nlohmann::json& doc, ContentAssets& assets) {
    const nlohmann::json& rows = ReadArray(doc, "", "skins", 2);
    auto& catalogue = assets.staged.Create<MonsterModelsCollection>("skins");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string place = PlaceOf("skins", i);
        MonsterModel model(assets.preferences);
        model._preferencesKey = ReadText(rows[i], place, "name");
        const std::string namePlace = PlaceOf(place, "name");
        if (IsReservedKey(model._preferencesKey)) {
            throw ContentFault{namePlace, Excerpt(model._preferencesKey) +
                                              " is a saved key the game keeps other values under"};
        }
        ClaimSavedKey(assets, model._preferencesKey, namePlace, namePlace + " in skins.json");
        model._pointsToUnlock = ReadFloat(rows[i], place, "pointsToUnlock", 0.0f, kContentMaxFloat);
        if (model._pointsToUnlock <= 0.0f) {
            throw ContentFault{PlaceOf(place, "pointsToUnlock"),
                               "a skin must cost more than 0 points"};
        }
        model._template =
            MonsterModelTemplate(model._preferencesKey, ReadText(rows[i], place, "mesh"));
        model._unlockedPicture = Sprite{ReadText(rows[i], place, "picture")};
        model._lockedPicture = Sprite{ReadText(rows[i], place, "lockedPicture")};
        model._glowPicture = Sprite{ReadText(rows[i], place, "glowPicture")};
        catalogue._monsterModels.push_back(std::move(model));
    }

    SkinsContent content;
    content.catalogue = &catalogue;
    content.skinsInfo =
        &assets.staged.Create<PlayerSkinsInfo>("player skins", assets.preferences, assets.log);
    content.skinsInfo->_modelsCollection = &catalogue;
    content.unlockBonus =
        &assets.staged.Create<UnlockModelReward>("unlock model reward", assets.preferences);
    content.unlockBonus->_skinsInfo = content.skinsInfo;
    ReadBonus(doc, *content.unlockBonus);
    content.unlockedAmount = &assets.staged.Create<IntValue>("unlocked skins seen");
    return content;
}

}  // namespace ma
