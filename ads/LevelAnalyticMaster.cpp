/*
 * Follows a match from start to end for analytics. OnLevelStarted fixes the start time and the
 * mode, the death and time-out handlers only note a reason, and the win and lose handlers set the
 * result and go through ReportEnd, which raises the event and writes the log line. The match
 * number lives in the preferences and is read afresh for each report.
 */
#include "ads/LevelAnalyticMaster.h"

#include <cmath>
#include <limits>

#include "ads/TavrineIntegration.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/TextFormat.h"
#include "progression/GameModesCollection.h"
#include "progression/MonsterModelsCollection.h"
#include "progression/PlayerSkinsInfo.h"
#include "progression/RecordsManager.h"

namespace ma {

std::int32_t LevelAnalyticMaster::LevelID(Preferences& preferences) {
    if (!preferences.HasKey(LEVEL_ID_KEY)) return 1;
    const std::int32_t id = preferences.GetInt(LEVEL_ID_KEY, 1);
    if (id >= 1) return id;
    preferences.SetInt(LEVEL_ID_KEY, 1);
    return 1;
}

void LevelAnalyticMaster::SetLevelID(Preferences& preferences, std::int32_t value) {
    preferences.SetInt(LEVEL_ID_KEY, value);
}

GameMode* LevelAnalyticMaster::PickedGameMode() const {
    if (_matchGameMode) return _matchGameMode;
    // Null when no match has started and no collection is set, so callers check the result.
    return _gameModesCollection ? &_gameModesCollection->PickedGameMode() : nullptr;
}

std::string LevelAnalyticMaster::PickedGameType() const {
    const GameMode* mode = PickedGameMode();
    return mode ? mode->Name() : std::string();
}

std::string LevelAnalyticMaster::PickedSkinName() const {
    if (!_playerSkinsInfo || !_playerSkinsInfo->ModelsCollection()) return {};
    const auto& models = _playerSkinsInfo->ModelsCollection()->Models();
    const std::int32_t index = _playerSkinsInfo->LastPickedModelIndex();
    // The sign is tested before the cast, which would turn a negative index into a huge unsigned
    // one.
    if (index < 0 || static_cast<std::size_t>(index) >= models.size()) return {};
    return models[static_cast<std::size_t>(index)].ModelName();
}

void LevelAnalyticMaster::OnLevelStarted() {
    _levelStartedTime = engine().clock().Now();
    // Has to come before PickedGameType below, which would otherwise name the mode kept from an
    // earlier start.
    _matchGameMode = _gameModesCollection ? &_gameModesCollection->PickedGameMode() : nullptr;
    const std::int32_t levelId = LevelID(engine().preferences());
    const std::string skin = PickedSkinName();
    if (TavrineIntegration* facade = TavrineIntegration::Instance()) {
        facade->RaiseLevelStartEvent(std::to_string(levelId), true, skin, PickedGameType());
    }
    engine().log().Info(
        Format("Level Start: {0},{1},{2},{3}", {levelId, "True", skin, GameMode::kTextForm}));
}

void LevelAnalyticMaster::OnPlayerDied() {
    _levelEndReason = "death";
}

void LevelAnalyticMaster::OnTimeIsOut() {
    _levelEndReason = "time";
}

void LevelAnalyticMaster::OnPlayerWin() {
    // Completing the location may change the collection's pick; the report below still names this
    // match's mode, because PickedGameMode prefers the one kept at the start.
    if (GameMode* mode = PickedGameMode()) mode->LocationComplete();
    _finishedResult = LevelFinishedResult::win;
    ReportEnd();
    Preferences& preferences = engine().preferences();
    const std::int32_t levelId = LevelID(preferences);
    // Raised only after ReportEnd has read the number: a win in match 7 is reported as 7 and
    // leaves 8 for the next. At the largest value it stays put instead of overflowing.
    if (levelId < std::numeric_limits<std::int32_t>::max()) SetLevelID(preferences, levelId + 1);
}

void LevelAnalyticMaster::OnPlayerLose() {
    _finishedResult = LevelFinishedResult::lose;
    ReportEnd();
}

void LevelAnalyticMaster::ReportEnd() {
    // The duration goes into the log line only, cut to whole seconds (61.9 becomes 61); the event
    // is raised without it.
    const double seconds = (engine().clock().Now() - _levelStartedTime).TotalSeconds();
    const std::int32_t levelId = LevelID(engine().preferences());
    const std::string gameType = PickedGameType();
    if (TavrineIntegration* facade = TavrineIntegration::Instance()) {
        facade->RaiseLevelFinishedEvent(std::to_string(levelId), _finishedResult, _levelEndReason,
                                        "", gameType);
    }
    engine().log().Info(
        Format("Level End: {0},{1},{2},{3}, , {4}",
               {levelId, ToString(_finishedResult), static_cast<std::int64_t>(std::trunc(seconds)),
                _levelEndReason, gameType}));
}

void LevelAnalyticMaster::SetRecord(float value) {
    RecordsManager* records = _recordsManager.get();
    GameMode* mode = PickedGameMode();
    // Without a records manager or a mode the value is dropped silently.
    if (records && mode) records->SetRecord(*mode, value);
}

float LevelAnalyticMaster::GetRecord() const {
    const RecordsManager* records = _recordsManager.get();
    const GameMode* mode = PickedGameMode();
    // The condition covers both pointers, so 0 is returned when either is missing.
    return records && mode ? records->GetRecord(*mode) : 0.0f;
}

}  // namespace ma
