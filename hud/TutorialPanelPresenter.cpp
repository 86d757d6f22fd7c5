/*
 * Shows tutorial hints one after another, paced by a timer. Queued messages wait in order; each
 * one shown starts the timer, and its completion brings the next or hides the panel. The eating
 * message bypasses the queue and switches the timer off while it is up.
 */
#include "hud/TutorialPanelPresenter.h"

#include "foundations/Timer.h"
#include "hud/TutorialPanelView.h"

namespace ma {

void TutorialPanelPresenter::OnCreate() {
    ExpectConfigured();
    if (CustomTimer::Timer* timer = _showHintTimer.get()) {
        timer->Completed.AddListener<&TutorialPanelPresenter::OnTimerIsOut>(*this);
    }
}

void TutorialPanelPresenter::OnGameplayStarted() {
    Queue(_gameplayStartedMessage);
}

void TutorialPanelPresenter::OnPlayerIsTheBest() {
    Queue(_firstPlaceMessage);
}

void TutorialPanelPresenter::Queue(const std::string& message) {
    _hintsQueue.push_back(message);
    const CustomTimer::Timer* timer = _showHintTimer.get();
    // While the timer is active the message just waits, and OnTimerIsOut picks it up later.
    if (timer && !timer->IsActive()) ShowNextHint();
}

void TutorialPanelPresenter::ShowNextHint() {
    if (_hintsQueue.empty()) return;
    // Copied rather than referenced, since pop_front destroys the element before the view uses the
    // text.
    const std::string message = _hintsQueue.front();
    _hintsQueue.pop_front();
    if (TutorialPanelView* view = _tutorialPanelView.get()) {
        view->ShowMonster();
        view->ShowCloud(message);
    }
    if (CustomTimer::Timer* timer = _showHintTimer.get()) timer->StartTimer();
}

void TutorialPanelPresenter::OnTimerIsOut() {
    // With two hints queued, the first completion shows the second hint and the next completion
    // hides the panel.
    if (!_hintsQueue.empty()) {
        ShowNextHint();
    } else {
        HideHints();
    }
}

void TutorialPanelPresenter::OnPlayerEatCollectible() {
    // Queued hints stay in place; OnPlayerBrakeCollectible switches the timer on again, so the two
    // calls must come in pairs.
    if (CustomTimer::Timer* timer = _showHintTimer.get()) timer->SetEnabled(false);
    if (TutorialPanelView* view = _tutorialPanelView.get()) {
        view->ShowMonster();
        view->ShowCloud(_collectiblePickMessage);
    }
}

void TutorialPanelPresenter::OnPlayerBrakeCollectible() {
    if (TutorialPanelView* view = _tutorialPanelView.get()) {
        view->HideCloud();
        view->HideMonster();
    }
    if (CustomTimer::Timer* timer = _showHintTimer.get()) timer->SetEnabled(true);
}

void TutorialPanelPresenter::HideHints() {
    if (TutorialPanelView* view = _tutorialPanelView.get()) {
        view->HideCloud();
        view->HideMonster();
    }
}

}  // namespace ma
