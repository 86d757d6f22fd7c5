#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "desktop/SceneDrawer.h"
#include "monster/ModelChanger.h"
#include "monster/MonsterController.h"
#include "platform/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "progression/GameMode.h"
#include "progression/GameModesCollection.h"
#include "support/TestContent.h"

namespace ma::test {
namespace {

class WindowPictureTest : public WindowFixture {};

Color Configured(const Renderer& renderer) {
    const Material* material = renderer.sharedMaterial();
    return material ? material->color() : Color::clear();
}

// The player, a house and a bot show in their looks' colours where the camera sees them.
TEST_F(WindowPictureTest, ThePlayerAHouseAndABotShowTheirColoursWhereTheCameraSeesThem) {
    const GameContent content = LoadShippedContent(engine);
    // A match of a completed tutorial: no hints over the picture.
    content.modes.collection->Tutorial().LocationComplete();
    const BuiltLocation location = BuildLocation(engine, content, content.locations.at("City"));
    // The player before the house nearest the map's middle, a bot beside it, where the camera
    // sees them all; during the countdown nobody moves.
    const BuiltProp* house = nullptr;
    for (const BuiltProp& prop : location.props) {
        if (prop.object->name().rfind("house", 0) != 0) continue;
        if (!house || prop.object->transform().position().sqrMagnitude() <
                          house->object->transform().position().sqrMagnitude()) {
            house = &prop;
        }
    }
    ASSERT_TRUE(house);
    const Vector3 front = house->object->transform().position() + Vector3{0.0f, 0.0f, -9.0f};
    MonsterController& player = *location.player.monster.hub;
    MonsterController& bot = *location.bots.at(0).monster.hub;
    player.transform().SetPosition({front.x, 1.0f, front.z});
    bot.transform().SetPosition({front.x + 5.0f, 1.0f, front.z - 3.0f});
    Frames(25);
    const desktop::PixelImage picture = Picture();

    const SkinnedMeshRenderer& playerMesh = *player.ModelChanger()->meshRenderer();
    const SkinnedMeshRenderer& botMesh = *bot.ModelChanger()->meshRenderer();
    ASSERT_NE(Configured(playerMesh), Configured(botMesh)) << "the bot wears another skin";
    // Below the body's centre: the nickname and the colour mark float over it.
    for (const auto& [name, mesh] :
         {std::pair<const char*, const SkinnedMeshRenderer*>{"player", &playerMesh},
          {"bot", &botMesh}}) {
        SCOPED_TRACE(name);
        const Vector3 at = OnScreen(SolidCentre(*mesh) - Vector3{0.0f, 0.4f, 0.0f});
        ASSERT_GT(at.z, 0.0f);
        EXPECT_TRUE(ShowsColor(picture.At(static_cast<int>(at.x), static_cast<int>(at.y)),
                               Configured(*mesh)));
    }

    // On the house's roof.
    const auto& roof = *house->object->GetComponent<MeshRenderer>();
    const Vector3 at =
        OnScreen(SolidCentre(roof) + Vector3{0.0f, roof.boundsSize.y * 0.5f - 0.05f, 0.0f});
    EXPECT_TRUE(
        ShowsColor(picture.At(static_cast<int>(at.x), static_cast<int>(at.y)), Configured(roof)));
}

}  // namespace
}  // namespace ma::test
