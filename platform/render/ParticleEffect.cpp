/*
 * Each Play counts as a start, even while already playing.
 */
#include "platform/render/ParticleEffect.h"

namespace ma {

void ParticleEffect::Play() {
    playing_ = true;
    ++playCount_;
}

void ParticleEffect::OnEnable() {
    if (playOnAwake) Play();
}

}  // namespace ma
