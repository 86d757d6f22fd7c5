/*
 * Moves the strip by its anchored position. A drag offsets it from the resting place in
 * _panelLocation without changing that place; the end of the drag picks a page and glides there,
 * or back. OnCreate has to run first, since it takes the page width and the first resting place
 * from the rectangle.
 */
#include "menus/PageSwiper.h"

#include <cmath>
#include <cstdlib>

#include "menus/PageGlide.h"
#include "platform/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace ma {

void PageSwiper::OnCreate() {
    _rectTransform = object().GetComponent<RectTransform>();
    if (RectTransform* rect = _rectTransform.get()) {
        _pageWidth = rect->rect().width;
        _panelLocation = rect->anchoredPosition3D();
    }
}

void PageSwiper::ChangeCurrentPage(std::int32_t page) {
    if (page < 1 || page > TotalPages) return;
    _currentPage = page;
    if (page != 1) _panelLocation.x -= _pageWidth * static_cast<float>(page - 1);
    if (RectTransform* rect = _rectTransform.get()) rect->SetAnchoredPosition3D(_panelLocation);
}

void PageSwiper::OnPointerDrag(const PointerEvent& event) {
    RectTransform* rect = _rectTransform.get();
    if (!rect) return;
    const float dragged = event.pressPosition.x - event.position.x;
    rect->SetAnchoredPosition3D({_panelLocation.x - dragged, _panelLocation.y, _panelLocation.z});
}

void PageSwiper::OnPointerDragEnd(const PointerEvent& event) {
    // Positive when the finger moved left, toward later pages.
    const float fraction = (event.pressPosition.x - event.position.x) / _pageWidth;
    if (std::fabs(fraction) >= _percentThreshold) {
        // On page 2 of 5, a fraction of 0.3 gives 0 + 1 + 2 = page 3, and 1.4 gives 1 + 1 + 2 =
        // page 4.
        const std::int32_t newPage = SwipeTarget(fraction, _currentPage, TotalPages);
        Vector3 target = _panelLocation;
        // Counts the pages really moved: from page 2 to 4 at a width of 100, x falls by 200. On
        // the last page a swipe onward gives the same page, so the difference is 0 and the strip
        // glides back.
        target.x -=
            _pageWidth * SwipeSign(fraction) * static_cast<float>(std::abs(_currentPage - newPage));
        _currentPage = newPage;
        GlideTo(target);
        _panelLocation = target;
    } else {
        GlideTo(_panelLocation);
    }
}

void PageSwiper::GlideTo(Vector3 target) {
    RectTransform* rect = _rectTransform.get();
    if (!rect) return;
    // The glide starts where the finger left the strip, not at the resting place.
    StartRoutine(GlidePages(
        time(), rect->anchoredPosition3D(), target, _easingDuration,
        [rect = Ref<RectTransform>(rect)](Vector3 position) {
            if (RectTransform* r = rect.get()) r->SetAnchoredPosition3D(position);
        },
        PageChanged));
}

}  // namespace ma
