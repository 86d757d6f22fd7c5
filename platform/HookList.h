#pragma once

#include <vector>

#include "platform/Component.h"

namespace ma {

// The live components that want one kind of per-frame call, in the order they became live.
// A removal leaves a hole; holes are closed after a walk, or once they are half the list, so
// that a removal costs the same however long the list is.
class HookList {
public:
    explicit HookList(int slot) : slot_(slot) {}

    void Add(Component& c) {
        if (c.listIndex_[slot_] >= 0) return;
        c.listIndex_[slot_] = static_cast<int>(items_.size());
        items_.push_back(&c);
    }
    void Remove(Component& c) {
        const int index = c.listIndex_[slot_];
        if (index < 0) return;
        items_[static_cast<std::size_t>(index)] = nullptr;
        c.listIndex_[slot_] = -1;
        ++holes_;
        if (walking_ == 0 && holes_ * 2 > items_.size()) Compact();
    }
    // Calls f on each component that was in the list when the walk began and is still in it.
    template <class F>
    void ForEach(F&& f) {
        ++walking_;
        const std::size_t n = items_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (Component* c = items_[i]) f(*c);
        }
        --walking_;
        if (walking_ == 0 && holes_ > 0) Compact();
    }
    std::size_t size() const { return items_.size() - holes_; }

private:
    void Compact() {
        std::size_t out = 0;
        for (Component* c : items_) {
            if (!c) continue;
            c->listIndex_[slot_] = static_cast<int>(out);
            items_[out++] = c;
        }
        items_.resize(out);
        holes_ = 0;
    }

    int slot_;
    std::vector<Component*> items_;
    std::size_t holes_ = 0;
    int walking_ = 0;
};

}  // namespace ma
