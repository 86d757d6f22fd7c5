#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "bots/BotBehaviour.h"
#include "foundations/GameEvent.h"
#include "foundations/IntValue.h"
#include "hud/Marker.h"
#include "hud/MarkerCreator.h"
#include "match/CrownPresenter.h"
#include "match/LeaderPresenter.h"
#include "match/Leaderboard.h"
#include "match/LeaderboardCell.h"
#include "match/MonsterPositioner.h"
#include "match/MonsterUIPreset.h"
#include "match/MonstersManager.h"
#include "match/SpawnPointsPreset.h"
#include "monster/ModelChanger.h"
#include "monster/MonsterController.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/MonsterUI.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/LevelResultBoard.h"
#include "progression/MonsterModelsCollection.h"
#include "progression/PlayerModelPicker.h"
#include "progression/ResultBoardCell.h"
#include "support/Printers.h"
#include "support/TestAssets.h"
#include "support/TestContent.h"
#include "support/TestEngine.h"
#include "support/Timeline.h"

// The roster of the shipped City as the game builds and wires it: five bots in configured order
// and the player, dealt their identities, put on the spawn points, brought back after death.
namespace ma::test {
namespace {

// The City with a long countdown, so the bots stand still and the balance does not top them
// up while a test looks.
struct City {
    City() : content(LoadShippedContent(engine)), layout(content.locations.at("City")) {}

    void Build() {
        content.match.timers.countdown->SetValue(30);
        location = BuildLocation(engine, content, layout);
        timeline = std::make_unique<Timeline>(engine);
    }
    MonstersManager& Roster() const { return *location.roster.manager; }
    std::vector<MonsterController*> Monsters() const {
        std::vector<MonsterController*> monsters;
        for (const BuiltBot& bot : location.bots) monsters.push_back(bot.monster.hub);
        monsters.push_back(location.player.monster.hub);
        return monsters;
    }
    static Vector3 PositionOf(const MonsterController* monster) {
        return monster->transform().position();
    }
    std::vector<Vector3> Positions() const {
        std::vector<Vector3> positions;
        for (const MonsterController* monster : Monsters())
            positions.push_back(PositionOf(monster));
        return positions;
    }
    // The index of the spawn point at `position`, or -1.
    int PointAt(Vector3 position) const {
        const auto& points = layout.spawns.preset->SpawnPoints();
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (points[i].Position() == position) return static_cast<int>(i);
        }
        return -1;
    }
    // Spawn points in a row along the City's middle street.
    void SpawnRow(Placement placement, int count) {
        auto& preset = engine.assets().Create<SpawnPointsPreset>("test spawn points");
        for (int i = 0; i < count; ++i) {
            preset._spawnPoints.push_back(
                {{-44.0f + 8.0f * static_cast<float>(i), 1, -5}, {0, 90, 0}});
        }
        layout.spawns = {placement, &preset};
    }
    int NotEnoughPointsErrors() {
        int count = 0;
        for (const auto& entry : engine.logged().entries()) {
            count += entry.level == LogLevel::Error &&
                             entry.message == MonsterPositioner::kNotEnoughPoints
                         ? 1
                         : 0;
        }
        return count;
    }

