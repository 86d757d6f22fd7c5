#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/AssetStore.h"
#include "progression/GameMode.h"

namespace ma {

class Log;
class Preferences;

// The selectable game modes and the tutorial, which must be finished first and is not one of
// them; and the player's choice among the selectable ones. The store and the log are handed over
// at creation: assets().Create<GameModesCollection>(name, engine.preferences(), engine.log()).
class GameModesCollection : public DataAsset {
public:
    static constexpr std::string_view PICKED_GAMEMODE_INDEX = "current_gamemode_index";

    GameModesCollection(Preferences& preferences, Log& log)
        : _tutorial(preferences, log), preferences_(preferences), log_(log) {}

    // At least two: the choice defaults to the second.
    std::vector<GameMode> _gameModes;
    GameMode _tutorial;

    std::vector<GameMode>& GameModes() { return _gameModes; }
    const std::vector<GameMode>& GameModes() const { return _gameModes; }
    GameMode& Tutorial() { return _tutorial; }
    const GameMode& Tutorial() const { return _tutorial; }

    // Every tutorial location is complete; there is no other flag.
    bool IsTutorialCompleted() const;
    // The tutorial until it is completed, then the chosen mode; the choice is created with 1 when
    // first needed. A stored choice outside the modes is reported and set back to 1.
    GameMode& PickedGameMode();
    // Stores the choice of one of GameModes(); nothing else can be chosen (the tutorial is never
    // chosen), so a null mode is ignored and any other is reported and ignored.
    void SetPickedGameMode(const GameMode* mode);

    // The position in GameModes(), or -1.
    std::int32_t IndexOf(const GameMode& mode) const;
    // The tutorial or the selectable mode of that name; null when none has it.
    GameMode* FindByName(std::string_view name);

private:
    static constexpr std::int32_t kDefaultIndex = 1;

    Preferences& preferences_;
    Log& log_;
};

}  // namespace ma
