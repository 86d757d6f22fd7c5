#include "progression/GameMode.h"

#include <algorithm>

#include "platform/Excerpt.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Preferences.h"

namespace ma {

std::int32_t GameMode::ReadInt(const std::string& key) const {
    if (!preferences_->HasKey(key)) preferences_->SetInt(key, 0);
    return preferences_->GetInt(key, 0);
}

std::int32_t GameMode::CompletedLocations() const {
    const std::string key = LocationIdKey();
    const std::int32_t stored = ReadInt(key);
    const auto length = static_cast<std::int32_t>(_scenesBuildIndex.size());
    const std::int32_t count = std::clamp(stored, 0, length);
    if (count != stored) {
        // The mode has fewer locations than the saved progress counts, or the file was edited.
        log_->Warning("game mode: the stored " + Excerpt(key) + " is " + std::to_string(stored) +
                      ", outside 0 to " + std::to_string(length) + "; it is set to " +
                      std::to_string(count));
        preferences_->SetInt(key, count);
    }
    return count;
}

void GameMode::SetCompletedLocations(std::int32_t value) {
    if (value < 0 || value > static_cast<std::int32_t>(_scenesBuildIndex.size())) return;
    preferences_->SetInt(LocationIdKey(), value);
}

void GameMode::SetLastPlayedSceneBuildIndex(std::int32_t value) {
    if (value < 0) return;
    preferences_->SetInt(LastPlayedLocationIdKey(), value);
}

std::int32_t GameMode::PositionOf(std::int32_t buildIndex) const {
    const auto it = std::find(_scenesBuildIndex.begin(), _scenesBuildIndex.end(), buildIndex);
    return it == _scenesBuildIndex.end()
               ? -1
               : static_cast<std::int32_t>(it - _scenesBuildIndex.begin());
}

std::int32_t GameMode::UnlockedSceneBuildIndex() const {
    const std::int32_t completed = CompletedLocations();
    if (completed >= static_cast<std::int32_t>(_scenesBuildIndex.size())) return -1;
    return _scenesBuildIndex[static_cast<std::size_t>(completed)];
}

std::int32_t GameMode::LastPlayedSceneBuildIndex() const {
    return ReadInt(LastPlayedLocationIdKey());
}

bool GameMode::IsAllLocationsUnlocked() const {
    return UnlockedSceneBuildIndex() == -1;
}

void GameMode::LocationComplete() {
    // Once every location is complete the position is -1, so the count starts over at 0.
    SetCompletedLocations(PositionOf(UnlockedSceneBuildIndex()) + 1);
}

std::int32_t GameMode::NextSceneBuildIndex() const {
    // The content gives every mode a location; without one there is nothing to play.
    if (_scenesBuildIndex.empty()) return -1;
    const std::int32_t buildIndex = UnlockedSceneBuildIndex();
    if (buildIndex != -1) return buildIndex;
    // A last played location that is not in the list gives the first one.
    const float next = static_cast<float>(PositionOf(LastPlayedSceneBuildIndex()) + 1);
    const auto position =
        static_cast<std::size_t>(Repeat(next, static_cast<float>(_scenesBuildIndex.size())));
    // Repeat may give the length itself; the list goes round.
    return _scenesBuildIndex[position % _scenesBuildIndex.size()];
}

std::int32_t GameMode::GetSceneBuildIndex() {
    const std::int32_t buildIndex = NextSceneBuildIndex();
    if (buildIndex != -1) SetLastPlayedSceneBuildIndex(buildIndex);
    return buildIndex;
}

}  // namespace ma
