/*
 * Reads the rewards document into placements, effect settings and staged reward assets.
 * ReadRewardsFile first takes the values out of the document and creates the assets after the last
 * read, so a document refused on the way leaves no reward half made. ReadPlacement turns a
 * placement's name into its enum value for each section that has one.
 */
#include "scenes/RewardsContent.h"

#include <nlohmann/json.hpp>

#include "ads/AddTimeReward.h"
#include "ads/SizeUpReward.h"
#include "foundations/IntValue.h"
#include "platform/Excerpt.h"
#include "scenes/ContentFields.h"

namespace ma {

namespace {

// One hour, the upper bound both for the bonus seconds and for the interstitials' repeat time.
constexpr int kMaxSeconds = 3600;

}  // namespace

AdRewardType ReadPlacement(const nlohmann::json& object, const std::string& place) {
    const std::string name = ReadText(object, place, "placement");
    const auto type = AdRewardTypeFromName(name);
    // An unknown name is refused instead of falling back to a default; the fault names the field
    // within its section and quotes the text.
    if (!type) throw ContentFault{PlaceOf(place, "placement"), "no placement " + Excerpt(name)};
    return *type;
}

RewardsContent ReadRewardsFile(const nlohmann::json& doc, ContentAssets& assets) {
    RewardsContent content;
    content.revivePlacement = ReadPlacement(ReadObject(doc, "", "revive"), "revive");

    const nlohmann::json& sizeUp = ReadObject(doc, "", "sizeUp");
    content.sizeUpPlacement = ReadPlacement(sizeUp, "sizeUp");
    const int levels = ReadInt(sizeUp, "sizeUp", "levels", 1, 1000);
    const nlohmann::json& effect = ReadObject(sizeUp, "sizeUp", "effect");
    // The path is spelled out because the nested object doesn't carry it, and faults in its fields
    // should still point to the right place.
    const std::string effectPlace = "sizeUp.effect";
    content.sizeUpEffect.sprite = ReadText(effect, effectPlace, "sprite");
    content.sizeUpEffect.upwardOffset = ReadFloat(effect, effectPlace, "upwardOffset", -100, 100);
    content.sizeUpEffect.duration = ReadFloat(effect, effectPlace, "duration", 0.0f, 60.0f);
    content.sizeUpEffect.endFade = ReadFloat(effect, effectPlace, "endFade", 0.0f, 1.0f);

    const nlohmann::json& extraTime = ReadObject(doc, "", "extraTime");
    content.extraTimePlacement = ReadPlacement(extraTime, "extraTime");
    const int seconds = ReadInt(extraTime, "extraTime", "seconds", 1, kMaxSeconds);

    const nlohmann::json& replenish = ReadObject(doc, "", "replenish");
    content.replenishPlacement = ReadPlacement(replenish, "replenish");
    content.replenishMultiply = ReadInt(replenish, "replenish", "multiply", 1, 1000);

    content.noThanksDelaySeconds = ReadFloat(doc, "", "noThanksDelaySeconds", 0.0f, 60.0f);
    const int repeat = ReadInt(ReadObject(doc, "", "interstitials"), "interstitials",
                               "repeatSeconds", 1, kMaxSeconds);

    content.sizeUp = &assets.staged.Create<SizeUpReward>("size up reward");
    content.sizeUp->_levelUpValue = levels;
    content.extraTime = &assets.staged.Create<AddTimeReward>("add time reward");
    content.extraTime->_addSecondsValue = seconds;
    content.extraTimeSeconds = &assets.staged.Create<IntValue>("extra time seconds");
    // The same value as the reward adds, read once, so the countdown and the bonus can't drift
    // apart.
    content.extraTimeSeconds->SetValue(seconds);
    content.interstitialRepeatSeconds =
        &assets.staged.Create<IntValue>("interstitial repeat seconds");
    content.interstitialRepeatSeconds->SetValue(repeat);
    return content;
}

}  // namespace ma
