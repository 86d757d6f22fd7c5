/*
 * Checks the values and events of images, toggles and buttons by calling the widgets directly,
 * with no pointer input and no engine step. Listeners record what is raised, so a refused click
 * must show both in its return value and in the record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace ma {
namespace {

class WidgetsTest : public ::testing::Test {
protected:
    SceneObject& Object(const char* name) { return scene.CreateObject(name); }
    Engine engine;
    Scene& scene = engine.CreateScene("ui");
};

TEST_F(WidgetsTest, ImageFillAmountIsClampedToZeroOne) {
    Image& image = Object("image").AddComponent<Image>();
    EXPECT_EQ(image.fillAmount(), 1.0f);
    // NaN needs its own row: comparisons with it are false, so a plain min/max clamp could let it
    // through instead of giving 0.
    const struct {
        float in, out;
    } cases[] = {{0.25f, 0.25f},
                 {-0.5f, 0.0f},
                 {1.5f, 1.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                 {std::numeric_limits<float>::infinity(), 1.0f}};
    for (const auto& c : cases) {
        image.SetFillAmount(c.in);
        EXPECT_EQ(image.fillAmount(), c.out) << "in " << c.in;
    }
}

TEST_F(WidgetsTest, ToggleRaisesOnlyOnAChangeAndClickNeedsALiveInteractableToggle) {
    SceneObject& object = Object("toggle");
    Toggle& toggle = object.AddComponent<Toggle>();
    std::vector<bool> seen;
    toggle.onValueChanged.AddListener([&](bool on) { seen.push_back(on); });

    toggle.SetIsOn(true);
    toggle.SetIsOn(true);
    // Turns the toggle off without an event, so the click below flips it to on and raises a second
    // true.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_EQ(seen, std::vector<bool>{true});

    EXPECT_TRUE(toggle.Click());
    EXPECT_TRUE(toggle.isOn());
    toggle.SetInteractable(false);
    EXPECT_FALSE(toggle.Click());
    toggle.SetInteractable(true);
    object.SetActive(false);
    EXPECT_FALSE(toggle.Click());
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
}

TEST_F(WidgetsTest, ButtonClickRaisesOnClickOnlyWhenLiveAndInteractable) {
    Button& button = Object("button").AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    EXPECT_TRUE(button.Click());
    button.SetInteractable(false);
    EXPECT_FALSE(button.Click());
    button.SetInteractable(true);
    // Switches off the component itself, whereas the toggle test deactivates the whole object;
    // either one blocks the click.
    button.SetEnabled(false);
    EXPECT_FALSE(button.Click());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ma
