/*
 * Turns a rise in an effect's play count into short-lived cubes, moves them and hands them out as
 * box instances. Update spawns and ages the cubes; AppendInstances only reads what the last Update
 * left. Between updates an effect's pointer serves only as a key.
 */
#include "desktop/Bursts.h"

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.h"
#include "platform/render/ParticleEffect.h"

namespace ma::desktop {

namespace {
constexpr int kParticlesPerBurst = 14;
constexpr float kLifeSeconds = 0.7f;
constexpr float kSpeed = 6.0f;
constexpr float kGravity = -12.0f;
constexpr float kSize = 0.3f;
}  // namespace

void Bursts::Update(const std::vector<ParticleEffect*>& effects, float seconds) {
    ++frame_;
    auto draw = [this] {
        // xorshift: the bursts' own scatter, apart from the game's random source.
        random_ ^= random_ << 13;
        random_ ^= random_ >> 17;
        random_ ^= random_ << 5;
        return static_cast<float>(random_ & 0xffffff) / static_cast<float>(0xffffff) * 2.0f - 1.0f;
    };
    for (const ParticleEffect* effect : effects) {
        Seen& seen = seen_[effect];
        // A new entry starts at count 0, so an effect first seen playing with count 1 bursts at
        // once. Several starts between two updates give one burst.
        const bool started = effect->playCount() > seen.playCount && effect->isPlaying();
        seen.playCount = effect->playCount();
        seen.frame = frame_;
        if (!started) continue;
        const Vector3 origin = effect->transform().position();
        for (int i = 0; i < kParticlesPerBurst; ++i) {
            // The upward part is at least 0.5, so the vector is never zero when normalized.
            const Vector3 direction = Vector3{draw(), std::abs(draw()) + 0.5f, draw()}.normalized();
            particles_.push_back({origin, direction * kSpeed * (0.5f + 0.5f * std::abs(draw())),
                                  effect->startColor(), 0.0f});
        }
    }
    // Drops effects absent from this frame's list, so another effect at the same address does not
    // inherit an old count.
    for (auto it = seen_.begin(); it != seen_.end();) {
        it = it->second.frame == frame_ ? std::next(it) : seen_.erase(it);
    }
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity.y += kGravity * seconds;
        p.position += p.velocity * seconds;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= kLifeSeconds; }),
                     particles_.end());
}

void Bursts::AppendInstances(std::vector<SolidInstance>& out) const {
    for (const Particle& p : particles_) {
        SolidInstance instance{};
        // At age 0.35, half the life, the size is 0.3 * 0.75 = 0.225 and the alpha is halved.
        const float size = kSize * (1.0f - 0.5f * p.age / kLifeSeconds);
        instance.model[0] = instance.model[5] = instance.model[10] = size;
        instance.model[12] = p.position.x;
        instance.model[13] = p.position.y;
        instance.model[14] = p.position.z;
        instance.model[15] = 1.0f;
        instance.color = p.color.WithAlpha(p.color.a * (1.0f - p.age / kLifeSeconds));
        instance.solid = Solid::Box;
        out.push_back(instance);
    }
}

}  // namespace ma::desktop