    TestEngine engine;
    GameContent content;
    LocationLayout layout;
    BuiltLocation location;
    std::unique_ptr<Timeline> timeline;
};

class RosterTest : public ::testing::Test, protected City {};

TEST_F(RosterTest, AtCreationEveryMonsterGetsItsOwnIdentityAndSpawnPoint) {
    Build();
    // The bots in configured order, then the player.
    const std::vector<MonsterController*> monsters = Monsters();
    ASSERT_EQ(monsters.size(), 6u);
    ASSERT_EQ(Roster().Monsters().size(), monsters.size());
    for (std::size_t i = 0; i < monsters.size(); ++i)
        EXPECT_EQ(Roster().Monsters()[i], monsters[i]);

    const MonsterUIPreset& bots = *content.roster.botIdentities;
    std::set<std::string> nicknames;
    std::vector<Color> colors;
    for (const BuiltBot& bot : location.bots) {
        const MonsterUI& identity = *bot.monster.hub->MonsterUI();
        nicknames.insert(identity.NickName());
        EXPECT_NE(std::find(bots.NickNames().begin(), bots.NickNames().end(), identity.NickName()),
                  bots.NickNames().end());
        EXPECT_NE(std::find(bots.Colors().begin(), bots.Colors().end(), identity.Color()),
                  bots.Colors().end());
        EXPECT_EQ(std::count(colors.begin(), colors.end(), identity.Color()), 0);
        colors.push_back(identity.Color());
    }
    EXPECT_EQ(nicknames.size(), 5u);
    const MonsterUI& player = *location.player.monster.hub->MonsterUI();
    EXPECT_EQ(player.NickName(), "You");
    EXPECT_EQ(player.Color(), content.roster.playerIdentity->Colors().front());

    // Everyone on a point of their own, turned as the point says; the rest stay free.
    std::set<int> used;
    for (const MonsterController* monster : monsters) {
        const int point = PointAt(PositionOf(monster));
        ASSERT_GE(point, 0) << monster->object().name();
        used.insert(point);
        const Vector3 angles = layout.spawns.preset->SpawnPoints()[point].Rotation();
        EXPECT_LT(Quaternion::Angle(monster->transform().rotation(), Quaternion::Euler(angles)),
                  0.01f);
    }
    EXPECT_EQ(used.size(), monsters.size());
    const auto& free = dynamic_cast<MonsterPositioner&>(*location.roster.positioner).FreePoints();
    EXPECT_EQ(static_cast<std::size_t>(std::count(free.begin(), free.end(), true)),
              layout.spawns.preset->SpawnPoints().size() - monsters.size());
    EXPECT_TRUE(engine.logged().entries().empty()) << engine.logged().entries()[0].message;
}

// Equal points keep roster order, so every receiver of the roster shows it.
TEST_F(RosterTest, TiedMonstersStandInRosterOrderOnTheStandingsTheCrownAndTheResultBoard) {
    Build();
    engine.Frames(1);
    for (MonsterController* monster : Monsters()) SetPoints(*monster->PointsCounter(), 50.0f);
    // As many rows as monsters: the bots but the last, and below them the player's own row.
    location.standings.board->Print();
    const std::size_t rows = location.standings.rows.size();
    ASSERT_GE(rows, 2u);
    for (std::size_t i = 0; i + 1 < rows; ++i) {
        EXPECT_EQ(location.standings.rows[i]->TextField()->text(),
                  "50 - " + location.bots[i].monster.hub->MonsterUI()->NickName());
    }
    EXPECT_EQ(location.standings.rows.back()->TextField()->text(), "50 - You");
    // Among the tied the latest in the roster wears the crown.
    EXPECT_EQ(location.standings.crown->Target(), &location.player.monster.hub->transform());

    location.results.board->LoadResult();
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(location.results.rows[i]->_leaderboardCell->TextField()->text(),
                  "50 - " + location.bots[i].monster.hub->MonsterUI()->NickName());
    }
    EXPECT_EQ(location.results.rows[5]->_leaderboardCell->TextField()->text(), "50 - You");
}

// The roster's order reaches the positioner as well: placed by roster index, entry i stands on
// point i, and comes back to it.
TEST_F(RosterTest, PlacedByRosterIndexEachMonsterStandsOnItsOwnPointAndComesBackToIt) {
    SpawnRow(Placement::ByRosterIndex, 7);
    Build();
    const std::vector<Vector3> positions = Positions();
    for (std::size_t i = 0; i < positions.size(); ++i) EXPECT_EQ(PointAt(positions[i]), int(i));
    MonsterController& bot = *location.bots[2].monster.hub;
    location.bots[2].monster.body->SetPosition({30, 1, 30});
    bot.Die();
    EXPECT_EQ(PointAt(PositionOf(&bot)), 2);
}

