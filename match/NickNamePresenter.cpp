/*
 * Writes an identity's nickname and colour to the text field as a one-time copy, so a later change
 * shows only after another Print.
 */
#include "match/NickNamePresenter.h"

#include "foundations/UITextPresenter.h"
#include "monster/MonsterUI.h"

namespace ma {

void NickNamePresenter::Print() {
    UITextPresenter* text = _textField.get();
    const MonsterUI* identity = _monsterUI.get();
    if (!text || !identity) return;
    text->Print(identity->NickName());
    text->ChangeColor(identity->Color());
}

}  // namespace ma
