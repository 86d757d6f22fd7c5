/*
 * Prints the stars a board position pays, if there is a text.
 */
#include "progression/ResultBoardCell.h"

#include "foundations/UITextPresenter.h"

namespace ma {

void ResultBoardCell::SetPositionReward(int reward) {
    if (UITextPresenter* text = _starsReward.get()) text->Print(reward);
}

}  // namespace ma
