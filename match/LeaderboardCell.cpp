/*
 * Fills one row from a monster's current state and switches its panel on or off. Print and
 * visibility are independent, so a hidden row can be filled before it is shown.
 */
#include "match/LeaderboardCell.h"

#include "foundations/PanelPresenter.h"
#include "monster/MonsterController.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/MonsterUI.h"
#include "platform/SceneObject.h"
#include "platform/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace LeaderboardSystem {

void LeaderboardCell::Print(const ma::MonsterController& monsterController, ma::Color bgColor) {
    if (ma::Image* background = _bgImage.get()) background->SetColor(bgColor);
    const ma::MonsterUI* identity = monsterController.MonsterUI();
    const ma::MonsterPointsCounter* counter = monsterController.PointsCounter();
    if (ma::Text* text = _textField.get()) {
        // Without an identity the text keeps its previous colour and the name is left empty.
        if (identity) text->SetColor(identity->Color());
        const float points = counter ? counter->PointsAmount() : 0.0f;
        // Points are printed without decimals: 12.4 and the name Rex give "12 - Rex".
        text->SetText(ma::Format("{0:0} - {1}", {points, identity ? identity->NickName() : ""}));
    }
    if (ma::Image* death = _deathIcon.get()) {
        // Set both ways on each print, so a reused row loses the icon when it passes to a living
        // monster.
        death->SetEnabled(!monsterController.object().activeInHierarchy());
    }
}

void LeaderboardCell::Show() {
    if (ma::PanelPresenter* panel = _panelPresenter.get()) panel->Show();
    // Updated even without a panel, because Leaderboard reads this flag to decide whether to call
    // Show or Hide.
    IsVisible = true;
}

void LeaderboardCell::Hide() {
    if (ma::PanelPresenter* panel = _panelPresenter.get()) panel->Hide();
    IsVisible = false;
}

}  // namespace LeaderboardSystem
