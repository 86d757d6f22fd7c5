#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/Camera.h"
#include "platform/CameraFollow.h"
#include "platform/camera/DollyCart.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/render/Renderer.h"
#include "world/AmbientFixture.h"
#include "world/CarController.h"
#include "world/CarSpawner.h"
#include "world/MaterialsPreset.h"
#include "world/MaterialsUpdater.h"

namespace ma::test {
namespace {

class RailCarsTest : public AmbientFixture {
protected:
    // A looped track whose spawner sits at `start`: two attempts a second, six in all.
    void AddTrack(Vector3 start) {
        CarTrack track;
        track.points = {start, start + Vector3{0, 0, 8}, start + Vector3{8, 0, 8}};
        track.looped = true;
        track.spawnDelay = 0.5f;
        track.amountToSpawn = 6;
        layout.carTracks.push_back(track);
    }
    std::vector<CarController*> Cars() const { return engine.FindComponents<CarController>(true); }
    // The colour scheme every part of the car wears, or -1 when its parts disagree.
    int SchemeOf(const CarController& car) const {
        const std::vector<std::vector<const MaterialsPreset*>>& schemes =
            content.world.railCarSchemes;
        const auto& records = car.MaterialsUpdater()->_rendererPresets;
        int found = -1;
        for (std::size_t part = 0; part < records.size(); ++part) {
            const std::vector<Material*> worn = records[part].Renderer()->sharedMaterials();
            int scheme = -1;
            for (std::size_t k = 0; k < schemes[part].size(); ++k) {
                if (worn == schemes[part][k]->Materials()) scheme = static_cast<int>(k);
            }
            if (scheme < 0 || (found >= 0 && scheme != found)) return -1;
            found = scheme;
        }
        return found;
    }
};

TEST_F(RailCarsTest, ASpawnerInViewSendsNoCarAndOneOutOfViewSendsOneAtEveryAttempt) {
    // The camera looks at the player from behind and above; the map's far corner is out of view.
    AddTrack({0, 0, 4});
    AddTrack({-18, 0, -18});
    Build();
    engine.Frames(1);
    const Vector3 seen = Camera::Main(engine)->WorldToViewportPoint(
        built.railTracks[0].spawner->transform().position());
    ASSERT_TRUE(seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1);
    engine.Seconds(4.0f);
    std::vector<CarController*> cars = Cars();
    ASSERT_EQ(cars.size(), 6u);
    for (const CarController* car : cars) {
        EXPECT_EQ(car->DollyCart()->path.get(), built.railTracks[1].track);
        // On its track, past its start.
        EXPECT_GT(car->DollyCart()->position, 0.0f);
    }
    // The attempts are spent: no more cars.
    engine.Seconds(2.0f);
    EXPECT_EQ(Cars().size(), 6u);
}

TEST_F(RailCarsTest, EveryCarWearsOneColourSchemeOnAllItsParts) {
    ASSERT_GE(content.world.railCarSchemes.front().size(), 2u);
    AddTrack({-18, 0, -18});
    layout.carTracks.back().amountToSpawn = 24;
    layout.carTracks.back().spawnDelay = 0.1f;
    Build();
    engine.Seconds(3.0f);
    std::vector<int> seen(content.world.railCarSchemes.front().size(), 0);
    const std::vector<CarController*> cars = Cars();
    ASSERT_EQ(cars.size(), 24u);
    for (const CarController* car : cars) {
        ASSERT_EQ(car->MaterialsUpdater()->_rendererPresets.size(), kRailCarPartCount);
        const int scheme = SchemeOf(*car);
        ASSERT_GE(scheme, 0);
        ++seen[static_cast<std::size_t>(scheme)];
    }
    // Drawn at random: more than one scheme shows among two dozen cars.
    EXPECT_GT(std::count_if(seen.begin(), seen.end(), [](int n) { return n > 0; }), 1);
}

// A car nobody sees stands still on its track, and drives on once it is seen again, its parts
// switched on again even if one was off for another reason.
TEST_F(RailCarsTest, ACarOutOfEveryCamerasViewStandsStillUntilItIsSeen) {
    AddTrack({-18, 0, -18});
    layout.carTracks.back().amountToSpawn = 1;
    Build();
    engine.Frames(1);
    ASSERT_EQ(Cars().size(), 1u);
    CarController& car = *Cars().front();
    DollyCart& cart = *car.DollyCart();
    // Seen first: the main camera follows the virtual one, so it is moved with it.
    const auto lookAtCar = [&] {
        built.virtualCamera->transform().SetPosition(car.transform().position() +
                                                     Vector3{0, 10, -10});
        built.virtualCamera->transform().LookAt(car.transform().position());
    };
    built.camera->SetEnabled(false);
    lookAtCar();
    engine.Frames(2);
    ASSERT_TRUE(car.object().GetComponent<Renderer>()->isVisible());
    ASSERT_TRUE(cart.enabled());
    car.MaterialsUpdater()->SetEnabled(false);
    built.virtualCamera->transform().SetPosition({0, 500, 0});
    engine.Frames(2);
    EXPECT_FALSE(cart.enabled());
    const float stoodAt = cart.position;
    engine.Seconds(1.0f);
    EXPECT_EQ(cart.position, stoodAt);
    lookAtCar();
    engine.Frames(2);
    EXPECT_TRUE(cart.enabled());
    EXPECT_TRUE(car.MaterialsUpdater()->enabled());
    EXPECT_GT(cart.position, stoodAt);
}

}  // namespace
}  // namespace ma::test
