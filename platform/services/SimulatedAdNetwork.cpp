/*
 * Runs each ad unit through the states Empty, Loading, Ready, Showing and back to Empty, with one
 * map of slots for rewarded units and one for interstitials. Load and Show set a state and a due
 * time or queue a callback; the listener hears nothing until DeliverCallbacks runs. That call
 * first finishes the slots whose time has come, which queues their callbacks, and then hands over
 * what is due. It has to be called regularly, since a load does not become ready without it.
 */
#include "platform/services/SimulatedAdNetwork.h"

#include <algorithm>
#include <utility>

namespace ma {

SimulatedAdNetwork::SimulatedAdNetwork(const GameTime& clock, SimulatedAdNetworkSettings settings)
    : clock_(clock), settings_(std::move(settings)) {}

void SimulatedAdNetwork::Initialize(const std::string& /*sdkKey*/) {
    initialized_ = true;
}

Micros SimulatedAdNetwork::Now() const {
    return clock_.unscaledTimeMicros();
}

// Creates the slot on first use, so loading or showing an unknown unit works. The network name is
// copied in again on each access, so a changed setting reaches existing slots at their next load
// or show.
SimulatedAdNetwork::Slot& SimulatedAdNetwork::SlotOf(Kind kind, const std::string& adUnitId) {
    auto& slots = kind == Kind::Rewarded ? rewarded_ : interstitials_;
    Slot& slot = slots[adUnitId];
    slot.info.adUnitIdentifier = adUnitId;
    slot.info.networkName = settings_.networkName;
    return slot;
}

// Looks up without inserting: asking whether an unknown unit is ready answers no and leaves the
// maps as they were.
const SimulatedAdNetwork::Slot* SimulatedAdNetwork::FindSlot(Kind kind,
                                                             const std::string& adUnitId) const {
    const auto& slots = kind == Kind::Rewarded ? rewarded_ : interstitials_;
    const auto it = slots.find(adUnitId);
    return it == slots.end() ? nullptr : &it->second;
}

void SimulatedAdNetwork::Post(Micros due, std::function<void(AdServiceListener&)> call) {
    pending_.push_back({due, std::move(call)});
}

// A load while one is under way, or of an advertisement that is ready or on the screen, is
// the same load: networks keep one advertisement per unit.
void SimulatedAdNetwork::Load(Kind kind, const std::string& adUnitId) {
    Slot& slot = SlotOf(kind, adUnitId);
    if (slot.state != State::Empty) return;
    slot.state = State::Loading;
    const float seconds =
        kind == Kind::Rewarded ? settings_.rewardedLoadSeconds : settings_.interstitialLoadSeconds;
    slot.due = Now() + ToMicros(seconds);
}

void SimulatedAdNetwork::Show(Kind kind, const std::string& adUnitId,
                              const std::string& placement) {
    Slot& slot = SlotOf(kind, adUnitId);
    // Works on a copy, so a show that is refused while another is on the screen does not overwrite
    // the placement the running one will report.
    AdInfo info = slot.info;
    info.placement = placement;
    const bool rewarded = kind == Kind::Rewarded;
    if (slot.state != State::Ready) {
        Post(Now(), [rewarded, adUnitId, info](AdServiceListener& l) {
            rewarded ? l.OnRewardedAdDisplayFailed(adUnitId, info)
                     : l.OnInterstitialDisplayFailed(adUnitId, info);
        });
        return;
    }
    slot.state = State::Showing;
    slot.info = info;
    slot.due = Now() + ToMicros(settings_.showSeconds);
    // An interstitial gets no displayed callback; after a successful show the listener next hears
    // of it when it is hidden.
    if (rewarded) {
        Post(Now(),
             [adUnitId, info](AdServiceListener& l) { l.OnRewardedAdDisplayed(adUnitId, info); });
    }
}

// Ends a timed state. The caller passes only slots that are Loading or Showing, so whatever is not
// Loading is handled as Showing.
void SimulatedAdNetwork::Finish(Kind kind, const std::string& adUnitId, Slot& slot, Micros now) {
    // Copied before the placement is cleared below, so the reward and hidden callbacks still name
    // the placement of this show.
    const AdInfo info = slot.info;
    if (slot.state == State::Loading) {
        // Read when the load ends, not when it was requested, so changing the setting during a
        // load decides that load's outcome. A failure returns the slot to Empty, which lets Load
        // accept a retry.
        const bool failed = settings_.failLoads;
        slot.state = failed ? State::Empty : State::Ready;
        Post(now, [kind, failed, adUnitId, info](AdServiceListener& l) {
            if (kind == Kind::Rewarded) {
                failed ? l.OnRewardedAdLoadFailed(adUnitId) : l.OnRewardedAdLoaded(adUnitId, info);
            } else {
                failed ? l.OnInterstitialLoadFailed(adUnitId)
                       : l.OnInterstitialLoaded(adUnitId, info);
            }
        });
        return;
    }
    // Showing: the advertisement has played to its end.
    slot.state = State::Empty;
    // Keeps the old placement out of the info reported by the next load.
    slot.info.placement.clear();
    const AdReward reward{settings_.rewardLabel, settings_.rewardAmount};
    // Reward and hidden go out in one queued call, so the reward comes first and no other queued
    // callback falls between them.
    Post(now, [kind, adUnitId, info, reward](AdServiceListener& l) {
        if (kind == Kind::Rewarded) {
            l.OnRewardedAdReceivedReward(adUnitId, reward, info);
            l.OnRewardedAdHidden(adUnitId, info);
        } else {
            l.OnInterstitialHidden(adUnitId, info);
        }
    });
}

void SimulatedAdNetwork::DeliverCallbacks() {
    const Micros now = Now();
    for (Kind kind : {Kind::Rewarded, Kind::Interstitial}) {
        for (auto& [adUnitId, slot] : kind == Kind::Rewarded ? rewarded_ : interstitials_) {
            const bool timed = slot.state == State::Loading || slot.state == State::Showing;
            // A load requested at 10 s with the default 1 s is due at 11 s and finishes in the
            // first delivery at or after that time.
            if (timed && slot.due <= now) Finish(kind, adUnitId, slot, now);
        }
    }
    // Callbacks posted by the listener while this delivery runs wait for the next one.
    std::vector<Pending> due;
    // The stable form keeps callbacks in the order they were posted, so displayed still precedes
    // hidden when one late delivery carries both.
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [now](const Pending& p) { return p.due <= now; });
    due.assign(std::make_move_iterator(pending_.begin()), std::make_move_iterator(split));
    // Removed before the first callback runs: a callback may call Show, which pushes onto pending_
    // and could invalidate iterators into it.
    pending_.erase(pending_.begin(), split);
    for (const Pending& p : due) {
        // Tested for each callback because an earlier one may replace or clear the listener. With
        // no listener, the due callbacks are dropped rather than kept.
        if (listener_) p.call(*listener_);
    }
}

