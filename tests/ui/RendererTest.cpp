/*
 * Checks who sees a material change when renderers share materials or hold their own copies, and
 * what becomes of those copies. Two renderers start with the same two materials; the shared
 * accessors leave that as it is, while materials() and material() put private copies into the
 * renderer's list. Separate tests cover blend shape weights and the start of particle effects.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/Printers.h"

namespace ma {
namespace {

// Two renderers drawing with the same two shared materials.
class RendererTest : public ::testing::Test {
protected:
    RendererTest() {
        body.SetColor(Color::red());
        body.SetFloat("_Glow", 0.5f);
        a.SetSharedMaterials({&body, &eyes});
        b.SetSharedMaterials({&body, &eyes});
    }

    // Declaration order matters here: the scene and the materials come from the engine, and the
    // renderers from the scene.
    Engine engine;
    Scene& scene = engine.CreateScene("s");
    Material& body = engine.assets().Create<Material>("body");
    Material& eyes = engine.assets().Create<Material>("eyes");
    MeshRenderer& a = scene.CreateObject("a").AddComponent<MeshRenderer>();
    MeshRenderer& b = scene.CreateObject("b").AddComponent<MeshRenderer>();
};

TEST_F(RendererTest, ChangingASharedMaterialChangesEveryRendererUsingIt) {
    a.sharedMaterials()[0]->SetColor(Color::blue());
    EXPECT_EQ(b.sharedMaterials()[0]->color(), Color::blue());
    EXPECT_EQ(body.color(), Color::blue());
}

TEST_F(RendererTest, OwnCopiesAreMadeOnceOnFirstReadAndTouchOnlyTheirRenderer) {
    const std::vector<Material*> own = a.materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], &body);
    EXPECT_EQ(own[0]->name(), "body");
    EXPECT_EQ(own[0]->color(), Color::red());
    EXPECT_EQ(own[0]->GetFloat("_Glow"), 0.5f);
    EXPECT_EQ(a.materials(), own) << "copies are made once";
    EXPECT_EQ(a.sharedMaterials(), own) << "the copies replace the shared ones in the list";
    EXPECT_TRUE(a.OwnsMaterial(1));

    own[0]->SetColor(Color::green());
    EXPECT_EQ(body.color(), Color::red());
    EXPECT_EQ(b.sharedMaterials()[0]->color(), Color::red());
    body.SetColor(Color::black());
    EXPECT_EQ(own[0]->color(), Color::green()) << "a copy no longer follows its source";
}

TEST_F(RendererTest, MaterialCopiesOnlyTheFirstSlot) {
    Material* first = a.material();
    EXPECT_NE(first, &body);
    EXPECT_EQ(a.sharedMaterials()[1], &eyes);
    EXPECT_FALSE(a.OwnsMaterial(1));
}

TEST_F(RendererTest, ReplacedOrDestroyedCopiesReadAsMissingElsewhere) {
    Material* copy = a.material();
    b.SetSharedMaterial(copy);  // b borrows a's copy
    // The Ref reads as false once the material is destroyed; the raw pointer gives no such sign.
    Ref<Material> held(copy);
    a.SetSharedMaterials({&body});
    EXPECT_FALSE(held) << "a dropped the copy it no longer uses";
    EXPECT_EQ(b.sharedMaterial(), nullptr);
    EXPECT_EQ(b.materials()[0], nullptr) << "an empty slot stays empty";

    // The list of a holds the shared body again, so this read makes a fresh copy.
    Material* second = a.material();
    b.SetSharedMaterial(second);
    engine.Destroy(a.object());
    // Destruction takes effect with the frame, so b's slot is checked after a step.
    engine.Step(0.02f);
    EXPECT_EQ(b.sharedMaterial(), nullptr);
}

TEST(SkinnedMeshRendererTest, WeightsExistPerBlendShapeOfTheMesh) {
    Engine engine;
    auto& renderer = engine.CreateScene("s").CreateObject("m").AddComponent<SkinnedMeshRenderer>();
    renderer.SetBlendShapeWeight(0, 50.0f);
    EXPECT_EQ(renderer.GetBlendShapeWeight(0), 0.0f) << "no mesh, no blend shapes";
    renderer.SetSharedMesh(Mesh{"monster", {"bulk", "smile"}});
    renderer.SetBlendShapeWeight(1, 75.0f);
    // The mesh has shapes 0 and 1, so writes to 2 and -1 are ignored, and reading index 2 gives 0.
    renderer.SetBlendShapeWeight(2, 10.0f);
    renderer.SetBlendShapeWeight(-1, 10.0f);
    EXPECT_EQ(renderer.GetBlendShapeWeight(0), 0.0f);
    EXPECT_EQ(renderer.GetBlendShapeWeight(1), 75.0f);
    EXPECT_EQ(renderer.GetBlendShapeWeight(2), 0.0f);
    EXPECT_EQ(renderer.sharedMesh().GetBlendShapeIndex("smile"), 1);
    // The new mesh has a single shape, so the 75 set at index 1 no longer reads back.
    renderer.SetSharedMesh(Mesh{"skin", {"bulk"}});
    EXPECT_EQ(renderer.GetBlendShapeWeight(1), 0.0f);
}

TEST(ParticleEffectTest, PlayOnAwakeStartsOnEveryEnable) {
    Engine engine;
    SceneObject& object = engine.CreateScene("s").CreateObject("fx");
    ParticleEffect* effect;
    {
        // Holds back the component's first enable until the block ends, so that playOnAwake is
        // already set when it happens.
        Engine::LifecycleHold hold(engine);
        effect = &object.AddComponent<ParticleEffect>();
        effect->playOnAwake = true;
    }
    EXPECT_TRUE(effect->isPlaying());
    effect->Stop();
    EXPECT_FALSE(effect->isPlaying());
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(effect->isPlaying());
    // One start came when the hold ended and one on reactivation; Stop does not lower the count.
    EXPECT_EQ(effect->playCount(), 2);
}

}  // namespace
}  // namespace ma
