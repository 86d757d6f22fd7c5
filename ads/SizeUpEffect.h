#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Vector3.h"

namespace ma {

class SpriteRenderer;

// The picture that rises and fades over the player when it grows by a bonus.
class SizeUpEffect : public Component {
public:
    Ref<SpriteRenderer> _spriteRenderer;
    float _upwardOffset = 0.0f;
    float _duration = 0.0f;
    float _endFade = 0.1f;

    void Show();

    Vector3 startPosition() const { return _startPosition; }

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void SetAlpha(float alpha);

    Vector3 _startPosition;
};

}  // namespace ma
