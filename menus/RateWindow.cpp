/*
 * Collects a star rating and acts on it when a button is pressed. A pressed star reports to
 * OnStarClicked, which keeps the rating in _rate and relights the row; OnRateClick later reads
 * _rate to choose between the store page and the thanks window. The three buttons all end in Hide,
 * but only rating and refusing store that the window may not show again. Show does not consult
 * IsAllowToShow, so that check is left to the caller.
 */
#include "menus/RateWindow.h"

#include <algorithm>
#include <cctype>

#include "ads/TavrineIntegration.h"
#include "menus/Star.h"
#include "menus/ThanksWindow.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/services/AnalyticsService.h"
#include "platform/tween/TransformTweens.h"

namespace ma {

namespace {

constexpr float kScaleSeconds = 0.5f;

bool IsFalse(const std::string& text) {
    static constexpr std::string_view kFalse = "false";
    // The four-iterator form compares lengths too: "FALSE" matches, "false" with a trailing space
    // does not.
    return std::equal(text.begin(), text.end(), kFalse.begin(), kFalse.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

void SetObjectActive(SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

bool RateWindow::IsAllowToShow() const {
    const Preferences& preferences = engine().preferences();
    if (!preferences.HasKey(ALLOW_SHOW_KEY)) return true;
    // Anything but a false reads as true, as a boolean parse that fails would leave the window
    // allowed.
    return !IsFalse(preferences.GetString(ALLOW_SHOW_KEY, "True"));
}

void RateWindow::SetIsAllowToShow(bool value) {
    engine().preferences().SetString(ALLOW_SHOW_KEY, value ? "True" : "False");
}

void RateWindow::OnEnable() {
    // Paired with OnDisable, so that switching the window off and on does not pile up listeners on
    // the stars.
    for (const Ref<Star>& star : _stars) {
        if (Star* s = star.get()) s->Clicked.AddListener<&RateWindow::OnStarClicked>(*this);
    }
}

void RateWindow::OnDisable() {
    for (const Ref<Star>& star : _stars) {
        if (Star* s = star.get()) s->Clicked.RemoveListener<&RateWindow::OnStarClicked>(*this);
    }
}

void RateWindow::Show() {
    SetObjectActive(_background.get(), true);
    object().SetActive(true);
    // Set before the tween starts, so that the window grows from nothing whatever scale it had.
    transform().SetLocalScale(Vector3::zero());
    TweenLocalScale(transform(), 1.0f, kScaleSeconds).SetEase(Ease::OutBack);
}

void RateWindow::Hide() {
    // The object has to stay active while it shrinks, so it is switched off only on completion,
    // through a Ref that is checked again at that time.
    TweenLocalScale(transform(), 0.0f, kScaleSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([window = Ref<SceneObject>(&object())] {
            if (SceneObject* o = window.get()) o->SetActive(false);
        });
}

void RateWindow::OnStarClicked(std::int32_t rate) {
    _rate = rate;
    SetObjectActive(_rateBlock.get(), false);
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        // Indexes count from 0: a rate of 3 lights stars 0 to 2 and dims 3 and 4.
        if (Star* star = _stars[i].get()) star->SetActive(static_cast<std::int32_t>(i) < rate);
    }
}

void RateWindow::OnRateClick() {
    // With _minRate at 3, ratings 4 and 5 open the store page; 3 or less, and 0 when no star was
    // pressed, go to the thanks window. That window switches off its own _background when it
    // hides.
    if (_rate > _minRate) {
        SetObjectActive(_background.get(), false);
        engine().device().OpenLink(_applicationURL);
    } else if (ThanksWindow* thanks = _thanks.get()) {
        thanks->Show();
    }
    SetIsAllowToShow(false);
    const TavrineIntegration* facade = TavrineIntegration::Instance();
    // Without an instance or a service the event is skipped, while the refusal to show again is
    // already stored.
    if (AnalyticsService* analytics = facade ? facade->analyticsService() : nullptr) {
        analytics->LogEvent("rate_us", {{"stars_amount", std::int64_t{_rate}}});
    }
    Hide();
}

void RateWindow::OnRemindClick() {
    SetObjectActive(_background.get(), false);
    Hide();
}

void RateWindow::OnNoClick() {
    SetObjectActive(_background.get(), false);
    SetIsAllowToShow(false);
    Hide();
}

}  // namespace ma
