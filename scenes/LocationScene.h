#pragma once

#include <vector>

#include "scenes/HudBuilder.h"
#include "scenes/LocationAdsBuilder.h"
#include "scenes/MatchFlowBuilder.h"
#include "scenes/MonsterBuilder.h"
#include "scenes/PropsBuilder.h"

namespace ma {

class PlayerModelPicker;
class Scene;
class SceneLoader;
class SceneObject;
struct GameContent;
struct LocationLayout;

// A location as built, by subsystem; the match wiring binds these.
struct BuiltLocation {
    SceneObject* canvas = nullptr;
    BuiltMatchFlow flow;
    BuiltPlayer player;
    // Dresses the player in the picked skin before the first frame, then raises Picked (the
    // roster hears it to re-dress the bots).
    PlayerModelPicker* skinPicker = nullptr;
    MonsterHud playerLabels;
    PlayerHud playerHud;
    std::vector<BuiltProp> props;
    BuiltLocationAds ads;
    SceneLoader* sceneLoader = nullptr;
};

// Builds a location: the match flow, the player at the spawn in the picked skin, the props of the
// layout, the camera and the HUD, then wires the match (WireLocation).
BuiltLocation BuildLocationScene(Scene& scene, const GameContent& content,
                                 const LocationLayout& layout);

}  // namespace ma
