#pragma once

#include <optional>
#include <string_view>

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class LevelAnalyticMaster;
class UITextPresenter;

// What the three record displays share: at the end of a match the scene offers the match's
// result as the picked mode's new record (UpdateRecord), then prints the record (ShowRecord).
// The record is reached through the match analytics, which knows the picked mode.
class RecordPresenter : public Component {
public:
    Ref<UITextPresenter> _textPresenter;
    Ref<ma::LevelAnalyticMaster> _levelAnalyticMaster;

    void UpdateRecord();
    void ShowRecord();

protected:
    // None while the source of the result is missing.
    virtual std::optional<float> MatchResult() const = 0;
    // One placeholder {0} for the record.
    virtual std::string_view RecordFormat() const = 0;
};

}  // namespace ma
