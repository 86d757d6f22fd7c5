/*
 * Subscribes to the facade's closed event on enable and removes the same handler on disable;
 * either step is skipped when no facade instance exists at that moment.
 */
#include "scenes/AdClosedSignal.h"

#include "ads/TavrineIntegration.h"

namespace ma {

void AdClosedSignal::OnEnable() {
    if (TavrineIntegration* facade = TavrineIntegration::Instance()) {
        facade->m_OnAdClosed.AddListener<&AdClosedSignal::OnAdClosed>(*this);
    }
}

void AdClosedSignal::OnDisable() {
    if (TavrineIntegration* facade = TavrineIntegration::Instance()) {
        facade->m_OnAdClosed.RemoveListener<&AdClosedSignal::OnAdClosed>(*this);
    }
}

void AdClosedSignal::OnAdClosed() {
    Closed.Invoke();
}

}  // namespace ma
