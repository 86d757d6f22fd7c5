/*
 * Presses the settings controls of the built menu on screen and checks what follows in the
 * engine's clock, the stored preferences and the device. The fixture loads the content, a test
 * then prepares preferences or device state, and Visit builds the menu from them, so that
 * preparation has to come first. Stored values are read back through the same preferences object
 * the menu writes to. The restart test stands apart: it builds two whole engines that share
 * nothing but a preferences file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "foundations/UITextPresenter.h"
#include "menus/FPS_counter.h"
#include "menus/PrivacyPolicyWindow.h"
#include "menus/ToastMessageShower.h"
#include "menus/VibrationStateChanger.h"
#include "platform/Preferences.h"
#include "platform/SceneObject.h"
#include "platform/device/LoggedToast.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "progression/UpgradeSO.h"
#include "progression/WalletSO.h"
#include "scenes/MenuScene.h"
#include "scenes/ScreenPress.h"
#include "support/ChildProcess.h"
#include "support/RecordingServices.h"
#include "support/TestContent.h"

namespace ma::test {
namespace {

namespace fs = std::filesystem;

using ::testing::ElementsAre;

constexpr const char* kPolicy = "https://www.example.com/monster-arena/privacy-policy";

// The shipped menu on a fresh profile.
class MenuSettingsTest : public PublisherServicesTest {
protected:
    // Builds the menu and runs one frame, so the components have started before a test looks at
    // them.
    void Visit() {
        menu = BuildMenu(engine, content);
        engine.Frames(1);
    }
    const BuiltPrivacyWindow& Privacy() const { return menu.settings.privacy; }
    bool WindowShown() const { return Privacy().window->object().activeInHierarchy(); }
    // Returns whether the press reached the control; one that lies under something else gives
    // false.
    bool Press(Button& button) { return PressOnScreen(engine, button); }
    bool Press(Toggle& toggle) { return PressOnScreen(engine, toggle); }
    // A missing key reads as "(none)", which keeps "never written" apart from a stored "False".
    std::string Stored(std::string_view key) const { return prefs.GetString(key, "(none)"); }

    GameContent content = LoadShippedContent(engine);
    Preferences& prefs = engine.preferences();
    BuiltMenu menu;
};

TEST_F(MenuSettingsTest, ThePrivacyWindowStopsTheGameUntilBothTogglesAreOnAndAcceptIsPressed) {
    int shown = 0;
    int hid = 0;
    // With money in the wallet, a purchase that fails below can only be blamed on the window in
    // front, not on the price.
    content.progression.wallet->Replenish(500);
    Visit();
    // The listeners join after Visit, so a showing during start-up is not counted; the final 0
    // means the window was not shown again.
    Privacy().window->Showed.AddListener([&] { ++shown; });
    Privacy().window->Hid.AddListener([&] { ++hid; });
    EXPECT_TRUE(WindowShown());
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    const float gameTime = engine.time().time();
    engine.Seconds(1.0f);
    EXPECT_EQ(engine.time().time(), gameTime) << "the game stands still";
    // In front of everything: the shop cannot be reached.
    EXPECT_FALSE(Press(*menu.shop.buttons.at(0).button));
    EXPECT_EQ(content.progression.powerUpgrade->CurrentLevel(), 1);

    // The accept button lies under its cover until both toggles are on.
    EXPECT_FALSE(Press(*Privacy().accept));
    EXPECT_TRUE(Press(*Privacy().read));
    EXPECT_TRUE(Privacy().cover->activeSelf());
    EXPECT_FALSE(Press(*Privacy().accept));
    EXPECT_TRUE(Press(*Privacy().agree));
    EXPECT_FALSE(Privacy().cover->activeSelf());
    EXPECT_TRUE(Press(*Privacy().read));  // off again: covered again
    EXPECT_TRUE(Privacy().cover->activeSelf());
    EXPECT_FALSE(Press(*Privacy().accept));
    EXPECT_TRUE(WindowShown());
    // The toggles alone store nothing; the key appears only once accept is pressed.
    EXPECT_EQ(Stored("privacy_policy_agree"), "(none)");

    // "agree" is still on from before, so this one press makes both toggles on and lifts the
    // cover.
    EXPECT_TRUE(Press(*Privacy().read));
    EXPECT_TRUE(Press(*Privacy().accept));
    EXPECT_EQ(Stored("privacy_policy_agree"), "True");
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_EQ(hid, 1);
    EXPECT_EQ(shown, 0);
    engine.Seconds(0.5f);
    EXPECT_GT(engine.time().time(), gameTime);
    // The same press that was refused earlier now buys the upgrade, from level 1 to 2.
    EXPECT_TRUE(Press(*menu.shop.buttons.at(0).button));
    EXPECT_EQ(content.progression.powerUpgrade->CurrentLevel(), 2);
}

TEST_F(MenuSettingsTest, OnceThePolicyIsAcceptedInAnyFormTheWindowHidesAtEveryStart) {
    prefs.SetString("privacy_policy_agree", "whatever");
    // Starting from 0.5 shows that a hidden window still sets the scale to 1 and does not just
    // leave it alone.
    engine.time().SetTimeScale(0.5f);
    Visit();
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
}

TEST_F(MenuSettingsTest, ThePolicyLinkAsksTheBrowserForThePolicy) {
    Visit();
    EXPECT_TRUE(Press(*Privacy().policyLink));
    EXPECT_THAT(engine.device().openedLinks(), ElementsAre(kPolicy));
}

TEST_F(MenuSettingsTest, VibrationIsOnAtFirstAndTheSwitchTurnsItOffAndOn) {
    AcceptPrivacyPolicy(engine);
    Visit();
    const BuiltVibrationSwitch& vibration = menu.settings.vibration;
    const Image& icon = *vibration.button->object().GetComponent<Image>();
    // No state was stored before the visit, so the menu itself wrote this "True" when it started.
    EXPECT_EQ(Stored("vibration_state"), "True");
    EXPECT_TRUE(engine.device().vibrationEnabled);
    EXPECT_EQ(icon.sprite().name, "vibration on");

    EXPECT_TRUE(Press(*vibration.button));
    EXPECT_EQ(Stored("vibration_state"), "False");
    EXPECT_FALSE(engine.device().vibrationEnabled);
    EXPECT_EQ(icon.sprite().name, "vibration off");
    // The call goes straight to the device, past the menu, so it is the device's own flag that
    // keeps it silent.
    engine.device().Vibrate(50);
    EXPECT_TRUE(engine.device().vibrations().empty()) << "every vibration is silent";

    EXPECT_TRUE(Press(*vibration.button));
    EXPECT_EQ(Stored("vibration_state"), "True");
    EXPECT_EQ(icon.sprite().name, "vibration on");
}

TEST_F(MenuSettingsTest, AStoredStateThatIsNoBooleanIsReportedAndVibrationStaysOn) {
    AcceptPrivacyPolicy(engine);
    prefs.SetString("vibration_state", "maybe");
    // Switched off beforehand, so the true below has to come from the menu and not from the
    // device's earlier state.
    engine.device().vibrationEnabled = false;
    Visit();
    EXPECT_TRUE(engine.device().vibrationEnabled);
    // The unreadable value is replaced, so the next start finds a proper boolean.
    EXPECT_EQ(Stored("vibration_state"), "True");
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "preferences: \"vibration_state\" holds \"maybe\", no \"True\" or "
                             "\"False\"; vibration stays on"));
}

// Two runs of the game on one preferences file: the first turns vibration off.
TEST(VibrationSwitchTest, TheSwitchSurvivesARestartOfTheProcess) {
    // mkdtemp overwrites the six X characters in place, so the pattern is a mutable string and the
    // folder is copied from it only afterwards.
    std::string pattern = (fs::temp_directory_path() / "ma-vibration-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    EngineSettings settings;
    settings.preferencesFile = folder / "preferences.json";
    // One complete run of the game. The engine dies when the lambda returns, so the flag and the
    // sprite name are handed back as copies.
    const auto visit = [&settings](bool press) {
        TestEngine engine(settings);
        RecordingServices services(engine);
        GameContent content = LoadShippedContent(engine);
        AcceptPrivacyPolicy(engine);
        BuiltMenu menu = BuildMenu(engine, content);
        engine.Frames(1);
        if (press) PressOnScreen(engine, *menu.settings.vibration.button);
        const Image& icon = *menu.settings.vibration.button->object().GetComponent<Image>();
        return std::make_pair(engine.device().vibrationEnabled, icon.sprite().name);
    };
    // The child's exit code is 0 when vibration ended up off. Running the first visit there leaves
    // the file as the only way its state can reach the second visit.
    ASSERT_EQ(RunInChildProcess([&] { return visit(true).first ? 1 : 0; }), 0);

    const auto [enabled, icon] = visit(false);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(icon, "vibration off");
    fs::remove_all(folder);
}

TEST_F(MenuSettingsTest, TheFrameCounterAsksForItsRateAndShowsTheRateItMeasures) {
    AcceptPrivacyPolicy(engine);
    EXPECT_EQ(engine.time().targetFrameRate(), -1);
    engine.frameSeconds = 1.0f / 60.0f;
    Visit();
    EXPECT_EQ(engine.time().targetFrameRate(), 60);  // menu.json
    const Text& shown = *menu.settings.frameCounter->_outField->object().GetComponent<Text>();
    EXPECT_EQ(shown.text(), "");
    // 60 frames of 1/60 s make one second of measuring, after which the empty field shows "60".
    engine.Frames(60);
    EXPECT_EQ(shown.text(), "60");
    engine.frameSeconds = 1.0f / 30.0f;
    // At 1/30 s a frame this is a little over 31 frames, enough for the new rate to replace the
    // old one.
    engine.Seconds(1.05f);
    EXPECT_EQ(shown.text(), "30");
}

TEST_F(MenuSettingsTest, AToastShowsWhereTheDeviceHasOne) {
    // With no toast set the message is dropped, not queued: it does not turn up after one is
    // installed.
    ToastMessageShower::ShowMessage(engine, "before");
    engine.device().SetToast(std::make_unique<LoggedToast>(engine.log()));
    ToastMessageShower::ShowMessage(engine, "hello");
    EXPECT_FALSE(log.Contains("toast: before"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "toast: hello"));
    // Checked while compiling, so a false here stops the build and not just this test.
    static_assert(ToastMessageShower::IsAndroid());
}

}  // namespace
}  // namespace ma::test
