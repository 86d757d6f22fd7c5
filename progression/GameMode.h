#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"

namespace ma {

class Log;
class Preferences;

// One game mode: its look in the mode menu and its locations, completed in list order. All of
// its progress lives in the preferences store under keys made of its name and a suffix, so two
// modes must never share a name; nothing is cached here.
class GameMode {
public:
    static constexpr std::string_view kLocationIdSuffix = "_location_id";
    static constexpr std::string_view kLastPlayedLocationIdSuffix = "_last_played_location_id";
    static constexpr std::string_view kRecordSuffix = "_record";

    GameMode(Preferences& preferences, Log& log) : preferences_(&preferences), log_(&log) {}

    Sprite _icon;
    Sprite _normalButton;
    Sprite _holdButton;
    std::string _name;
    std::string _description;
    // The build indexes of the mode's locations, each once, in the order they are completed.
    std::vector<std::int32_t> _scenesBuildIndex;

    const Sprite& Icon() const { return _icon; }
    const Sprite& NormalButton() const { return _normalButton; }
    const Sprite& HoldButton() const { return _holdButton; }
    const std::string& Name() const { return _name; }
    const std::string& Description() const { return _description; }
    const std::vector<std::int32_t>& ScenesBuildIndex() const { return _scenesBuildIndex; }

    // The build index of the first location not yet complete, or -1 once all are.
    std::int32_t UnlockedSceneBuildIndex() const;
    std::int32_t LastPlayedSceneBuildIndex() const;
    // The location to complete next is complete; once all were, the progress starts over.
    void LocationComplete();
    // The location of the next match, remembered as the last played: the first one not yet
    // complete, or, once all are, the one after the last played, round the list.
    std::int32_t GetSceneBuildIndex();
    // The location GetSceneBuildIndex would give now, without remembering it; -1 without any.
    std::int32_t NextSceneBuildIndex() const;
    bool IsAllLocationsUnlocked() const;

    std::string LocationIdKey() const { return _name + std::string(kLocationIdSuffix); }
    std::string LastPlayedLocationIdKey() const {
        return _name + std::string(kLastPlayedLocationIdSuffix);
    }
    std::string RecordKey() const { return _name + std::string(kRecordSuffix); }

    // A mode prints as its type's name, as the match start's log line shows it.
    static constexpr std::string_view kTextForm = "GameMode";

    // The completed locations, 0 to the list's length; a missing key is created with 0. A stored
    // count outside that range (a list made shorter, an edited file) is reported and clamped.
    std::int32_t CompletedLocations() const;

private:
    // Ignores values outside [0, list length].
    void SetCompletedLocations(std::int32_t value);
    // Ignores negative values.
    void SetLastPlayedSceneBuildIndex(std::int32_t value);
    // -1 when the list does not hold it.
    std::int32_t PositionOf(std::int32_t buildIndex) const;
    std::int32_t ReadInt(const std::string& key) const;

    Preferences* preferences_;
    Log* log_;
};

}  // namespace ma