void SimulatedAdNetwork::LoadRewardedAd(const std::string& adUnitId) {
    Load(Kind::Rewarded, adUnitId);
}

bool SimulatedAdNetwork::IsRewardedAdReady(const std::string& adUnitId) const {
    const Slot* slot = FindSlot(Kind::Rewarded, adUnitId);
    return slot && slot->state == State::Ready;
}

void SimulatedAdNetwork::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
    Show(Kind::Rewarded, adUnitId, placement);
}

void SimulatedAdNetwork::LoadInterstitial(const std::string& adUnitId) {
    Load(Kind::Interstitial, adUnitId);
}

bool SimulatedAdNetwork::IsInterstitialReady(const std::string& adUnitId) const {
    const Slot* slot = FindSlot(Kind::Interstitial, adUnitId);
    return slot && slot->state == State::Ready;
}

void SimulatedAdNetwork::ShowInterstitial(const std::string& adUnitId,
                                          const std::string& placement) {
    Show(Kind::Interstitial, adUnitId, placement);
}

void SimulatedAdNetwork::ShowBanner(const std::string& adUnitId) {
    bannerShown_ = true;
    bannerAdUnit_ = adUnitId;
}

bool SimulatedAdNetwork::showing() const {
    for (const auto* slots : {&rewarded_, &interstitials_}) {
        for (const auto& [id, slot] : *slots) {
            if (slot.state == State::Showing) return true;
        }
    }
    return false;
}

}  // namespace ma
