#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/tween/TweenDriver.h"

namespace ma {

class TweenEngine;

// The timeline behind a Sequence. Its children are tweens of the same engine, moved to the
// sequence's time (less their place on the timeline) whenever the sequence's time moves; the
// children keep their own state, so moving them again to where they are changes nothing.
class SequenceDriver final : public TweenDriver {
public:
    SequenceDriver(TweenEngine& engine, std::uint32_t self) : engine_(engine), self_(self) {}

    void AddTween(std::int64_t at, std::uint32_t index, std::uint32_t generation,
                  std::int64_t total);
    void AddCallback(std::int64_t at, std::function<void()> callback);
    void AddInterval(std::int64_t micros) { length_ += micros; }

    std::int64_t length() const { return length_; }
    std::int64_t lastStart() const { return lastStart_; }

    // Orders the timeline and measures it again with the children's settings as they are now
    // (nested sequences first); returns the length of one loop.
    std::int64_t Prepare();
    void KillChildren(bool silent);

    void Start(const TweenStartOptions&) override;
    void Render(const TweenFrame& frame) override;
    SequenceDriver* AsSequence() override { return this; }

private:
    struct Entry {
        std::int64_t at = 0;
        std::int64_t total = 0;
        std::uint32_t index = 0;
        std::uint32_t generation = 0;
        bool fired = false;
        std::function<void()> callback;  // empty for a tween
    };

    // The sequence's generation and revision when a render began: a change means it was killed
    // or its time was moved again from inside a callback, and the older render stops.
    struct Guard {
        std::uint32_t generation;
        std::uint32_t revision;
    };

    void Move(std::int64_t to, const Guard& guard);
    void Forward(Entry& entry, std::int64_t to);
    void Backward(Entry& entry, std::int64_t to);
    bool Interrupted(const Guard& guard) const;

    TweenEngine& engine_;
    std::uint32_t self_;
    std::vector<Entry> entries_;
    std::int64_t length_ = 0;
    std::int64_t lastStart_ = 0;
    std::int64_t position_ = 0;
    std::int64_t lastLoop_ = 0;
};

}  // namespace ma
