#pragma once

#include "platform/Color.h"
#include "platform/Component.h"

namespace ma {

// A particle effect's state: whether it plays, how often it was started, its start colour.
// Headless no particles exist; a front end may emit them from this state.
class ParticleEffect : public Component {
public:
    // Configured: start playing each time the effect becomes enabled (effects instantiated from
    // templates usually do).
    bool playOnAwake = false;

    void Play();
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    // How often Play was called (a play on enable counts).
    int playCount() const { return playCount_; }

    Color startColor() const { return startColor_; }
    void SetStartColor(Color color) { startColor_ = color; }

    void OnEnable() override;

private:
    bool playing_ = false;
    int playCount_ = 0;
    Color startColor_ = Color::white();
};

}  // namespace ma
