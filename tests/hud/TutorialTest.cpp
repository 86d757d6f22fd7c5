#include <gtest/gtest.h>

#include <string>

#include "collectibles/PointsCollectible.h"
#include "foundations/TextPresenter.h"
#include "hud/JumpTutorial.h"
#include "hud/PlayerSmashCollectibleTracker.h"
#include "hud/TutorialAnimation.h"
#include "hud/TutorialPanelPresenter.h"
#include "hud/TutorialPanelView.h"
#include "monster/MonsterPointsCounter.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/GameModesCollection.h"
#include "scenes/TutorialBuilder.h"
#include "support/RecordingServices.h"
#include "support/TestAssets.h"
#include "support/TestContent.h"

namespace ma::test {
namespace {

constexpr const char* kStart = "RUN EAT GROW";
constexpr const char* kLead = "YOU ARE THE BIGGEST! BE BIG AND WIN!";
constexpr const char* kLongBite = "GROW BIGGER OR KEEP SMASHING";

// The shipped game's first match on a fresh profile, the tutorial's, with the player alone
// among props of kinds of the test's own: "long" takes the player 4 s to eat, the shipped
// least for a long bite, "short" 3 s.
class TutorialTest : public PublisherServicesTest {
protected:
    TutorialTest() : layout(PlayerOnlyLayout(engine)) {
        content.collectibles.kinds["long"] = &MakeKind(engine, 0, 10.0f, 4.0f, 3);
        content.collectibles.kinds["short"] = &MakeKind(engine, 0, 10.0f, 3.0f, 3);
        layout.map = {-40, 40, -40, 40};
        layout.props = {{"long", {6, 0.5f, 0}, {1, 1, 1}},
                        {"short", {-6, 0.5f, 0}, {1, 1, 1}},
                        {"long", {-6, 0.5f, 8}, {1, 1, 1}}};
    }
    void Build() {
        built = BuildLocation(engine, content, layout);
        tutorial = built.tutorial;
    }
    // Until "GO!": the first hint comes with it.
    void StartPlay() {
        Build();
        ASSERT_TRUE(engine.RunUntil([&] { return Cloud() == kStart; }, 5.0f));
    }
    std::string Cloud() const { return tutorial.view->_cloudText->_textField->text(); }
    bool CloudShown() const { return tutorial.view->_cloud->transform().localScale().x > 0.99f; }
    bool CloudHidden() const { return tutorial.view->_cloud->transform().localScale().x < 0.01f; }
    bool CharacterIn() const {
        const auto* rect = tutorial.view->_monster->object().GetComponent<RectTransform>();
        return rect->anchoredPosition3D() == tutorial.view->_targetMonsterPosition;
    }
    bool CharacterOut() const {
        const auto* rect = tutorial.view->_monster->object().GetComponent<RectTransform>();
        return rect->anchoredPosition3D() == tutorial.view->_defaultMonsterPosition;
    }
    PointsCollectible& Prop(int index) const { return *built.props[index].collectible; }
    void MoveTo(const PointsCollectible& prop) {
        const Vector3 at = prop.transform().position();
        built.player.monster.body->SetPosition({at.x, 1.0f, at.z - 1.0f});
        built.player.monster.body->SetVelocity({});
        engine.Frames(2);
    }
    void MoveAway() {
        built.player.monster.body->SetPosition({0, 1, -30});
        engine.Frames(2);
    }
    Vector2 JoystickCentre() const {
        const auto* rect = tutorial.jump->object().GetComponent<RectTransform>();
        return rect->pivotOnScreen();
    }

