#pragma once

#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/Object.h"

namespace ma {
class Engine;
class GameEvent;
}  // namespace ma

namespace ma::test {

struct FrameCounter;

// Hears channels and signals and notes each raise with the moment it came. A channel is heard
// through a listener object in the engine's newest scene, the way the game hears it; its raise
// reaches the timeline before the listeners registered earlier (a channel calls its newest
// listener first). The listeners end with the timeline.
class Timeline {
public:
    struct Entry {
        std::string what;
        int realMs = 0;
        float timeScale = 1.0f;
        // Frames whose per-frame calls had run since the timeline began.
        int frames = 0;
    };

    // Frames are counted from now on, in the engine's newest scene.
    explicit Timeline(Engine& engine);
    ~Timeline();
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    // Noted under the channel's name unless `what` says otherwise.
    void Watch(GameEvent& channel, std::string what = {});
    template <class... Args>
    void Watch(ConfiguredEvent<Args...>& signal, std::string what) {
        signal.AddListener([this, what] { Note(what); }, &scope_);
    }
    void Note(const std::string& what);

    const std::vector<Entry>& entries() const { return entries_; }
    // "what @ms" for every entry so far; the entries are then forgotten.
    std::vector<std::string> Take();
    // The first entry of `what`, or none.
    const Entry* Find(const std::string& what) const;
    // The frames of every entry of `what`.
    std::vector<int> Frames(const std::string& what) const;

private:
    Engine& engine_;
    ListenerScope scope_;
    Ref<FrameCounter> counter_;
    std::vector<Entry> entries_;
};

}  // namespace ma::test
