/*
 * Emmit forwards a plain call to the handlers of Invoked, without arguments.
 */
#include "foundations/AnimationEventEmmiter.h"

namespace ma {

void AnimationEventEmmiter::Emmit() {
    Invoked.Invoke();
}

}  // namespace ma