    GameContent content = LoadShippedContent(engine);
    LocationLayout layout;
    BuiltLocation built;
    BuiltTutorial tutorial;
};

TEST_F(TutorialTest, HintsFollowEachOtherForTheHintTimeAndTheCharacterLeavesAfterTheLast) {
    StartPlay();
    engine.Seconds(0.3f);
    EXPECT_TRUE(CloudShown());
    EXPECT_TRUE(CharacterIn());
    // Alone, the player leads at its first change of points; the lead is hinted once.
    MonsterPointsCounter& points = *built.player.monster.counter;
    SetPoints(points, 40.0f);
    SetPoints(points, 80.0f);
    EXPECT_EQ(tutorial.presenter->QueuedHints(), 1u);

    // The hint timer of tutorial.json: 3 s a hint.
    engine.Seconds(2.5f);
    EXPECT_EQ(Cloud(), kStart);
    engine.Seconds(0.5f);
    EXPECT_EQ(Cloud(), kLead);
    engine.Seconds(2.8f);
    EXPECT_EQ(Cloud(), kLead);
    EXPECT_TRUE(CloudShown());
    engine.Seconds(0.5f);
    EXPECT_TRUE(CloudHidden());
    EXPECT_TRUE(CharacterOut());
    EXPECT_EQ(tutorial.presenter->QueuedHints(), 0u);
}

TEST_F(TutorialTest, ALongBiteIsHintedUntilItEndsAndOnlyUntilAnObjectIsEatenUp) {
    StartPlay();
    engine.Seconds(3.5f);
    ASSERT_TRUE(CloudHidden());

    // Three seconds to eat is no long bite.
    MoveTo(Prop(1));
    engine.Seconds(0.5f);
    EXPECT_TRUE(CloudHidden());
    EXPECT_EQ(tutorial.tracker->CurrentCollectible(), nullptr);
    MoveAway();

    // Four is: the cloud tells the player until the player leaves the object.
    MoveTo(Prop(0));
    EXPECT_EQ(tutorial.tracker->CurrentCollectible(), &Prop(0));
    engine.Seconds(0.3f);
    EXPECT_EQ(Cloud(), kLongBite);
    EXPECT_TRUE(CloudShown());
    EXPECT_TRUE(CharacterIn());
    MoveAway();
    engine.Seconds(0.3f);
    EXPECT_TRUE(CloudHidden());
    EXPECT_TRUE(CharacterOut());

    // Back at it, until it is eaten up; then the tracker is off for the scene.
    MoveTo(Prop(0));
    engine.Seconds(0.3f);
    EXPECT_TRUE(CloudShown());
    ASSERT_TRUE(engine.RunUntil([&] { return Prop(0).IsDestroyed(); }, 6.0f));
    engine.Seconds(0.3f);
    EXPECT_TRUE(CloudHidden());
    EXPECT_FALSE(tutorial.tracker->enabled());
    MoveTo(Prop(2));
    engine.Seconds(0.3f);
    EXPECT_TRUE(CloudHidden());
    EXPECT_EQ(tutorial.tracker->CurrentCollectible(), nullptr);
}

TEST_F(TutorialTest, ALongBiteHaltsTheHintQueueUntilItEnds) {
    StartPlay();
    // A point more: the lead, at the first level still.
    MonsterPointsCounter& points = *built.player.monster.counter;
    SetPoints(points, points.PointsAmount() + 1.0f);
    engine.Seconds(1.0f);
    MoveTo(Prop(0));
    EXPECT_EQ(Cloud(), kLongBite);
    // The hint timer stands still while the bite lasts: the lead waits.
    engine.Seconds(2.5f);
    EXPECT_EQ(Cloud(), kLongBite);
    EXPECT_EQ(tutorial.presenter->QueuedHints(), 1u);
    MoveAway();
    ASSERT_TRUE(engine.RunUntil([&] { return Cloud() == kLead; }, 3.0f));
    EXPECT_EQ(tutorial.presenter->QueuedHints(), 0u);
}

TEST_F(TutorialTest, TheJumpHintShowsOnceWhileTheFingerIsDownAndTheTapHintPlays) {
    Build();
    // Before play the hint is not enabled: a press shows nothing.
    engine.input().Press(JoystickCentre());
    engine.Frames(2);
    EXPECT_FALSE(tutorial.jumpHint->activeSelf());
    // With a finger down when play starts, it shows at once and is kept as shown.
    ASSERT_TRUE(engine.RunUntil([&] { return tutorial.jumpHint->activeSelf(); }, 5.0f));
    EXPECT_TRUE(engine.preferences().HasKey(JumpTutorial::TUTORIAL_SHOWED_KEY));
    EXPECT_TRUE(tutorial.tap->IsPlaying());
    engine.input().Release();
    engine.Frames(2);
    EXPECT_FALSE(tutorial.jumpHint->activeSelf());

    // The tap hint wanders within half its area's size each way, once a tap.
    const auto& area = *tutorial.tap->_canvas;
    const Vector2 first = area.anchoredPosition();
    engine.Seconds(1.1f);
    const Vector2 second = area.anchoredPosition();
    EXPECT_NE(first, second);
    EXPECT_LE(std::abs(second.x), area.rect().width * 0.5f);
    EXPECT_LE(std::abs(second.y), area.rect().height * 0.5f);

    // The next tutorial match: the key is there, so pressing never shows it.
    Build();
    ASSERT_TRUE(engine.RunUntil([&] { return Cloud() == kStart; }, 5.0f));
    engine.input().Press(JoystickCentre());
    engine.Frames(2);
    engine.input().Release();
    engine.Frames(2);
    EXPECT_FALSE(tutorial.jumpHint->activeSelf());
}

TEST_F(TutorialTest, OnlyAMatchPlayedForTheTutorialHasIt) {
    content.modes.collection->Tutorial().LocationComplete();
    ASSERT_TRUE(content.modes.collection->IsTutorialCompleted());
    Build();
    EXPECT_EQ(tutorial.presenter, nullptr);
    EXPECT_EQ(built.player.monster.object->GetComponent<PlayerSmashCollectibleTracker>(), nullptr);
}

}  // namespace
}  // namespace ma::test
