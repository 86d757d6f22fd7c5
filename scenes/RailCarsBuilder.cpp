/*
 * Lays out the street's car traffic: for each CarTrack of the layout, a track object and a spawner
 * that holds the track, a car template, a delay and an amount. BuildRailCars makes no cars itself.
 * The template is a function that furnishes a car's root object with body, parts, cart and
 * controller when it is run. The returned pairs keep the order of setup.tracks.
 */
#include "scenes/RailCarsBuilder.h"

#include <string>

#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/camera/DollyCart.h"
#include "platform/camera/DollyTrack.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/AmbientParts.h"
#include "scenes/GameContent.h"
#include "world/CarController.h"
#include "world/CarSpawner.h"
#include "world/MaterialsUpdater.h"
#include "world/OutsideVisionObjectDisabler.h"

namespace ma {

RailCarsSetup RailCarsSetupFrom(const GameContent& content, const LocationLayout& layout) {
    RailCarsSetup setup;
    setup.tracks = layout.carTracks;
    setup.car = content.world.railCar;
    setup.schemes = content.world.railCarSchemes;
    return setup;
}

namespace {

// The body is the car's own renderer; the cabin sits on it and the wheels under it.
Template CarTemplate(const RailCarsSetup& setup, float speed) {
    // Car and schemes are captured by value, so the template still works after the setup it was
    // made from is gone.
    return {"rail car", [car = setup.car, schemes = setup.schemes, speed](SceneObject& root) {
                // Comes first because part 0 below looks up the MeshRenderer on the root.
                AddEatableBody(root, car);
                auto& painter = root.AddComponent<MaterialsUpdater>();
                const Vector3 size = car.size;
                // Offsets from the body's centre, as shares of its size. For a car 2 high the body
                // spans -1 to 1, the cabin 0.3 to 1.1 and the wheels -1 to -0.4. A further part in
                // kRailCarParts needs an entry in both tables.
                const Vector3 partPlaces[] = {
                    {}, {0.0f, size.y * 0.35f, -size.z * 0.1f}, {0.0f, -size.y * 0.35f, 0.0f}};
                const Vector3 partSizes[] = {size,
                                             {size.x * 0.9f, size.y * 0.4f, size.z * 0.5f},
                                             {size.x * 1.05f, size.y * 0.3f, size.z * 0.8f}};
                for (std::size_t p = 0; p < kRailCarPartCount && p < schemes.size(); ++p) {
                    Renderer* renderer = root.GetComponent<MeshRenderer>();
                    if (p > 0) {
                        Scene& scene = root.scene();
                        SceneObject& part = scene.CreateObject(kRailCarParts[p], &root);
                        part.transform().SetLocalPosition(partPlaces[p]);
                        auto& mesh = part.AddComponent<MeshRenderer>();
                        mesh.boundsSize = partSizes[p];
                        renderer = &mesh;
                    }
                    painter._rendererPresets.push_back({renderer, schemes[p]});
                }
                // The cart gets its speed here but no track; the spawner holds that as _path.
                root.AddComponent<DollyCart>().speed = speed;
                root.AddComponent<CarController>();
                root.AddComponent<OutsideVisionObjectDisabler>();
            }};
}

}  // namespace

std::vector<BuiltRailTrack> BuildRailCars(Scene& scene, const RailCarsSetup& setup) {
    std::vector<BuiltRailTrack> built;
    // The tracks run where a car's centre drives: over the street by half the car's height.
    const Vector3 lift{0.0f, setup.car.size.y * 0.5f, 0.0f};
    for (std::size_t i = 0; i < setup.tracks.size(); ++i) {
        const CarTrack& data = setup.tracks[i];
        SceneObject& trackObject = scene.CreateObject("car track " + std::to_string(i));
        trackObject.transform().SetPosition(lift);
        auto& track = trackObject.AddComponent<DollyTrack>();
        track.looped = data.looped;
        track.SetWaypoints(data.points);

        SceneObject& spawnerObject = scene.CreateObject("car spawner " + std::to_string(i));
        // The spawner is not a child of the track object, so the lift is added again here. front()
        // needs a track with at least one point.
        spawnerObject.transform().SetPosition(data.points.front() + lift);
        auto& spawner = spawnerObject.AddComponent<CarSpawner>();
        spawner._car = CarTemplate(setup, data.speed);
        spawner._path = &track;
        spawner._spawnDelay = data.spawnDelay;
        spawner._amountToSpawn = data.amountToSpawn;
        built.push_back({&track, &spawner});
    }
    return built;
}

}  // namespace ma
