#include "foundations/GameEventRaiser.h"

#include "foundations/GameEvent.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace ma {

namespace {
// Every plain raise shares this one array instead of allocating its own.
const GameEventArgs kNoArguments;
}  // namespace

void GameEventRaiser::Raise() {
    if (HasChannel()) GameEvent->Raise(kNoArguments);
}

bool GameEventRaiser::HasChannel() {
    if (GameEvent) return true;
    engine().log().Error("GameEventRaiser on '" + object().name() + "' has no GameEvent to raise");
    return false;
}

}  // namespace ma
