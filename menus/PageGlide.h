#pragma once

#include <functional>

#include "platform/Event.h"
#include "platform/Routine.h"
#include "platform/Vector3.h"

namespace ma {

class GameTime;

// The glide of a page strip, shared by both swipers: from `start` to `end` over `duration`
// seconds of scaled game time, eased in and out. `place` puts the strip once per frame and at
// last exactly on `end`; then `arrived` is raised. A swiper runs each glide as a routine of its
// own and stops none that is still running.
Routine GlidePages(const GameTime& time, Vector3 start, Vector3 end, float duration,
                   std::function<void(Vector3)> place, const ConfiguredEvent<>& arrived);

// -1, 0 or +1: a drag of no length moves no page.
float SwipeSign(float value);

// The page a swipe of `fraction` page widths lands on: the whole pages dragged plus one in the
// drag's direction, from `currentPage`, kept within 1..totalPages.
int SwipeTarget(float fraction, int currentPage, int totalPages);

}  // namespace ma
