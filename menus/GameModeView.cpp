/*
 * Puts a mode's pictures and texts on the widgets of its button. Each widget is checked on its
 * own, so one that is not set is skipped and the rest are still filled.
 */
#include "menus/GameModeView.h"

#include <cctype>
#include <string>

#include "menus/CustomButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/GameMode.h"

namespace ma {

namespace {

std::string Capitals(std::string text) {
    // toupper is defined only for unsigned char values and EOF, so a negative char has to be
    // converted first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void GameModeView::Print(const GameMode& gameMode) {
    if (CustomButton* button = _button.get()) {
        if (Image* image = button->ButtonImage()) image->SetSprite(gameMode.NormalButton());
        button->SetClickedSprite(gameMode.HoldButton());
    }
    if (Image* icon = _icon.get()) icon->SetSprite(gameMode.Icon());
    if (Text* name = _name.get()) name->SetText(Capitals(gameMode.Name()));
    if (Text* description = _description.get()) {
        description->SetText(Capitals(gameMode.Description()));
    }
}

}  // namespace ma
