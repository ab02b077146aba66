/*
 * Builds small object hierarchies and checks that position, rotation, scale, change tracking and
 * active state pass correctly between parents and children. Most tests start from one parent that
 * is moved, turned and scaled, with a child beneath it, so an error in the order of these steps
 * shows up in the expected numbers. Logging and lifecycle calls are observed through the base
 * fixture.
 */
#include "platform/core/transform.h"

#include <stdexcept>

#include "platform/core/game_object.h"
#include "tests/platform/core/core_fixture.h"

using namespace engine;

namespace {

class TransformTest : public core_test::CoreTest {
  protected:
    // Parent at (1, 2, 3), turned 90 degrees about y, scaled by 2.
    void SetUp() override {
        CoreTest::SetUp();
        parent_ = &GameObject::Create("Parent").transform();
        parent_->SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(0, 90, 0));
        parent_->SetLocalScale({2, 2, 2});
        child_ = &GameObject::Create("Child").transform();
        // With false the child keeps its local values, so it starts with none of its own offset
        // and takes its pose from the parent.
        child_->SetParent(parent_, false);
    }

    // Plain pointers to the transforms of the created objects; the fixture does not delete them.
    Transform* parent_ = nullptr;
    Transform* child_ = nullptr;
};

TEST_F(TransformTest, WorldValuesComeThroughTheParent) {
    // Scaled to (0, 0, 2), turned to (2, 0, 0), then moved by (1, 2, 3), giving (3, 2, 3).
    child_->SetLocalPosition({0, 0, 1});
    // Turning forward by 90 degrees about y gives right; the parent's scale doubles the offset.
    EXPECT_EQ(child_->position(), Vector3(3, 2, 3));
    EXPECT_EQ(child_->forward(), Vector3::right);
    EXPECT_EQ(child_->lossyScale(), Vector3(2, 2, 2));
    EXPECT_EQ(child_->eulerAngles(), Vector3(0, 90, 0));

    // The reverse path: the offset from the parent is (0, 0, 4), which turned back is (-4, 0, 0)
    // and divided by the scale is (-2, 0, 0).
    child_->SetPosition({1, 2, 7});
    EXPECT_EQ(child_->localPosition(), Vector3(-2, 0, 0));
    // To face along the world axes the child must undo the parent's 90 degrees; the angle of -90
    // is reported as 270.
    child_->SetRotation(Quaternion::identity);
    EXPECT_EQ(child_->localEulerAngles(), Vector3(0, 270, 0));
}

