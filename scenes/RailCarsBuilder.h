#pragma once

#include <vector>

#include "scenes/LocationLayout.h"
#include "scenes/WorldContent.h"

namespace ma {

class CarSpawner;
class DollyTrack;
class Scene;
struct GameContent;
struct LocationLayout;

// Everything BuildRailCars reads.
struct RailCarsSetup {
    std::vector<CarTrack> tracks;
    AmbientThing car;
    // Per part of kRailCarParts, one preset per colour scheme.
    std::vector<std::vector<const MaterialsPreset*>> schemes;
};

RailCarsSetup RailCarsSetupFrom(const GameContent& content, const LocationLayout& layout);

struct BuiltRailTrack {
    DollyTrack* track = nullptr;
    // At the track's first point.
    CarSpawner* spawner = nullptr;
};

// A track per layout track, each with its car spawner. A car is eatable, painted in one colour
// scheme across its body, cabin and wheels, and stands still while no camera sees it. Call
// inside an Engine::LifecycleHold.
std::vector<BuiltRailTrack> BuildRailCars(Scene& scene, const RailCarsSetup& setup);

}  // namespace ma
