/*
 * Copies the monster's current colour to the sprite, and does nothing when either reference is
 * empty.
 */
#include "match/ColorPresenter.h"

#include "foundations/UISpritePresenter.h"
#include "monster/MonsterUI.h"

namespace ma {

void ColorPresenter::Show() {
    UISpritePresenter* sprite = _uiSpritePresenter.get();
    const MonsterUI* identity = _monsterUI.get();
    if (sprite && identity) sprite->ChangeColor(identity->Color());
}

}  // namespace ma
