/*
 * Checks how labels print values. TextPresenter writes to a UI text: numbers pass through a mask
 * if there is one, strings are written unchanged, and Counter moves from one number to another
 * over time. TextMeshPresenter writes to a 3D text and has no mask in its test.
 */
#include <string>

#include "foundations/TextMeshPresenter.h"
#include "foundations/TextPresenter.h"
#include "platform/render/Text3D.h"
#include "platform/ui/Text.h"
#include "presenters/PresenterScene.h"

namespace ma {
namespace {

class TextPresenterTest : public PresenterScene {
protected:
    TextPresenterTest() {
        SceneObject& o = Object("label");
        Engine::LifecycleHold hold(engine);
        text = &o.AddComponent<Text>();
        presenter = &o.AddComponent<TextPresenter>();
        presenter->_textField = text;
    }

    Text* text;
    TextPresenter* presenter;
};

// Rounding belongs to the mask: 2.6 prints as 3 with one and as 2.6 without. A masked -0.4 rounds
// to 0 and loses its sign.
TEST_F(TextPresenterTest, NumbersGoThroughANonBlankMaskRoundedToWholeNumbers) {
    const struct {
        const char* mask;
        float value;
        const char* shown;
    } cases[] = {
        {"{0} pts", 2.6f, "3 pts"},      {"{0} pts", 2.5f, "3 pts"},  // halves away from zero
        {"x{0}", -2.5f, "x-3"},          {"{0}", -0.4f, "0"},        {"", 2.6f, "2.6"},
        {" \t ", 2.6f, "2.6"},  // white space only counts as no mask
        {"", 100000000.0f, "100000000"},
    };
    for (const auto& c : cases) {
        presenter->_mask = c.mask;
        presenter->Print(c.value);
        EXPECT_EQ(text->text(), c.shown) << "mask '" << c.mask << "', value " << c.value;
    }
    presenter->_mask = "{0} pts";
    presenter->Print(1234567);
    EXPECT_EQ(text->text(), "1234567 pts");
    presenter->Print(std::string("{0} raw"));
    EXPECT_EQ(text->text(), "{0} raw") << "texts are printed as they are";
}

// One second is 50 frames, so the end value is missing after 25 + 24 and present after one more.
// The range is large so that the last step is visible; with a small one, rounding could show the
// end value early.
TEST_F(TextPresenterTest, CounterEndsExactlyOnTimeOnRealTimeAndIgnoresTheMask) {
    presenter->_mask = "{0} pts";
    Pause();
    presenter->Counter(5, 100000, 1.0f);
    EXPECT_EQ(text->text(), "5");
    Frames(25);
    const int halfway = std::stoi(text->text());
    EXPECT_GT(halfway, 5);
    EXPECT_LT(halfway, 100000);
    Frames(24);
    EXPECT_NE(text->text(), "100000") << "one frame before the end";
    Frames(1);
    EXPECT_EQ(text->text(), "100000");
    Frames(5);
    EXPECT_EQ(text->text(), "100000");
}

// Only the presenter component is destroyed, 0.2 s into the count. The text stays on the object,
// so it can still be read and must no longer change.
TEST_F(TextPresenterTest, CounterStopsWithItsPresenter) {
    presenter->Counter(0, 100, 1.0f);
    Frames(10);
    presenter->Destroy();
    Frames(1);  // destruction happens at the end of the frame
    const std::string before = text->text();
    Frames(50);
    EXPECT_EQ(text->text(), before);
}

// Without rounding to whole numbers, 2.6 stays 2.6.
TEST_F(PresenterScene, TextMeshPresenterPrintsNumbersInTheirDefaultForm) {
    SceneObject& o = Object("label3d");
    Text3D& mesh = o.AddComponent<Text3D>();
    TextMeshPresenter& presenter = o.AddComponent<TextMeshPresenter>();
    presenter._textMesh = &mesh;
    presenter.Print(2.6f);
    EXPECT_EQ(mesh.text(), "2.6");
    presenter.ChangeColor(Color::red());
    EXPECT_EQ(presenter.Color(), Color::red());
}

}  // namespace
}  // namespace ma
