#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/Event.h"

namespace Tavrine::Events {

// When a dispatch action runs: before the event is sent or after it.
enum class DispatchOrder : std::int32_t { BeforeLog = 0, AfterLog = 1 };

// An action run around the sending of an analytics event: a configured event with one
// argument, built with its listener, and the argument it passes when it runs.
template <class T>
class TavrineDispatchAction : public ma::ConfiguredEvent<T> {
public:
    TavrineDispatchAction(std::function<void(T)> listener, T value, DispatchOrder order)
        : m_relativeParameterValue(std::move(value)), m_dispatchOrder(order) {
        this->AddListener(std::move(listener));
    }

    T m_relativeParameterValue;
    DispatchOrder m_dispatchOrder;

    void Run() const { this->Invoke(m_relativeParameterValue); }
};

class TavrineEvent_String : public TavrineDispatchAction<std::string> {
public:
    using TavrineDispatchAction::TavrineDispatchAction;
};

class TavrineEvent_Long : public TavrineDispatchAction<std::int64_t> {
public:
    using TavrineDispatchAction::TavrineDispatchAction;
};

class TavrineEvent_Double : public TavrineDispatchAction<double> {
public:
    using TavrineDispatchAction::TavrineDispatchAction;
};

}  // namespace Tavrine::Events
