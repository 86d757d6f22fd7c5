/*
 * Loads the shipped content folder and damaged copies of it, and checks both what the loader logs
 * and what it leaves in the engine. A test copies the folder to a temporary place, edits the
 * parsed JSON of a file there and registers the scenes from the copy. Registration either fills
 * the engine's assets and scene registry or logs the fault and builds nothing. Single faults are
 * rows of a table run by one parameterised test; the others cover values exactly on their bounds,
 * several unreadable files at once and location names that would lead out of the folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads/TavrineSettings.h"
#include "match/SpawnPointsPreset.h"
#include "monster/LevelSystem.h"
#include "monster/PointsCollectibleInfo.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "progression/GameModesCollection.h"
#include "progression/MonsterModelsCollection.h"
#include "progression/PlayerSkinsInfo.h"
#include "progression/UpgradeSO.h"
#include "scenes/ContentLoader.h"
#include "scenes/GameScenes.h"
#include "support/TestEngine.h"

namespace ma {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// GoogleTest builds a new fixture object for every test, so the engine, its log and dir start
// fresh each time. dir stays empty until CopyContent is called.
class ContentLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {}
    void TearDown() override {
        // Only a test that made a copy has a folder to delete. TearDown also runs after a failed
        // ASSERT, so the copy does not outlive a test that stopped early.
        if (!dir.empty()) fs::remove_all(dir);
    }
    // A copy of the shipped content to break.
    fs::path CopyContent() {
        // The test's own name is part of the folder name, which keeps tests running side by side
        // in separate processes from editing each other's copy.
        dir = fs::temp_directory_path() /
              ("content-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + TestName());
        // Clears what an aborted run may have left under the same name; fs::copy with its default
        // options fails on a file that already exists.
        fs::remove_all(dir);
        // With default options this copies the files directly inside the folder and does not
        // descend into subfolders.
        fs::copy(MA_CONTENT_DIR, dir);
        return dir;
    }
    // One folder name for the test, a parameterised one's included.
    static std::string TestName() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // Names of parameterised tests contain slashes, which would turn the folder name into a
        // nested path whose parents do not exist. With the slashes replaced, the first broken-file
        // case ends in "NamesFileAndPlaceAndBuildsNothing-levels_0".
        std::replace(name.begin(), name.end(), '/', '-');
        return name;
    }
    test::TestEngine engine;
    // Refers into engine, so it has to be declared after it.
    CapturingLogSink& sink = engine.logged();
    fs::path dir;
};

TEST_F(ContentLoaderTest, ShippedContentLoadsAndRegistersItsScenes) {
    // Reads the shipped folder in place, since nothing is changed here. The result gives access to
    // the loaded content, while the scenes and assets are registered in the engine.
    const auto content = RegisterGameScenesWithContent(engine, MA_CONTENT_DIR);
    ASSERT_TRUE(content);
    EXPECT_TRUE(sink.entries().empty());
    // Counts checked as lower bounds let content be added without touching this test; those
    // checked exactly, such as the three modes below, have to be changed together with the files.
    EXPECT_GE(content->monster.levels->Levels().size(), 2u);
    EXPECT_EQ(content->collectibles.kinds.at("mutagen"), content->collectibles.mutagenKind);
    EXPECT_EQ(content->progression.powerUpgrade->UpgradeName(), "Power");
    const LocationLayout& city = content->locations.at("City");
    EXPECT_GE(city.props.size(), 24u);
    EXPECT_LE(city.props.size(), 200u);
    EXPECT_GE(city.bots.bots.size(), 3u);
    for (const BotPlacement& bot : city.bots.bots) EXPECT_TRUE(bot.type);
    // Strictly more points than bots, because the player needs a place to start as well.
    EXPECT_GT(city.spawns.preset->SpawnPoints().size(), city.bots.bots.size());
    // Build index 0 is the menu and index 1 a location; the modes refer to their locations by
    // these numbers.
    EXPECT_TRUE(engine.sceneRegistry().Find(0));
    EXPECT_TRUE(engine.sceneRegistry().Find(1));
    EXPECT_GE(content->skins.catalogue->Models().size(), 6u);
    // The picker's catalogue and the one the skins' progress works with must be the same, or a
    // skin could be shown from one list and unlocked in another.
    EXPECT_EQ(content->skins.skinsInfo->ModelsCollection(), content->skins.catalogue);
    EXPECT_EQ(content->services.settings->RewardedAdUnitID, "local-rewarded");
    EXPECT_EQ(content->rewards.sizeUpPlacement, AdRewardType::menu_bigger);
    const GameModesCollection& modes = *content->modes.collection;
    EXPECT_EQ(modes.Tutorial().Name(), "Tutorial");
    ASSERT_EQ(modes.GameModes().size(), 3u);
    EXPECT_EQ(modes.GameModes()[1].Name(), "Classic");
    // The rules are kept beside the modes and looked up with the mode itself. The expected records
    // differ from mode to mode, so rules attached to the wrong mode would show up here.
    EXPECT_EQ(content->modes.RulesOf(modes.GameModes()[0]).record, ModeRecord::Kills);
    EXPECT_EQ(content->modes.RulesOf(modes.Tutorial()).record, ModeRecord::Points);
    EXPECT_EQ(content->modes.RulesOf(modes.GameModes()[2]).record, ModeRecord::Destroyed);
    EXPECT_EQ(content->progression.passiveIncomeUpgrade->UpgradeName(), "Income");
}

// One broken file each: the message it gives, found in the one line logged.
struct FaultCase {
    // Relative to the content folder; the part before the first dot also goes into the test's
    // name.
    const char* file;
    // Changes the parsed document in place and relies on the shape of the shipped file. On a
    // non-const document, operator[] adds a missing key instead of failing, so a misspelt key
    // would leave the intended value intact and add an unrelated one.
    std::function<void(json&)> breakIt;
    // A part of the logged line is enough. Rows shorten it where the rest of the wording does not
    // matter, but it should keep the place in the file, since that is what the row is meant to
    // prove.
    const char* message;
};
// Exactly one log line is expected per row, so an edit should leave everything else valid or count
// on its fault being the one found first. The row's position becomes part of the test's name, so a
// row inserted in the middle renames those after it.
const FaultCase kFaultCases[] = {
    {"levels.json", [](json& d) { d["levels"][3]["pointsPrice"] = 10; },
     "levels.json: levels[3].pointsPrice: prices must rise"},
    {"levels.json", [](json& d) { d["levels"][0]["pointsPrice"] = 5; },
     "levels.json: levels[0].pointsPrice: the first level must cost no more"},
    {"levels.json", [](json& d) { d["levels"] = json::array({d["levels"][0]}); },
     "levels.json: levels: needs at least 2 entries"},
    {"levels.json", [](json& d) { d["levels"][2]["scale"] = 0; },
     "levels.json: levels[2].scale: must be between"},
    {"monster.json", [](json& d) { d["move"]["maxSpeed"] = 1; },
     "monster.json: move.maxSpeed: must not be below minSpeed"},
    {"monster.json", [](json& d) { d["mouthRadius"] = 0; },
     "monster.json: mouthRadius: must be between"},
    {"monster.json", [](json& d) { d["jumpPunch"].erase("marks"); },
     "monster.json: jumpPunch.marks: is missing"},
    {"collectibles.json", [](json& d) { d["kinds"][2]["minLevelToCollect"] = 12; },
     "collectibles.json: kinds[2].minLevelToCollect: no monster can reach it"},
    {"collectibles.json", [](json& d) { d["kinds"][1]["points"] = "many"; },
     "collectibles.json: kinds[1].points: must be a number"},
    {"collectibles.json", [](json& d) { d["kinds"][1]["name"] = d["kinds"][0]["name"]; },
     "collectibles.json: kinds[1].name: \"bench\" is used twice"},
    {"collectibles.json", [](json& d) { d["kinds"][0].erase("maxMultiply"); },
     "collectibles.json: kinds[0].maxMultiply: is missing"},
    {"collectibles.json", [](json& d) { d["mutagenKind"] = "ufo"; },
     "collectibles.json: mutagenKind: \"ufo\" is not one of the kinds"},
    {"upgrades.json", [](json& d) { d["power"]["priceN"] = -1; },
     "upgrades.json: power.priceN: must be a whole number between 0 and 2147483647 (is -1)"},
    {"upgrades.json", [](json& d) { d["power"]["upgradeM"] = 1e6; },
     "upgrades.json: power: its first level gives 1000002 starting points; at most 10000 make "
     "a playable start"},
    {"upgrades.json", [](json& d) { d["moveSpeed"]["priceM"] = 1e12; },
     "upgrades.json: moveSpeed.priceM: must be a whole number between 0 and 2147483647 (is "
     "1000000000000.0)"},
    {"match.json", [](json& d) { d["timers"]["pause"] = d["timers"]["match"]; },
     "match.json: timers.pause: the pause must come before the match ends"},
    {"match.json", [](json& d) { d["channels"]["levelEnd"] = d["channels"]["levelStarted"]; },
     "match.json: channels.levelEnd: \"level started\" is used twice"},
    {"roster.json", [](json& d) { d["identities"]["player"].erase("nickNames"); },
     "roster.json: identities.player.nickNames: is missing"},
    {"roster.json",
     [](json& d) {
         // A braced list of numbers becomes a JSON array. Only the second component is above 1, so
         // the message must point at [0][1] and not at the colour as a whole.
         d["identities"]["player"]["colors"][0] = {0.2, 1.5, 0};
     },
     "roster.json: identities.player.colors[0][1]: must be between 0 and 1 (is 1.5)"},
    {"roster.json",
     [](json& d) {
         // Two components are neither the three of r, g, b nor the four with alpha, so the fault
         // is the array itself and no single component is named.
         d["identities"]["bots"]["colors"][2] = {1, 1};
     },
     "roster.json: identities.bots.colors[2]: must be an array [r, g, b] or [r, g, b, a]"},
    // Two bots must never be dealt one nickname or one colour.
    {"roster.json",
     [](json& d) {
         // The first nickname is written over the fourth. The later entry is the one reported, and
         // the message quotes the name both share.
         d["identities"]["bots"]["nickNames"][3] = d["identities"]["bots"]["nickNames"][0];
     },
     "roster.json: identities.bots.nickNames[3]: \"Gnasher\" is used twice"},
    {"roster.json",
     [](json& d) { d["identities"]["bots"]["colors"][1] = d["identities"]["bots"]["colors"][0]; },
     "roster.json: identities.bots.colors[1]: is listed twice"},
    {"roster.json", [](json& d) { d["identities"]["bots"]["nickNames"][4] = ""; },
     "roster.json: identities.bots.nickNames[4]: must be a non-empty text"},
    {"roster.json", [](json& d) { d["respawn"]["pointsShare"] = 1.5; },
     "roster.json: respawn.pointsShare: must be between 0 and 1 (is 1.5)"},
    {"roster.json", [](json& d) { d["respawn"]["seconds"] = -1; },
     "roster.json: respawn.seconds: must be between 0 and 3600 (is -1)"},
    // roster.json has twelve bot nicknames.
    {"city.json",
     [](json& d) {
         // Copies of the first bot keep each entry valid on its own. Thirteen bots and the player
         // also outnumber the six finishing positions, so this row counts on the nickname check
         // being the one reported.
         auto& bots = d["bots"]["list"];
         while (bots.size() < 13) bots.push_back(bots[0]);
         // Thirteen bots and the player need 14 spawn points. Without these extra ones the rule
         // about spawn points would be broken too.
         auto& points = d["spawns"]["points"];
         while (points.size() < 14) points.push_back(points[0]);
     },
     "city.json: bots.list: has 13 bots, more than roster.json's bot nicknames or colours can "
     "tell apart"},
    {"ranks.json", [](json& d) { d["ranks"][0]["starsPrice"] = 5; },
     "ranks.json: ranks[0].starsPrice: the first rank begins at 0 stars"},
    {"ranks.json", [](json& d) { d["ranks"][4]["starsPrice"] = d["ranks"][3]["starsPrice"]; },
     "ranks.json: ranks[4].starsPrice: must be above the stars price of the rank before"},
    {"ranks.json", [](json& d) { d["ranks"][2].erase("icon"); },
     "ranks.json: ranks[2].icon: is missing"},
    {"ranks.json", [](json& d) { d["starsPerPosition"][2] = -3; },
     "ranks.json: starsPerPosition[2]: must be a whole number between 0 and 2147483647 (is "
     "-3)"},
    {"ranks.json", [](json& d) { d["resultBoard"]["rows"] = 5; },
     "ranks.json: resultBoard.rows: needs a row for every entry of starsPerPosition"},
    // ranks.json pays six positions.
    {"city.json", [](json& d) { d["bots"]["list"].push_back(d["bots"]["list"][0]); },
     "city.json: bots.list: the 7 monsters (6 bots and the player) need a finishing position "
     "each in ranks.json's starsPerPosition"},
    {"match.json", [](json& d) { d["hud"]["pointsCountUpSeconds"] = 0; },
     "match.json: hud.pointsCountUpSeconds: must be between"},
    {"match.json", [](json& d) { d["hud"]["bites"]["texts"] = 0; },
     "match.json: hud.bites.texts: must be a whole number between 1 and 64 (is 0)"},
    {"match.json", [](json& d) { d["hud"]["bites"]["prefix"] = 1; },
     "match.json: hud.bites.prefix: must be a text"},
    {"match.json", [](json& d) { d["hud"]["bites"]["gradient"][1]["at"] = 0; },
     "match.json: hud.bites.gradient[1].at: places must rise"},
    {"match.json", [](json& d) { d["hud"]["pauseAlert"].erase("endPosition"); },
     "match.json: hud.pauseAlert.endPosition: is missing"},
    {"city.json", [](json& d) { d["props"][5]["kind"] = "ufo"; },
     "city.json: props[5].kind: \"ufo\" is not a kind of collectibles.json"},
    {"city.json", [](json& d) { d["props"][0]["destroy"] = "melt"; },
     "city.json: props[0].destroy: \"melt\" is neither"},
    {"city.json",
     [](json& d) {
         // 500 is well within the -10000 to 10000 allowed for any coordinate, so it is the map's
         // own outline that rejects this prop.
         d["props"][1]["position"] = {500, 0, 0};
     },
     "city.json: props[1].position: lies outside the map"},
    {"city.json", [](json& d) { d["props"][1]["size"][2] = 0; },
     "city.json: props[1].size[2]: must be between 0.01 and 1000 (is 0)"},
    {"city.json",
     [](json& d) {
         // Too short an array is refused as a whole, before any of its numbers is compared with a
         // bound or with the map.
         d["spawns"]["points"][2]["position"] = {1, 2};
     },
     "city.json: spawns.points[2].position: must be an array of three numbers"},
    {"city.json", [](json& d) { d["map"]["maxX"] = -70; }, "city.json: map.maxX: must be above"},
    // Checked as the floats they are stored in: beyond the float range is out of bounds.
    {"city.json", [](json& d) { d["props"][0]["size"][1] = 1e39; },
     "city.json: props[0].size[1]: must be between 0.01 and 1000 (is 1e+39)"},
    {"city.json", [](json& d) { d["props"][0]["size"][0] = 1e300; },
     "city.json: props[0].size[0]: must be between 0.01 and 1000 (is 1e+300)"},
    {"city.json", [](json& d) { d["spawns"]["points"][0]["position"][1] = 1e39; },
     "city.json: spawns.points[0].position[1]: must be between -10000 and 10000 (is 1e+39)"},
    {"city.json", [](json& d) { d["props"][3]["position"][1] = -1e300; },
     "city.json: props[3].position[1]: must be between -10000 and 10000 (is -1e+300)"},
    {"match.json", [](json& d) { d["hud"]["bites"]["from"][1] = 1e39; },
     "match.json: hud.bites.from[1]: must be between -10000 and 10000 (is 1e+39)"},
    {"match.json", [](json& d) { d["hud"]["pauseAlert"]["startScale"][0] = -1; },
     "match.json: hud.pauseAlert.startScale[0]: must be between 0 and 100 (is -1)"},
    {"monster.json", [](json& d) { d["winRotation"][1] = 1e39; },
     "monster.json: winRotation[1]: must be between -360 and 360 (is 1e+39)"},
    {"levels.json", [](json& d) { d["levels"][1]["scale"] = 1e39; },
     "levels.json: levels[1].scale: must be between 0.01 and 1000 (is 1e+39)"},
    // The bound and the value shown as they are, all digits.
    {"match.json", [](json& d) { d["hud"]["bites"]["seconds"] = 0.049; },
     "match.json: hud.bites.seconds: must be between 0.05 and 10 (is 0.049)"},
    {"collectibles.json", [](json& d) { d["kinds"][0]["points"] = 1000001; },
     "collectibles.json: kinds[0].points: must be between 0 and 1000000 (is 1000001)"},
    // Out of the int range: an error, never a value cut down to fit.
    {"upgrades.json", [](json& d) { d["power"]["priceN"] = 4294967297u; },
     "upgrades.json: power.priceN: must be a whole number between 0 and 2147483647 (is "
     "4294967297)"},
    {"collectibles.json", [](json& d) { d["kinds"][0]["minLevelToCollect"] = 1.5; },
     "must be a whole number between 0 and 2147483647 (is 1.5)"},
    // Two upgrades with one name would share one saved level.
    {"upgrades.json", [](json& d) { d["moveSpeed"]["name"] = d["power"]["name"]; },
     "upgrades.json: moveSpeed.name: its saved key \"Power_level\" is the saved key of "
     "power.name in upgrades.json too"},
    // A text of the file is shown cut short, however long it is.
    {"city.json", [](json& d) { d["props"][0]["kind"] = std::string(3'000'000, 'k'); },
     "city.json: props[0].kind: "
     "\"kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk...\" "
     "(3000000 bytes) is not a kind of collectibles.json"},
    {"collectibles.json", [](json& d) { d["mutagenKind"] = std::string(100'000, 'm'); },
     "(100000 bytes) is not one of the kinds"},
    {"services.json", [](json& d) { d["adUnits"]["rewarded"] = ""; },
     "services.json: adUnits.rewarded: must be a non-empty text"},
    {"services.json", [](json& d) { d["keys"].erase("analytics"); },
     "services.json: keys.analytics: is missing"},
    {"services.json", [](json& d) { d["localAdNetwork"]["showSeconds"] = -1; },
     "services.json: localAdNetwork.showSeconds: must be between 0 and 3600 (is -1)"},
    // A skin's name is the saved key of its points.
    {"skins.json", [](json& d) { d["skins"][3]["name"] = d["skins"][1]["name"]; },
     "skins.json: skins[3].name: its saved key \"Chomper\" is the saved key of skins[1].name "
     "in skins.json too"},
    {"skins.json", [](json& d) { d["skins"][2]["name"] = "wallet"; },
     "skins.json: skins[2].name: \"wallet\" is a saved key the game keeps other values under"},
    {"skins.json", [](json& d) { d["skins"][2]["name"] = "Power_level"; },
     "skins.json: skins[2].name: its saved key \"Power_level\" is the saved key of power.name "
     "in upgrades.json too"},
    {"skins.json", [](json& d) { d["skins"][4]["pointsToUnlock"] = 0; },
     "skins.json: skins[4].pointsToUnlock: a skin must cost more than 0 points"},
    {"skins.json", [](json& d) { d["skins"] = json::array({d["skins"][0]}); },
     "skins.json: skins: needs at least 2 entries"},
    {"skins.json", [](json& d) { d["unlockBonus"]["maxAddPercent"] = 10; },
     "skins.json: unlockBonus.maxAddPercent: must not be below addPercent"},
    {"rewards.json", [](json& d) { d["sizeUp"]["placement"] = "bigger"; },
     "rewards.json: sizeUp.placement: no placement \"bigger\""},
    {"rewards.json", [](json& d) { d["extraTime"]["seconds"] = 0; },
     "rewards.json: extraTime.seconds: must be a whole number between 1 and 3600 (is 0)"},
    {"match.json", [](json& d) { d["hud"]["standings"]["rows"] = 0; },
     "match.json: hud.standings.rows: must be a whole number between 1 and 64 (is 0)"},
    {"match.json", [](json& d) { d["hud"]["crown"]["weight"] = 2; },
     "match.json: hud.crown.weight: must be between 0 and 1"},
    {"match.json", [](json& d) { d["hud"]["markers"]["padding"].erase("top"); },
     "match.json: hud.markers.padding.top: is missing"},
    {"bots.json", [](json& d) { d["types"][0]["maxPower"] = 0.1; },
     "bots.json: types[0].maxPower: must not be below minPower"},
    {"bots.json", [](json& d) { d["types"][1]["name"] = d["types"][0]["name"]; },
     "bots.json: types[1].name: \"timid\" is used twice"},
    {"bots.json", [](json& d) { d["balance"]["maxKillAfterSeconds"] = 1; },
     "bots.json: balance.maxKillAfterSeconds: must not be below minKillAfterSeconds"},
    {"bots.json", [](json& d) { d["balance"]["reduseEverySeconds"] = 0; },
     "bots.json: balance.reduseEverySeconds: must be between"},
    {"city.json", [](json& d) { d["bots"]["list"][2]["type"] = "dragon"; },
     "city.json: bots.list[2].type: \"dragon\" is not a type of bots.json"},
    {"city.json", [](json& d) { d["bots"]["list"][0]["patrol"]["strategy"] = "Wander"; },
     "city.json: bots.list[0].patrol.strategy: \"Wander\" is neither"},
    {"city.json",
     [](json& d) {
         // Here the third number, z, is outside, whereas the prop row above leaves the map along
         // x. The map has bounds for these two axes only; height is held to the general coordinate
         // range.
         d["spawns"]["points"][1]["position"] = {0, 1, 900};
     },
     "city.json: spawns.points[1].position: lies outside the map"},
    {"city.json", [](json& d) { d["spawns"]["points"][1]["rotation"][1] = 400; },
     "city.json: spawns.points[1].rotation[1]: must be between -360 and 360 (is 400)"},
    {"city.json", [](json& d) { d["spawns"]["positioner"] = "Anywhere"; },
     "city.json: spawns.positioner: \"Anywhere\" is neither \"MonsterPositioner\" nor "
     "\"MonsterPositionerCreatives\""},
    {"city.json",
     [](json& d) {
         auto& points = d["spawns"]["points"];
         // Keeps the first five points. With five bots and the player that is one too few, the
         // smallest shortage possible.
         points.erase(points.begin() + 5, points.end());
     },
     "city.json: spawns.points: needs a point for each of the 6 monsters (5 bots and the "
     "player)"},
    {"city.json", [](json& d) { d["bots"]["list"][0]["detection"] = "yes"; },
     "city.json: bots.list[0].detection: must be true or false"},
    {"city.json", [](json& d) { d["bots"].erase("killer"); }, "city.json: bots.killer: is missing"},
    {"city.json", [](json& d) { d["camera"]["smoothing"] = -1; },
     "city.json: camera.smoothing: must be between"},
    // A mode plays locations of the scene list, each once.
    {"modes.json", [](json& d) { d["modes"][1]["locations"][0] = 7; },
     "modes.json: modes[1].locations[0]: no scene of the scene list has build index 7"},
    {"modes.json", [](json& d) { d["tutorial"]["locations"][0] = 0; },
     "modes.json: tutorial.locations[0]: build index 0 is the menu, not a location"},
    {"modes.json",
     [](json& d) {
         // Index 1 is a proper location, so the repetition is the only fault, and the second entry
         // is the one named.
         d["modes"][0]["locations"] = {1, 1};
     },
     "modes.json: modes[0].locations[1]: build index 1 is in the list twice"},
    {"modes.json", [](json& d) { d["modes"][2]["locations"] = json::array(); },
     "modes.json: modes[2].locations: needs at least 1 entries"},
    {"modes.json", [](json& d) { d["modes"][1]["locations"][0] = -1; },
     "modes.json: modes[1].locations[0]: must be a whole number between 0 and 2147483647 "
     "(is -1)"},
    // A mode's progress and record are saved under its name.
    {"modes.json", [](json& d) { d["modes"][2]["name"] = d["modes"][1]["name"]; },
     "modes.json: modes[2].name: its saved key \"Classic_location_id\" is the saved key of "
     "modes[1].name in modes.json too"},
    {"modes.json", [](json& d) { d["modes"][0]["name"] = d["tutorial"]["name"]; },
     "modes.json: modes[0].name: its saved key \"Tutorial_location_id\" is the saved key of "
     "tutorial.name in modes.json too"},
    {"skins.json", [](json& d) { d["skins"][2]["name"] = "Classic_record"; },
     "skins.json: skins[2].name: its saved key \"Classic_record\" is the saved key of "
     "modes[1].name in modes.json too"},
    {"modes.json", [](json& d) { d["modes"][0]["record"] = "time"; },
     "modes.json: modes[0].record: \"time\" is none of \"kills\", \"points\" and "
     "\"destroyed\""},
    {"modes.json", [](json& d) { d["modes"][2]["destroyShare"] = 0; },
     "modes.json: modes[2].destroyShare: must be between 0.01 and 1 (is 0)"},
    // The choice of mode defaults to the second.
    {"modes.json", [](json& d) { d["modes"] = json::array({d["modes"][0]}); },
     "modes.json: modes: needs at least 2 entries"},
    {"modes.json", [](json& d) { d["modes"][1] = "Classic"; },
     "modes.json: modes[1]: must be an object"},
    {"upgrades.json", [](json& d) { d["passiveIncome"].erase("minShareToShow"); },
     "upgrades.json: passiveIncome.minShareToShow: is missing"},
    {"rewards.json", [](json& d) { d["replenish"]["multiply"] = 0; },
     "rewards.json: replenish.multiply: must be a whole number between 1 and 1000 (is 0)"},
    {"menu.json", [](json& d) { d["skinPicker"]["form"] = "round"; },
     "menu.json: skinPicker.form: \"round\" is no form (\"flat\" or \"3d\")"},
    {"menu.json", [](json& d) { d["skinPicker"]["swipe"]["easingDuration"] = 0; },
     "menu.json: skinPicker.swipe.easingDuration: must be between 0.01 and 60 (is 0)"},
    {"menu.json", [](json& d) { d["skinPicker"]["stage"]["sensivity"] = -0.1; },
     "menu.json: skinPicker.stage.sensivity: must be between 0.0001 and 100 (is -0.1)"},
    {"menu.json", [](json& d) { d["decorations"] = json::array(); },
     "menu.json: decorations: needs at least 1 entries"},
    {"menu.json", [](json& d) { d["upgradeShop"][1]["upgrade"] = "Armour"; },
     "menu.json: upgradeShop[1].upgrade: no upgrade named \"Armour\" in upgrades.json"},
    {"menu.json", [](json& d) { d["upgradeShop"][1]["upgrade"] = "Power"; },
     "menu.json: upgradeShop[1].upgrade: \"Power\" has a button already"},
    {"menu.json", [](json& d) { d["upgradeShop"][0]["placement"] = "free"; },
     "menu.json: upgradeShop[0].placement: no placement \"free\""},
    {"menu.json", [](json& d) { d["links"]["privacyPolicy"] = "--help"; },
     "menu.json: links.privacyPolicy: \"--help\" is no web address (http or https, no "
     "spaces, at most 2048 bytes)"},
    {"menu.json", [](json& d) { d["frameCounter"]["targetFPS"] = 0; },
     "menu.json: frameCounter.targetFPS: must be a whole number between 1 and 1000 (is 0)"},
    {"match.json", [](json& d) { d["hud"]["collectibleInfo"]["barRefreshSeconds"] = 0; },
     "match.json: hud.collectibleInfo.barRefreshSeconds: must be between 0.01 and 10 (is 0)"},
    // The ambient world's ground plan and a location's own timers.
    {"city.json", [](json& d) { d["traffic"]["waypoints"][3]["next"] = 99; },
     "city.json: traffic.waypoints[3].next: 99 is not a waypoint (there are 16)"},
    {"city.json", [](json& d) { d["traffic"]["waypoints"][2]["link"] = 2; },
     "city.json: traffic.waypoints[2]: leads to itself"},
    {"city.json", [](json& d) { d["traffic"]["waypoints"][0]["next"] = 2; },
     "city.json: traffic.waypoints[0].next: waypoint 2 does not have this one as its "
     "previous"},
    {"city.json",
     [](json& d) {
         // Waypoints are held to the same outline as props and spawn points; this one leaves it
         // along z. Its links are untouched, so the rules about next and previous still hold.
         d["traffic"]["waypoints"][1]["position"] = {0, 0, 70};
     },
     "city.json: traffic.waypoints[1].position: lies outside the map"},
    {"city.json", [](json& d) { d["traffic"]["spawnPoints"][0] = 16; },
     "city.json: traffic.spawnPoints[0]: 16 is not a waypoint (there are 16)"},
    {"city.json", [](json& d) { d.erase("traffic"); }, "city.json: traffic: is missing"},
    {"city.json",
     [](json& d) { d["carTracks"][0]["points"] = json::array({d["carTracks"][0]["points"][0]}); },
     "city.json: carTracks[0].points: needs at least 2 entries"},
    {"city.json", [](json& d) { d["carTracks"][0].erase("looped"); },
     "city.json: carTracks[0].looped: is missing"},
    {"city.json",
     [](json& d) {
         // The army's points are plain arrays without a position key, so the message ends at the
         // index. This one leaves the map along x.
         d["army"]["spawnPoints"][2] = {90, 0, 0};
     },
     "city.json: army.spawnPoints[2]: lies outside the map"},
    {"city.json",
     [](json& d) {
         // A list of pairs that begin with a string becomes a JSON object, here one with the
         // single key match. It replaces any timers the location had.
         d["timers"] = {{"match", 0}};
     },
     "city.json: timers.match: must be a whole number between 1 and 3600 (is 0)"},
    // match.json pauses at 45 s.
    {"harbor.json",
     [](json& d) {
         // Only the match length is given, so the pause still comes from match.json and its 45
         // falls after the end at 40. The order is therefore checked on the combined timers, not
         // on either file alone.
         d["timers"] = {{"match", 40}};
     },
     "harbor.json: timers.match: the pause must come before the match ends"},
    {"riverside.json", [](json& d) { d["timers"]["pause"] = 120; },
     "riverside.json: timers.pause: the pause must come before the match ends"},
    {"capital.json", [](json& d) { d["props"][4000]["kind"] = "ufo"; },
     "capital.json: props[4000].kind: \"ufo\" is not a kind of collectibles.json"},
    {"riverside.json", [](json& d) { d["bots"]["list"][1]["type"] = "dragon"; },
     "riverside.json: bots.list[1].type"},
};

// Each case loads the whole shipped content, the largest location included: a test of its own.
class ContentFaultTest : public ContentLoaderTest,
                         public ::testing::WithParamInterface<FaultCase> {};

// Runs one row of the table: copy the folder, change one parsed file, write it back, register. It
// then checks the report and that the engine was left as it was before the call.
TEST_P(ContentFaultTest, NamesFileAndPlaceAndBuildsNothing) {
    const FaultCase& c = GetParam();
    SCOPED_TRACE(c.message);
    test::TestEngine fresh;
    CapturingLogSink& log = fresh.logged();
    const fs::path content = CopyContent();
    const fs::path file = content / c.file;
    // The shipped file must itself be valid JSON, since parse throws otherwise and the row would
    // fail before its edit.
    json doc = json::parse(std::ifstream(file));
    c.breakIt(doc);
    // The temporary stream is closed at the end of this statement, so the whole file is on disk
    // before the loader opens it.
    std::ofstream(file) << doc.dump(2);

    EXPECT_FALSE(RegisterGameScenes(fresh, content));
    // An ASSERT because the lines below read the first entry, which must exist. One entry and no
    // more also shows that a fault does not set off further messages from files that depend on the
    // broken one.
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_NE(log.entries()[0].message.find(c.message), std::string::npos)
        << log.entries()[0].message;
    // The full path has to be in the message as well, so that it is clear which copy of the
    // content was read.
    EXPECT_NE(log.entries()[0].message.find(file.string()), std::string::npos);
    // Allows 250 characters beyond the path. The row with a kind of 3000000 bytes would go far
    // past this if the text were logged uncut.
    EXPECT_LT(log.entries()[0].message.size(), file.string().size() + 250);
    // All files have to be checked before the first asset is created. If a loader change builds
    // while it is still reading, a fault in a later file leaves assets behind and fails here.
    EXPECT_EQ(fresh.assets().size(), 0u);
    EXPECT_TRUE(fresh.sceneRegistry().entries().empty());
}

INSTANTIATE_TEST_SUITE_P(BrokenFiles, ContentFaultTest, ::testing::ValuesIn(kFaultCases),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                             // Parameter names may hold only letters, digits and underscores, so
                             // the extension is cut off: "levels.json" at index 0 becomes
                             // "levels_0". The index is needed because many rows share a file and
                             // names must be unique.
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.'));
                             return name + "_" + std::to_string(info.index);
                         });

// The counterpart of the table: values exactly on a limit must pass. All edits go into one copy,
// so a single bound treated as excluded makes the whole registration fail.
TEST_F(ContentLoaderTest, EveryBoundItselfIsAccepted) {
    const fs::path content = CopyContent();
    // Reads a file of the copy, lets the caller change it and writes it back. Each edit works on a
    // different file, and all of them are done before the content is registered.
    const auto edit = [&](const char* name, const std::function<void(json&)>& change) {
        const fs::path file = content / name;
        json doc = json::parse(std::ifstream(file));
        change(doc);
        std::ofstream(file) << doc.dump(2);
    };
    // Bounds that are not exact floats (0.05, 0.01, 0.001) among them.
    edit("match.json", [](json& d) {
        // The lowest value allowed here; the table has 0.049 refused for the same field.
        d["hud"]["bites"]["seconds"] = 0.05;
        // As a float, 0.01 is about 0.0099999998. Compared with the double 0.01 it would seem too
        // small, so value and bound have to be compared in the same precision.
        d["hud"]["pointsCountUpSeconds"] = 0.01;
        d["hud"]["bites"]["maxPoints"] = 0.001;
        // Scales run from 0 to 100; this takes the top in all three components and the next line
        // the bottom.
        d["hud"]["bites"]["maxScale"] = {100, 100, 100};
        d["hud"]["bites"]["endScale"] = {0, 0, 0};
        // Both ends of the coordinate range in one vector, with 0 between them.
        d["hud"]["pauseAlert"]["endPosition"] = {10000, -10000, 0};
        d["goVisibleSeconds"] = 10;
    });
    edit("levels.json", [](json& d) {
        d["levels"][0]["scale"] = 0.01;
        // Takes the upper end of the scale range, as the first level takes the lower. It relies on
        // the shipped file having at least ten levels, since a larger index would pad the array
        // with nulls.
        d["levels"][9]["scale"] = 1000;
    });
    edit("monster.json", [](json& d) {
        d["bodyRadius"] = 0.01;
        // A full turn in either direction is still accepted.
        d["winRotation"] = {-360, 360, 0};
    });
    edit("city.json", [](json& d) {
        // Widened to the largest outline allowed because a prop is placed on its corner below; on
        // the shipped map that position would be refused as outside.
        d["map"] = {{"minX", -10000}, {"maxX", 10000}, {"minZ", -10000}, {"maxZ", 10000}};
        d["props"][0]["size"] = {0.01, 0.01, 1000};
        // Lies exactly on the map's edge in both x and z, so the outline itself counts as inside.
        d["props"][1]["position"] = {10000, 10000, -10000};
    });
    EXPECT_TRUE(RegisterGameScenes(engine, content));
    // The streamed message is evaluated only when the check fails, so the first entry is not read
    // from an empty log.
    EXPECT_TRUE(sink.entries().empty()) << sink.entries()[0].message;
}

// Two files that cannot be read at all must both be reported in one run, so reading goes on after
// the first failure.
TEST_F(ContentLoaderTest, EveryBrokenFileIsReportedAndAMissingOneToo) {
    const fs::path content = CopyContent();
    // Cut off in the middle of an object, so the parser fails before any content rule is reached.
    std::ofstream(content / "match.json") << "{ \"timers\": ";
    fs::remove(content / "upgrades.json");
    EXPECT_FALSE(RegisterGameScenes(engine, content));
    // Exactly two: menu.json and skins.json are checked against upgrades.json, but its absence
    // must not bring further messages about them.
    ASSERT_EQ(sink.entries().size(), 2u);
    // The entries follow the order in which the loader reads the files, not the order of the
    // damage above, so a change of that order has to be carried over here.
    EXPECT_NE(sink.entries()[0].message.find("upgrades.json: cannot be opened"), std::string::npos);
    EXPECT_NE(sink.entries()[1].message.find("match.json: is not valid JSON"), std::string::npos);
    EXPECT_EQ(engine.assets().size(), 0u);
}

// A location's name becomes a file name, so it is checked before it is joined to the folder. The
// first half tests that function alone, the second half the same rule through a full load.
TEST_F(ContentLoaderTest, LocationNamesNeverLeaveTheContentFolder) {
    // The name is turned into lower case and given its extension. Only a path is put together, so
    // "/c" does not have to exist.
    EXPECT_EQ(LocationFile("/c", "City"), fs::path("/c/city.json"));
    // Refused are an empty name, separators, dots, a colon and 65 characters. "city.json" is among
    // them because the extension is added by the function and a name may not bring its own.
    for (const std::string& name : std::vector<std::string>{"", "../secret", "a/b", "..", "C:x",
                                                            "city.json", std::string(65, 'a')}) {
        EXPECT_FALSE(LocationFile("/c", name)) << name;
    }
    // 64 characters are the longest name accepted, one fewer than the last one refused above.
    EXPECT_EQ(LocationFile("/c", std::string(64, 'a')),
              fs::path("/c/" + std::string(64, 'a') + ".json"));
    const fs::path content = CopyContent();
    json scenes = json::parse(std::ifstream(content / "scenes.json"));
    // From the content folder this would lead to a city.json one level up. The name has to be
    // refused as it stands, whether or not such a file exists.
    scenes["scenes"][1]["name"] = "../city";
    std::ofstream(content / "scenes.json") << scenes.dump();
    EXPECT_FALSE(RegisterGameScenes(engine, content));
    ASSERT_EQ(sink.entries().size(), 1u);
    // The message quotes the name as written in scenes.json, so the entry to correct can be found
    // there.
    EXPECT_NE(sink.entries()[0].message.find("location \"../city\""), std::string::npos);
    EXPECT_EQ(engine.assets().size(), 0u);
}

}  // namespace
}  // namespace ma
