#pragma once

#include <string>
#include <vector>

#include "ads/TavrineDispatchActions.h"
#include "ads/TavrineEventParameter.h"

namespace Tavrine::Events {

// One analytics event waiting to be sent: its name, its parameters in order, and the actions
// to run around the sending. An empty array stands for one that is absent.
class TavrineAnalicsEvent {
public:
    explicit TavrineAnalicsEvent(std::string eventName);
    TavrineAnalicsEvent(std::string eventName, TavrineEventParameter parameter);
    TavrineAnalicsEvent(std::string eventName, std::vector<TavrineEventParameter> parameters);
    TavrineAnalicsEvent(std::string eventName, std::vector<TavrineEventParameter> parameters,
                        TavrineEvent_String action);
    TavrineAnalicsEvent(std::string eventName, std::vector<TavrineEventParameter> parameters,
                        std::vector<TavrineEvent_String> actions);
    TavrineAnalicsEvent(std::string eventName, std::vector<TavrineEventParameter> parameters,
                        TavrineEvent_Long action);
    TavrineAnalicsEvent(std::string eventName, std::vector<TavrineEventParameter> parameters,
                        std::vector<TavrineEvent_Long> actions);
    TavrineAnalicsEvent(std::string eventName, std::vector<TavrineEventParameter> parameters,
                        TavrineEvent_Double action);
    TavrineAnalicsEvent(std::string eventName, std::vector<TavrineEventParameter> parameters,
                        std::vector<TavrineEvent_Double> actions);

    std::string m_eventName;
    std::vector<TavrineEventParameter> m_eventParameters;
    std::vector<TavrineEvent_String> OnDispatchEventString;
    std::vector<TavrineEvent_Double> OnDispatchEventDouble;
    std::vector<TavrineEvent_Long> OnDispatchEventLong;

    // The actions of one order: the text ones in array order, then the double ones, then the
    // integer ones.
    void RunDispatchActions(DispatchOrder order) const;
};

}  // namespace Tavrine::Events