// A placement of everyone takes one free point each. The points a placement used stay used, so
// a second one finds only what is left; with too few points it places nobody.
TEST(RosterPlacementTest, APlacementWithTooFewFreePointsLogsTheErrorAndMovesNobody) {
    struct Case {
        const char* what;
        Placement placement;
        int points;
        bool placedAtCreation;
        bool placedAgain;
    };
    const Case cases[] = {
        {"fewer points than monsters", Placement::RandomPoints, 5, false, false},
        {"a point each, none left over", Placement::RandomPoints, 6, true, false},
        {"enough left over for a second placement", Placement::RandomPoints, 12, true, true},
        {"by roster index, too few points", Placement::ByRosterIndex, 5, false, false},
        {"by roster index, again on the same points", Placement::ByRosterIndex, 6, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        City city;
        city.SpawnRow(c.placement, c.points);
        city.Build();
        const std::vector<Vector3> built = city.Positions();
        for (const Vector3& position : built) {
            EXPECT_EQ(city.PointAt(position) >= 0, c.placedAtCreation) << position.x;
        }
        EXPECT_EQ(city.NotEnoughPointsErrors(), c.placedAtCreation ? 0 : 1);

        city.Roster().PlaceMonsters();
        const std::vector<Vector3> again = city.Positions();
        EXPECT_EQ(city.NotEnoughPointsErrors(),
                  (c.placedAtCreation ? 0 : 1) + (c.placedAgain ? 0 : 1));
        for (std::size_t i = 0; i < again.size(); ++i) {
            if (!c.placedAgain) {
                EXPECT_EQ(again[i], built[i]) << i;
            } else if (c.placement == Placement::RandomPoints) {
                // On a point the first placement left free.
                EXPECT_GE(city.PointAt(again[i]), 0) << i;
                EXPECT_EQ(std::count(built.begin(), built.end(), again[i]), 0) << i;
            } else {
                EXPECT_EQ(city.PointAt(again[i]), int(i));
            }
        }
    }
}

TEST_F(RosterTest, ADeadBotComesBackFiveSecondsLaterWithItsDefaultPointsAndSeventyPercentOfItsOwn) {
    Build();
    engine.Frames(1);
    const BuiltBot& rich = location.bots[0];
    const BuiltBot& poor = location.bots[1];
    const float richDefault = rich.monster.counter->DefaultPointsAmount;
    const float poorDefault = poor.monster.counter->DefaultPointsAmount;
    SetPoints(*rich.monster.counter, 200.0f);
    SetPoints(*poor.monster.counter, 0.0f);
    // No top-up of the balance waiting for their next bite.
    rich.monster.counter->AddOnCollect(0.0f);
    poor.monster.counter->AddOnCollect(0.0f);
    rich.monster.body->SetPosition({30, 1, 30});

    rich.monster.hub->Die();
    // Moved to a spawn point at once, while still out of play.
    EXPECT_GE(PointAt(PositionOf(rich.monster.hub)), 0);
    EXPECT_FALSE(rich.monster.object->activeInHierarchy());
    EXPECT_TRUE(Roster().IsRespawning(*rich.brain));
    const Vector3 richSpawn = PositionOf(rich.monster.hub);

    engine.Seconds(2.0f);
    // The second death finds the first bot waiting already: only the second one moves.
    poor.monster.hub->Die();
    EXPECT_EQ(PositionOf(rich.monster.hub), richSpawn);
    EXPECT_GE(PointAt(PositionOf(poor.monster.hub)), 0);
    EXPECT_TRUE(Roster().IsRespawning(*poor.brain));

    engine.Seconds(2.98f);
    EXPECT_FALSE(rich.monster.object->activeInHierarchy());
    engine.Frames(1);
    EXPECT_TRUE(rich.monster.object->activeInHierarchy());
    EXPECT_TRUE(rich.root->activeSelf());
    EXPECT_FALSE(Roster().IsRespawning(*rich.brain));
    EXPECT_FLOAT_EQ(rich.monster.counter->PointsAmount(), richDefault + 140.0f);
    // Back on patrol.
    EXPECT_EQ(rich.brain->ActiveMovable(), rich.patrol);

    engine.Seconds(2.0f);
    EXPECT_TRUE(poor.monster.object->activeInHierarchy());
    EXPECT_FLOAT_EQ(poor.monster.counter->PointsAmount(), poorDefault);
}

TEST_F(RosterTest, WithNoBotAliveTheChannelGoesOutOnEveryCheckAndTheMatchEnds) {
    Build();
    timeline->Watch(*content.match.channels.allBotsDied);
    timeline->Watch(*content.match.channels.levelEnd);
    engine.Frames(1);
    for (std::size_t i = 0; i + 1 < location.bots.size(); ++i) location.bots[i].monster.hub->Die();
    Roster().CheckForAliveBotsAmount();
    EXPECT_TRUE(timeline->entries().empty());

    location.bots.back().monster.hub->Die();
    EXPECT_EQ(timeline->Take(), (std::vector<std::string>{"all bots died @20", "level end @20"}));
    // The result board stands in front of a game that stands still: nobody comes back.
    EXPECT_TRUE(location.results.proceed->object().activeInHierarchy());
    engine.Seconds(10.0f);
    for (const BuiltBot& bot : location.bots) EXPECT_FALSE(bot.monster.object->activeInHierarchy());
    Roster().CheckForAliveBotsAmount();
    Roster().CheckForAliveBotsAmount();
    EXPECT_EQ(timeline->Frames("all bots died").size(), 2u);
}

TEST_F(RosterTest, TheMarkersComeASecondAfterTheStartOnePerBotTheDeadIncluded) {
    Build();
    const auto markers = [this] {
        return location.markerCreator->object().GetComponentsInChildren<Marker>(true).size();
    };
    engine.Seconds(0.5f);
    location.bots[2].monster.hub->Die();
    engine.Seconds(0.48f);
    EXPECT_EQ(markers(), 0u);
    // The level starts with the first frame.
    engine.Frames(2);
    ASSERT_EQ(markers(), location.bots.size());
    for (const BuiltBot& bot : location.bots) {
        const Marker* marker = Roster().MarkerOf(*bot.brain);
        ASSERT_TRUE(marker);
        EXPECT_EQ(marker->CurrentMonster(), bot.monster.hub);
        EXPECT_EQ(marker->_arrowIcon->color(), bot.monster.hub->MonsterUI()->Color());
    }
    // Once a match: a second call leaves every bot the marker it has.
    Roster().CreateMarkers();
    engine.Seconds(1.1f);
    EXPECT_EQ(markers(), location.bots.size());
}

// The player's picker dresses the player before the first frame and says so; the roster then
// dresses the bots in the other skins, in turn, and again at every later pick.
TEST_F(RosterTest, TheBotsNeverWearThePlayersSkin) {
    engine.preferences().SetInt("UnlockModel", 4);
    engine.preferences().SetInt("last_visible_unlock_model_id", 4);
    engine.preferences().SetInt("PlayerModel", 2);
    Build();
    const auto worn = [](const BuiltMonster& monster) {
        return monster.modelChanger->currentModel()->name();
    };
    const std::vector<MonsterModel>& skins = content.skins.catalogue->Models();
    const auto check = [&](int playerSkin) {
        const std::string player = worn(location.player.monster);
        EXPECT_EQ(player, skins[playerSkin].ModelName());
        std::set<std::string> bots;
        for (const BuiltBot& bot : location.bots) bots.insert(worn(bot.monster));
        EXPECT_EQ(bots.count(player), 0u);
        // Five bots, six skins less the player's: each of the other five once.
        EXPECT_EQ(bots.size(), 5u);
    };
    engine.Frames(1);
    check(2);
    // The newest unlocked skin, the one before the skin being earned.
    location.skinPicker->LoadLastUnlockedModel();
    engine.Frames(1);
    check(3);
}

}  // namespace
}  // namespace ma::test
