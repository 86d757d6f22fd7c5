#pragma once

#include <vector>

#include "scenes/BotsBuilder.h"
#include "scenes/CollectibleInfoBuilder.h"
#include "scenes/GameModeBuilder.h"
#include "scenes/HudBuilder.h"
#include "scenes/LocationAdsBuilder.h"
#include "scenes/MatchFlowBuilder.h"
#include "scenes/MonsterBuilder.h"
#include "scenes/PayoutBuilder.h"
#include "scenes/PropsBuilder.h"
#include "scenes/ResultsBuilder.h"
#include "scenes/RosterBuilder.h"
#include "scenes/StandingsBuilder.h"

namespace ma {

class CameraFollow;
class MarkerCreator;
class PlayerModelPicker;
class Scene;
class SceneLoader;
class SceneObject;
struct GameContent;
struct LocationLayout;

// A location as built, by subsystem; the match wiring binds these.
struct BuiltLocation {
    SceneObject* canvas = nullptr;
    // On the main camera.
    CameraFollow* camera = nullptr;
    BuiltMatchFlow flow;
    BuiltStandings standings;
    BuiltBalance balance;
    BuiltPlayer player;
    // Dresses the player in the picked skin before the first frame, then raises Picked (the
    // roster hears it to re-dress the bots).
    PlayerModelPicker* skinPicker = nullptr;
    MonsterHud playerLabels;
    PlayerHud playerHud;
    // The destroy bars and the level label the player's eating trigger asks for.
    BuiltCollectibleInfo collectibleInfo;
    BuiltKillsCount kills;
    // In configured order.
    std::vector<BuiltBot> bots;
    std::vector<MonsterHud> botLabels;
    MarkerCreator* markerCreator = nullptr;
    std::vector<BuiltProp> props;
    BuiltLocationAds ads;
    // The coins window at the end, which also shows the mode's record.
    BuiltPayout payout;
    BuiltGameMode mode;
    // Shown when the match ends, before the unlock screen.
    BuiltResultBoard results;
    BuiltRankPanel rank;
    // Holds the bots in configured order, then the player.
    BuiltRoster roster;
    SceneLoader* sceneLoader = nullptr;
};

// Builds a location: the camera that follows the player, the match flow, the standings and the
// balance, the player in the picked skin and the bots, the props of the layout, the HUD, the
// offers, the coins window and the picked game mode's analytics, record and goal, the result
// board and the rank panel, and the roster that deals the identities, puts everyone on a spawn
// point and dresses the bots in skins other than the player's; then wires the match
// (WireLocation).
BuiltLocation BuildLocationScene(Scene& scene, const GameContent& content,
                                 const LocationLayout& layout);

}  // namespace ma
