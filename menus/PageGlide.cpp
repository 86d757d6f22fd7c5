#include "menus/PageGlide.h"

#include <cmath>

#include "platform/GameTime.h"
#include "platform/Numbers.h"

namespace ma {

namespace {

// 0 at 0, 1 at 1, flat at both ends.
float SmoothStep01(float t) {
    const float x = Clamp01(t);
    return x * x * (3.0f - 2.0f * x);
}

}  // namespace

Routine GlidePages(const GameTime& time, Vector3 start, Vector3 end, float duration,
                   std::function<void(Vector3)> place, const ConfiguredEvent<>& arrived) {
    float t = 0.0f;
    while (t <= 1.0f) {
        t += time.deltaTime() / duration;
        place(start + (end - start) * SmoothStep01(t));
        co_await NextFrame();
    }
    place(end);
    arrived.Invoke();
}

float SwipeSign(float value) {
    return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f);
}

int SwipeTarget(float fraction, int currentPage, int totalPages) {
    // In floats until the page is within its bounds, so no drag can overflow the count.
    const float page = std::trunc(fraction) + SwipeSign(fraction) + static_cast<float>(currentPage);
    if (!(page >= 1.0f)) return 1;
    if (page > static_cast<float>(totalPages)) return totalPages;
    return static_cast<int>(page);
}

}  // namespace ma
