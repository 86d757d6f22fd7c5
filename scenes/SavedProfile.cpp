/*
 * Takes a snapshot of the player's saved state by asking the game's data assets for it, and
 * answers lookups over that snapshot. ReadSavedProfile goes asset by asset, and a null asset
 * leaves its fields at their defaults. The lookups scan the profile's own vectors and return
 * pointers into them, so a result is valid only while the profile lives and those vectors are left
 * unchanged.
 */
#include "scenes/SavedProfile.h"

#include "ads/LevelAnalyticMaster.h"
#include "platform/Preferences.h"
#include "progression/GameModesCollection.h"
#include "progression/MonsterModelsCollection.h"
#include "progression/PlayerSkinsInfo.h"
#include "progression/Rank.h"
#include "progression/RanksCollection.h"
#include "progression/SkinPages.h"
#include "progression/UpgradeSO.h"
#include "progression/WalletSO.h"
#include "scenes/GameContent.h"

namespace ma {

namespace {

// The three listed records return from inside the switch; the line after it serves a value outside
// them and reports it as points.
const char* RecordKind(ModeRecord record) {
    switch (record) {
        case ModeRecord::Kills:
            return "kills";
        case ModeRecord::Points:
            return "points";
        case ModeRecord::Destroyed:
            return "destroyed";
    }
    return "points";
}

ModeProgress ProgressOf(const GameModesContent& modes, const GameMode& mode, bool tutorial,
                        Preferences& preferences) {
    ModeProgress progress;
    progress.name = mode.Name();
    progress.tutorial = tutorial;
    progress.locations = mode.ScenesBuildIndex();
    progress.completed = mode.CompletedLocations();
    progress.next = mode.NextSceneBuildIndex();
    progress.recordKind = RecordKind(modes.RulesOf(mode).record);
    // The records' own reader is a component of the scenes; this is the key it keeps them under.
    const std::string key = mode.RecordKey();
    // GetFloat is called only for a record that exists; a mode without one reports 0.
    progress.record = preferences.HasKey(key) ? preferences.GetFloat(key, 0.0f) : 0.0f;
    return progress;
}

}  // namespace

const ModeProgress* SavedProfile::Mode(const std::string& name) const {
    for (const ModeProgress& mode : modes) {
        if (mode.name == name) return &mode;
    }
    return nullptr;
}

// Null for a name that is not in the list, which SkinToEarn relies on when no skin is being
// earned.
const SkinProgress* SavedProfile::Skin(const std::string& name) const {
    for (const SkinProgress& skin : skins) {
        if (skin.name == name) return &skin;
    }
    return nullptr;
}

const SkinProgress* SavedProfile::SkinAfter(const std::string& name) const {
    // Stopping at i + 1 keeps the successor inside the vector and also holds for an empty list,
    // where size() - 1 would wrap round.
    for (std::size_t i = 0; i + 1 < skins.size(); ++i) {
        if (skins[i].name == name) return &skins[i + 1];
    }
    return nullptr;
}

const SkinProgress* SavedProfile::SkinToEarn() const {
    const SkinProgress* skin = Skin(earningSkin);
    // If A is being earned and still locked, the answer is A; if A is unlocked and B after it is
    // locked, the answer is B. The last line turns a missing or unlocked candidate into null.
    if (skin && skin->unlocked) skin = SkinAfter(earningSkin);
    return skin && !skin->unlocked ? skin : nullptr;
}

SavedProfile ReadSavedProfile(const GameContent& content, Preferences& preferences) {
    SavedProfile profile;
    if (const RanksCollection* ranks = content.ranks.ranks) {
        if (const Rank* rank = ranks->CurrentRank()) profile.rankNumber = rank->RankNumber();
        profile.stars = ranks->StarsAmount();
        if (ranks->CurrentRankIndex() < ranks->LastRankIndex()) {
            if (const Rank* next = ranks->NextRank()) profile.nextRankStars = next->StarsPrice();
        }
    }
    if (const WalletSO* wallet = content.progression.wallet) profile.coins = wallet->Balance();
    for (const UpgradeSO* upgrade :
         {content.progression.powerUpgrade, content.progression.moveSpeedUpgrade,
          content.progression.passiveIncomeUpgrade}) {
        if (!upgrade) continue;
        // A null upgrade is skipped without leaving a gap, so entries are to be told apart by name
        // and not by position.
        profile.upgrades.push_back(
            {upgrade->UpgradeName(), upgrade->CurrentLevel(), upgrade->Value(), upgrade->Price()});
    }
    if (const MonsterModelsCollection* catalogue = content.skins.catalogue) {
        for (const MonsterModel& model : catalogue->Models()) {
            // The values are matched to SkinProgress's fields by position. The three in the middle
            // are all floats there, so swapping them would go unnoticed.
            profile.skins.push_back({model.ModelName(), model.CollectedPoints(),
                                     model.PointsToUnlock(), model.GetUnlockProgress(),
                                     IsComplete(model)});
        }
    }
    if (const PlayerSkinsInfo* skins = content.skins.skinsInfo) {
        if (const auto* catalogue = skins->ModelsCollection()) {
            const std::int32_t worn = skins->LastPickedModelIndex();
            // An index outside the catalogue, such as -1 or one equal to its size, leaves wornSkin
            // empty.
            if (worn >= 0 && static_cast<std::size_t>(worn) < catalogue->Models().size()) {
                profile.wornSkin = catalogue->Models()[static_cast<std::size_t>(worn)].ModelName();
            }
        }
        if (const MonsterModel* earning = skins->UnlockModel()) {
            profile.earningSkin = earning->ModelName();
        }
    }
    if (GameModesCollection* modes = content.modes.collection) {
        profile.modes.push_back(ProgressOf(content.modes, modes->Tutorial(), true, preferences));
        for (const GameMode& mode : modes->GameModes()) {
            profile.modes.push_back(ProgressOf(content.modes, mode, false, preferences));
        }
        profile.tutorialCompleted = modes->IsTutorialCompleted();
        profile.pickedMode = modes->PickedGameMode().Name();
    }
    profile.matchNumber = LevelAnalyticMaster::LevelID(preferences);
    return profile;
}

}  // namespace ma
