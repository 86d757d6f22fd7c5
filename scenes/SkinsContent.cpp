/*
 * Turns the parsed skins document into linked game assets: a catalogue with one model per row, the
 * player's skin state and the unlock bonus. The catalogue is filled first, then the skin state is
 * pointed at it and the bonus at the skin state, so all three work on the same skins. The assets
 * are created in the staged store of `assets`, and the returned struct only carries pointers to
 * them. A broken rule throws a ContentFault naming the place in the document.
 */
#include "scenes/SkinsContent.h"

#include <nlohmann/json.hpp>
#include <string>

#include "foundations/IntValue.h"
#include "progression/MonsterModelsCollection.h"
#include "progression/PlayerSkinsInfo.h"
#include "progression/UnlockModelReward.h"
#include "scenes/ContentFields.h"
#include "scenes/MonsterBuilder.h"

namespace ma {

namespace {

// Fills the percentages in place. Each is read against 0 to 100 by itself, and the two that depend
// on each other are compared afterwards.
void ReadBonus(const nlohmann::json& doc, UnlockModelReward& bonus) {
    const nlohmann::json& data = ReadObject(doc, "", "unlockBonus");
    const std::string place = "unlockBonus";
    bonus._addPercent = ReadFloat(data, place, "addPercent", 0.0f, 100.0f);
    bonus._addByEverySkip = ReadFloat(data, place, "addByEverySkip", 0.0f, 100.0f);
    bonus._maxAddPercent = ReadFloat(data, place, "maxAddPercent", 0.0f, 100.0f);
    // Equal values pass: addPercent 20 with maxAddPercent 20 is accepted, while 20 with 10 throws.
    if (bonus._maxAddPercent < bonus._addPercent) {
        throw ContentFault{PlaceOf(place, "maxAddPercent"), "must not be below addPercent"};
    }
}

}  // namespace

SkinsContent ReadSkinsFile(const nlohmann::json& doc, ContentAssets& assets) {
    const nlohmann::json& rows = ReadArray(doc, "", "skins", 2);
    // Row order becomes catalogue order, since each finished model is appended at the end.
    auto& catalogue = assets.staged.Create<MonsterModelsCollection>("skins");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string place = PlaceOf("skins", i);
        MonsterModel model(assets.preferences);
        model._preferencesKey = ReadText(rows[i], place, "name");
        // A skin's name is the key of its points.
        const std::string namePlace = PlaceOf(place, "name");
        // The name doubles as a preferences key, so it is claimed before the model is stored; two
        // skins with one key would share their points.
        ClaimSavedKey(assets, model._preferencesKey, namePlace, namePlace + " in skins.json");
        model._pointsToUnlock = ReadFloat(rows[i], place, "pointsToUnlock", 0.0f, kContentMaxFloat);
        // The read range includes 0, so a price of exactly 0 has to be refused here.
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