TEST_F(TransformTest, PointsAndDirectionsRoundTrip) {
    const Vector3 cases[] = {{0, 0, 0}, {1, 0, 0}, {-3.5f, 2, 8}, {100, -50, 0.25f}};
    child_->SetLocalPosition({0.5f, -1, 2});
    child_->SetLocalRotation(Quaternion::Euler(30, 45, 10));
    for (const Vector3& point : cases) {
        // Float round trips lose a few bits, more for points far out.
        const float tolerance = 1e-5f * (1.0f + point.magnitude());
        EXPECT_LT(Vector3::Distance(child_->InverseTransformPoint(child_->TransformPoint(point)), point),
                  tolerance);
        EXPECT_LT(
            Vector3::Distance(child_->InverseTransformDirection(child_->TransformDirection(point)), point),
            tolerance);
        EXPECT_LT(Vector3::Distance(child_->InverseTransformVector(child_->TransformVector(point)), point),
                  tolerance);
    }
    EXPECT_EQ(child_->TransformPoint(Vector3::zero), child_->position());
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalValues) {
    auto& other = GameObject::Create("Other").transform();
    other.SetLocalPosition({5, 5, 5});
    child_->SetLocalPosition({0, 0, 1});
    const Vector3 world = child_->position();

    // True keeps the world pose, so the local values are recomputed for the new parent.
    child_->SetParent(&other, true);
    EXPECT_EQ(child_->position(), world);
    EXPECT_EQ(child_->rotation(), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(child_->lossyScale(), Vector3(2, 2, 2));

    // False carries over the local values held under the other object. That one is neither turned
    // nor scaled, so they are the world position minus (5, 5, 5).
    child_->SetParent(parent_, false);
    EXPECT_EQ(child_->localPosition(), world - Vector3(5, 5, 5));
    child_->SetParent(nullptr);
    EXPECT_FALSE(child_->parent());
    EXPECT_EQ(&child_->root(), child_);
}

TEST_F(TransformTest, HierarchyQueries) {
    auto& a = GameObject::Create("a").transform();
    a.SetParent(child_);
    auto& b = GameObject::Create("b").transform();
    b.SetParent(&a);
    auto& second = GameObject::Create("second").transform();
    second.SetParent(child_);

    EXPECT_EQ(parent_->Find("Child/a/b").get(), &b);
    EXPECT_EQ(child_->Find("a/b").get(), &b);
    // A path is followed from the transform's own children, so a grandchild is not found by its
    // bare name.
    EXPECT_FALSE(child_->Find("b"));
    EXPECT_EQ(&b.root(), parent_);
    EXPECT_TRUE(b.IsChildOf(*parent_));
    EXPECT_EQ(&child_->GetChild(1), &second);
    EXPECT_THROW(child_->GetChild(2), std::out_of_range);

    // Moving one sibling to the front shifts the other from index 0 to 1.
    second.SetSiblingIndex(0);
    EXPECT_EQ(&child_->GetChild(0), &second);
    EXPECT_EQ(a.GetSiblingIndex(), 1);

    // The new parent is a descendant, which would close a loop. The request is refused with a
    // logged error and the old parent, here none, stays.
    parent_->SetParent(&b);
    EXPECT_TRUE(log_.Contains(LogType::Error, "child of itself"));
    EXPECT_FALSE(parent_->parent());
}

TEST_F(TransformTest, MotionHelpers) {
    auto& t = GameObject::Create("t").transform();
    t.SetRotation(Quaternion::Euler(0, 90, 0));
    // Without a space argument the move follows the object's own axes: its forward points right
    // after the turn. The next call uses world axes instead.
    t.Translate(0, 0, 1);
    EXPECT_EQ(t.position(), Vector3(1, 0, 0));
    t.Translate(Vector3(0, 0, 1), Space::World);
    EXPECT_EQ(t.position(), Vector3(1, 0, 1));
    t.Rotate(0, 90, 0);
    EXPECT_EQ(t.forward(), Vector3::back);
    t.LookAt(Vector3(1, 0, 5));
    EXPECT_EQ(t.forward(), Vector3::forward);
    // Turns the position about the origin: (1, 0, 1) goes to (1, 0, -1).
    t.RotateAround(Vector3::zero, Vector3::up, 90);
    EXPECT_EQ(t.position(), Vector3(1, 0, -1));
}

TEST_F(TransformTest, ChangesOfAParentReachTheChildrenVersions) {
    const auto before = child_->version();
    // Cleared first, so that a true flag afterwards comes from the parent's move.
    child_->SetHasChanged(false);
    parent_->Translate(1, 0, 0);
    EXPECT_GT(child_->version(), before);
    EXPECT_TRUE(child_->hasChanged());
    const auto parentVersion = parent_->version();
    // Changes travel downwards only; the parent's version must not react to its child.
    child_->SetLocalPosition({1, 1, 1});
    EXPECT_EQ(parent_->version(), parentVersion);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveObjectDeactivates) {
    auto& hidden = GameObject::Create("hidden");
    hidden.SetActive(false);
    auto& item = GameObject::Create("item");
    item.AddComponent<core_test::Recorder>(journal_, "item");
    item.transform().SetParent(&hidden.transform());
    EXPECT_FALSE(item.activeInHierarchy());
    EXPECT_TRUE(item.activeSelf());
    // Detaching enables the component again without a second Awake, as the journal shows. The
    // object's own active flag was true throughout.
    item.transform().SetParent(nullptr);
    EXPECT_EQ(journal_,
              (core_test::Journal{"item.Awake", "item.OnEnable", "item.OnDisable", "item.OnEnable"}));
}

}  // namespace
