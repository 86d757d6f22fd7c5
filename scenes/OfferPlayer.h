#pragma once

#include <vector>

#include "platform/Event.h"
#include "platform/GameTime.h"
#include "platform/Object.h"

namespace ma {

class Canvas;
class Engine;
class RewardedOffer;
class Scene;
class ScreenExit;

// What the headless player does with the rewarded offers it meets.
enum class OfferChoice {
    // Watches the advertisement (and declines only if none comes).
    Watch,
    // Declines once "no thanks" has grown in.
    Skip,
    // Asks for the advertisement while none can load, then declines.
    Fail,
};

// Plays the player's part in the rewarded offers and the other screens that end a match, once
// per frame before the frame: a second after an offer shows, it presses the offer's buttons as
// its choice says, each once, and leaves through the offer's continue button once that shows; a
// second after a screen that is left through one button (the result board) shows, it presses
// that button.
class OfferPlayer {
public:
    struct Counts {
        int offers = 0;
        int watchPressed = 0;
        int declined = 0;
        int advertisementsShown = 0;
    };

    OfferPlayer(Engine& engine, OfferChoice choice);
    ~OfferPlayer();
    OfferPlayer(const OfferPlayer&) = delete;
    OfferPlayer& operator=(const OfferPlayer&) = delete;

    void BeforeFrame();
    const Counts& counts() const { return counts_; }

private:
    struct Seen {
        Ref<RewardedOffer> offer;
        // Real time the offer came on the screen.
        Micros shownAt = 0;
        bool watchPressed = false;
        bool left = false;
        // Real time of the last press of watch or of the last advertisement's close.
        Micros settledAt = 0;
    };

    struct SeenExit {
        Ref<ScreenExit> exit;
        Micros shownAt = 0;
    };

    void Play(RewardedOffer& offer, Seen& seen);
    Seen* Find(const RewardedOffer& offer);
    void LeaveScreens();
    // Offers and the screens that end a match are UI: only the canvases are searched, not a
    // city's thousands of props; the canvases are looked up again when the scenes change.
    template <typename T>
    std::vector<T*> OnCanvases();

    Engine& engine_;
    OfferChoice choice_;
    std::vector<Seen> seen_;
    std::vector<SeenExit> exits_;
    std::vector<const Scene*> canvasScenes_;
    std::vector<Ref<Canvas>> canvases_;
    Counts counts_;
    bool adOpen_ = false;
    ListenerToken opened_;
    ListenerToken closed_;
};

}  // namespace ma
