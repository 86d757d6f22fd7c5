#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "desktop/SceneDrawer.h"
#include "platform/Color.h"
#include "platform/Vector3.h"

namespace ma {
class ParticleEffect;
}

namespace ma::desktop {

// Particle effects as simple bursts: each time an effect is started (its play count rises), a
// handful of small cubes in its start colour fly out from it and fade. Only looks: nothing of
// the game reads them.
class Bursts {
public:
    // Notes the effects of this frame and moves the bursts on by `seconds`.
    void Update(const std::vector<ParticleEffect*>& effects, float seconds);
    // The live bursts' cubes.
    void AppendInstances(std::vector<SolidInstance>& out) const;
    std::size_t particleCount() const { return particles_.size(); }

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float age = 0.0f;
    };
    struct Seen {
        int playCount = 0;
        std::uint64_t frame = 0;
    };

    std::unordered_map<const ParticleEffect*, Seen> seen_;
    std::vector<Particle> particles_;
    std::uint64_t frame_ = 0;
    std::uint32_t random_ = 0x9e3779b9u;
};

}  // namespace ma::desktop
