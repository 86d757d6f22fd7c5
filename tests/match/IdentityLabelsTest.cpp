/*
 * Checks that a nickname label and a coloured badge take the monster's identity as it stands when
 * they are asked to show it. The fixture puts one MonsterUI behind two presenter chains, one
 * ending in a Text and the other in an Image. A test deals an identity with Init, calls Print or
 * Show, and then reads the widget at the end of the chain.
 */
#include <gtest/gtest.h>

#include "foundations/ImagePresenter.h"
#include "foundations/TextPresenter.h"
#include "match/ColorPresenter.h"
#include "match/NickNamePresenter.h"
#include "monster/MonsterUI.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/Printers.h"
#include "support/TestEngine.h"

namespace ma {
namespace {

constexpr Color kTeal{0.0f, 0.5f, 0.5f, 1.0f};
constexpr Color kOrange{1.0f, 0.5f, 0.0f, 1.0f};

// A monster's identity with a nickname label and a coloured badge pointing at it.
class IdentityLabelsTest : public ::testing::Test {
protected:
    IdentityLabelsTest() {
        // Held until the constructor returns, so it spans every component added and every
        // reference assigned below.
        Engine::LifecycleHold hold(engine);
        identity = &scene.CreateObject("monster").AddComponent<MonsterUI>();

        SceneObject& label = scene.CreateObject("label");
        text = &label.AddComponent<Text>();
        // Neither empty nor a nickname, so the empty text expected before Init can only come from
        // Print writing it.
        text->SetText("placeholder");
        auto& textPresenter = label.AddComponent<TextPresenter>();
        textPresenter._textField = text;
        nickName = &label.AddComponent<NickNamePresenter>();
        nickName->_textField = &textPresenter;
        nickName->_monsterUI = identity;

        SceneObject& badge = scene.CreateObject("badge");
        image = &badge.AddComponent<Image>();
        auto& imagePresenter = badge.AddComponent<ImagePresenter>();
        imagePresenter._image = image;
        color = &badge.AddComponent<ColorPresenter>();
        color->_uiSpritePresenter = &imagePresenter;
        color->_monsterUI = identity;
    }

    test::TestEngine engine;
    // Must stay below engine: members are initialised in declaration order, and this one calls
    // engine before the constructor body uses scene.
    Scene& scene = engine.CreateScene("arena");
    MonsterUI* identity = nullptr;
    Text* text = nullptr;
    NickNamePresenter* nickName = nullptr;
    Image* image = nullptr;
    ColorPresenter* color = nullptr;
};

TEST_F(IdentityLabelsTest, NickNameShowsTheIdentityAsItStandsAtTheCall) {
    nickName->Print();
    EXPECT_EQ(text->text(), "") << "no identity dealt yet";

    identity->Init("Chomper", kTeal);
    nickName->Print();
    EXPECT_EQ(text->text(), "Chomper");
    EXPECT_EQ(text->color(), kTeal);
}

TEST_F(IdentityLabelsTest, ColorPaintsTheColourCurrentAtTheCallOnly) {
    identity->Init("Chomper", kTeal);
    color->Show();
    EXPECT_EQ(image->color(), kTeal);

    identity->Init("Chomper", kOrange);
    EXPECT_EQ(image->color(), kTeal) << "a later identity does not repaint by itself";
    color->Show();
    EXPECT_EQ(image->color(), kOrange);
}

}  // namespace
}  // namespace ma
