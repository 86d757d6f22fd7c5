#include <gtest/gtest.h>

#include <string>

#include "collectibles/PointsCollectible.h"
#include "foundations/TransformVisibility.h"
#include "hud/CollectibleDestroyBarCreator.h"
#include "hud/CollectibleDestroyPresenter.h"
#include "hud/CollectibleDestroyView.h"
#include "hud/CollectibleInfoPresenter.h"
#include "hud/CollectibleLevelToDestroyView.h"
#include "monster/PointsCollectibleInfo.h"
#include "platform/CameraFollow.h"
#include "platform/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/CollectibleInfoBuilder.h"
#include "scenes/HudBuilder.h"
#include "support/MonsterArena.h"
#include "support/RecordingServices.h"
#include "support/TestAssets.h"
#include "support/TestContent.h"

namespace ma::test {
namespace {

// A location of the shipped game with the player alone among a few props of kinds of the
// test's own: "slow" takes the player 4 s to eat, "big" needs the fifth level. The player
// starts at the first level.
class CollectibleInfoTest : public PublisherServicesTest {
protected:
    CollectibleInfoTest() : layout(PlayerOnlyLayout(engine)) {
        content.collectibles.kinds["slow"] = &MakeKind(engine, 0, 10.0f, 4.0f, 3);
        content.collectibles.kinds["big"] = &MakeKind(engine, 4, 100.0f, 2.0f, 3);
        layout.map = {-40, 40, -40, 40};
        layout.props = {{"slow", {6, 0.5f, 0}, {1, 1, 1}},
                        {"big", {-6, 0.5f, 0}, {1, 1, 1}},
                        {"big", {-6, 0.5f, 6}, {1, 1, 1}}};
        built = BuildLocation(engine, content, layout);
        // Past the countdown.
        engine.Seconds(3.2f);
    }
    CollectibleInfoPresenter& Info() const { return *built.collectibleInfo.presenter; }
    PointsCollectible& Prop(int index) const { return *built.props[index].collectible; }
    // The player's monster stands just beside the prop, its mouth on it.
    void MoveTo(const PointsCollectible& prop) {
        const Vector3 at = prop.transform().position();
        built.player.monster.body->SetPosition({at.x, 1.0f, at.z - 1.0f});
        built.player.monster.body->SetVelocity({});
    }
    // The player bites and the bar that comes with it, if one did.
    CollectibleDestroyPresenter* StartEating(PointsCollectible& prop) {
        MoveTo(prop);
        engine.Frames(2);
        return Info().DestroyBarOf(prop);
    }
    void MoveAway() { built.player.monster.body->SetPosition({0, 1, -30}); }
    static bool Shown(const CollectibleDestroyPresenter& bar) {
        return bar._collectibleDestroyView->_parent->object().activeInHierarchy();
    }
    static float Fill(const CollectibleDestroyPresenter& bar) {
        return bar._collectibleDestroyView->_fillImage->fillAmount();
    }
    std::string Label() const {
        return built.collectibleInfo.levelLabel->object().GetComponent<Text>()->text();
    }
    bool LabelShown() const { return built.collectibleInfo.levelLabel->object().activeSelf(); }

    GameContent content = LoadShippedContent(engine);
    LocationLayout layout;
    BuiltLocation built;
};

// Displays follow the object in the per-frame calls; its shake, as it is eaten, moves it on
// after them by up to this many canvas units.
constexpr float kShake = 40.0f;

// Over the object, kept inside the canvas by half the bar's size.
Vector2 Over(const PointsCollectible& prop, const CollectibleDestroyPresenter& bar,
             const RectTransform& canvas) {
    const Vector3 at = TransformVisibility::GetClampedScreenPosition(prop.transform(), canvas,
                                                                     bar._minX, bar._minY);
    return {at.x, at.y};
}

TEST_F(CollectibleInfoTest, ABarOverWhatThePlayerIsEatingFollowsItsDurabilityUntilItIsEaten) {
    PointsCollectible& slow = Prop(0);
    CollectibleDestroyPresenter* bar = StartEating(slow);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Info().DestroyBars(), 1u);
    EXPECT_TRUE(Shown(*bar));
    const RectTransform& canvas = *built.collectibleInfo.barCreator->_canvas;
    const RectTransform& place = *bar->object().GetComponent<RectTransform>();

