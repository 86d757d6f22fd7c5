#pragma once

#include <vector>

#include "scenes/BotsBuilder.h"
#include "scenes/HudBuilder.h"
#include "scenes/LocationAdsBuilder.h"
#include "scenes/MatchFlowBuilder.h"
#include "scenes/MonsterBuilder.h"
#include "scenes/PropsBuilder.h"
#include "scenes/StandingsBuilder.h"

namespace ma {

class CameraFollow;
class MarkerCreator;
class MonsterController;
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
    BuiltKillsCount kills;
    // In configured order.
    std::vector<BuiltBot> bots;
    std::vector<MonsterHud> botLabels;
    MarkerCreator* markerCreator = nullptr;
    std::vector<BuiltProp> props;
    BuiltLocationAds ads;
    SceneLoader* sceneLoader = nullptr;

    // The match roster: the bots in configured order, then the player.
    std::vector<MonsterController*> Roster() const;
};

// Builds a location: the camera that follows the player, the match flow, the standings and the
// balance, the player at the spawn in the picked skin and the bots at theirs, the props of the
// layout and the HUD; then hands the roster over and wires the match (WireLocation).
BuiltLocation BuildLocationScene(Scene& scene, const GameContent& content,
                                 const LocationLayout& layout);

}  // namespace ma
