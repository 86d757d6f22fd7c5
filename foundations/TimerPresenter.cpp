/*
 * Reads the timer's count at the moment of the call and prints it; nothing is polled, so the view
 * keeps the old number until the next call.
 */
#include "foundations/TimerPresenter.h"

#include "foundations/Timer.h"
#include "foundations/TimerView.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace ma {

void TimerPresenter::PrintTimerValue() {
    if (!_timer || !_timerView) {
        engine().log().Error("TimerPresenter on '" + object().name() +
                             "' needs a timer and a timer view");
        return;
    }
    _timerView->Print(_timer->Seconds());
}

}  // namespace ma
