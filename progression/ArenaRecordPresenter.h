#pragma once

#include "platform/Object.h"
#include "progression/RecordPresenter.h"

namespace ma {

class MonsterController;

// The arena's record: the most monsters the player killed in one match.
class ArenaRecordPresenter : public RecordPresenter {
public:
    Ref<MonsterController> _player;

protected:
    std::optional<float> MatchResult() const override;
    std::string_view RecordFormat() const override { return "{0}\nKILLS"; }
};

}  // namespace ma
