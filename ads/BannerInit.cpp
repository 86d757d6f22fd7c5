/*
 * Asks the facade for the banner on creation; without a facade nothing happens.
 */
#include "ads/BannerInit.h"

#include "ads/TavrineIntegration.h"

namespace ma {

void BannerInit::OnCreate() {
    if (TavrineIntegration* facade = TavrineIntegration::Instance()) facade->ShowBanner();
}

}  // namespace ma