    for (int second = 1; second <= 3; ++second) {
        SCOPED_TRACE(second);
        engine.Seconds(1.0f);
        // Refreshed every 0.1 s: never more than 0.1 s of eating (of 4) behind.
        EXPECT_LT(slow.DestroyProgress(), 1.0f - 0.2f * static_cast<float>(second));
        EXPECT_NEAR(Fill(*bar), slow.DestroyProgress(), 0.1f / 4.0f + 1e-4f);
        EXPECT_GE(bar->_collectibleDestroyView->_secondFillImage->fillAmount(), Fill(*bar));
        EXPECT_LT((place.anchoredPosition() - Over(slow, *bar, canvas)).magnitude(), kShake);
        EXPECT_TRUE(Shown(*bar));
    }
    ASSERT_TRUE(engine.RunUntil([&] { return slow.IsDestroyed(); }, 2.0f));
    engine.Seconds(0.1f);
    EXPECT_FALSE(Shown(*bar));
    EXPECT_FALSE(bar->IsShowing());
    EXPECT_EQ(Info().DestroyBars(), 1u);
}

TEST_F(CollectibleInfoTest, ABarLeavingTheScreenHidesAndTheNextBiteShowsIt) {
    PointsCollectible& slow = Prop(0);
    CollectibleDestroyPresenter* bar = StartEating(slow);
    ASSERT_NE(bar, nullptr);

    // The camera turns away: the object is off the canvas, though still being eaten.
    CameraFollow& camera = *built.camera;
    camera.SetEnabled(false);
    camera.transform().SetPosition(camera.transform().position() + Vector3{300, 0, 0});
    engine.Seconds(0.2f);
    EXPECT_FALSE(Shown(*bar));
    const float left = slow.DestroyProgress();
    engine.Seconds(0.5f);
    EXPECT_LT(slow.DestroyProgress(), left);
    EXPECT_FALSE(Shown(*bar));

    camera.SetEnabled(true);
    engine.Seconds(0.2f);
    EXPECT_FALSE(Shown(*bar)) << "only a bite shows it again";
    MoveAway();
    engine.Frames(2);
    MoveTo(slow);
    engine.Frames(2);
    EXPECT_EQ(Info().DestroyBarOf(slow), bar) << "one bar per object";
    EXPECT_TRUE(Shown(*bar));
    EXPECT_NEAR(Fill(*bar), slow.DestroyProgress(), 0.03f);
}

TEST_F(CollectibleInfoTest, TheLevelNeededShowsForASecondOverTheFirstObjectRefused) {
    PointsCollectible& big = Prop(1);
    PointsCollectible& other = Prop(2);
    MoveTo(big);
    engine.Frames(2);
    EXPECT_TRUE(LabelShown());
    EXPECT_EQ(Label(), "5");  // the fifth level, index 4
    EXPECT_EQ(Info().LevelLabelTarget(), &big);
    EXPECT_EQ(Info().DestroyBars(), 0u);
    const RectTransform& label =
        *built.collectibleInfo.levelLabel->object().GetComponent<RectTransform>();
    const RectTransform& area = *Info().object().GetComponent<RectTransform>();
    const auto overBig = [&] {
        const Vector3 at =
            TransformVisibility::GetClampedScreenPosition(big.transform(), area, 0, 0);
        return Vector2(at.x, at.y);
    };
    EXPECT_LT((label.anchoredPosition() - overBig()).magnitude(), kShake);

    // A second refusal within the second moves nothing.
    engine.Seconds(0.3f);
    MoveTo(other);
    engine.Frames(2);
    EXPECT_EQ(Info().LevelLabelTarget(), &big);
    EXPECT_LT((label.anchoredPosition() - overBig()).magnitude(), kShake);

    engine.Seconds(0.7f);
    EXPECT_FALSE(LabelShown());
    EXPECT_EQ(Info().LevelLabelTarget(), nullptr);
}

// The presenter as the eating trigger calls it, on props of an arena.
TEST(CollectibleInfoRequestsTest, KindsEatenAtOnceShowNoBarAndQuickOnesStartOnlyAtTheNextBite) {
    MonsterArena arena;
    CollectibleInfoPresenter* info = nullptr;
    {
        Engine::LifecycleHold hold(arena.engine);
        info = BuildCollectibleInfo(arena.scene, CollectibleInfoSetupFrom(arena.content),
                                    BuildCanvas(arena.scene))
                   .presenter;
    }
    PointsCollectible& instant =
        *arena.AddProp(MakeKind(arena.engine, 0, 1.0f, 0.0f), {0, 0, 0}).collectible;
    // Not above the refresh time of 0.1 s.
    PointsCollectible& quick =
        *arena.AddProp(MakeKind(arena.engine, 0, 1.0f, 0.05f, 3), {5, 0, 0}).collectible;
    arena.Frames(1);

    info->ShowDestroyProgress(instant);
    EXPECT_EQ(info->DestroyBars(), 0u);

    info->ShowDestroyProgress(quick);
    CollectibleDestroyPresenter* bar = info->DestroyBarOf(quick);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->IsShowing());
    EXPECT_FALSE(bar->_collectibleDestroyView->_parent->object().activeSelf());
    info->ShowDestroyProgress(quick);
    EXPECT_EQ(info->DestroyBars(), 1u);
    EXPECT_TRUE(bar->IsShowing());
    EXPECT_TRUE(bar->_collectibleDestroyView->_parent->object().activeSelf());
}

}  // namespace
}  // namespace ma::test
