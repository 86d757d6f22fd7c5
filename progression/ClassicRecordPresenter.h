#pragma once

#include "platform/Object.h"
#include "progression/RecordPresenter.h"

namespace ma {

class MonsterController;

// The classic record: the most points the player ended a match with.
class ClassicRecordPresenter : public RecordPresenter {
public:
    Ref<MonsterController> _player;

protected:
    std::optional<float> MatchResult() const override;
    std::string_view RecordFormat() const override { return "{0:0}\nPTS"; }
};

}  // namespace ma
