#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {
class Image;
class MonsterController;
class PanelPresenter;
class Text;
}  // namespace ma

namespace LeaderboardSystem {

// One row of the standings: a background, a text "<points> - <nickname>" in the monster's
// colour, and a death icon while the monster is dead.
class LeaderboardCell : public ma::Component {
public:
    ma::Ref<ma::PanelPresenter> _panelPresenter;
    ma::Ref<ma::Image> _bgImage;
    ma::Ref<ma::Text> _textField;
    // May be absent: the row then shows no death.
    ma::Ref<ma::Image> _deathIcon;
    // Whether the row is shown, as the board tracks it.
    bool IsVisible = true;

    ma::Image* Image() const { return _bgImage.get(); }
    ma::Text* TextField() const { return _textField.get(); }
    ma::Image* DeathIcon() const { return _deathIcon.get(); }

    void Print(const ma::MonsterController& monsterController, ma::Color bgColor);
    void Show();
    void Hide();
};

}  // namespace LeaderboardSystem
