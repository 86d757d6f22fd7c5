/*
 * Keeps an animator's parameter values and current state by name, without playing any clips.
 * Setters and getters first make sure the defaults are loaded, then check the name and type
 * against the declared list, so unknown or mistyped names are ignored on writing and read as 0 or
 * false. Triggers share the flag storage with bools, and ConsumeTrigger clears one as it reports
 * it.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

namespace ma {

// Only the first parameter of that name is considered; if its type differs the result is null,
// even when a later one would match.
const Animator::Parameter* Animator::Find(std::string_view name, ParameterType type) const {
    const auto it = std::find_if(parameterList.begin(), parameterList.end(),
                                 [&](const Parameter& p) { return p.name == name; });
    return it != parameterList.end() && it->type == type ? &*it : nullptr;
}

void Animator::EnsureInitialised() const {
    if (initialised_) return;
    // Runs from const getters too, hence the mutable members. Later calls return at once, so
    // values already set are not overwritten by defaults.
    initialised_ = true;
    for (const Parameter& p : parameterList) values_[p.name] = {p.defaultFloat, p.defaultBool};
    currentState_ = defaultState;
}

void Animator::ResetToDefaults() {
    initialised_ = true;
    // Clearing first drops values of parameters no longer declared. Play counts are left alone and
    // keep adding up across resets.
    values_.clear();
    for (const Parameter& p : parameterList) values_[p.name] = {p.defaultFloat, p.defaultBool};
    currentState_ = defaultState;
    playing_ = true;
}

void Animator::SetFloat(std::string_view name, float value) {
    EnsureInitialised();
    if (Find(name, ParameterType::Float)) values_[std::string(name)].number = value;
}

float Animator::GetFloat(std::string_view name) const {
    EnsureInitialised();
    const auto it = values_.find(name);
    return it == values_.end() || !Find(name, ParameterType::Float) ? 0.0f : it->second.number;
}

void Animator::SetBool(std::string_view name, bool value) {
    EnsureInitialised();
    if (Find(name, ParameterType::Bool)) values_[std::string(name)].flag = value;
}

bool Animator::GetBool(std::string_view name) const {
    EnsureInitialised();
    const auto it = values_.find(name);
    return it != values_.end() && Find(name, ParameterType::Bool) && it->second.flag;
}

void Animator::SetTrigger(std::string_view name) {
    EnsureInitialised();
    if (Find(name, ParameterType::Trigger)) values_[std::string(name)].flag = true;
}

void Animator::ResetTrigger(std::string_view name) {
    EnsureInitialised();
    if (Find(name, ParameterType::Trigger)) values_[std::string(name)].flag = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    EnsureInitialised();
    const auto it = values_.find(name);
    return it != values_.end() && Find(name, ParameterType::Trigger) && it->second.flag;
}

// True once per set trigger: setting it twice before it is consumed still yields a single true.
bool Animator::ConsumeTrigger(std::string_view name) {
    if (!IsTriggerSet(name)) return false;
    ResetTrigger(name);
    return true;
}

void Animator::Play(std::string_view stateName) {
    // Must come before the assignment; otherwise a later first use would load the defaults and
    // replace the played state with defaultState.
    EnsureInitialised();
    // The name is not checked against states, so any string becomes the current state and gets its
    // own count.
    currentState_ = std::string(stateName);
    playing_ = true;
    ++playCounts_[currentState_];
}

int Animator::PlayCount(std::string_view stateName) const {
    const auto it = playCounts_.find(stateName);
    return it == playCounts_.end() ? 0 : it->second;
}

}  // namespace ma
