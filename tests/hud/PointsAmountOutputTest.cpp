/*
 * Checks the running count that the points display shows when the player gains points. The fixture
 * swaps the display's text for one that records each print, so a test can compare the whole
 * sequence, not just the last value. Gains go through the monster's counter, and frames are then
 * run to let the count advance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundations/UITextPresenter.h"
#include "hud/PointsAmountOutput.h"
#include "monster/MonsterPointsCounter.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "scenes/HudBuilder.h"
#include "support/MonsterArena.h"
#include "support/TestAssets.h"

namespace ma::test {
namespace {

// Keeps every text printed, so a second count-up writing alongside the first would show.
struct RecordingText : UITextPresenter {
    std::vector<std::string> printed;
    void ChangeColor(Color) override {}
    void Print(const std::string& value) override { printed.push_back(value); }
    // The prefix makes a print through the int or float overload differ from the plain strings the
    // tests expect.
    void Print(int value) override { printed.push_back("int " + std::to_string(value)); }
    void Print(float value) override { printed.push_back("float " + std::to_string(value)); }
};

std::string Whole(double value) {
    return std::to_string(std::lround(value));
}

// The player's points display as the HUD builder makes it, printing into a recording text.
class PointsAmountOutputTest : public ::testing::Test {
protected:
    PointsAmountOutputTest() {
        // Has to be set before the HUD is built below, which takes this content.
        arena.content.hud.pointsCountUpSeconds = 0.5f;  // 25 frames
        ArenaMonster& player = arena.AddMonster(MonsterOptions().Varied([this](BuiltMonster& m) {
            Scene& scene = m.object->scene();
            output = BuildPlayerHud(scene, BuildCanvas(scene), m, arena.content.hud).points;
            text = &output->object().AddComponent<RecordingText>();
            output->_textPresenter = text;
        }));
        monster = player.object;
        counter = player.counter;
        // Whatever the display prints on starting is let out and dropped, so each test begins with
        // an empty record and a total of 1.
        Frames(1);
        text->printed.clear();
    }

    void Frames(int count) { arena.Frames(count); }
    // A gain reported through PointsCollected, as eating does.
    void Gain(float points) { SetPoints(*counter, counter->PointsAmount() + points); }

    MonsterArena arena;
    SceneObject* monster = nullptr;
    MonsterPointsCounter* counter = nullptr;
    RecordingText* text = nullptr;
    PointsAmountOutput* output = nullptr;
};

TEST_F(PointsAmountOutputTest, CountsUpFrameByFrameToTheNewTotalOverItsDuration) {
    Gain(100.0f);  // 1 -> 101
    EXPECT_TRUE(text->printed.empty()) << "the count starts with the next frame";
    Frames(30);
    std::vector<std::string> expected;
    // 100 points over 25 frames is 4 a frame: 5, 9, 13 and so on up to 101. The total is then
    // printed once more, and the remaining frames of the 30 add nothing.
    for (int frame = 1; frame <= 25; ++frame) expected.push_back(Whole(1.0 + 4.0 * frame));
    expected.push_back("101");
    EXPECT_EQ(text->printed, expected);
}

TEST_F(PointsAmountOutputTest, SecondBiteStopsTheFirstCountAndCountsOnFromTheOldTotal) {
    Gain(100.0f);  // 1 -> 101
    // Five frames in, the first count has only reached 21, so the jump to 101 on the next gain is
    // visible.
    Frames(5);
    text->printed.clear();

    Gain(20.0f);  // 101 -> 121
    EXPECT_EQ(text->printed, std::vector<std::string>{"101"}) << "the old total at once";
    Frames(30);
    std::vector<std::string> expected{"101"};
    // 20 points over 25 frames is 0.8 a frame, rounded: 101.8 prints as 102, 102.6 as 103.
    // Leftovers of the first count, such as 25 or 29, would break the match.
    for (int frame = 1; frame <= 25; ++frame) expected.push_back(Whole(101.0 + 0.8 * frame));
    expected.push_back("121");
    EXPECT_EQ(text->printed, expected);
}

TEST_F(PointsAmountOutputTest, GainsOfADeadMonsterAreNotCountedAndEnablingShowsTheTotal) {
    monster->SetActive(false);
    Gain(10.0f);
    Frames(30);
    EXPECT_TRUE(text->printed.empty());

    // The output was enabled throughout, so it is switched off first to make the second call a
    // real change. The total, 1 + 10, is printed at once without a frame.
    output->SetEnabled(false);
    output->SetEnabled(true);
    EXPECT_EQ(text->printed, std::vector<std::string>{"11"});
}

}  // namespace
}  // namespace ma::test
