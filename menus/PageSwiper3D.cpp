#include "menus/PageSwiper3D.h"

#include <cmath>

#include "menus/PageGlide.h"
#include "platform/Transform.h"
#include "platform/ui/Image.h"

namespace ma {

void PageSwiper3D::OnCreate() {
    _panelLocation = transform().position();
}

void PageSwiper3D::ChangeCurrentPage(std::int32_t page, bool smooth) {
    if (page < 1 || page > TotalPages) return;
    _currentPage = page;
    if (Image* right = _rightArrow.get()) right->SetEnabled(page != TotalPages);
    if (Image* left = _leftArrow.get()) left->SetEnabled(page != 1);
    _panelLocation = Vector3(-_pageWidth * static_cast<float>(page - 1), 0.0f, 0.0f);
    if (smooth) {
        GlideTo(_panelLocation);
    } else {
        transform().SetPosition(_panelLocation);
    }
}

void PageSwiper3D::NextPage() {
    ChangeCurrentPage(_currentPage + 1, true);
}

void PageSwiper3D::PreviousPage() {
    ChangeCurrentPage(_currentPage - 1, true);
}

void PageSwiper3D::OnPointerPress(const PointerEvent& event) {
    TakePressPosition(event);
}

// A press on a page's own collider goes to the page's tap reaction, not here: a tap on a page
// is the page's alone, but a drag that began there moves the strip all the same, from where the
// press began (every pointer event carries it).
void PageSwiper3D::TakePressPosition(const PointerEvent& event) {
    _mousePressPosition = Vector3(event.pressPosition.x, event.pressPosition.y, 0.0f);
    _gesture = true;
}

void PageSwiper3D::OnPointerDrag(const PointerEvent& event) {
    TakePressPosition(event);
    const float dragged = (event.position.x - _mousePressPosition.x) * _sensivity;
    transform().SetPosition({_panelLocation.x + dragged, _panelLocation.y, _panelLocation.z});
}

void PageSwiper3D::OnPointerRelease(const PointerEvent& event) {
    if (!_gesture) return;
    _gesture = false;
    const float fraction = (_mousePressPosition.x - event.position.x) * _sensivity / _pageWidth;
    if (std::fabs(fraction) >= _percentThreshold) {
        ChangeCurrentPage(SwipeTarget(fraction, _currentPage, TotalPages), true);
    } else {
        GlideTo(_panelLocation);
    }
}

void PageSwiper3D::GlideTo(Vector3 target) {
    StartRoutine(GlidePages(
        time(), transform().position(), target, _easingDuration,
        // The routine ends with this component.
        [this](Vector3 position) { transform().SetPosition(position); }, PageChanged));
}

}  // namespace ma
