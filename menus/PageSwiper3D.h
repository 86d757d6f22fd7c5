#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/Vector3.h"
#include "platform/ui/PointerHandlers.h"

namespace ma {

class Image;

// A strip of pages in the 3D scene, dragged by the finger on its collider and moved by the next
// and previous arrows; once let go it glides to a page. Pages are numbered from 1 and rest at
// whole page widths left of the world origin, at height and depth 0.
class PageSwiper3D : public Component,
                     public PointerPressHandler,
                     public PointerDragHandler,
                     public PointerReleaseHandler {
public:
    // Whenever a glide ends, also one back to the same page.
    ConfiguredEvent<> PageChanged;

    // Each shown only where there is a page to go to.
    Ref<Image> _leftArrow;
    Ref<Image> _rightArrow;
    // The drag, in page widths, that changes the page.
    float _percentThreshold = 0.2f;
    // Seconds of game time.
    float _easingDuration = 0.5f;
    // In world units.
    float _pageWidth = 50.0f;
    // World units moved per screen pixel dragged.
    float _sensivity = 0.1f;
    // Set by the owner.
    std::int32_t TotalPages = 1;

    std::int32_t CurrentPage() const { return _currentPage; }
    Vector3 panelLocation() const { return _panelLocation; }

    // Pages outside 1..TotalPages are ignored. A smooth change glides there and raises
    // PageChanged at the end, also when the page stays; otherwise it jumps without an event.
    void ChangeCurrentPage(std::int32_t page, bool smooth);
    void NextPage();
    void PreviousPage();

    void OnCreate() override;
    void OnPointerPress(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerRelease(const PointerEvent& event) override;

private:
    void TakePressPosition(const PointerEvent& event);
    void GlideTo(Vector3 target);

    std::int32_t _currentPage = 1;
    // The world position the current page rests at.
    Vector3 _panelLocation;
    // Screen pixels.
    Vector3 _mousePressPosition;
    // The press was this strip's or a drag followed it: the release is the strip's.
    bool _gesture = false;
};

}  // namespace ma
