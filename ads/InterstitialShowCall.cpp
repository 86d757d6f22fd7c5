/*
 * Forwards a plain call to the interstitial gate with the cooldown on.
 */
#include "ads/InterstitialShowCall.h"

#include "ads/InterstitialShower.h"

namespace ma {

void InterstitialShowCall::Call() {
    InterstitialShower::Show(true);
}

}  // namespace ma
