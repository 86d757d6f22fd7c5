#pragma once

#include <vector>

#include "scenes/HudBuilder.h"
#include "scenes/LocationAdsBuilder.h"
#include "scenes/MatchFlowBuilder.h"
#include "scenes/MonsterBuilder.h"
#include "scenes/PropsBuilder.h"

namespace ma {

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
    MonsterHud playerLabels;
    PlayerHud playerHud;
    std::vector<BuiltProp> props;
    BuiltLocationAds ads;
    SceneLoader* sceneLoader = nullptr;
};

// Builds a location: the match flow, the player at the spawn, the props of the layout, the
// camera and the HUD, then wires the match (WireLocation).
BuiltLocation BuildLocationScene(Scene& scene, const GameContent& content,
                                 const LocationLayout& layout);

}  // namespace ma
