#pragma once

#include <deque>
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

namespace CustomTimer {
class Timer;
}

namespace ma {

class TutorialPanelView;

// The tutorial's hints, one after another, each for the hint timer's length; the character
// leaves after the last. A long bite interrupts them: the timer halts and the cloud tells the
// player to grow or keep smashing until the bite ends.
class TutorialPanelPresenter : public Component {
public:
    Ref<TutorialPanelView> _tutorialPanelView;
    // How long one hint stays.
    Ref<CustomTimer::Timer> _showHintTimer;
    std::string _firstPlaceMessage = "YOU ARE THE BIGGEST! BE BIG AND WIN!";
    std::string _collectiblePickMessage = "GROW BIGGER OR KEEP SMASHING";
    std::string _gameplayStartedMessage = "RUN EAT GROW";

    // The gameplay-started channel.
    void OnGameplayStarted();
    // The player took the lead.
    void OnPlayerIsTheBest();
    // A long bite began: its message, past the queue.
    void OnPlayerEatCollectible();
    // The long bite ended: the queue goes on.
    void OnPlayerBrakeCollectible();
    void HideHints();

    std::size_t QueuedHints() const { return _hintsQueue.size(); }

    void OnCreate() override;

private:
    void Queue(const std::string& message);
    void ShowNextHint();
    void OnTimerIsOut();

    std::deque<std::string> _hintsQueue;
};

}  // namespace ma
