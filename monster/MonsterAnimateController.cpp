/*
 * Passes the monster's animation requests on to its current Animator. Init reads the parameter
 * names from fixed positions, and the setters use those names, so it has to run again whenever the
 * model changes. The tap, bottle and win animations are played by configured names instead.
 * Without an animator, requests are ignored.
 */
#include "monster/MonsterAnimateController.h"

#include <cstddef>

#include "platform/Engine.h"
#include "platform/animation/Animator.h"

namespace ma {
namespace {

// A model with fewer parameters is an asset fault; the missing ones stay unnamed and setting
// them does nothing.
std::string ParameterName(const Animator& animator, std::size_t position) {
    const auto& parameters = animator.parameters();
    return position < parameters.size() ? parameters[position].name : std::string();
}

}  // namespace

void MonsterAnimateController::Init(Animator& animator) {
    _animator = &animator;
    // The positions are a contract with the model's controller: reordering its parameters would
    // send values to the wrong ones.
    _sizeParametr = ParameterName(animator, 0);
    _movingParametr = ParameterName(animator, 1);
    _attackParametr = ParameterName(animator, 2);
    _jumpPunchParametr = ParameterName(animator, 3);
}

void MonsterAnimateController::Move() {
    if (Animator* a = _animator.get()) a->SetBool(_movingParametr, true);
}

void MonsterAnimateController::StopMoving() {
    if (Animator* a = _animator.get()) a->SetBool(_movingParametr, false);
}

void MonsterAnimateController::Attack() {
    if (Animator* a = _animator.get()) a->SetTrigger(_attackParametr);
}

void MonsterAnimateController::JumpPunch() {
    if (Animator* a = _animator.get()) {
        a->ResetTrigger(_jumpPunchParametr);
        a->SetTrigger(_jumpPunchParametr);
    }
}

void MonsterAnimateController::PlayRandomTapAnimation() {
    Animator* a = _animator.get();
    if (!a || _tapAnimations.empty()) return;
    // The size is passed as the upper bound, so the index relies on Range leaving that end out:
    // three animations give 0, 1 or 2.
    const int index = engine().random().Range(0, static_cast<int>(_tapAnimations.size()));
    a->Play(_tapAnimations[static_cast<std::size_t>(index)]);
}

void MonsterAnimateController::PlayBottleTapAnimation() {
    if (Animator* a = _animator.get()) a->Play(_bottleTapAnimation);
}

void MonsterAnimateController::Win() {
    Animator* a = _animator.get();
    if (!a) return;
    // Switching the controller off and on is what resets it.
    a->SetEnabled(false);
    a->SetEnabled(true);
    // The win animation starts only after the reset, which would otherwise drop it.
    a->StopPlayback();
    a->Play(_winAnimation);
}

void MonsterAnimateController::SetSize(float value) {
    if (Animator* a = _animator.get()) a->SetFloat(_sizeParametr, value);
}

}  // namespace ma
