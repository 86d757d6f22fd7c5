#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class MonsterUI;
class UITextPresenter;

// Prints a monster's nickname in its colour. Reads the identity at the call, so the match's
// configuration calls it after the identities are dealt.
class NickNamePresenter : public Component {
public:
    Ref<UITextPresenter> _textField;
    Ref<MonsterUI> _monsterUI;

    void Print();
};

}  // namespace ma
