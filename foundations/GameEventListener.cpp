/*
 * Ties the subscription to the component's enabled span: OnEnable joins the channel, OnDisable
 * leaves it, and a raise in between passes through OnEventRaise to EventRaised.
 */
#include "foundations/GameEventListener.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace ma {

void GameEventListener::OnEventRaise(const GameEventArgs& /*args*/) {
    EventRaised.Invoke();
}

void GameEventListener::OnEnable() {
    ExpectConfigured();
    if (!GameEvent) {
        engine().log().Error("GameEventListener on '" + object().name() +
                             "' has no GameEvent to listen to");
        return;
    }
    GameEvent->AddListener(*this);
}

void GameEventListener::OnDisable() {
    // Leaves whatever channel the field holds now, so GameEvent must stay the same while enabled.
    // It may be null, as OnEnable only logs that case.
    if (GameEvent) GameEvent->RemoveListener(*this);
}

}  // namespace ma
