#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class Animator;

// The facade over a monster model's animation controller. Every model's controller lists its
// parameters in the same order (size float, moving flag, attack trigger, jump-punch trigger), so
// the facade takes them by position and works with any model's parameter names.
class MonsterAnimateController : public Component {
public:
    std::vector<std::string> _tapAnimations{"Tap1", "Tap2", "Tap3"};
    std::string _bottleTapAnimation = "BottleTap";
    std::string _winAnimation = "Win";

    void Init(Animator& animator);

    void Move();
    void StopMoving();
    void Attack();
    // A pending trigger is replaced, not stacked.
    void JumpPunch();
    void PlayRandomTapAnimation();
    void PlayBottleTapAnimation();
    void Win();
    void SetSize(float value);

    Animator* animator() const { return _animator.get(); }

private:
    Ref<Animator> _animator;
    std::string _movingParametr;
    std::string _sizeParametr;
    std::string _attackParametr;
    std::string _jumpPunchParametr;
};

}  // namespace ma
