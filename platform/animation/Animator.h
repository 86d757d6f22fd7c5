#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace ma {

// An animation controller's state: parameters in declaration order (float, flag, trigger) and
// the state being played. Game code sets it and tests read it; a front end may play clips from
// it. Parameters start at their defaults on first use (values set before the controller's
// object is first active are kept); disabling the controller resets parameters and state.
class Animator : public Component {
public:
    enum class ParameterType { Float, Bool, Trigger };
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Float;
        float defaultFloat = 0.0f;
        bool defaultBool = false;
    };

    // Configured: the controller asset's parameter list and state names.
    std::vector<Parameter> parameterList;
    std::vector<std::string> states;
    std::string defaultState;

    const std::vector<Parameter>& parameters() const { return parameterList; }
    int parameterCount() const { return static_cast<int>(parameterList.size()); }

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // A trigger that was set and not yet used or reset.
    bool IsTriggerSet(std::string_view name) const;
    // A transition takes the trigger (what playback does with a set trigger).
    bool ConsumeTrigger(std::string_view name);

    void Play(std::string_view stateName);
    void StopPlayback() { playing_ = false; }
    const std::string& currentState() const {
        EnsureInitialised();
        return currentState_;
    }
    bool isPlaying() const { return playing_; }
    // How often Play was asked for each state.
    int PlayCount(std::string_view stateName) const;

    void OnDisable() override { ResetToDefaults(); }

private:
    struct Value {
        float number = 0.0f;
        bool flag = false;
    };
    const Parameter* Find(std::string_view name, ParameterType type) const;
    void ResetToDefaults();
    void EnsureInitialised() const;

    mutable std::map<std::string, Value, std::less<>> values_;
    mutable std::string currentState_;
    mutable bool initialised_ = false;
    bool playing_ = true;
    std::map<std::string, int, std::less<>> playCounts_;
};

}  // namespace ma
