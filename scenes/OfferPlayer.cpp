/*
 * Presses the buttons of offers and closing screens in place of a person, one pass per BeforeFrame
 * call. A pass drops the records of destroyed offers, searches the active canvases, opens a record
 * for an offer that has just appeared and lets Play make at most one press on it; LeaveScreens
 * then handles the screens with a single way out. The facade's advertisement events feed the same
 * records: an opening holds the decline back and a close restarts the wait. Time is read unscaled,
 * so a paused game does not stop the presses.
 */
#include "scenes/OfferPlayer.h"

#include <algorithm>

#include "ads/TavrineIntegration.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "scenes/RewardedOffer.h"
#include "scenes/ScreenExit.h"

namespace ma {

namespace {

// How long the player takes to read an offer, and waits after asking for an advertisement or
// after one closed before it takes the offer's silence for a refusal.
constexpr Micros kReaction = 1'000'000;
constexpr Micros kPatience = 1'000'000;

// An empty reference counts as a button that cannot be pressed, so callers may pass buttons that
// were not wired.
bool Live(const Ref<Button>& button) {
    const Button* b = button.get();
    return b && b->isActiveAndEnabled() && b->interactable();
}

// "No thanks" grows in after a delay; until then the player cannot press it.
bool GrownIn(const Ref<Button>& button) {
    // The limit lies just under 1, so a growth that ends a rounding error short of full size still
    // counts as finished.
    return Live(button) && button->transform().localScale().x >= 0.999f;
}

}  // namespace

OfferPlayer::OfferPlayer(Engine& engine, OfferChoice choice) : engine_(engine), choice_(choice) {
    // Without a facade no listener is added: adOpen_ stays false and advertisementsShown stays 0.
    if (TavrineIntegration* facade = TavrineIntegration::Instance()) {
        opened_ = facade->m_OnAdOpen.AddListener([this] {
            adOpen_ = true;
            ++counts_.advertisementsShown;
        });
        closed_ = facade->m_OnAdClosed.AddListener([this] {
            adOpen_ = false;
            // The close event does not say which offer it belongs to, so the wait restarts for all
            // of them.
            for (Seen& seen : seen_) seen.settledAt = engine_.time().unscaledTimeMicros();
        });
    }
}

OfferPlayer::~OfferPlayer() {
    // The listeners hold a pointer to this object and must not outlive it. The facade is asked for
    // again because no pointer to it is kept.
    if (TavrineIntegration* facade = TavrineIntegration::Instance()) {
        facade->m_OnAdOpen.RemoveListener(opened_);
        facade->m_OnAdClosed.RemoveListener(closed_);
    }
}

OfferPlayer::Seen* OfferPlayer::Find(const RewardedOffer& offer) {
    for (Seen& seen : seen_) {
        if (seen.offer.get() == &offer) return &seen;
    }
    return nullptr;
}

// The cached canvases are rebuilt when the list of scenes differs from the last one or a cached
// canvas has died. A canvas has to sit on a scene's root object to be found, and one added to a
// known scene is noticed at the next rebuild.
template <typename T>
std::vector<T*> OfferPlayer::OnCanvases() {
    std::vector<const Scene*> scenes;
    for (const auto& scene : engine_.scenes()) scenes.push_back(scene.get());
    const bool lost = std::any_of(canvases_.begin(), canvases_.end(),
                                  [](const Ref<Canvas>& canvas) { return !canvas; });
    if (scenes != canvasScenes_ || lost) {
        canvasScenes_ = std::move(scenes);
        canvases_.clear();
        for (const auto& scene : engine_.scenes()) {
            for (SceneObject* root : scene->roots()) {
                if (Canvas* canvas = root->GetComponent<Canvas>()) canvases_.emplace_back(canvas);
            }
        }
    }
    std::vector<T*> found;
    for (const Ref<Canvas>& canvas : canvases_) {
        // A hidden canvas is passed over but stays cached, since it may be shown again without any
        // change of scenes.
        if (!canvas->object().activeInHierarchy()) continue;
        for (T* component : canvas->object().GetComponentsInChildren<T>()) {
            found.push_back(component);
        }
    }
    return found;
}

void OfferPlayer::BeforeFrame() {
    std::erase_if(seen_, [](const Seen& seen) { return !seen.offer; });
    for (RewardedOffer* offer : OnCanvases<RewardedOffer>()) {
        const bool onScreen =
            Live(offer->_watch) || GrownIn(offer->_decline) || Live(offer->_proceed);
        Seen* seen = Find(*offer);
        if (!onScreen) {
            // Gone from the screen: the next showing is a new offer.
            if (seen) std::erase_if(seen_, [offer](const Seen& s) { return s.offer == offer; });
            continue;
        }
        if (!seen) {
            seen_.push_back({offer, engine_.time().unscaledTimeMicros()});
            // Taken after the push, which may move the elements; the pointer is not kept beyond
            // this turn of the loop.
            seen = &seen_.back();
            ++counts_.offers;
        }
        Play(*offer, *seen);
    }
    LeaveScreens();
}

void OfferPlayer::LeaveScreens() {
    const Micros now = engine_.time().unscaledTimeMicros();
    for (ScreenExit* exit : OnCanvases<ScreenExit>()) {
        const auto seen = std::find_if(exits_.begin(), exits_.end(),
                                       [exit](const SeenExit& s) { return s.exit == exit; });
        if (!Live(exit->_continue)) {
            // Gone from the screen: the next showing is read again.
            if (seen != exits_.end()) exits_.erase(seen);
            continue;
        }
        if (seen == exits_.end()) {
            exits_.push_back({exit, now});
        } else if (now - seen->shownAt >= kReaction) {
            // No press is recorded, so the click repeats in later frames for as long as the button
            // stays live.
            exit->_continue->Click();
        }
    }
    std::erase_if(exits_, [](const SeenExit& s) { return !s.exit; });
}

// Makes at most one press per call, in the order continue, watch, decline. With an offer shown at
// 10 s, watch is pressed at 11 s; if no advertisement opens, decline follows from 12 s. If one
// opens and closes at 41 s, decline waits until 42 s, which leaves time for the continue button to
// appear and be taken first.
void OfferPlayer::Play(RewardedOffer& offer, Seen& seen) {
    const Micros now = engine_.time().unscaledTimeMicros();
    if (seen.left || now - seen.shownAt < kReaction) return;
    if (Live(offer._proceed)) {
        offer._proceed->Click();
        seen.left = true;
        return;
    }
    // Watch and Fail take the same path here; what sets them apart is whether an advertisement
    // comes.
    const bool wantsAdvertisement = choice_ != OfferChoice::Skip;
    if (wantsAdvertisement && !seen.watchPressed && Live(offer._watch)) {
        offer._watch->Click();
        seen.watchPressed = true;
        seen.settledAt = now;
        ++counts_.watchPressed;
        return;
    }
    if (adOpen_ || !GrownIn(offer._decline)) return;
    if (wantsAdvertisement && now - seen.settledAt < kPatience) return;
    offer._decline->Click();
    seen.left = true;
    ++counts_.declined;
}

}  // namespace ma
