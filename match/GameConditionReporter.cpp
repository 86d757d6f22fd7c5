/*
 * Turns plain calls into empty events on the matching channels, with OnFirstFrame sending the
 * first one.
 */
#include "match/GameConditionReporter.h"

#include "foundations/GameEvent.h"

namespace ma {

namespace {
// A channel left null is skipped, so a scene need not wire up all five.
void RaiseEmpty(GameEvent* channel) {
    if (channel) channel->Raise({});
}
}  // namespace

void GameConditionReporter::OnFirstFrame() {
    LevelStart();
}

void GameConditionReporter::LevelStart() {
    RaiseEmpty(_levelStarted);
}

void GameConditionReporter::GameplayStart() {
    RaiseEmpty(_gameplayStarted);
}

void GameConditionReporter::PlayerWin() {
    RaiseEmpty(_playerWin);
}

void GameConditionReporter::PlayerLose() {
    RaiseEmpty(_playerLose);
}

void GameConditionReporter::LevelEnd() {
    RaiseEmpty(_levelEnd);
}

}  // namespace ma
