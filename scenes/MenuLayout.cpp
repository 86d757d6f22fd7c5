#include "scenes/MenuLayout.h"

#include "foundations/UIPanel.h"
#include "platform/SceneObject.h"
#include "platform/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "scenes/MenuScene.h"

namespace ma {

namespace {

// Canvas units from the centre of the 1080 x 1920 screen. The top edge holds the settings
// switch, the frame counter and the coins, the bottom edge the upgrade shop (up to -680). The
// skins take the middle: the flat pages reach from -250 to 550, the 3D stage's models from about
// -155 to 380.
constexpr Vector2 kRankPosition{0.0f, 690.0f};
constexpr Vector2 kSkinBonusPosition{0.0f, -320.0f};
constexpr Vector2 kSizeUpPosition{0.0f, -460.0f};
constexpr Vector2 kOfferSize{360.0f, 110.0f};
constexpr Vector2 kPlayPosition{0.0f, -600.0f};
constexpr Vector2 kPlaySize{420.0f, 140.0f};
constexpr Vector2 kCollectPosition{0.0f, -80.0f};
constexpr Vector2 kCollectSize{360.0f, 110.0f};

void Move(SceneObject& object, Vector2 position) {
    if (auto* rect = object.GetComponent<RectTransform>()) rect->SetAnchoredPosition(position);
}

void Place(const Button& button, Vector2 position, Vector2 size) {
    if (auto* rect = button.object().GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
    }
}

}  // namespace

void LayOutMenu(const BuiltMenu& menu) {
    if (menu.rank.panel) Move(menu.rank.panel->object(), kRankPosition);
    if (menu.ads.skinOffer.watch) Place(*menu.ads.skinOffer.watch, kSkinBonusPosition, kOfferSize);
    if (menu.ads.sizeUp.press) Place(*menu.ads.sizeUp.press, kSizeUpPosition, kOfferSize);
    if (menu.start) Place(*menu.start, kPlayPosition, kPlaySize);
    if (menu.progress.income.collect) {
        Place(*menu.progress.income.collect, kCollectPosition, kCollectSize);
    }
}

}  // namespace ma
