/*
 * Builds analytics events and runs the actions attached to them. A constructor that takes a single
 * action wraps it in a one-element array and delegates to the array form. Each constructor fills
 * at most one of the three action arrays and leaves the others empty. RunDispatchActions is meant
 * to be called twice for an event, once with each order, on either side of the sending.
 */
#include "ads/TavrineAnalicsEvent.h"

#include <utility>

namespace Tavrine::Events {

namespace {

// Filters the array on each pass instead of sorting it. With actions marked AfterLog, BeforeLog,
// AfterLog, the BeforeLog pass runs the second one and the AfterLog pass runs the first and then
// the third.
template <class Action>
void RunAll(const std::vector<Action>& actions, DispatchOrder order) {
    for (const Action& action : actions) {
        if (action.m_dispatchOrder == order) action.Run();
    }
}

}  // namespace

TavrineAnalicsEvent::TavrineAnalicsEvent(std::string eventName)
    : m_eventName(std::move(eventName)) {}

// The braces make an array of one element. The parameter is moved into the initializer list but
// copied from there into the array, because the elements of an initializer list are const.
TavrineAnalicsEvent::TavrineAnalicsEvent(std::string eventName, TavrineEventParameter parameter)
    : m_eventName(std::move(eventName)), m_eventParameters{std::move(parameter)} {}

TavrineAnalicsEvent::TavrineAnalicsEvent(std::string eventName,
                                         std::vector<TavrineEventParameter> parameters)
    : m_eventName(std::move(eventName)), m_eventParameters(std::move(parameters)) {}

TavrineAnalicsEvent::TavrineAnalicsEvent(std::string eventName,
                                         std::vector<TavrineEventParameter> parameters,
                                         TavrineEvent_String action)
    : TavrineAnalicsEvent(std::move(eventName), std::move(parameters),
                          std::vector<TavrineEvent_String>{std::move(action)}) {}

TavrineAnalicsEvent::TavrineAnalicsEvent(std::string eventName,
                                         std::vector<TavrineEventParameter> parameters,
                                         std::vector<TavrineEvent_String> actions)
    : m_eventName(std::move(eventName)),
      m_eventParameters(std::move(parameters)),
      OnDispatchEventString(std::move(actions)) {}

TavrineAnalicsEvent::TavrineAnalicsEvent(std::string eventName,
                                         std::vector<TavrineEventParameter> parameters,
                                         TavrineEvent_Long action)
    : TavrineAnalicsEvent(std::move(eventName), std::move(parameters),
                          std::vector<TavrineEvent_Long>{std::move(action)}) {}

TavrineAnalicsEvent::TavrineAnalicsEvent(std::string eventName,
                                         std::vector<TavrineEventParameter> parameters,
                                         std::vector<TavrineEvent_Long> actions)
    : m_eventName(std::move(eventName)),
      m_eventParameters(std::move(parameters)),
      OnDispatchEventLong(std::move(actions)) {}

TavrineAnalicsEvent::TavrineAnalicsEvent(std::string eventName,
                                         std::vector<TavrineEventParameter> parameters,
                                         TavrineEvent_Double action)
    : TavrineAnalicsEvent(std::move(eventName), std::move(parameters),
                          std::vector<TavrineEvent_Double>{std::move(action)}) {}

TavrineAnalicsEvent::TavrineAnalicsEvent(std::string eventName,
                                         std::vector<TavrineEventParameter> parameters,
                                         std::vector<TavrineEvent_Double> actions)
    : m_eventName(std::move(eventName)),
      m_eventParameters(std::move(parameters)),
      OnDispatchEventDouble(std::move(actions)) {}

// Running leaves the arrays as they are, so a second call with the same order runs the same
// actions again.
void TavrineAnalicsEvent::RunDispatchActions(DispatchOrder order) const {
    RunAll(OnDispatchEventString, order);
    RunAll(OnDispatchEventDouble, order);
    RunAll(OnDispatchEventLong, order);
}

}  // namespace Tavrine::Events
