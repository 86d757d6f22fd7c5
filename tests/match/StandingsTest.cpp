/*
 * Runs the builders' standings over a small arena and checks how each receiver of the roster
 * treats points, ties and deaths. Standings wires the board, the leader and the kills count to the
 * same three monsters. A test runs a frame, sets points, may kill B, then calls the print, present
 * or tracker method itself and reads the outcome. The live board ranks the dead last, while the
 * result board, the player's position and the crown go by points alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundations/PanelPresenter.h"
#include "match/CrownPresenter.h"
#include "match/KillsAmountPresenter.h"
#include "match/LeaderPresenter.h"
#include "match/Leaderboard.h"
#include "match/LeaderboardCell.h"
#include "match/PlayerPositionTracker.h"
#include "monster/MonsterController.h"
#include "monster/MonsterKiller.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/MonsterUI.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/HudBuilder.h"
#include "scenes/StandingsBuilder.h"
#include "support/MonsterArena.h"
#include "support/Printers.h"
#include "support/TestAssets.h"

// The standings, the crown, the position tracker and the kills count as the game's builders
// make them, over bots A and B and the player (the roster [A, B, player]).
namespace ma::test {
namespace {

constexpr Color kBotRow{0.0f, 0.0f, 0.0f, 0.4f};
constexpr Color kPlayerRow{0.1f, 0.5f, 1.0f, 0.6f};

class Standings {
public:
    // The row count includes the last row, which the live board keeps for the player, so 3 rows
    // leave 2 for the ranking.
    explicit Standings(int rows, CrownSettings crown = {}) {
        // Spans the whole wiring, up to and including the Init calls and the kills count.
        Engine::LifecycleHold hold(arena.engine);
        SceneObject& canvas = BuildCanvas(arena.scene);
        built =
            BuildStandings(arena.scene, canvas, StandingsSetup{{rows, kBotRow, kPlayerRow}, crown});
        a = &arena.AddMonster(MonsterOptions().Named("A").At({-20, 1, 0}).Kinematic());
        b = &arena.AddMonster(MonsterOptions().Named("B").At({20, 1, 0}).Kinematic());
        player = arena.AddPlayer(MonsterOptions().Named("You").At({0, 1, 20})).monster;
        // The tie expectations rest on this order: the board lists equal monsters from the front,
        // the leader is taken from the back.
        const std::vector<MonsterController*> roster{a->hub, b->hub, player->hub};
        built.board->Init(roster, *player->hub);
        built.leader->Init(roster);
        kills = BuildKillsCount(arena.scene, canvas, *player->killer);
    }
    // Arguments follow roster order. Nothing is printed or presented here; the tests make that
    // call themselves.
    void Points(float pointsA, float pointsB, float pointsPlayer) {
        SetPoints(*a->counter, pointsA);
        SetPoints(*b->counter, pointsB);
        SetPoints(*player->counter, pointsPlayer);
    }
    // Covers hidden rows too, so a row the board left alone still returns its earlier text.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto* row : built.rows) texts.push_back(row->TextField()->text());
        return texts;
    }
    // Uses the same row indices as Texts, so the two results can be compared side by side.
    std::vector<bool> Visible() const {
        std::vector<bool> visible;
        for (const auto* row : built.rows) visible.push_back(row->IsVisible);
        return visible;
    }

    MonsterArena arena;
    BuiltStandings built;
    BuiltKillsCount kills;
    ArenaMonster* a = nullptr;
    ArenaMonster* b = nullptr;
    ArenaMonster* player = nullptr;
};

TEST(StandingsTest, TheLiveBoardRanksTheLivingFirstAndKeepsItsLastRowForThePlayer) {
    struct Case {
        const char* what;
        int rows;
        float a, b, player;
        bool bDead;
        // An empty text marks a row that Print must leave unwritten; its colour and death icon are
        // then not checked.
        std::vector<std::string> texts;
        std::vector<bool> visible;
    };
    // With 3 rows and points 30, 50, 40, B and the player fill the two ranked rows, A gets none
    // and the last row is hidden. With the player at 20, B and A fill them and the player drops to
    // the last row.
    const Case cases[] = {
        {"as many monsters as rows: two ranked, the player among them",
         3,
         30,
         50,
         40,
         false,
         {"50 - B", "40 - You", ""},
         {true, true, false}},
        {"the player below the ranked rows gets the last one",
         3,
         30,
         50,
         20,
         false,
         {"50 - B", "30 - A", "20 - You"},
         {true, true, true}},
        {"the dead rank below every living monster",
         4,
         30,
         50,
         40,
         true,
         {"40 - You", "30 - A", "50 - B", ""},
         {true, true, true, false}},
        {"equal points keep roster order, the player last",
         4,
         40,
         40,
         40,
         false,
         {"40 - A", "40 - B", "40 - You", ""},
         {true, true, true, false}},
        {"halves round away from zero",
         4,
         12.5f,
         2.5f,
         1,
         false,
         {"13 - A", "3 - B", "1 - You", ""},
         {true, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new arena for each case, so a death or a score cannot leak into the next one.
        Standings standings(c.rows);
        standings.arena.Frames(1);
        standings.built.board->OnGameplayStarted();
        standings.Points(c.a, c.b, c.player);
        // B dies after receiving its 50 points and still shows them, so its place below 40 and 30
        // can come only from being dead.
        if (c.bDead) standings.b->hub->Die();
        // What the rows showed before is not what the test reads.
        for (auto* row : standings.built.rows) row->TextField()->SetText("");
        standings.built.board->Print();
        // The rounding case tells two rules apart: 12.5 and 2.5 must print as 13 and 3, where
        // rounding halves to even would give 12 and 2.
        EXPECT_EQ(standings.Texts(), c.texts);
        EXPECT_EQ(standings.Visible(), c.visible);
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            const auto* row = standings.built.rows[i];
            if (c.texts[i].empty()) continue;
            // Row texts end in the nickname, which identifies the row's owner wherever the ranking
            // put it.
            const bool isPlayer = c.texts[i].ends_with("You");
            EXPECT_EQ(row->Image()->color(), isPlayer ? kPlayerRow : kBotRow) << i;
            EXPECT_EQ(row->DeathIcon()->enabled(), c.texts[i].ends_with("B") && c.bDead) << i;
        }
    }
}

TEST(StandingsTest, TheFinalBoardAndThePlayersPositionCountOnlyPoints) {
    Standings standings(3);
    standings.arena.Frames(1);
    standings.Points(30, 50, 40);
    standings.b->hub->Die();
    standings.built.board->PrintResultBoard();
    // B is dead yet first with 50, and the last row goes to A, since this board reserves no row
    // for the player.
    EXPECT_EQ(standings.Texts(), (std::vector<std::string>{"50 - B", "40 - You", "30 - A"}));
    EXPECT_EQ(standings.built.board->GetPlayerPosition(), 2);
    // The result row's text takes the monster's own identity colour.
    EXPECT_EQ(standings.built.rows[0]->TextField()->color(),
              standings.b->hub->MonsterUI()->Color());
    // First only with strictly more points than everyone else.
    standings.Points(30, 40, 40);
    // B is still dead, but its 40 points tie with the player's 40 and keep the player second; 41
    // is enough to pass it.
    EXPECT_EQ(standings.built.board->GetPlayerPosition(), 2);
    standings.Points(30, 40, 41);
    EXPECT_EQ(standings.built.board->GetPlayerPosition(), 1);
}

TEST(StandingsTest, ThePositionTrackerTellsEveryTimeWhileThePlayerLeads) {
    Standings standings(3);
    standings.arena.Frames(1);
    int gained = 0;
    // Declared after gained and standings, so it is destroyed before both; the listener holds a
    // reference to gained.
    ListenerScope scope;
    standings.built.positionTracker->FirstPlaceGained.AddListener([&] { ++gained; }, &scope);
    // A tie at 50 is not a lead, so the call below must stay silent.
    standings.Points(30, 50, 50);
    standings.built.positionTracker->OnMonsterPointsAmountChanged();
    EXPECT_EQ(gained, 0);
    standings.Points(30, 50, 60);
    for (int i = 0; i < 3; ++i) standings.built.positionTracker->OnMonsterPointsAmountChanged();
    // Three calls give three events: the tracker reports the lead itself, not the moment it was
    // taken.
    EXPECT_EQ(gained, 3);
}

TEST(StandingsTest, TheCrownGoesToTheLeaderTheLatestInTheRosterOnATieAndRidesAboveIt) {
    Standings standings(3, CrownSettings{0.5f, 5.0f, 2.0f});
    CrownPresenter& crown = *standings.built.crown;
    LeaderPresenter& leader = *standings.built.leader;
    standings.arena.Frames(1);
    EXPECT_FALSE(crown.object().activeSelf()) << "hidden before the first frame";

    standings.Points(30, 50, 40);
    leader.Present();
    EXPECT_TRUE(crown.object().activeSelf());
    EXPECT_EQ(crown.Target(), &standings.b->object->transform());
    // Placed over the leader at once, at zero scale.
    const Transform& target = standings.b->object->transform();
    // The offset grows with the leader's scale: at scale 1 the crown sits 2 above it, at scale 1.5
    // it sits 3 above.
    EXPECT_EQ(crown.transform().position(),
              target.position() + Vector3::up() * target.localScale().x * 2.0f);
    EXPECT_EQ(crown.transform().localScale(), Vector3::zero());

    // Once the leader has grown to its level, the crown follows it frame by frame.
    standings.arena.engine.Seconds(2.0f);
    const Vector3 over = target.TransformPoint({0, 2, 0});
    // Sideways the crown follows exactly, but its height covers only half the distance from 5: a
    // point at 7 puts it at 6, one at 3 puts it at 4.
    EXPECT_EQ(crown.transform().position(), Vector3(over.x, 5.0f + (over.y - 5.0f) * 0.5f, over.z));
    EXPECT_EQ(crown.transform().localScale(), target.localScale() * 0.35f);

    // A tie at the top goes to the one latest in the roster: the player.
    standings.Points(30, 50, 50);
    leader.Present();
    // B and the player both have 50 and the later one wins, the reverse of the board, which would
    // list B first.
    EXPECT_EQ(leader.CurrentLeader(), standings.player->counter);
    EXPECT_EQ(crown.Target(), &standings.player->object->transform());
    // Dead monsters count; the crown is never hidden by a change of leader.
    standings.Points(30, 60, 50);
    standings.b->hub->Die();
    leader.Present();
    // With 60 points B leads even when dead, though the live board would rank it last.
    EXPECT_EQ(leader.CurrentLeader(), standings.b->counter);
    EXPECT_TRUE(crown.object().activeSelf());
}

TEST(StandingsTest, TheKillsCountShowsThePlayersKillsUntilItIsSwitchedOff) {
    Standings standings(3);
    standings.arena.Frames(1);
    Text& text = *standings.kills.text;
    EXPECT_EQ(text.text(), "0");
    standings.Points(5, 5, 30);
    ArenaMonster& player = *standings.player;
    // The kill comes from the simulation: the player, with 30 points against 5, is put on top of A
    // and frames run until A is dead.
    player.body->SetPosition(standings.a->object->transform().position());
    ASSERT_TRUE(standings.arena.engine.RunUntil([&] { return !standings.a->Alive(); }, 1.0f));
    EXPECT_EQ(text.text(), "1");

    // It subscribes only at its creation.
    standings.kills.presenter->SetEnabled(false);
    standings.kills.presenter->SetEnabled(true);
    player.body->SetPosition(standings.b->object->transform().position());
    ASSERT_TRUE(standings.arena.engine.RunUntil([&] { return !standings.b->Alive(); }, 1.0f));
    // The killer counts both kills, so the second one did happen and only the text missed it after
    // being switched off and on.
    EXPECT_EQ(player.killer->KilledAmount(), 2);
    EXPECT_EQ(text.text(), "1");
}

}  // namespace
}  // namespace ma::test
