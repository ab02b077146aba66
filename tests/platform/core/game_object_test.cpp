/*
 * Covers the life of game objects and their components: finding them, destroying them, copying
 * them and holding handles to them. Tests build small hierarchies in the fixture's engine, and
 * recording scripts show which lifecycle messages were sent and when. Destruction is either
 * immediate or put off to the end of a frame, so several tests run frames before they look at a
 * handle again. The copying tests check both the copy and that the original is left as it was.
 */
#include "platform/core/game_object.h"

#include <stdexcept>

#include "tests/platform/core/core_fixture.h"

using namespace engine;
using core_test::Recorder;

namespace {

class GameObjectTest : public core_test::CoreTest {};

struct Health : MonoBehaviour {
    int points = 10;
};

// Holds references into its own hierarchy and out of it, to check what Instantiate re-points.
struct Wiring : MonoBehaviour {
    Ref<Transform> ownChild;
    // A list of handles, to show that re-pointing reaches inside containers and not just into
    // single fields.
    std::vector<Ref<Health>> ownHealth;
    Ref<GameObject> outside;
    // The child count seen in Awake, or -1 if ownChild was empty then. The original keeps -1,
    // because AddComponent runs Awake before the test can fill in ownChild.
    int awakeChildren = -1;

  protected:
    void Awake() override { awakeChildren = ownChild ? ownChild->childCount() : -1; }
};

// The unique_ptr member deletes the copy constructor, which is what Instantiate has to notice.
struct NotCopyable : MonoBehaviour {
    std::unique_ptr<int> resource = std::make_unique<int>(1);
};

TEST_F(GameObjectTest, GetComponentFindsByTypeAndBase) {
    auto& object = GameObject::Create("A");
    auto& health = object.AddComponent<Health>();
    EXPECT_EQ(object.GetComponent<Health>().get(), &health);
    EXPECT_EQ(object.GetComponent<MonoBehaviour>().get(), &health);
    EXPECT_EQ(object.GetComponent<Transform>().get(), &object.transform());
    EXPECT_FALSE(object.GetComponent<Wiring>());
    // Two because the Transform each object has counts as a component beside Health.
    EXPECT_EQ(health.GetComponents<Component>().size(), 2u);
}

TEST_F(GameObjectTest, ComponentSearchInChildrenAndParentsSkipsInactiveUnlessAsked) {
    auto& root = GameObject::Create("Root");
    auto& child = GameObject::Create("Child");
    child.transform().SetParent(&root.transform());
    auto& health = child.AddComponent<Health>();
    EXPECT_EQ(root.GetComponentInChildren<Health>().get(), &health);
    // The search begins at the component's own object, so it finds the child's transform and not
    // the root's.
    EXPECT_EQ(health.GetComponentInParent<Transform>().get(), &child.transform());
    child.SetActive(false);
    EXPECT_FALSE(root.GetComponentInChildren<Health>());
    EXPECT_EQ(root.GetComponentInChildren<Health>(true).get(), &health);
    // With the child inactive, the root's own transform is the one left.
    EXPECT_EQ(root.GetComponentsInChildren<Transform>().size(), 1u);
}

TEST_F(GameObjectTest, FindByNameAndPathSeesOnlyActiveObjects) {
    auto& root = GameObject::Create("Canvas");
    auto& panel = GameObject::Create("Panel");
    panel.transform().SetParent(&root.transform());
    auto& button = GameObject::Create("Button");
    button.transform().SetParent(&panel.transform());

    EXPECT_EQ(GameObject::Find("Button").get(), &button);
    EXPECT_EQ(GameObject::Find("Panel/Button").get(), &button);
    EXPECT_EQ(GameObject::Find("/Canvas/Panel/Button").get(), &button);
    // A leading slash ties the path to a root object, and Panel has a parent. Without the slash,
    // as in "Panel/Button" above, the path may begin at any depth.
    EXPECT_FALSE(GameObject::Find("/Panel/Button"));
    // Each step of a path must be a direct child, so leaving out Panel finds nothing.
    EXPECT_FALSE(GameObject::Find("Canvas/Button"));
    panel.SetActive(false);
    // Button's own flag is still on; being under an inactive parent is enough to hide it from the
    // global search. Transform::Find below does reach it.
    EXPECT_FALSE(GameObject::Find("Button"));
    EXPECT_EQ(root.transform().Find("Panel/Button").get(), &button.transform());
}

TEST_F(GameObjectTest, TagAndTypeSearchesSkipInactiveObjects) {
    auto& hidden = GameObject::Create("hidden");
    hidden.SetTag("Player");
    hidden.AddComponent<Health>();
    hidden.SetActive(false);
    EXPECT_FALSE(GameObject::FindWithTag("Player"));
    EXPECT_FALSE(Object::FindObjectOfType<Health>());
    // Passing true includes inactive objects, which shows that the component exists and was merely
    // skipped above.
    EXPECT_EQ(Object::FindObjectsOfType<Health>(true).size(), 1u);

    auto& shown = GameObject::Create("shown");
    shown.SetTag("Player");
    auto& health = shown.AddComponent<Health>();
    EXPECT_EQ(GameObject::FindWithTag("Player").get(), &shown);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), std::vector<GameObject*>{&shown});
    EXPECT_EQ(Object::FindObjectOfType<Health>().get(), &health);
}

