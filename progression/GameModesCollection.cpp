/*
 * Decides which mode is played: the tutorial while it has a location left, otherwise the mode at
 * an index kept in the preferences store. The index is checked on each read and repaired there
 * when it is out of range. Writing goes through IndexOf, so just members of the list can be
 * stored.
 */
#include "progression/GameModesCollection.h"

#include <string>

#include "platform/Excerpt.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace ma {

bool GameModesCollection::IsTutorialCompleted() const {
    // A tutorial with no locations counts as completed, since 0 completed out of 0 already gives
    // -1.
    return _tutorial.UnlockedSceneBuildIndex() == -1;
}

std::int32_t GameModesCollection::IndexOf(const GameMode& mode) const {
    for (std::size_t i = 0; i < _gameModes.size(); ++i) {
        // Modes are compared by address, not by name, so a copy of a listed mode gives -1.
        if (&_gameModes[i] == &mode) return static_cast<std::int32_t>(i);
    }
    return -1;
}

GameMode* GameModesCollection::FindByName(std::string_view name) {
    // The tutorial is compared first and wins if a listed mode has the same name.
    if (_tutorial.Name() == name) return &_tutorial;
    for (GameMode& mode : _gameModes) {
        if (mode.Name() == name) return &mode;
    }
    return nullptr;
}

GameMode& GameModesCollection::PickedGameMode() {
    // Returning here leaves the stored choice untouched until the tutorial is completed.
    if (!IsTutorialCompleted()) return _tutorial;
    if (!preferences_.HasKey(PICKED_GAMEMODE_INDEX)) {
        preferences_.SetInt(PICKED_GAMEMODE_INDEX, kDefaultIndex);
    }
    std::int32_t index = preferences_.GetInt(PICKED_GAMEMODE_INDEX, kDefaultIndex);
    const auto count = static_cast<std::int32_t>(_gameModes.size());
    // With 3 modes the valid indexes are 0 to 2, so a stored 3 becomes 1.
    if (index < 0 || index >= count) {
        log_.Warning("game modes: the stored \"" + std::string(PICKED_GAMEMODE_INDEX) + "\" is " +
                     std::to_string(index) + ", not one of the " + std::to_string(count) +
                     " modes; it is set to " + std::to_string(kDefaultIndex));
        index = kDefaultIndex;
        // Written back so that the next call reads the repaired index and does not warn again.
        preferences_.SetInt(PICKED_GAMEMODE_INDEX, index);
    }
    // The reference points into the vector, so adding or removing modes can invalidate it.
    return _gameModes[static_cast<std::size_t>(index)];
}

void GameModesCollection::SetPickedGameMode(const GameMode* mode) {
    if (!mode) return;
    const std::int32_t index = IndexOf(*mode);
    if (index < 0) {
        // Its index would be -1, and every later read of the choice would fail.
        log_.Warning("game modes: " + Excerpt(mode->Name()) +
                     " is not a selectable mode; the choice stays as it was");
        return;
    }
    preferences_.SetInt(PICKED_GAMEMODE_INDEX, index);
}

}  // namespace ma
