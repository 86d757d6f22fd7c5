/*
 * Builds a match's timer lengths and event channels from match.json as shared assets in the staged
 * store. Two tables tie JSON keys to struct members through member pointers, so one loop per table
 * reads, creates and stores the entries; a new timer or channel needs its member and a table row.
 * ReadMatchFile asks for the full set of timers and compares pause with match before it goes on to
 * the channels. ReadTimers and CheckPauseBeforeEnd also accept a partial set, in which absent
 * timers stay null.
 */
#include "scenes/MatchContent.h"

#include <nlohmann/json.hpp>
#include <set>

#include "foundations/GameEvent.h"
#include "foundations/IntValue.h"
#include "platform/Excerpt.h"
#include "scenes/ContentFields.h"

namespace ma {

namespace {

// Channel members by their key in match.json.
const std::pair<const char*, GameEvent * MatchChannels::*> kChannelKeys[] = {
    {"levelStarted", &MatchChannels::levelStarted},
    {"countdownOver", &MatchChannels::countdownOver},
    {"gameplayStarted", &MatchChannels::gameplayStarted},
    {"playerWin", &MatchChannels::playerWin},
    {"playerLose", &MatchChannels::playerLose},
    {"levelEnd", &MatchChannels::levelEnd},
    {"paused", &MatchChannels::paused},
    {"resumed", &MatchChannels::resumed},
    {"playerDied", &MatchChannels::playerDied},
    {"balanceChanged", &MatchChannels::balanceChanged},
    {"allBotsDied", &MatchChannels::allBotsDied},
    {"destructionGoal", &MatchChannels::destructionGoal},
};

// The timers by their key in a "timers" object, with the lengths the game plays within.
struct TimerField {
    const char* key;
    IntValue* MatchTimers::*member;
    int minimum;
    int maximum;
    // Appended to the caller's prefix: with "dock " the match length is named "dock match
    // seconds", which keeps it apart from the unprefixed one.
    const char* asset;
};
const TimerField kTimerFields[] = {
    {"countdown", &MatchTimers::countdown, 0, 60, "countdown seconds"},
    {"match", &MatchTimers::match, 1, 3600, "match seconds"},
    {"pause", &MatchTimers::pause, 0, 3600, "pause seconds"},
    {"resume", &MatchTimers::resume, 0, 60, "resume seconds"},
    {"repair", &MatchTimers::repair, 1, 3600, "repair seconds"},
};

}  // namespace

MatchTimers ReadTimers(const nlohmann::json& timers, const std::string& place,
                       ContentAssets& assets, const std::string& assetPrefix, bool every) {
    MatchTimers read;
    for (const TimerField& field : kTimerFields) {
        // Without `every`, an absent key leaves its pointer null. The is_object test is needed
        // because contains is false on anything but an object: a number in place of the timers
        // would otherwise pass as an empty set instead of reaching ReadInt.
        if (!every && timers.is_object() && !timers.contains(field.key)) continue;
        const int seconds = ReadInt(timers, place, field.key, field.minimum, field.maximum);
        IntValue& value = assets.staged.Create<IntValue>(assetPrefix + field.asset);
        value.SetValue(seconds);
        read.*field.member = &value;
    }
    return read;
}

void CheckPauseBeforeEnd(const MatchTimers& timers, const std::string& place) {
    // The pause is given in match seconds left. In a match of 120, a pause at 60 passes, while one
    // at 120 would fall on the very start and is refused. If either timer is null there is nothing
    // to compare.
    if (timers.pause && timers.match && timers.pause->Value() >= timers.match->Value()) {
        throw ContentFault{place, "the pause must come before the match ends"};
    }
}

namespace {

MatchChannels ReadChannels(const nlohmann::json& doc, ContentAssets& assets) {
    const nlohmann::json& channels = ReadObject(doc, "", "channels");
    MatchChannels read;
    std::set<std::string> names;
    for (const auto& [key, member] : kChannelKeys) {
        std::string name = ReadText(channels, "channels", key);
        if (!names.insert(name).second) {
            throw ContentFault{PlaceOf("channels", key), Excerpt(name) + " is used twice"};
        }
        // The set keeps its own copy of the name, so the string can be moved into the event here.
        read.*member = &assets.staged.Create<GameEvent>(std::move(name));
    }
    return read;
}

}  // namespace

MatchContent ReadMatchFile(const nlohmann::json& doc, ContentAssets& assets) {
    MatchContent content;
    content.timers = ReadTimers(ReadObject(doc, "", "timers"), "timers", assets, "", true);
    CheckPauseBeforeEnd(content.timers, "timers.pause");
    content.goVisibleSeconds = ReadFloat(doc, "", "goVisibleSeconds", 0.0f, 10.0f);
    content.channels = ReadChannels(doc, assets);
    return content;
}

}  // namespace ma