TEST_F(GameObjectTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto& object = GameObject::Create("Door");
    Ref<GameObject> handle = object;
    Ref<Transform> transform = object.transform();
    Object::Destroy(object);
    // Until the frame ends, the object stays fully usable: handles are true and searches still
    // find it.
    EXPECT_TRUE(handle);
    EXPECT_EQ(GameObject::Find("Door").get(), &object);
    RunFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(transform);
    EXPECT_TRUE(handle == nullptr);
    EXPECT_FALSE(GameObject::Find("Door"));
    // Caught by hand rather than with EXPECT_THROW so that the text can be checked. The handle can
    // still give the object's name after its destruction.
    try {
        handle->SetActive(true);
        FAIL() << "expected MissingReferenceException";
    } catch (const MissingReferenceException& e) {
        EXPECT_STREQ(
            e.what(),
            "The object of type 'GameObject' named 'Door' has been destroyed but you are still trying "
            "to access it.");
    }
    EXPECT_THROW(transform->position(), MissingReferenceException);
    // A handle that was never set throws the same exception type as one whose object is gone.
    EXPECT_THROW(*Ref<Health>(), MissingReferenceException);
}

TEST_F(GameObjectTest, DestroyWithDelayWaitsForGameTime) {
    auto& object = GameObject::Create("Smoke");
    Ref<GameObject> handle = object;
    Object::Destroy(object, 1.0f);
    // Three frames of 0.25 make 0.75, short of the 1.0 delay. The fourth reaches 1.0 and the
    // object goes at the end of that frame.
    RunFrames(3, 0.25);
    EXPECT_TRUE(handle);
    RunFrames(1, 0.25);
    EXPECT_FALSE(handle);
}

TEST_F(GameObjectTest, DestroyingAParentDestroysItsChildren) {
    auto& parent = GameObject::Create("P");
    auto& child = GameObject::Create("C");
    child.transform().SetParent(&parent.transform());
    child.AddComponent<Recorder>(journal_, "C");
    Ref<GameObject> childHandle = child;
    Object::Destroy(parent);
    RunFrames(1);
    EXPECT_FALSE(childHandle);
    // Awake and OnEnable were written earlier, so the last entry is the one that shows the child
    // was told of its destruction.
    EXPECT_EQ(journal_.back(), "C.OnDestroy");
}

