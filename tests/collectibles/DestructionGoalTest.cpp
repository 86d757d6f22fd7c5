/*
 * Checks the goal of a destruction match and the progress bar that shows it. A match is built
 * whole under a lifecycle hold and started by one frame; after that, points collected by the
 * player travel through the counter to the goal, which updates the bar and finally raises the win
 * event. These reports take effect within the call, so the tests step no further frames. The bar
 * is also tested alone, with values at and beyond its normal range.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "collectibles/PlayerDestroyProgress.h"
#include "collectibles/PointsCollectible.h"
#include "foundations/GameEvent.h"
#include "foundations/LoadingProgressView.h"
#include "monster/MonsterController.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/PointsCollectibleInfo.h"
#include "platform/Engine.h"
#include "platform/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/WiringTable.h"
#include "support/TestEngine.h"

namespace ma::test {
namespace {

// A destruction match: `active` collectibles in play and one switched off, the player's points
// counter, a progress bar and the win channel.
struct DestructionMatch {
    // The goal can be read once this returns, because the frame after the build has started the
    // objects.
    DestructionMatch(int active, float share) {
        Build(active, share);
        engine.Frames(1);
    }

    void Build(int active, float share) {
        Engine::LifecycleHold hold(engine);
        // Runs once more than the number of active collectibles; the extra one is switched off, to
        // show that the goal leaves it out.
        for (int i = 0; i <= active; ++i) {
            SceneObject& o = scene.CreateObject("collectible " + std::to_string(i));
            o.AddComponent<PointsCollectible>().SetCollectibleInfo(&kind);
            if (i == active) o.SetActive(false);
        }
        SceneObject& playerObject = scene.CreateObject("player");
        player = &playerObject.AddComponent<MonsterPointsCounter>();
        hub = &playerObject.AddComponent<MonsterController>();
        SceneObject& bar = scene.CreateObject("bar");
        fill = &bar.AddComponent<Image>();
        percents = &scene.CreateObject("percents", &bar).AddComponent<Text>();
        auto& view = bar.AddComponent<LoadingProgressView>();
        view._progressFillAmount = fill;
        view._percentsField = percents;
        ListenerOn(scene, win).Wire([this] { ++wins; }, &listeners);
        // The goal's fields are filled in after it is added, which works because the hold delays
        // its start until the build is over.
        progress = &scene.CreateObject("goal").AddComponent<PlayerDestroyProgress>();
        progress->_winEvent = &win;
        progress->_player = hub;
        progress->_progressView = &view;
        progress->_destroyPercent = share;
    }

    // Must stay ahead of the scene and the assets below, which are initialised from it in
    // declaration order.
    TestEngine engine;
    ListenerScope listeners;
    Scene& scene = engine.CreateScene("destruction");
    PointsCollectibleInfo& kind = engine.assets().Create<PointsCollectibleInfo>("kind");
    GameEvent& win = engine.assets().Create<GameEvent>("player win");
    MonsterPointsCounter* player = nullptr;
    MonsterController* hub = nullptr;
    PlayerDestroyProgress* progress = nullptr;
    Image* fill = nullptr;
    Text* percents = nullptr;
    int wins = 0;
};

TEST(DestructionGoalTest, GoalIsTheShareOfActiveCollectiblesRoundedHalvesToEven) {
    struct Case {
        int active;
        float share;
        int goal;
    };
    // The two halves tell the rounding rule apart: 5 * 0.5 = 2.5 goes down to 2 and 7 * 0.5 = 3.5
    // goes up to 4. Rounding halves up would give 3 for the first.
    for (const Case c : {Case{10, 0.9f, 9}, Case{5, 0.5f, 2}, Case{7, 0.5f, 4}}) {
        SCOPED_TRACE(c.active);
        DestructionMatch match(c.active, c.share);
        EXPECT_EQ(match.progress->objectsAmountToDestroy(), c.goal);
    }
}

TEST(DestructionGoalTest, EveryPointsReportCountsOneObjectUntilTheGoalWinsOnce) {
    DestructionMatch m(4, 0.5f);
    ASSERT_EQ(m.progress->objectsAmountToDestroy(), 2);
    EXPECT_EQ(m.percents->text(), "0%");
    EXPECT_EQ(m.fill->fillAmount(), 0.0f);

    // Worth 3 points, yet one collect moves the bar from 0 to 1 of 2 objects: reports are counted,
    // not points.
    m.kind.Init(0, 3.0f);
    m.player->Collect(m.kind);
    EXPECT_EQ(m.percents->text(), "50%");
    EXPECT_EQ(m.fill->fillAmount(), 0.5f);
    EXPECT_EQ(m.wins, 0);

    MonsterPointsCounter& victim = m.scene.CreateObject("bot").AddComponent<MonsterPointsCounter>();
    m.player->Collect(victim);  // a kill reports elsewhere
    EXPECT_EQ(m.progress->destroyedObjectsAmount(), 1);

    m.player->Collect(m.kind);
    EXPECT_EQ(m.wins, 1);
    EXPECT_EQ(m.percents->text(), "100%");
    EXPECT_EQ(m.progress->DestroyProgress(), 1.0f);

    // A report after the win changes neither the wins nor the count, which stays at 2.
    m.player->Collect(m.kind);
    EXPECT_EQ(m.wins, 1) << "the goal stops listening once reached";
    EXPECT_EQ(m.progress->destroyedObjectsAmount(), 2);
}

TEST(DestructionGoalTest, GoalOfNoObjectsIsWonByTheFirstReport) {
    // The one collectible here is switched off, so the share is taken of zero objects. The first
    // report then exceeds the goal, and the bar shows full.
    DestructionMatch m(0, 0.9f);
    ASSERT_EQ(m.progress->objectsAmountToDestroy(), 0);
    m.player->Collect(m.kind);
    EXPECT_EQ(m.wins, 1);
    EXPECT_EQ(m.fill->fillAmount(), 1.0f);
}

TEST(LoadingProgressViewTest, ShowsTheFillAndTheTruncatedPercentage) {
    TestEngine engine;
    SceneObject& bar = engine.CreateScene("menu").CreateObject("bar");
    auto& fill = bar.AddComponent<Image>();
    auto& percents = bar.AddComponent<Text>();
    auto& view = bar.AddComponent<LoadingProgressView>();
    view._progressFillAmount = &fill;
    view._percentsField = &percents;
    struct Case {
        float progress;
        const char* text;
    };
    for (const Case c :
         {Case{0.9f, "90%"}, Case{0.0f, "0%"}, Case{0.999f, "99%"}, Case{1.0f, "100%"}}) {
        view.ShowProgress(c.progress);
        // The text drops the fraction, so 0.999 reads 99% and 100% is not shown early, while the
        // fill keeps the exact value.
        EXPECT_EQ(percents.text(), c.text);
        EXPECT_EQ(fill.fillAmount(), c.progress);
    }

    // A progress over a goal of nothing is infinite; the percentage saturates instead of an
    // undefined conversion.
    view.ShowProgress(std::numeric_limits<float>::infinity());
    // The largest value of a 32-bit signed integer. The fill is limited to 1 for the same input.
    EXPECT_EQ(percents.text(), "2147483647%");
    EXPECT_EQ(fill.fillAmount(), 1.0f);
    view.ShowProgress(std::numeric_limits<float>::quiet_NaN());
    // A progress that is not a number reads as 0%.
    EXPECT_EQ(percents.text(), "0%");

    // The text field is optional: without it the fill still follows the progress.
    view._percentsField = nullptr;
    view.ShowProgress(0.25f);
    EXPECT_EQ(fill.fillAmount(), 0.25f);
    EXPECT_EQ(percents.text(), "0%") << "left as it was";
}

}  // namespace
}  // namespace ma::test
