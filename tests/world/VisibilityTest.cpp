#include <gtest/gtest.h>

#include <vector>

#include "foundations/GameEvent.h"
#include "platform/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "world/AlwaysOnDisplay.h"
#include "world/AmbientFixture.h"

namespace ma::test {
namespace {

class VisibilityTest : public AmbientFixture {
protected:
    // The body renderer of the prop `index` of the layout, and its look.
    Renderer& PropRenderer(std::size_t index) const {
        return *built.props[index].object->GetComponent<Renderer>();
    }
    static std::string ShaderOf(const Renderer& renderer) {
        return renderer.sharedMaterials().front()->shader().name;
    }
    static float AlphaOf(const Renderer& renderer) {
        return renderer.sharedMaterials().front()->color().a;
    }
    // A bench is drawn without a material; it gets one to show that it stays as it is.
    void GiveMaterial(std::size_t index) {
        auto& material = engine.assets().Create<Material>("bench " + std::to_string(index));
        material.SetShader(Shader{content.world.seeThrough.visibleShader});
        PropRenderer(index).SetSharedMaterial(&material);
    }
    void MovePlayer(Vector3 by) { built.player.monster.body->SetPosition(playerPosition() + by); }
};

// The camera looks at the player from behind and above (the layout's offset); tall houses stand
// on that line.
TEST_F(VisibilityTest, AHouseBetweenThePlayerAndTheCameraTurnsSeeThroughAndBack) {
    const Vector3 behind{0, 10, -6};
    layout.props.push_back({"house", behind, {4, 20, 2}, DestroyStyle::Parts});
    layout.props.push_back({"house", behind + Vector3{12, 0, 0}, {4, 20, 2}, DestroyStyle::Parts});
    // A bench is no obstacle: not of the obstacle layer.
    layout.props.push_back({"bench", {0, 4, -3}, {6, 8, 0.6f}, DestroyStyle::Shrink});
    Build();
    GiveMaterial(2);
    const SeeThroughSettings& look = content.world.seeThrough;
    const AlwaysOnDisplay& aid = *built.seeThrough;
    Renderer& first = PropRenderer(0);
    Renderer& second = PropRenderer(1);

    // The first check runs on the eleventh frame.
    engine.Frames(10);
    EXPECT_EQ(ShaderOf(first), look.visibleShader);
    engine.Frames(1);
    EXPECT_EQ(ShaderOf(first), look.invisibleShader);
    EXPECT_EQ(AlphaOf(first), look.opacity);
    EXPECT_EQ(aid.SeeThroughObstacle(), built.props[0].object->GetComponent<Collider>());
    EXPECT_EQ(ShaderOf(PropRenderer(2)), look.visibleShader);

    // From behind the first house to behind the second: the first is whole before the second
    // turns see-through, at the next check.
    MovePlayer({12, 0, 0});
    engine.Frames(10);
    EXPECT_EQ(ShaderOf(first), look.visibleShader);
    EXPECT_EQ(AlphaOf(first), 255.0f);
    EXPECT_EQ(ShaderOf(second), look.invisibleShader);

    // Clear of both: back to normal within ten frames.
    MovePlayer({0, 0, 15});
    engine.Frames(10);
    EXPECT_EQ(ShaderOf(second), look.visibleShader);
    EXPECT_EQ(AlphaOf(second), 255.0f);
    EXPECT_EQ(aid.SeeThroughObstacle(), nullptr);
    // Each house changed its own copy: the houses' shared material is as it was.
    EXPECT_EQ(content.world.houseMaterial->shader().name, look.visibleShader);
    EXPECT_EQ(content.world.houseMaterial->color().a, 1.0f);
}

TEST_F(VisibilityTest, ThePlayersWinZoomsTheCameraToItsTargetFieldOfViewExactly) {
    Build();
    engine.Frames(1);
    const Camera& camera = *Camera::Main(engine);
    ASSERT_EQ(camera.fieldOfView, 60.0f);
    content.match.channels.playerWin->Raise({});
    engine.Frames(12);
    EXPECT_GT(camera.fieldOfView, content.world.zoomFieldOfView);
    EXPECT_LT(camera.fieldOfView, 60.0f);
    engine.Seconds(content.world.zoomDuration);
    EXPECT_EQ(camera.fieldOfView, content.world.zoomFieldOfView);
    engine.Seconds(1.0f);
    EXPECT_EQ(camera.fieldOfView, content.world.zoomFieldOfView);
}

}  // namespace
}  // namespace ma::test