TEST_F(GameObjectTest, DestroyImmediateOfAComponentRemovesItAtOnce) {
    auto& object = GameObject::Create("A");
    auto& recorder = object.AddComponent<Recorder>(journal_, "A");
    Object::DestroyImmediate(recorder);
    EXPECT_FALSE(object.GetComponent<Recorder>());
    // An enabled component is disabled before it is destroyed, so OnDisable comes ahead of
    // OnDestroy, with no frame run in between.
    EXPECT_EQ(journal_, (core_test::Journal{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy"}));
    // An object can't be without its transform, so the request is refused with a logged error, not
    // an exception.
    Object::Destroy(object.transform());
    EXPECT_TRUE(log_.Contains(LogType::Error, "Destroying the transform component is not allowed"));
}

TEST_F(GameObjectTest, InstantiateCopiesTheHierarchyAndRepointsInnerReferences) {
    auto& outside = GameObject::Create("Outside");
    auto& prefab = GameObject::Create("Bus");
    prefab.SetTag("Player");
    prefab.transform().SetPosition({1, 2, 3});
    auto& wheel = GameObject::Create("Wheel");
    // False keeps the wheel's local values instead of its world pose. The local offset set next
    // then puts it at (1, 2, 3) + (0, 0, 2) = (1, 2, 5), which the copy must match.
    wheel.transform().SetParent(&prefab.transform(), false);
    wheel.transform().SetLocalPosition({0, 0, 2});
    auto& wheelHealth = wheel.AddComponent<Health>();
    // Differs from the default of 10, so a component that was newly made instead of copied would
    // be noticed.
    wheelHealth.points = 7;
    GameObject::Create("Nut").transform().SetParent(&wheel.transform());
    auto& wiring = prefab.AddComponent<Wiring>();
    wiring.ownChild = wheel.transform();
    wiring.ownHealth = {Ref<Health>(wheelHealth)};
    wiring.outside = outside;

    // Given a component, Instantiate copies its whole object with the children and returns the
    // matching component on the copy.
    Wiring& copyWiring = Object::Instantiate(wiring);
    GameObject& copy = copyWiring.gameObject();
    EXPECT_NE(&copy, &prefab);
    EXPECT_EQ(copy.name(), "Bus(Clone)");
    EXPECT_EQ(copy.tag(), "Player");
    EXPECT_EQ(copy.transform().position(), Vector3(1, 2, 3));
    // Stops the test before GetChild(0) if the child is missing.
    ASSERT_EQ(copy.transform().childCount(), 1);
    Transform& copyWheel = copy.transform().GetChild(0);
    EXPECT_EQ(copyWheel.gameObject().name(), "Wheel");
    EXPECT_EQ(copyWheel.position(), Vector3(1, 2, 5));
    EXPECT_EQ(copyWheel.GetComponent<Health>()->points, 7);

    EXPECT_EQ(copyWiring.ownChild.get(), &copyWheel);
    ASSERT_EQ(copyWiring.ownHealth.size(), 1u);
    EXPECT_EQ(copyWiring.ownHealth[0].get(), copyWheel.GetComponent<Health>().get());
    // The target lies outside the copied hierarchy, so the handle goes on naming the same object.
    EXPECT_EQ(copyWiring.outside.get(), &outside);
    EXPECT_EQ(copyWiring.awakeChildren, 1) << "Awake runs once the whole copy exists";
    EXPECT_EQ(wiring.ownChild.get(), &wheel.transform());
}

TEST_F(GameObjectTest, InstantiateUnderAParentKeepsLocalValuesAndActivation) {
    auto& prefab = GameObject::Create("Item");
    prefab.transform().SetLocalPosition({0, 1, 0});
    prefab.AddComponent<Recorder>(journal_, "Item");
    // Turned off after the recorder was added, so the original has already written its own
    // messages. The journal is cleared next to leave just what the copy is sent.
    prefab.SetActive(false);
    journal_.clear();
    auto& holder = GameObject::Create("Holder");
    holder.transform().SetPosition({10, 0, 0});

    GameObject& copy = Object::Instantiate(prefab, holder.transform());
    // The local (0, 1, 0) is kept under a parent at (10, 0, 0), which gives a world position of
    // (10, 1, 0).
    EXPECT_EQ(copy.transform().position(), Vector3(10, 1, 0));
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_TRUE(journal_.empty());
    // Awake was held back while the copy was inactive and comes with the first activation, just
    // before OnEnable.
    copy.SetActive(true);
    EXPECT_EQ(journal_, (core_test::Journal{"Item.Awake", "Item.OnEnable"}));

    // This form takes a world position, which replaces the source's (10, 1, 0) instead of being
    // added to it.
    GameObject& placed = Object::Instantiate(copy, Vector3(0, 0, 5), Quaternion::identity);
    EXPECT_EQ(placed.transform().position(), Vector3(0, 0, 5));
}

TEST_F(GameObjectTest, ACopyIsSentItsOwnLifecycleAndWorksOutItsOwnWorldPose) {
    auto& holder = GameObject::Create("Holder");
    auto& prefab = GameObject::Create("Item");
    prefab.transform().SetLocalPosition({0, 1, 0});
    prefab.AddComponent<Recorder>(journal_, "Item");
    // Reading the position makes the original work out its world pose before it is copied. A copy
    // that took that result over would report (0, 1, 0) instead of (10, 1, 0).
    EXPECT_EQ(prefab.transform().position(), Vector3(0, 1, 0)) << "the original's world pose is worked out";
    // Cleared on the original so that a set flag on the copy can't have been carried over.
    prefab.transform().SetHasChanged(false);
    holder.transform().SetPosition({10, 0, 0});
    journal_.clear();

    GameObject& copy = Object::Instantiate(prefab, holder.transform());
    EXPECT_EQ(journal_, (core_test::Journal{"Item.Awake", "Item.OnEnable"}))
        << "what the original was sent is not copied";
    EXPECT_EQ(copy.transform().localPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(copy.transform().position(), Vector3(10, 1, 0));
    EXPECT_TRUE(copy.transform().hasChanged());
    EXPECT_FALSE(prefab.transform().hasChanged());
}

TEST_F(GameObjectTest, InstantiateRefusesComponentsThatCannotBeCopied) {
    auto& object = GameObject::Create("A");
    object.AddComponent<NotCopyable>();
    // Compared after the throw, to show that a refused copy leaves no half-built object in the
    // scene.
    const auto before = Object::FindObjectsOfType<GameObject>().size();
    EXPECT_THROW(Object::Instantiate(object), std::logic_error);
    EXPECT_EQ(Object::FindObjectsOfType<GameObject>().size(), before);
}

TEST_F(GameObjectTest, RefsCompareAsTheOriginalEngineDoes) {
    auto& a = GameObject::Create("a");
    auto& b = GameObject::Create("b");
    Ref<GameObject> ra = a, rb = b;
    // Live objects compare by identity, so two different ones are unequal and separate handles to
    // one object are equal.
    EXPECT_FALSE(ra == rb);
    EXPECT_TRUE(ra == Ref<GameObject>(&a));
    Object::DestroyImmediate(a);
    Object::DestroyImmediate(b);
    EXPECT_TRUE(ra == rb) << "two destroyed objects are both null";
    Ref<Component> asComponent = GameObject::Create("c").AddComponent<Health>();
    // As is a checked cast: it gives a handle when the component really is of that type and an
    // empty one otherwise.
    EXPECT_TRUE(asComponent.As<Health>());
    EXPECT_FALSE(asComponent.As<Wiring>());
}

}  // namespace
