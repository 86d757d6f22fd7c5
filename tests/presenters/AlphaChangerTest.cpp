/*
 * Checks the static AlphaChanger helpers, above all which materials they write to. ChangeAlpha
 * writes to whatever the renderer currently uses, so shared materials change for both houses,
 * while ChangeShader and ChangeAlphaSmooth give the renderer copies of its own first. Calling
 * materials() also makes such copies, so the order of calls inside a test matters.
 */
#include "foundations/AlphaChanger.h"
#include "platform/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/tween/TweenEngine.h"
#include "presenters/PresenterScene.h"

namespace ma {
namespace {

// Two houses drawn with the same two shared materials.
class AlphaChangerTest : public PresenterScene {
protected:
    AlphaChangerTest() {
        walls.SetColor({0.5f, 0.5f, 0.5f, 1.0f});
        a.SetSharedMaterials({&walls, &roof});
        b.SetSharedMaterials({&walls, &roof});
    }

    Material& walls = engine.assets().Create<Material>("walls");
    Material& roof = engine.assets().Create<Material>("roof");
    SceneObject& houseA = Object("houseA");
    SceneObject& houseB = Object("houseB");
    MeshRenderer& a = houseA.AddComponent<MeshRenderer>();
    MeshRenderer& b = houseB.AddComponent<MeshRenderer>();
};

// Alpha is stored exactly as given: 255 stays 255 and is not turned into 1.
TEST_F(AlphaChangerTest, ChangeAlphaChangesEveryRendererSharingTheMaterialsWithoutScaling) {
    AlphaChanger::ChangeAlpha(*AlphaChanger::GetRenderer(houseA), 255.0f);
    for (Material* m : b.sharedMaterials()) EXPECT_EQ(m->color().a, 255.0f);
    EXPECT_EQ(walls.color(), Color(0.5f, 0.5f, 0.5f, 255.0f)) << "red, green and blue kept";

    // From here on b has its own copies, which took over the alpha of 255. The shared materials
    // are still used by a, so the next change passes b by.
    Material* own = b.materials()[0];
    AlphaChanger::ChangeAlpha(a, 0.3f);
    EXPECT_EQ(own->color().a, 255.0f) << "a renderer with its own copies is not touched";
}

TEST_F(AlphaChangerTest, ChangeShaderChangesOnlyTheRenderersOwnCopies) {
    AlphaChanger::ChangeShader(a, Shader{"Transparent"});
    for (Material* m : a.materials()) EXPECT_EQ(m->shader().name, "Transparent");
    EXPECT_TRUE(walls.shader().empty());
    EXPECT_TRUE(b.sharedMaterial()->shader().empty());
}

// Frames last 0.02 s, so 25 frames use up the 0.5 s delay and the last 50 cover the 1 s fade. The
// 50 paused frames in between must not count.
TEST_F(AlphaChangerTest, ChangeAlphaSmoothFadesTheOwnCopyAfterItsDelayOnGameTime) {
    AlphaChanger::ChangeAlphaSmooth(a, 0.0f, 1.0f, 0.5f);
    Material* own = a.sharedMaterial();
    ASSERT_NE(own, &walls);
    Frames(25);
    EXPECT_EQ(own->color().a, 1.0f) << "still waiting for its delay";
    Pause();
    Frames(50);
    EXPECT_EQ(own->color().a, 1.0f) << "game time stands still";
    engine.time().SetTimeScale(1.0f);
    Frames(50);
    EXPECT_EQ(own->color(), Color(0.5f, 0.5f, 0.5f, 0.0f));
    EXPECT_EQ(walls.color().a, 1.0f);
}

TEST_F(AlphaChangerTest, ChangeAlphaSmoothDiesWithTheRenderer) {
    // With no delay the fade is already under way when the house is destroyed.
    AlphaChanger::ChangeAlphaSmooth(a, 0.0f, 1.0f, 0.0f);
    Frames(10);
    houseA.Destroy();
    Frames(60);  // the tween must not write into the freed copy
    EXPECT_EQ(engine.tweens().ActiveCount(), 0);
}

// An object without a renderer yields null from GetRenderer, and SetVisible has to accept that.
TEST_F(AlphaChangerTest, SetVisibleSwitchesTheRendererAndIgnoresObjectsWithout) {
    AlphaChanger::SetVisible(houseA, false);
    EXPECT_FALSE(a.enabled());
    AlphaChanger::SetVisible(houseA, true);
    EXPECT_TRUE(a.enabled());
    SceneObject& empty = Object("empty");
    AlphaChanger::SetVisible(empty, false);
    EXPECT_EQ(AlphaChanger::GetRenderer(empty), nullptr);
}

}  // namespace
}  // namespace ma
