#pragma once

#include "platform/Object.h"
#include "progression/RecordPresenter.h"

namespace ma {

class PlayerDestroyProgress;

// The destruction record: the largest share of the goal the player ate in one match, in percent.
class DestroyRecordPresenter : public RecordPresenter {
public:
    Ref<PlayerDestroyProgress> _destroyProgress;

protected:
    std::optional<float> MatchResult() const override;
    std::string_view RecordFormat() const override { return "{0:0.0}%"; }
};

}  // namespace ma
