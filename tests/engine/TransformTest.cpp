/*
 * Checks how local and world values of transforms turn into each other through a parent, and how
 * scene roots keep their order. Most tests share a fixture with one parent and one child: they
 * write values on one of them and read the effect on the other. Many figures use a quarter turn
 * about y, which carries +z to +x and +x to -z, so results can be worked out by hand. The last
 * test steps the engine before it looks at what destroying roots left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "support/Printers.h"

namespace ma {
namespace {

class TransformTest : public ::testing::Test {
protected:
    Engine engine;
    // Members are initialised in declaration order, so the engine has to come first and the parent
    // before the child that is created under it.
    Scene& scene = engine.CreateScene("s");
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = scene.CreateObject("child", &parent);
};

TEST_F(TransformTest, WorldValuesFollowTheParentChain) {
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent.transform().SetLocalScale({2, 2, 2});
    child.transform().SetLocalPosition({0, 0, 1});
    // Scale, then turn, then offset: (0, 0, 1) doubles to (0, 0, 2), the turn makes it (2, 0, 0),
    // and the parent's position brings it to (12, 0, 0).
    EXPECT_EQ(child.transform().position(), Vector3(12, 0, 0));
    EXPECT_EQ(child.transform().forward(), Vector3(1, 0, 0));
    EXPECT_EQ(parent.transform().TransformPoint({0, 1, 1}), Vector3(12, 2, 0));
    EXPECT_EQ(parent.transform().InverseTransformPoint({12, 2, 0}), Vector3(0, 1, 1));
    // A world write runs the chain backwards: (10, 0, -4) less the parent's position is (0, 0,
    // -4), turned back it is (4, 0, 0), and halved it is (2, 0, 0).
    child.transform().SetPosition({10, 0, -4});
    EXPECT_EQ(child.transform().localPosition(), Vector3(2, 0, 0));
}

// A parent neither turned nor scaled is passed through without its rotation; each way its
// rotation or scale is written must bring them into play, and undoing them take them out.
TEST_F(TransformTest, EveryWriteOfTurnOrScaleReachesTheChildren) {
    parent.transform().SetLocalPosition({10, 0, 0});
    child.transform().SetLocalPosition({0, 0, 1});
    EXPECT_EQ(child.transform().position(), Vector3(10, 0, 1));
    parent.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(child.transform().position(), Vector3(11, 0, 0));
    EXPECT_EQ(child.transform().forward(), Vector3(1, 0, 0));
    // Zero angles given through a different setter must cancel the quarter turn, or the child
    // would stay at (11, 0, 0).
    parent.transform().SetLocalEulerAngles({0, 0, 0});
    EXPECT_EQ(child.transform().position(), Vector3(10, 0, 1));
    parent.transform().SetLocalScale({3, 3, 3});
    EXPECT_EQ(child.transform().position(), Vector3(10, 0, 3));
    EXPECT_EQ(parent.transform().InverseTransformPoint({10, 0, 3}), Vector3(0, 0, 1));
    // Re-parented with its world pose kept under a scaled parent, a plain object gets the
    // scale that undoes the new parent's.
    parent.transform().SetLocalScale({1, 1, 1});
    SceneObject& scaled = scene.CreateObject("scaled");
    scaled.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    // The child now hangs two levels below the scaled root. The factors 0.5 and 1 / 0.5 = 2
    // cancel, so it has to stay where it was.
    parent.transform().SetParent(&scaled.transform(), true);
    EXPECT_EQ(parent.transform().localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(child.transform().position(), Vector3(10, 0, 1));
    EXPECT_EQ(child.transform().rotation(), Quaternion::identity());
}

// Written at once, position and rotation land exactly where the two writes put them.
TEST_F(TransformTest, APoseWrittenAtOnceIsThePositionAndRotationWrittenOneAfterTheOther) {
    parent.transform().SetLocalPosition({10, 2, -3});
    parent.transform().SetLocalRotation(Quaternion::Euler(10, 70, -20));
    parent.transform().SetLocalScale({2, 0.5f, 3});
    // A twin of the child under the same parent, so the two differ just in how their pose is
    // written.
    SceneObject& other = scene.CreateObject("other", &parent);
    const Vector3 position{3.7f, -1.25f, 8.1f};
    const Quaternion rotation = Quaternion::Euler(-33, 141, 7);
    child.transform().SetPositionAndRotation(position, rotation);
    other.transform().SetPosition(position);
    other.transform().SetRotation(rotation);
    const Vector3 a = child.transform().localPosition(), b = other.transform().localPosition();
    const Quaternion p = child.transform().localRotation(), q = other.transform().localRotation();
    // The floats are compared one by one with ==, so even a rounding difference between the two
    // ways of writing fails the test.
    EXPECT_EQ(std::vector<float>({a.x, a.y, a.z, p.x, p.y, p.z, p.w}),
              std::vector<float>({b.x, b.y, b.z, q.x, q.y, q.z, q.w}));
    // Its children follow the turn it was given.
    SceneObject& grandchild = scene.CreateObject("grandchild", &child);
    grandchild.transform().SetLocalPosition({0, 0, 1});
    // The child's own scale was never written, so the grandchild's point is just turned by p and
    // moved by a before the parent's transform applies.
    EXPECT_EQ(grandchild.transform().position(),
              parent.transform().TransformPoint(a + p * Vector3{0, 0, 1}));
}

TEST_F(TransformTest, ReparentingKeepsWorldPoseOrLocalValues) {
    parent.transform().SetLocalPosition({5, 0, 0});
    parent.transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    SceneObject& other = scene.CreateObject("other");
    other.transform().SetLocalPosition({1, 1, 1});
    other.transform().SetParent(&parent.transform(), true);
    EXPECT_EQ(other.transform().position(), Vector3(1, 1, 1));
    EXPECT_EQ(other.transform().rotation(), Quaternion::identity());
    EXPECT_EQ(parent.transform().childCount(), 2);
    // Passing false keeps the local values and lets the world pose change. Without a parent both
    // are the same, and the roots are then parent and other.
    other.transform().SetParent(nullptr, false);
    EXPECT_EQ(other.transform().position(), other.transform().localPosition());
    EXPECT_EQ(scene.roots().size(), 2u);
}

TEST_F(TransformTest, LookAtTurnsForwardTowardTheTarget) {
    // Neither the child nor its parent was moved, so the child looks out from the origin and its
    // forward is the target brought to length one. This first target lies straight behind it,
    // which takes a half turn.
    child.transform().LookAt(Vector3(0, 0, -5));
    EXPECT_EQ(child.transform().forward(), Vector3(0, 0, -1));
    child.transform().LookAt(Vector3(3, 0, 0));
    EXPECT_EQ(child.transform().forward(), Vector3(1, 0, 0));
    EXPECT_EQ(child.transform().up(), Vector3(0, 1, 0));
}

TEST_F(TransformTest, ActiveInHierarchyFollowsParentsAndReparenting) {
    SceneObject& loose = scene.CreateObject("loose");
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    loose.transform().SetParent(&child.transform());
    // Inactive through two levels: the child's own flag is true, but its parent's is false.
    // Detaching is enough to bring the object back, as its own flag was never cleared.
    EXPECT_FALSE(loose.activeInHierarchy());
    loose.transform().SetParent(nullptr);
    EXPECT_TRUE(loose.activeInHierarchy());
}

TEST(QuaternionTest, EulerRoundTripAndRotateTowards) {
    const Quaternion q = Quaternion::Euler(30, 45, 60);
    const Vector3 e = q.eulerAngles();
    EXPECT_NEAR(e.x, 30, 1e-3);
    EXPECT_NEAR(e.y, 45, 1e-3);
    EXPECT_NEAR(e.z, 60, 1e-3);
    // The step is limited to 45 of the 90 degrees, so it ends at the midpoint.
    const Quaternion halfway =
        Quaternion::RotateTowards(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 45);
    EXPECT_NEAR(Quaternion::Angle(halfway, Quaternion::Euler(0, 45, 0)), 0, 1e-2);
}

// Roots leave from the front, the back and the middle, and by re-parenting; those that stay keep
// their order and report their place in it.
TEST_F(TransformTest, RootsThatStayKeepTheirOrderAndPlaceWhereverOthersLeave) {
    // The fixture's parent is made[0] and "root i" lands at made[i + 1], so made[6] is "root 5".
    std::vector<SceneObject*> made{&parent};
    for (int i = 0; i < 7; ++i) made.push_back(&scene.CreateObject("root " + std::to_string(i)));
    // Returns nothing, as ASSERT_EQ demands of the function it sits in; on a mismatch it leaves
    // the lambda before the sibling indices are compared.
    auto expectRoots = [&](const std::vector<SceneObject*>& expected) {
        const auto roots = scene.roots();
        ASSERT_EQ(std::vector<SceneObject*>(roots.begin(), roots.end()), expected);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(expected[i]->transform().GetSiblingIndex(), static_cast<int>(i));
        }
    };
    made[0]->Destroy();
    made[7]->Destroy();
    made[3]->Destroy();
    engine.Step(0.02f);
    expectRoots({made[1], made[2], made[4], made[5], made[6]});
    made[1]->transform().SetParent(&made[6]->transform());
    made[2]->Destroy();
    engine.Step(0.02f);
    expectRoots({made[4], made[5], made[6]});
    // A root created after others have left must line up behind the survivors.
    SceneObject& late = scene.CreateObject("late");
    made[4]->Destroy();
    engine.Step(0.02f);
    expectRoots({made[5], made[6], &late});
    EXPECT_EQ(scene.Find("root 5"), made[6]);
    // An object that is no longer a root is reached by a path through its new parent.
    EXPECT_EQ(scene.Find("root 5/root 0"), made[1]);
}

}  // namespace
}  // namespace ma
