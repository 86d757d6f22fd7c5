/*
 * Feeds changed content files through the game's own loading and play, and reports values that
 * were accepted but cannot be used. ContentTargets makes one target per file, each with its own
 * copy of the shipped content folder. For an input, Run overwrites that one file, loads the scene
 * list, and passes the content to CheckLoaded. Only content without a fault is played for a few
 * seconds, after which CheckPlayed walks the scene. A refused input is a normal outcome, but the
 * length of the logged messages is still checked.
 */
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ads/TavrineSettings.h"
#include "bots/BotType.h"
#include "foundations/IntValue.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTargets.h"
#include "match/SpawnPointsPreset.h"
#include "monster/LevelSystem.h"
#include "monster/PointsCollectibleInfo.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "progression/GameModesCollection.h"
#include "progression/MonsterModelsCollection.h"
#include "progression/UnlockModelReward.h"
#include "progression/UpgradeSO.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "scenes/PlaySession.h"
#include "scenes/PublisherServicesBuilder.h"
#include "scenes/SceneList.h"

namespace ma::fuzz {

namespace {

namespace fs = std::filesystem;

// Enough for the start countdown of the shipped match and some play after it.
constexpr float kPlaySeconds = 4.0f;

// Collects the first number of the loaded content that the game cannot use.
class FiniteCheck {
public:
    // Once a fault is held, later calls change nothing, so a caller can check a long row of values
    // and read the fault once at the end. Infinities and NaN both fail std::isfinite.
    void operator()(const char* what, float value) {
        if (fault.empty() && !std::isfinite(value))
            fault = std::string(what) + " loaded as " + std::to_string(value);
    }
    // The comma operator runs the checks in the order x, y, z, so the text reports the first bad
    // component, though not which one it was.
    void operator()(const char* what, Vector3 v) {
        (*this)(what, v.x), (*this)(what, v.y), (*this)(what, v.z);
    }
    std::string fault;
};

// Two kinds of fault come out of here. Bad numbers gather in check and are returned only by the
// last line, while broken structure, such as an index out of range, returns at once. An input with
// both therefore reports the structural fault, even when the bad number was met first.
std::string CheckLoaded(const GameContent& content) {
    FiniteCheck check;
    for (const Level& level : content.monster.levels->Levels()) {
        check("a level's points price", level.PointsPrice());
        check("a level's scale", level.ScaleValue());
    }
    const MonsterTuning& tuning = content.monster.tuning;
    for (const float value : {tuning.baseMoveSpeed, tuning.minSpeed, tuning.maxSpeed,
                              tuning.rotationSpeed, tuning.bodyRadius, tuning.mouthRadius,
                              tuning.mutagenRadius, tuning.jumpPunchRadius, tuning.explosionForce})
        check("a monster tuning", value);
    check("the win rotation", tuning.winRotation);
    for (const auto& [name, kind] : content.collectibles.kinds) {
        check("a kind's points", kind->Points());
        check("a kind's time to destroy", kind->TimeToDestroy());
        check("a kind's max multiply", kind->MaxMultiply());
    }
    for (const UpgradeSO* upgrade :
         {content.progression.powerUpgrade, content.progression.moveSpeedUpgrade,
          content.progression.passiveIncomeUpgrade}) {
        check("an upgrade's value", upgrade->Value());
        check("an upgrade's base", upgrade->_upgradeN);
    }
    // The key names where an upgrade's level is saved, so two upgrades with the same key would
    // read and overwrite each other's level.
    if (content.progression.powerUpgrade->LevelKey() ==
        content.progression.moveSpeedUpgrade->LevelKey())
        return "two upgrades share the saved key " + content.progression.powerUpgrade->LevelKey();
    check("the income share shown", content.progression.minIncomeShareToShow);
    const GameModesCollection& modes = *content.modes.collection;
    // Tests the count before anything relies on the second entry: a list of one mode has index 0
    // only.
    if (modes.GameModes().size() < 2)
        return "fewer than two modes: the default choice is the second";
    // The tutorial is held apart from the list of modes. Joining them here puts it under the same
    // rules, so a listed mode that takes the tutorial's name is found too.
    std::vector<const GameMode*> every{&modes.Tutorial()};
    for (const GameMode& mode : modes.GameModes()) every.push_back(&mode);
    std::set<std::string> modeNames;
    for (const GameMode* mode : every) {
        // insert returns false in second when the name is already in the set, so the second mode
        // of a pair is the one that reports it.
        if (!modeNames.insert(mode->Name()).second)
            return "two modes share the name " + mode->Name();
        if (mode->ScenesBuildIndex().empty()) return "a mode has no location";
        // Build index 0 is the menu, so a location starts at 1; 0 and negative indexes are faults.
        for (const std::int32_t buildIndex : mode->ScenesBuildIndex()) {
            if (buildIndex < 1) return "a mode plays build index " + std::to_string(buildIndex);
        }
    }
    for (const GameModeRules& rules : content.modes.modes)
        check("a destroy share", rules.destroyShare);
    check("the GO! time", content.match.goVisibleSeconds);
    const HudContent& hud = content.hud;
    check("the count-up time", hud.pointsCountUpSeconds);
    for (const Vector3 v :
         {hud.bites.from, hud.bites.to, hud.bites.minScale, hud.bites.maxScale, hud.bites.endScale,
          hud.pauseAlert.startScale, hud.pauseAlert.angleScale, hud.pauseAlert.startPosition,
          hud.pauseAlert.endPosition})
        check("a HUD vector", v);
    check("the bite time", hud.bites.seconds);
    check("the bite points", hud.bites.maxPoints);
    // The checks cover the locations one by one, not only the one that Run will play, so a bad
    // number in a location that is not visited is found as well.
    for (const auto& [name, layout] : content.locations) {
        for (const float edge :
             {layout.map.minX, layout.map.maxX, layout.map.minZ, layout.map.maxZ})
            check("a map edge", edge);
        for (const SpawnPointsPreset::MonsterSpawnPoint& point :
             layout.spawns.preset->SpawnPoints()) {
            check("a spawn point", point.Position());
            check("a spawn point's angles", point.Rotation());
        }
        for (const PropPlacement& prop : layout.props) {
            check("a prop position", prop.position);
            check("a prop size", prop.size);
        }
        for (const BotPlacement& bot : layout.bots.bots) {
            check("a bot's patrol centre", bot.patrol.mapCenter);
            check("a bot's patrol radius", bot.patrol.radius);
            check("a bot's patrol rate", bot.patrol.updatePointRate);
        }
        for (const TrafficWaypoint& waypoint : layout.traffic.waypoints) {
            check("a waypoint", waypoint.position);
            // The three links are optional and an absent one is fine. One that is set must be
            // below the number of waypoints: with 4 waypoints, 3 is the last valid index and 4 is
            // a fault.
            for (const auto& index : {waypoint.next, waypoint.previous, waypoint.link}) {
                if (index && *index >= layout.traffic.waypoints.size())
                    return "a waypoint leads to waypoint " + std::to_string(*index);
            }
        }
        // Spawn points are indexes into the waypoints, not positions, so they follow the same
        // bound as the links.
        for (const std::size_t index : layout.traffic.spawnPoints) {
            if (index >= layout.traffic.waypoints.size())
                return "cars enter at waypoint " + std::to_string(index);
        }
        for (const CarTrack& track : layout.carTracks) {
            // A track needs two points to have any stretch to drive along; an empty track fails
            // here as well.
            if (track.points.size() < 2) return "a car track of one point";
            for (const Vector3 point : track.points) check("a car track point", point);
        }
        for (const Vector3 point : layout.army.spawnPoints) check("an army spawn point", point);
        // The timers are worked out from the location together with the shared match content, so a
        // change to either file can break their order. Equal times count as a fault too: a pause
        // at 60 in a match of 60 is reported.
        const MatchTimers timers = TimersOf(layout, content.match);
        if (timers.pause->Value() >= timers.match->Value())
            return "a location pauses after its match ends";
        check("the camera offset", layout.camera.offset);
        check("the camera angles", layout.camera.angles);
        check("the camera smoothing", layout.camera.smoothing);
    }
    for (const auto& [name, type] : content.bots.types) {
        check("a bot type's smallest multiple", type->MinPower());
        check("a bot type's largest multiple", type->MaxPower());
        check("a bot type's reduction", type->ReducePowerValue());
    }
    const BalanceTuning& balance = content.bots.balance;
    for (const float value : {balance.maxPointsAddValue, balance.startReduceDelay,
                              balance.reduseEverySeconds, balance.minKillAfterSeconds,
                              balance.maxKillAfterSeconds, content.bots.moveTowardReactionSpeed,
                              content.bots.runAwayReactionSpeed, content.bots.detectionRadius})
        check("a bot tuning", value);
    check("the crown's weight", content.hud.crown.weight);
    check("the crown's offset", content.hud.crown.upOffset);
    const ServicesContent& services = content.services;
    check("the frame-rate sample time", services.settings->FpsSampleSeconds);
    for (const float seconds :
         {services.localAdNetwork.rewardedLoadSeconds,
          services.localAdNetwork.interstitialLoadSeconds, services.localAdNetwork.showSeconds,
          services.analyticsStartUpSeconds})
        check("a time of the local services", seconds);
    for (const MonsterModel& skin : content.skins.catalogue->Models()) {
        check("a skin's price", skin.PointsToUnlock());
        // Written as a negated comparison because NaN compares false with everything: !(NaN > 0)
        // is true, so NaN is caught here along with 0 and negative prices, where a plain <= 0
        // would let it through.
        if (!(skin.PointsToUnlock() > 0.0f))
            return "a skin costs nothing: its progress divides by 0";
    }
    const UnlockModelReward& bonus = *content.skins.unlockBonus;
    for (const float percent : {bonus._addPercent, bonus._addByEverySkip, bonus._maxAddPercent})
        check("a skin bonus percentage", percent);
    const SkinPickerContent& picker = content.menu.skinPicker;
    for (const float value : {picker.percentThreshold, picker.easingDuration, picker.flatPageSize.x,
                              picker.flatPageSize.y, picker.stagePageWidth, picker.sensivity,
                              picker.bottleOpenDuration, picker.bottleEndHeight})
        check("a skin picker setting", value);
    const CollectibleInfoSettings& info = content.hud.collectibleInfo;
    for (const float value : {info.levelShowSeconds, info.barRefreshSeconds, info.barFollowSeconds,
                              content.menu.frameCounter.readoutSeconds})
        check("a display time", value);
    // Both times must be above 0, since a wait of 0 is over at once and the refresh would start
    // again in the same frame. The negated form rejects NaN as well. Without this check the play
    // that follows could hang instead of reporting a fault.
    if (!(info.barRefreshSeconds > 0.0f) || !(content.menu.frameCounter.readoutSeconds > 0.0f))
        return "a refresh that waits no time repeats without end within one frame";
    for (const UpgradeShopButton& button : content.menu.upgradeShop)
        if (!button.upgrade) return "a shop button sells nothing";
    const TutorialContent& tutorial = content.tutorial;
    for (const float value : {tutorial.turnSeconds, tutorial.moveSeconds, tutorial.cloudSeconds,
                              tutorial.tapSeconds, tutorial.tapArea})
        check("a tutorial setting", value);
    // The pointer is tested first, so Value() is not called on a missing setting. The value is
    // compared with 1 because the hint has to last at least one whole second.
    if (!tutorial.hintSeconds || tutorial.hintSeconds->Value() < 1)
        return "a hint that stays no whole second";
    // Like the refresh times above, this is checked before play, where a length of 0 would repeat
    // without end.
    if (!(tutorial.tapSeconds > 0.0f)) return "a tap of no length repeats without end";
    // An integer needs no finite check, only its range; 0 and 5 themselves are accepted.
    const int minRate = content.menu.rateWindow.minRate;
    if (minRate < 0 || minRate > 5) return "a least rating outside 0 to 5";
    check("the respawn time", content.roster.respawnSeconds);
    check("the respawn share", content.roster.respawnPointsShare);
    const WorldContent& world = content.world;
    check("a size of the ambient world", world.trafficCar.size);
    check("a size of the ambient world", world.railCar.size);
    check("a size of the ambient world", world.soldier.size);
    check("the see-through opacity", world.seeThrough.opacity);
    check("the zoom", world.zoomFieldOfView);
    check("the zoom", world.zoomDuration);
    const RewardsContent& rewards = content.rewards;
    for (const float value : {rewards.noThanksDelaySeconds, rewards.sizeUpEffect.upwardOffset,
                              rewards.sizeUpEffect.duration, rewards.sizeUpEffect.endFade})
        check("a rewarded bonus setting", value);
    // Empty unless one of the numbers above was not finite, so an empty result means that play can
    // start.
    return check.fault;
}

// Every object of the played scene is still somewhere and of some size.
std::string CheckPlayed(Engine& engine, const PlaySummary& summary) {
    // The points are tested first and apart from the objects, because they are a plain number in
    // the summary and the walk over transforms would not see them.
    if (!std::isfinite(summary.points))
        return "the player's points became " + std::to_string(summary.points);
    // Walks the object tree with a list of its own instead of recursion, so a deep tree costs heap
    // memory and not call stack. The order of the visits does not matter, as the first fault found
    // ends the walk.
    std::vector<const Transform*> open;
    for (const SceneObject* root : engine.activeScene().roots()) open.push_back(&root->transform());
    while (!open.empty()) {
        const Transform* transform = open.back();
        open.pop_back();
        // A new check for the transform at hand lets the fault carry the name of the object it
        // belongs to.
        FiniteCheck check;
        check("a position after play", transform->position());
        check("a scale after play", transform->localScale());
        if (!check.fault.empty()) return check.fault + " (" + transform->object().name() + ")";
        // The children join the list only after their parent has passed, so a bad parent is
        // reported before objects placed below it.
        open.insert(open.end(), transform->children().begin(), transform->children().end());
    }
    return {};
}

// The scene a target plays: its file's own (the menu for menu.json), else the first location.
Outcome Run(const fs::path& folder, const std::string& file, int buildIndex,
            std::string_view input) {
    // Has to come before the load, which reads the folder from disk. The file is replaced on each
    // run and the rest of the folder is left alone, so a fault can be traced to this input.
    WriteBytes(folder / file, input);
    Engine engine;
    MessageLengths lengths;
    // Many inputs run one after another, so the console is switched off; the messages still reach
    // the sink, which notes their lengths.
    engine.log().SetConsole(false);
    engine.log().AddSink(&lengths);
    Outcome outcome;
    // Null means that the content was refused. The outcome then has loaded = false and an empty
    // fault, which the driver counts as a pass for a mutant but not for a seed.
    const auto content = RegisterGameScenesFromList(engine, folder / "scenes.json");
    outcome.loaded = content != nullptr;
    // The values are judged before play, so a bad number is reported under its own name and not as
    // some later effect on an object's position.
    if (content) outcome.fault = CheckLoaded(*content);
    if (content && outcome.fault.empty()) {
        // The program's own services, as it plays.
        BuildLocalPublisherServices(engine, content->services, {});
        // The simulated time is kPlaySeconds, not a span of the wall clock; a run that takes too
        // long is for the driver's alarm to stop.
        const PlaySummary summary = PlayScene(engine, *content, buildIndex, kPlaySeconds);
        outcome.fault = CheckPlayed(engine, summary);
    }
    // Comes last so that a fault in the content takes precedence. It also runs for refused inputs,
    // because a message that explains a refusal can quote the input at length.
    if (outcome.fault.empty()) outcome.fault = lengths.Fault();
    return outcome;
}

FuzzTarget ContentTarget(const fs::path& scratch, const std::string& name, const std::string& file,
                         int buildIndex) {
    // The shipped content, of which this target changes one file.
    const fs::path folder = scratch / name;
    // Without an overwrite option, the copy raises an error when a file is already there. Target
    // names must therefore differ within one scratch folder, as they also name the subfolders.
    fs::copy(DefaultSceneListFile().parent_path(), folder, fs::copy_options::recursive);
    // The single seed is the shipped file itself, read before any run has changed it. The lambda
    // captures the folder and file by value because it is called long after this function has
    // returned.
    return {name, {ReadBytes(folder / file)}, [folder, file, buildIndex](std::string_view input) {
                return Run(folder, file, buildIndex, input);
            }};
}

}  // namespace

std::vector<FuzzTarget> ContentTargets(const fs::path& scratch) {
    std::vector<FuzzTarget> targets;
    // The first text names the target, its folder and its finding; the second is the file to
    // change. The two may differ, as in location and city.json.
    for (const auto& [name, file] :
         std::vector<std::pair<std::string, std::string>>{{"levels", "levels.json"},
                                                          {"monster", "monster.json"},
                                                          {"collectibles", "collectibles.json"},
                                                          {"upgrades", "upgrades.json"},
                                                          {"modes", "modes.json"},
                                                          {"match", "match.json"},
                                                          {"location", "city.json"},
                                                          {"services", "services.json"},
                                                          {"skins", "skins.json"},
                                                          {"rewards", "rewards.json"},
                                                          {"bots", "bots.json"},
                                                          {"menu", "menu.json"},
                                                          {"roster", "roster.json"},
                                                          {"ranks", "ranks.json"},
                                                          {"tutorial", "tutorial.json"},
                                                          {"world", "world.json"},

                                                          {"looks", "looks.json"}})
        targets.push_back(ContentTarget(scratch, name, file, file == "menu.json" ? 0 : 1));
    // A generated location, with the generator's ground plan and timers of its own.
    targets.push_back(ContentTarget(scratch, "generated-location", "harbor.json", 2));
    return targets;
}

}  // namespace ma::fuzz
