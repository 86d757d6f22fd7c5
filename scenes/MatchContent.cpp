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

IntValue& Seconds(ContentAssets& assets, const char* asset, int seconds) {
    IntValue& value = assets.staged.Create<IntValue>(asset);
    value.SetValue(seconds);
    return value;
}

MatchTimers ReadTimers(const nlohmann::json& doc, ContentAssets& assets) {
    const nlohmann::json& timers = ReadObject(doc, "", "timers");
    const int countdown = ReadInt(timers, "timers", "countdown", 0, 60);
    const int match = ReadInt(timers, "timers", "match", 1, 3600);
    const int pause = ReadInt(timers, "timers", "pause", 0, 3600);
    if (pause >= match) {
        throw ContentFault{"timers.pause", "the pause must come before the match ends"};
    }
    const int resume = ReadInt(timers, "timers", "resume", 0, 60);
    const int repair = ReadInt(timers, "timers", "repair", 1, 3600);
    MatchTimers read;
    read.countdown = &Seconds(assets, "countdown seconds", countdown);
    read.match = &Seconds(assets, "match seconds", match);
    read.pause = &Seconds(assets, "pause seconds", pause);
    read.resume = &Seconds(assets, "resume seconds", resume);
    read.repair = &Seconds(assets, "repair seconds", repair);
    return read;
}

MatchChannels ReadChannels(const nlohmann::json& doc, ContentAssets& assets) {
    const nlohmann::json& channels = ReadObject(doc, "", "channels");
    MatchChannels read;
    std::set<std::string> names;
    for (const auto& [key, member] : kChannelKeys) {
        std::string name = ReadText(channels, "channels", key);
        if (!names.insert(name).second) {
            throw ContentFault{PlaceOf("channels", key), Excerpt(name) + " is used twice"};
        }
        read.*member = &assets.staged.Create<GameEvent>(std::move(name));
    }
    return read;
}

}  // namespace

MatchContent ReadMatchFile(const nlohmann::json& doc, ContentAssets& assets) {
    MatchContent content;
    content.timers = ReadTimers(doc, assets);
    content.goVisibleSeconds = ReadFloat(doc, "", "goVisibleSeconds", 0.0f, 10.0f);
    content.channels = ReadChannels(doc, assets);
    return content;
}

}  // namespace ma
