#include "collectibles/PointsCollectiblePicker.h"

#include <algorithm>

#include "collectibles/PointsCollectible.h"
#include "hud/CollectibleInfoPresenter.h"
#include "monster/MonsterLevelController.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/PointsCollectibleInfo.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"

namespace ma {

void PointsCollectiblePicker::OnCreate() {
    _pointsCounter = object().GetComponent<ma::MonsterPointsCounter>();
}

int PointsCollectiblePicker::CurrentLevelIndex() const {
    const ma::MonsterPointsCounter* counter = _pointsCounter.get();
    const MonsterLevelController* level = counter ? counter->LevelController() : nullptr;
    return level ? level->CurrentLevelIndex() : 0;
}

void PointsCollectiblePicker::OnTriggerEnter(Collider& other) {
    PointsCollectible* collectible = other.object().GetComponent<PointsCollectible>();
    if (!collectible) return;
    CollectibleInfoPresenter* presenter = _collectibleInfoPresenter.get();
    const ma::MonsterPointsCounter* counter = _pointsCounter.get();
    if (counter && counter->IsAbleToCollect(*collectible)) {
        _collectibles.emplace_back(collectible);
        collectible->AddEater(*this);
        // IsAbleToCollect has checked that the kind is there.
        const PointsCollectibleInfo& info = *collectible->CollectibleInfo();
        if (presenter &&
            CurrentLevelIndex() - info.MinLevelToCollect() < info.MomentalDestroyAfterLevel()) {
            presenter->ShowDestroyProgress(*collectible);
        }
        return;
    }
    if (presenter) presenter->ShowLevelToDestroy(*collectible);
    collectible->OnCollectingFailed();
    CollectingFailed.Invoke();
}

// The pass walks the list as it stood when the pass began. An entry taken meanwhile (by this
// monster or another) has left the list and is skipped; a destroyed object has nothing to step.
void PointsCollectiblePicker::OnTriggerStay(Collider& /*other*/) {
    if (_collectibles.empty()) return;
    std::erase_if(_collectibles, [](const Ref<PointsCollectible>& entry) { return !entry; });
    // Over the collectibles as they were: a taken one removes itself from every list, this one
    // included. The pass owns its storage while it runs, so a pass started from inside it makes
    // its own.
    std::vector<Ref<PointsCollectible>> pass = std::move(passStorage_);
    pass.assign(_collectibles.begin(), _collectibles.end());
    for (const Ref<PointsCollectible>& entry : pass) {
        PointsCollectible* collectible = entry.get();
        if (!collectible || !Holds(*collectible)) continue;
        collectible->CollectBy(*this);
        CollectingFailed.Invoke();
    }
    pass.clear();
    passStorage_ = std::move(pass);
}

void PointsCollectiblePicker::OnTriggerExit(Collider& other) {
    if (_collectibles.empty()) return;
    PointsCollectible* collectible = other.object().GetComponent<PointsCollectible>();
    if (!collectible) return;
    const auto it = std::find(_collectibles.begin(), _collectibles.end(), collectible);
    if (it == _collectibles.end()) return;
    _collectibles.erase(it);
    collectible->RemoveEater(*this);
}

bool PointsCollectiblePicker::Holds(const PointsCollectible& collectible) const {
    return std::find(_collectibles.begin(), _collectibles.end(), &collectible) !=
           _collectibles.end();
}

void PointsCollectiblePicker::Forget(const PointsCollectible& collectible) {
    std::erase_if(_collectibles,
                  [&](const Ref<PointsCollectible>& entry) { return entry == &collectible; });
}

}  // namespace ma
