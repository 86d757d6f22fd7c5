/*
 * Walks the listener list from back to front on a raise, while letting listeners change that list.
 * Each running raise publishes a pointer to its loop index in raisePositions_, and RemoveListener
 * corrects those indices as it erases. Nothing is locked, so calls have to come from one thread.
 */
#include "foundations/GameEvent.h"

#include <algorithm>

#include "foundations/GameEventListener.h"

namespace ma {

namespace {

// Takes the position off again however the raise ends, an exception from a listener included, so
// no pointer to a dead local stays behind.
class RaisePositionScope {
public:
    RaisePositionScope(std::vector<int*>& positions, int* position) : positions_(positions) {
        positions_.push_back(position);
    }
    ~RaisePositionScope() { positions_.pop_back(); }
    RaisePositionScope(const RaisePositionScope&) = delete;
    RaisePositionScope& operator=(const RaisePositionScope&) = delete;

private:
    std::vector<int*>& positions_;
};

}  // namespace

void GameEvent::Raise(const GameEventArgs& args) {
    int index = listenerCount() - 1;
    const RaisePositionScope scope(raisePositions_, &index);
    for (; index >= 0; --index) {
        index = std::min(index, listenerCount() - 1);
        if (index < 0) break;
        // The handle reads as missing if a listener was destroyed without leaving the channel.
        if (GameEventListener* listener = _listeners[static_cast<std::size_t>(index)].get()) {
            listener->OnEventRaise(args);
        }
    }
}

void GameEvent::AddListener(GameEventListener& listener) {
    const bool registered = std::any_of(_listeners.begin(), _listeners.end(),
                                        [&](const auto& entry) { return entry == &listener; });
    if (!registered) _listeners.emplace_back(&listener);
}

void GameEvent::RemoveListener(GameEventListener& listener) {
    const auto it = std::find_if(_listeners.begin(), _listeners.end(),
                                 [&](const auto& entry) { return entry == &listener; });
    if (it == _listeners.end()) return;
    const int removed = static_cast<int>(it - _listeners.begin());
    _listeners.erase(it);
    // The entries behind the removed one moved down by one, the listener being called with them.
    for (int* position : raisePositions_) {
        // With A, B, C and B (1) being called, removing A (0) moves B to 0 and the position with
        // it, so B is not called twice. If B removes itself, the position stays 1 and the loop
        // steps on to A.
        if (removed < *position) --*position;
    }
}

}  // namespace ma
