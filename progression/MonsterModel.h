#pragma once

#include <string>

#include "platform/Template.h"
#include "platform/render/Sprite.h"

namespace ma {

class Preferences;

// One skin of the catalogue. Its name is also the preferences key of the points collected
// toward it, so names must be unique.
class MonsterModel {
public:
    explicit MonsterModel(Preferences& preferences) : preferences_(&preferences) {}

    std::string _preferencesKey;
    float _pointsToUnlock = 0.0f;
    ma::Template _template;
    Sprite _unlockedPicture;
    Sprite _lockedPicture;
    Sprite _glowPicture;

    // Collected points over the price, in percent; not clamped, so it may pass 100. A missing
    // key is created with 0.
    float GetUnlockProgress() const;
    void AddPoints(float value);
    float CollectedPoints() const;

    const std::string& ModelName() const { return _preferencesKey; }
    const ma::Template& Template() const { return _template; }
    const Sprite& UnlockedPicture() const { return _unlockedPicture; }
    const Sprite& LockedPicture() const { return _lockedPicture; }
    const Sprite& GlowPicture() const { return _glowPicture; }
    float PointsToUnlock() const { return _pointsToUnlock; }

private:
    Preferences* preferences_;
};

}  // namespace ma
