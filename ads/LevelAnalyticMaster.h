#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ads/TavrineEnums.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Object.h"

namespace ma {

class GameMode;
class GameModesCollection;
class PlayerSkinsInfo;
class Preferences;
class RecordsManager;

// Reports the start and the end of a match to analytics through the publisher services, keeps
// the match number both reports carry, marks the picked mode's location complete on a win and
// routes the record displays to the picked mode's record. The match's channels call it.
class LevelAnalyticMaster : public Component {
public:
    static constexpr std::string_view LEVEL_ID_KEY = "level_id";

    GameModesCollection* _gameModesCollection = nullptr;
    PlayerSkinsInfo* _playerSkinsInfo = nullptr;
    Ref<RecordsManager> _recordsManager;

    // The number of the match being played, from 1; it grows with each win only. 1 while the key
    // is missing, and nothing is written then; a stored number below 1 is reported and set to 1.
    static std::int32_t LevelID(Preferences& preferences);
    static void SetLevelID(Preferences& preferences, std::int32_t value);

    // Level started: notes the moment and reports the start.
    void OnLevelStarted();
    // The player died: the reason the match ends is "death" (unless time runs out later).
    void OnPlayerDied();
    // The match timer completed: the reason is "time".
    void OnTimeIsOut();
    // Player win: the picked mode's location is complete, the end is reported as a win, and the
    // match number grows.
    void OnPlayerWin();
    // Player lose: the end is reported as a loss.
    void OnPlayerLose();

    // The picked mode's record; only a better value is kept.
    void SetRecord(float value);
    float GetRecord() const;

    LevelFinishedResult finishedResult() const { return _finishedResult; }
    const std::string& levelEndReason() const { return _levelEndReason; }

private:
    void ReportEnd();
    // The mode this match is played in: the one picked when it started. Read anew it would be
    // another once the tutorial's last location is won, and that match's report and record would
    // go to the mode after the tutorial.
    GameMode* PickedGameMode() const;
    std::string PickedGameType() const;
    // The name of the worn skin, or empty when the catalogue has no skin at its index.
    std::string PickedSkinName() const;

    DateTime _levelStartedTime;
    // Set when the match starts; until then the picked mode is read from the collection.
    GameMode* _matchGameMode = nullptr;
    LevelFinishedResult _finishedResult = LevelFinishedResult::win;
    // "death", "time" or empty.
    std::string _levelEndReason;
};

}  // namespace ma
