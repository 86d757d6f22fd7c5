#pragma once

#include <any>
#include <vector>

#include "platform/AssetStore.h"
#include "platform/Object.h"

namespace ma {

class GameEventListener;

// The arguments of one raise: boxed values of any type. Every listener of a raise is handed the
// same array object.
using GameEventArgs = std::vector<std::any>;

// A shared event channel held in a data asset. Listeners are kept in order of registration, each
// at most once, and a raise calls them from the last registered to the first.
//
// A listener may change the list while it is being called. A listener registered during a raise
// is first called by the next raise. A listener removed during a raise (by itself or by another)
// is not called again by that raise, and every listener still registered when its turn comes is
// called exactly once: removals in front of the raise's position move that position with them,
// so nothing is skipped, called twice, or read past the list's end.
class GameEvent : public DataAsset {
public:
    void Raise(const GameEventArgs& args);
    // A second registration of the same listener changes nothing.
    void AddListener(GameEventListener& listener);
    // Removing a listener that is not registered changes nothing.
    void RemoveListener(GameEventListener& listener);

    int listenerCount() const { return static_cast<int>(_listeners.size()); }

private:
    std::vector<Ref<GameEventListener>> _listeners;
    // The position of every raise in progress, innermost last (a listener may raise again).
    std::vector<int*> raisePositions_;
};

}  // namespace ma
