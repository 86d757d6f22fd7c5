#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/Vector3.h"
#include "platform/ui/PointerHandlers.h"

namespace ma {

class RectTransform;

// A strip of pages on the flat interface that follows the finger sideways and, once let go,
// glides to a page: the one it rests on, or the next ones when the drag went far enough. Pages
// are numbered from 1 and lie one page width apart toward the right.
class PageSwiper : public Component, public PointerDragHandler, public PointerDragEndHandler {
public:
    // Whenever a glide ends, also one back to the same page.
    ConfiguredEvent<> PageChanged;

    // The drag, in page widths, that changes the page.
    float _percentThreshold = 0.2f;
    // Seconds of game time.
    float _easingDuration = 0.5f;
    // Set by the owner.
    std::int32_t TotalPages = 1;

    std::int32_t CurrentPage() const { return _currentPage; }
    float pageWidth() const { return _pageWidth; }
    Vector3 panelLocation() const { return _panelLocation; }

    // Jumps without a glide and without PageChanged; pages outside 1..TotalPages are ignored.
    // It moves on from where the strip rests, so it lands on `page` only when called on page 1.
    void ChangeCurrentPage(std::int32_t page);

    void OnCreate() override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerDragEnd(const PointerEvent& event) override;

private:
    void GlideTo(Vector3 target);

    std::int32_t _currentPage = 1;
    // The width of the own rectangle, taken at creation.
    float _pageWidth = 50.0f;
    // Where the current page rests: an anchored position of the own rectangle.
    Vector3 _panelLocation;
    Ref<RectTransform> _rectTransform;
};

}  // namespace ma
