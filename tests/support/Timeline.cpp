/*
 * Keeps a log of events in the order they arrive. Whatever is watched ends in Note, which stamps
 * the entry with unscaled time, time scale and a frame count; the count comes from a component
 * placed in the scene that is active at construction.
 */
#include "support/Timeline.h"

#include "foundations/GameEvent.h"
#include "platform/Engine.h"
#include "scenes/WiringTable.h"

namespace ma::test {

struct FrameCounter : Component {
    int frames = 0;
    void OnFrame() override { ++frames; }
};

Timeline::Timeline(Engine& engine) : engine_(engine) {
    counter_ = &engine.activeScene().CreateObject("timeline frames").AddComponent<FrameCounter>();
}

Timeline::~Timeline() = default;

void Timeline::Watch(GameEvent& channel, std::string what) {
    if (what.empty()) what = channel.name();
    // The label is captured by value because the callback outlives this call, and scope_ ends the
    // listener before its captured this can dangle.
    ListenerOn(engine_.activeScene(), channel).Wire([this, what] { Note(what); }, &scope_);
}

void Timeline::Note(const std::string& what) {
    // The counter can be gone before the timeline is; entries noted after that get the frame count
    // -1.
    const FrameCounter* counter = counter_.get();
    entries_.push_back({what, static_cast<int>(engine_.time().unscaledTimeMicros() / 1000),
                        engine_.time().timeScale(), counter ? counter->frames : -1});
}

std::vector<std::string> Timeline::Take() {
    std::vector<std::string> taken;
    for (const Entry& entry : entries_) {
        taken.push_back(entry.what + " @" + std::to_string(entry.realMs));
    }
    entries_.clear();
    return taken;
}

// The pointer goes into entries_, so a later Note or Take can invalidate it.
const Timeline::Entry* Timeline::Find(const std::string& what) const {
    for (const Entry& entry : entries_) {
        if (entry.what == what) return &entry;
    }
    return nullptr;
}

std::vector<int> Timeline::Frames(const std::string& what) const {
    std::vector<int> frames;
    for (const Entry& entry : entries_) {
        if (entry.what == what) frames.push_back(entry.frames);
    }
    return frames;
}

}  // namespace ma::test
