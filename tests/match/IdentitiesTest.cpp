/*
 * Checks what a roster hands out when it is built: nicknames and colours to the bots and the
 * player, and skins to the bots through the model picker. A helper class sets up an arena with
 * bots, a player, spawn points and placeholder presets. Tests adjust its setup and the random seed
 * first, then build the roster, because the dealing happens during the build. Results are read
 * back from the monsters themselves and from the engine's log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "bots/BotBehaviour.h"
#include "match/BotsModelPicker.h"
#include "match/MonsterUICreator.h"
#include "match/MonsterUIPreset.h"
#include "match/SpawnPointsPreset.h"
#include "monster/ModelChanger.h"
#include "monster/MonsterController.h"
#include "monster/MonsterUI.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/SceneObject.h"
#include "progression/MonsterModelsCollection.h"
#include "progression/PlayerSkinsInfo.h"
#include "scenes/MonsterBuilder.h"
#include "scenes/RosterBuilder.h"
#include "support/MonsterArena.h"
#include "support/Printers.h"

// The identities the roster deals and the skins it gives the bots, on bots and a player of the
// game's builders in an open arena, with the roster's own builder.
namespace ma::test {
namespace {

// Owns the arena and the setup for one roster. The constructor only prepares them; nothing is
// dealt until Build is called, so a test can still replace presets, add skins or seed the random
// numbers in between.
class Roster {
public:
    // `bots` bots named "bot 0", ... wearing their own names and red until dealt others.
    explicit Roster(int bots) {
        for (int i = 0; i < bots; ++i) {
            const std::string name = "bot " + std::to_string(i);
            this->bots.push_back(arena.AddBot(
                MonsterOptions().Named(name).At({8.0f * static_cast<float>(i), 1, 0})));
        }
        player = arena.AddPlayer(MonsterOptions().Named("player").At({0, 1, -10}));
        auto& points = arena.engine.assets().Create<SpawnPointsPreset>("test spawn points");
        // One point more than there are bots, so the player has a place too. They lie in a row at
        // z 20, away from where the monsters are first put.
        for (int i = 0; i <= bots; ++i) {
            points._spawnPoints.push_back({{8.0f * static_cast<float>(i), 1, 20}, {}});
        }
        setup.spawns = {Placement::RandomPoints, &points};
        // Empty on purpose: tests about identities put their own preset here before building. The
        // player's preset has a single entry, so its identity is the same for any seed.
        setup.roster.botIdentities = &Preset("bots", {}, {});
        setup.roster.playerIdentity = &Preset("player", {"You"}, {Color::blue()});
    }
    // The preset is created among the engine's assets and returned by reference, so the setup can
    // keep a plain pointer to it for as long as the arena lives.
    MonsterUIPreset& Preset(const std::string& name, std::vector<std::string> nickNames,
                            std::vector<Color> colors) {
        auto& preset = arena.engine.assets().Create<MonsterUIPreset>(name);
        preset._nickNames = std::move(nickNames);
        preset._colors = std::move(colors);
        return preset;
    }
    // The roster's manager, created with the hold: it deals and places at once.
    BuiltRoster Build() {
        // A local of this function, so the hold lasts through the whole BuildRoster call and ends
        // as Build returns.
        Engine::LifecycleHold hold(arena.engine);
        RosterMembers members;
        for (const ArenaBot& bot : bots) members.bots.push_back(bot.built.brain);
        members.player = player.monster->hub;
        return BuildRoster(arena.scene, setup, members);
    }
    const MonsterUI& Identity(int bot) const { return *bots[bot].monster->hub->MonsterUI(); }
    // Messages logged as errors, in the order of the log, so a test can check their order and
    // number as well as their text.
    std::vector<std::string> ErrorLines() {
        std::vector<std::string> lines;
        for (const auto& entry : arena.engine.logged().entries()) {
            if (entry.level == LogLevel::Error) lines.push_back(entry.message);
        }
        return lines;
    }

    // Declared first, hence destroyed last: the members below point to objects and assets that
    // live in its engine.
    MonsterArena arena;
    std::vector<ArenaBot> bots;
    ArenaPlayer player;
    RosterSetup setup;
};

const std::vector<Color> kFiveColors = {Color::red(), Color::green(), Color::blue(), Color::white(),
                                        Color::black()};
const std::vector<std::string> kFiveNames = {"Ant", "Bee", "Cat", "Dog", "Eel"};

TEST(IdentitiesTest, FiveBotsDrawFiveNicknamesAndFiveColoursEachOnceInRandomOrder) {
    std::vector<std::vector<std::string>> deals;
    for (const std::uint64_t seed : {1u, 2u}) {
        Roster roster(5);
        // Seeded before the build, since that is when the draws are made.
        roster.arena.engine.random().Seed(seed);
        roster.setup.roster.botIdentities = &roster.Preset("bots", kFiveNames, kFiveColors);
        roster.Build();
        std::vector<std::string> names;
        std::set<std::string> nameSet;
        std::vector<Color> colors;
        for (int i = 0; i < 5; ++i) {
            names.push_back(roster.Identity(i).NickName());
            nameSet.insert(names.back());
            // Counted before the colour is added, so a hit means an earlier bot already has it.
            // Counting needs only equality, while a set of colours would need an ordering.
            EXPECT_EQ(std::count(colors.begin(), colors.end(), roster.Identity(i).Color()), 0);
            colors.push_back(roster.Identity(i).Color());
        }
        // Five bots and five different names: if the set of dealt names is complete, none was
        // dealt twice.
        EXPECT_EQ(nameSet, std::set<std::string>(kFiveNames.begin(), kFiveNames.end()));
        for (const Color& color : kFiveColors) {
            EXPECT_EQ(std::count(colors.begin(), colors.end(), color), 1);
        }
        const MonsterUI& player = *roster.player.monster->hub->MonsterUI();
        EXPECT_EQ(player.NickName(), "You");
        EXPECT_EQ(player.Color(), Color::blue()) << "the player's may equal a bot's";
        EXPECT_TRUE(roster.ErrorLines().empty());
        deals.push_back(names);
    }
    // Both deals hold the same five names, so they can differ only in order. A roster that dealt
    // in list order would give equal vectors for both seeds.
    EXPECT_NE(deals[0], deals[1]);
}

// A name listed twice is drawn as its first entry, so taking it once takes both.
TEST(IdentitiesTest, AnEntryListedTwiceIsStillDealtToOneBotOnly) {
    // Drawing by entry rather than by value would give both bots "Ant" for one of the three
    // possible pairs of entries. Several seeds give such a clash several chances to show.
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        Roster roster(2);
        roster.arena.engine.random().Seed(seed);
        roster.setup.roster.botIdentities = &roster.Preset(
            "bots", {"Ant", "Ant", "Bee"}, {Color::red(), Color::red(), Color::blue()});
        roster.Build();
        EXPECT_NE(roster.Identity(0).NickName(), roster.Identity(1).NickName()) << seed;
        EXPECT_NE(roster.Identity(0).Color(), roster.Identity(1).Color()) << seed;
    }
}

// Both shortages are told before any draw; a bot left without a free entry keeps what it had,
// and the player is dealt its own all the same.
TEST(IdentitiesTest, TooFewEntriesAreLoggedOnceEachAndTheBotsBeyondKeepTheirOwn) {
    Roster roster(3);
    roster.setup.roster.botIdentities =
        &roster.Preset("bots", {"Ant", "Bee"}, {Color::red(), Color::green()});
    roster.Build();
    // The whole list is compared, so the colour shortage has to come first, each message has to
    // appear once, and no other error may be logged.
    EXPECT_EQ(roster.ErrorLines(), (std::vector<std::string>{MonsterUICreator::kTooFewColors,
                                                             MonsterUICreator::kTooFewNickNames}));
    // Compared as a set because the draw decides which of the first two bots gets which name. The
    // third bot is the one left out, as bots are served in the order of the list.
    const std::set<std::string> dealt = {roster.Identity(0).NickName(),
                                         roster.Identity(1).NickName()};
    EXPECT_EQ(dealt, (std::set<std::string>{"Ant", "Bee"}));
    EXPECT_EQ(roster.Identity(2).NickName(), "bot 2");
    EXPECT_EQ(roster.player.monster->hub->MonsterUI()->NickName(), "You");
}

// Skins of the catalogue in turn, never the player's, and the turn goes on at the next call.
TEST(BotsModelPickerTest, BotsTakeTheSkinsInTurnLeavingOutThePlayers) {
    // The lists give the skin index worn by each of the three bots, in order, after the first and
    // the second call. With four skins and the player on 2, the turn runs 1, then 3 past the
    // player's, then round to 0. That uses up all three free skins, so the second call gives the
    // same list.
    struct Case {
        const char* what;
        int skins;
        int playerSkin;
        std::vector<int> first;
        std::vector<int> second;
    };
    const Case cases[] = {
        {"four skins, the player on the third", 4, 2, {1, 3, 0}, {1, 3, 0}},
        {"two skins, the player on the first", 2, 0, {1, 1, 1}, {1, 1, 1}},
        // The skip lands on the player's skin again.
        {"a single skin", 1, 0, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Roster roster(3);
        Engine& engine = roster.arena.engine;
        auto& catalogue = engine.assets().Create<MonsterModelsCollection>("test skins");
        for (int i = 0; i < c.skins; ++i) {
            MonsterModel skin(engine.preferences());
            skin._preferencesKey = "skin " + std::to_string(i);
            // The index is put into the body's name, which is how the worn skin is recognised
            // later.
            skin._template =
                MonsterModelTemplate(skin._preferencesKey, "body " + std::to_string(i));
            catalogue._monsterModels.push_back(std::move(skin));
        }
        auto& skins = engine.assets().Create<PlayerSkinsInfo>("test skins info",
                                                              engine.preferences(), engine.log());
        skins._modelsCollection = &catalogue;
        skins.SetLastPickedModelIndex(c.playerSkin);
        // Handed over before the build, because the picker is made there from this setup.
        roster.setup.skinsInfo = &skins;
        const BuiltRoster built = roster.Build();
        const auto worn = [&roster] {
            std::vector<int> models;
            for (const ArenaBot& bot : roster.bots) {
                // Takes the number after the space: "body 3" gives 3, the index in the catalogue.
                const std::string name = bot.monster->modelChanger->currentModel()->name();
                models.push_back(std::stoi(name.substr(name.find(' ') + 1)));
            }
            return models;
        };
        built.botsModels->ChangeBotsModels();
        EXPECT_EQ(worn(), c.first);
        built.botsModels->ChangeBotsModels();
        EXPECT_EQ(worn(), c.second);
    }
}

}  // namespace
}  // namespace ma::test
