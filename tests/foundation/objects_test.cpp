/*
 * Tests the scene-side helpers against a running engine: singletons, pools, screen and angle
 * helpers, tree walks, tweens, reflection and enums. Scenes and nodes are built from short text
 * descriptions, and Step lets frames pass where a result needs them. Bubble serves several groups
 * of tests: its reset counter shows how often a pool or a scene action reached it, and its
 * registered members are the targets of lookup by name.
 */
#include "engine/animator/animator.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "foundation/feature.h"
#include "foundation/reflection/enum_utility.h"
#include "foundation/reflection/reflection_utility.h"
#include "foundation/scene/life_cycle.h"
#include "foundation/scene/object_pool.h"
#include "foundation/scene/pool_controller.h"
#include "foundation/scene/screen_rectangles.h"
#include "foundation/scene/singletons.h"
#include "foundation/scene/transform_extensions.h"
#include "foundation/scene/vector_extensions.h"
#include "support/engine_test.h"

namespace objects_test {

using namespace foundation;
using testing::ElementsAre;
using testing::SizeIs;

// The members are single bits, with None as the empty set, so they can be joined and split again.
ENUM(Tint, None = 0, Red = 1, Green = 2, Blue = 4);
FLAGS_ENUM(Tint);
// Floor is deliberately not declared as flags, and its negative member tests parsing and the
// default value.
ENUM(Floor, First = 1, Second = 2, Cellar = -1);

struct Hub : SceneSingleton<Hub> {};
struct Keeper : CrossSceneSingelton<Keeper> {};

// A pooled item that counts its resets. InitializeItem sets the count back to zero, and
// ResetPoolItem goes through Reset, so resets by a pool and by a scene action land in the same
// counter.
struct Bubble : PoolableObject, IPoolable {
    int Resets = 0;

    Node* Transform() const override { return GetNode(); }
    void InitializeItem() override { Resets = 0; }
    void ResetPoolItem() override { Reset(); }
    void Reset() override { ++Resets; }

    // Listing the field and the method is what lets scenes and reflection reach them by name.
    FIELDS(PoolableObject, Resets)
    METHODS(PoolableObject, &Bubble::Reset)
};
REGISTER_TYPE(Bubble);

using Objects = tests::EngineTest;

TEST_F(Objects, ASceneSingletonDestroysNewcomersButNotItself)
{
    // No Hub exists yet, so Instance creates one on a node named after the full type name.
    Hub* hub = Hub::Instance();
    EXPECT_EQ(hub->GetNode()->GetName(), "objects_test::Hub");
    Hub* newcomer = Node::Create("Other")->AddComponent<Hub>();
    // The place is taken, so the newcomer is destroyed. Offering the current holder again must not
    // destroy it.
    Hub::SetInstance(newcomer);
    Hub::SetInstance(hub);
    EXPECT_FALSE(newcomer->IsAlive());
    EXPECT_TRUE(hub->IsAlive());
    EXPECT_EQ(Hub::Instance(), hub);
}

TEST_F(Objects, ACrossSceneSingletonLastsUntilDestroyedAndStaysGone)
{
    // The reference is held in a Ref, so that it can be tested after the scene change.
    const Ref<Keeper> keeper = Keeper::Instance();
    LoadScene("Other: {}");
    ASSERT_TRUE(keeper);
    EXPECT_EQ(Keeper::Instance(), keeper.Get());
    DestroyNow(keeper.Get());
    // Once the keeper has been destroyed, a new component does not take its place, and Instance
    // returns null instead of creating another.
    Node::Create("Late")->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance(), nullptr);
}

TEST_F(Objects, ActionsRunAtTheChosenMomentsOnly)
{
    LoadScene(R"(
Bubble: {objects_test::Bubble: {}}
Trigger: {foundation::OnEventAction: {event: [Created, Destroyed], action: [{on: Bubble, call: Reset}]}})");
    Step();
    EXPECT_EQ(FindComponent<Bubble>()->Resets, 1);
    DestroyNow(FindNode("Trigger"));
    EXPECT_EQ(FindComponent<Bubble>()->Resets, 2);
}

TEST_F(Objects, AGroupHandsAnItemReturnedTwiceToOneUser)
{
    Node* origin = Build("{name: Bubble, objects_test::Bubble: {}}");
    auto* pool = Node::Create("Pool")->AddComponent<PoolController>();
    // The group starts with one item, so the second request below makes it grow.
    const BasePoolTask task(origin, 1);
    pool->AddGroupToPool(task);
    // A key can be registered only once; a second attempt throws.
    EXPECT_THROW(pool->AddGroupToPool(task), std::invalid_argument);

    IPoolable* first = pool->GetObjectFromPool(task.ItemKey());
    IPoolable* second = pool->GetObjectFromPool(task.ItemKey());
    EXPECT_EQ(second->Transform()->GetName(), "Bubble1");
    second->OnReturnToPool.Raise(second);
    // The second return must change nothing. If the item were listed twice as free, two users
    // could be given the same one.
    second->OnReturnToPool.Raise(second);
    pool->GetPoolItemGroup(task.ItemKey())->ReturnAllItemsToPool();
    // The second item went back first, so it stands ahead of the one returned by
    // ReturnAllItemsToPool.
    EXPECT_THAT(pool->GetPoolItemGroup(task.ItemKey())->NotInUseObjects, ElementsAre(second, first));

    // Taken out of the pool's tree, this item survives the clearing. Returning it afterwards, when
    // its group is gone, must do no harm.
    first->Transform()->SetParent(nullptr);
    pool->ClearAllGroups();
    Step();
    first->OnReturnToPool.Raise(first);
    EXPECT_TRUE(first->Transform()->IsAlive());
    EXPECT_FALSE(second->Transform()->IsAlive());
    // Asking for an unknown group gives null and logs an error instead of throwing.
    EXPECT_EQ(pool->GetObjectFromPool("Bubble"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("There is no pool group with Enum Bubble"));
}

TEST_F(Objects, TemplatesOfOneNameGetTheirOwnGroupsWhichPassOverDestroyedItems)
{
    auto* pool = Node::Create("Pool")->AddComponent<PoolController>();
    // Both templates are named Bubble, so only their item keys can tell the groups apart.
    const BasePoolTask one(Build("{name: Bubble, objects_test::Bubble: {}}"), 2);
    const BasePoolTask other(Build("{name: Bubble, objects_test::Bubble: {}}"), 0);
    pool->AddGroupToPool(one);
    pool->AddGroupToPool(other);
    PoolFactory* group = pool->GetPoolItemGroup(one.ItemKey());
    EXPECT_NE(group, pool->GetPoolItemGroup(other.ItemKey()));

    // The destroyed item keeps its slot in AllObjects, so index 1 still names the survivor.
    // Neither handing out nor returning may bring the dead one back.
    DestroyNow(group->AllObjects[0]->Transform());
    EXPECT_EQ(group->GetFreeObject(), group->AllObjects[1]);
    group->ReturnAllItemsToPool();
    EXPECT_THAT(group->NotInUseObjects, ElementsAre(group->AllObjects[1]));
}

TEST_F(Objects, ATypedPoolDoesTheSame)
{
    ObjectPool<Bubble> pool(Build("{at: [1, 2], objects_test::Bubble: {}}")->Attached<Bubble>());
    // The root stands away from the template, so the next check shows that an item keeps the
    // template's world position and is not shifted by its parent.
    pool.Root = Build("{at: [5, 5]}");
    Bubble* first = pool.Get();
    EXPECT_EQ(first->GetNode()->Position(), Vec3(1, 2, 0));
    pool.Release(first);
    // A double release counts as one: the item is reset once and is free once, so the following
    // Get has to supply a different bubble.
    pool.Release(first);
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(first->Resets, 1);
    // The pool hands items out inactive, which leaves it to the user to switch them on.
    EXPECT_FALSE(first->GetNode()->IsActive());

    Bubble* second = pool.Get();
    EXPECT_NE(second, first);
    pool.ReleaseAll();
    // Both items are free by now, but the destroyed one must be skipped.
    DestroyNow(first->GetNode());
    EXPECT_EQ(pool.Get(), second);
}

TEST_F(Objects, ANarrowScreenWidensTheCameraUpToItsLimit)
{
    const auto sizeAfter = [](const char* limit) {
        const std::string camera =
            fmt::format("{{Camera: {{size: 3}}, foundation::CameraHeightAspect: {{{}}}}}", limit);
        return Build(camera)->Attached<Camera>()->Size();
    };
    EXPECT_EQ(sizeAfter(""), 3);
    Screen::SetOrientation(Orientation::Portrait);
    // The portrait screen calls for a size of 8, as the next check shows with a limit of 10. The
    // default limit cuts it to 5.
    EXPECT_EQ(sizeAfter(""), 5);
    EXPECT_FLOAT_EQ(sizeAfter("maxOrthographicSize: 10"), 8);
}

TEST_F(Objects, ARectangleIsMeasuredFromTheTopOfTheScreen)
{
    Node* canvas =
        Build("{Canvas: {}, children: {Card: {RectTransform: {anchor: TopLeft, size: [100, 50]}, at: [200, -300]}}}");
    const Rect area =
        RectTransformUtility::RectTransformToScreenSpace(*canvas->Find("Card")->Attached<RectTransform>());
    // The card's centre is 200 from the left and 300 below the top. Half its size on either side
    // gives 150 to 250 across and 275 to 325 down, with y growing downwards.
    EXPECT_EQ(area, (Rect{{150, 275}, {250, 325}}));
}

TEST_F(Objects, ARotationListenerHidesItsNodeWhenTheScreenTurns)
{
    Node* canvas = Build("{Canvas: {}, children: {Hint: {foundation::ScreenRotationListener: {needToEnable: false}}}}");
    // This first step shows that the listener does not act before the screen has turned.
    Step();
    EXPECT_TRUE(canvas->Find("Hint")->IsActive());
    Screen::SetOrientation(Orientation::Portrait);
    Step();
    EXPECT_FALSE(canvas->Find("Hint")->IsActive());
}

TEST_F(Objects, AnglesCountFromStraightUp)
{
    // Angles grow counter-clockwise from up: left is 90, down 180 and right 270.
    for (const auto& [direction, angle] : {std::pair(Vec2(0, 1), 0.0f), {{-1, 0}, 90}, {{0, -1}, 180}, {{1, 0}, 270}}) {
        EXPECT_NEAR(Feature::Angle2D({0, 0}, direction), angle, 1e-3);
        // The arrow starts at 20 degrees, so the check fails if the turn is added to the old angle
        // instead of replacing it.
        Node* arrow = Build("{angle: 20}");
        VectorExtensions::LookAt2D(arrow, direction);
        // Comparing by difference round the circle lets 0 and 360 count as the same angle.
        EXPECT_NEAR(DeltaAngle(arrow->Angle(), angle), 0, 1e-2);
    }
}

TEST_F(Objects, SmoothedAnglesTakeTheShortWayAndSettle)
{
    Vec3 angles(0, 0, 350);
    // The velocity lives outside the loop because each call continues from what the last one left
    // in it.
    Vec3 velocity(0);
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        angles = VectorExtensions::SmoothDampEuler(angles, {0, 0, 10}, velocity, 0.3f);
        // From 350 to 10 the short way is 20 degrees forward, so the angle runs on to 370 without
        // wrapping. The bounds rule out both a turn back and an overshoot.
        ASSERT_THAT(angles.z, testing::AllOf(testing::Gt(350), testing::Le(370)));
    }
    EXPECT_NEAR(angles.z, 370, 0.01f);
}

TEST_F(Objects, TreesAreWalkedScaledAndCleared)
{
    Node* tree = Build("{name: Tree, scale: [2, 4, 0], children: {A: {children: {A1: {}}}, B: {active: false}}}");
    std::string visited;
    Feature::RecursivelyAction(tree, [&](Node* node) { visited += node->GetName() + " "; });
    // A parent comes before its children, each branch is finished before the next, and the
    // inactive B is visited too.
    EXPECT_EQ(visited, "Tree A A1 B ");

    TransformExtensions::SetLossyScaleScale(tree->Find("A"), Vec3(1));
    // Each local scale is the wanted world scale divided by the parent's: 1 / 2 = 0.5 and 1 / 4 =
    // 0.25. The parent's z is 0 and cannot be divided by, so z ends at 1.
    EXPECT_EQ(tree->Find("A")->LocalScale(), Vec3(0.5f, 0.25f, 1));
    EXPECT_THAT(TransformExtensions::Clear(tree)->Children(),
                ElementsAre(TransformExtensions::FindOrCreateChild(tree, "B")));
}

TEST_F(Objects, AClipIsMeasuredByItsExactName)
{
    const Animator* door = Build("{Animator: {states: {Idle: {}, Close: {length: 0.5}}}}")->Attached<Animator>();
    EXPECT_EQ(Feature::GetClipLength(door, "Close"), 0.5f);
    // Case matters in clip names, and -1 stands for a clip that was not found, which a real length
    // cannot be.
    EXPECT_EQ(Feature::GetClipLength(door, "close"), -1);
}

TEST_F(Objects, OnlyAPlayingTweenIsKilled)
{
    Node* wheel = Node::Create("Wheel");
    const Tween turn = TransformExtensions::DORotateZ(wheel, 270, 1);
    turn.Pause();
    // A paused tween does not count as playing, so it is left alive.
    Feature::KillIfPlaying(turn, true);
    EXPECT_TRUE(turn.IsAlive());
    turn.Resume();
    Feature::KillIfPlaying(turn, true);
    // The kill completes the tween, so the wheel stands at its final angle although no frame has
    // passed.
    EXPECT_NEAR(wheel->Angle(), 270, 1e-2);
}

TEST_F(Objects, TypesAndTheirMembersAreFoundByName)
{
    EXPECT_NE(AssemblyTypeParser::TryToGetType("engine::Sprite"), nullptr);
    EXPECT_TRUE(ReflectionUtility::NamespaceExist("objects_test"));
    // A namespace must match in full; the beginning of a longer name is not enough.
    EXPECT_FALSE(ReflectionUtility::NamespaceExist("objects"));
    EXPECT_TRUE(ReflectionUtility::MethodExist("Bubble", "Reset"));
    EXPECT_FALSE(ReflectionUtility::MethodExist("Bubble", "Pop"));
    EXPECT_TRUE(ReflectionUtility::PropertyExist("Bubble", "Resets"));
    // The flag adds the base itself to the list, ahead of its subclass.
    EXPECT_THAT(TypeExtensions::GetSubclasses(typeid(PoolableObject), true),
                ElementsAre(&typeid(PoolableObject), &typeid(Bubble)));

    const std::unique_ptr<Entity> bubble = ReflectionUtility::CreateInstance("objects_test::Bubble");
    // "_resets" reaches the field Resets, so a leading underscore and the case of the first letter
    // do not matter.
    ReflectionExtensions::SetPrivateField(*bubble, "_resets", 4);
    EXPECT_EQ(dynamic_cast<Bubble&>(*bubble).Resets, 4);
    // A missing field gives an empty result here, while reading an existing field as the wrong
    // type throws.
    EXPECT_FALSE(ReflectionExtensions::TryGetPrivateField<int>(*bubble, "absent"));
    EXPECT_THROW(ReflectionExtensions::GetPrivateField<float>(*bubble, "Resets"), std::bad_cast);
}

TEST(EnumUtility, ParsesSplitsAndSteps)
{
    // Names are matched without regard to case, and numbers are accepted as text if the whole text
    // is a number, so "1x" fails.
    EXPECT_EQ(EnumUtility::TryParseEnum<Tint>("gREEN"), Tint::Green);
    EXPECT_EQ(EnumUtility::TryParseEnum<Floor>("-1"), Floor::Cellar);
    EXPECT_FALSE(EnumUtility::CanBeParsedToEnum<Tint>("1x"));
    // The default is not the member declared first.
    EXPECT_EQ(EnumUtility::GetDefaultValue<Floor>(), Floor::Cellar);
    // The step past Blue wraps round to None, which is excluded, and so goes on to Red. The
    // backward step skips None in the same way.
    EXPECT_EQ(EnumUtility::GetNextWithLoop(Tint::Blue, {Tint::None}), Tint::Red);
    EXPECT_EQ(EnumUtility::GetPreviousWithLoop(Tint::Red, {Tint::None}), Tint::Blue);

    std::vector<Tint> tints;
    EXPECT_TRUE(EnumUtility::TryToGetFlaggedValues(Tint::Red | Tint::Blue, tints));
    // None appears in the result because its value 0 is contained in every combination.
    EXPECT_THAT(tints, ElementsAre(Tint::None, Tint::Red, Tint::Blue));
    std::vector<Floor> floors;
    // An enum that is not declared as flags is refused, even for a value that is one of its
    // members.
    EXPECT_FALSE(EnumUtility::TryToGetFlaggedValues(Floor::First, floors));
}

TEST_F(Objects, AMarkedNodeOutlivesItsScene)
{
    // The two nodes differ only in the marker, so the marker alone explains which one is left
    // after the next load.
    LoadScene("{Kept: {foundation::DontDestroyOnLoad: {}}, Lost: {}}");
    LoadScene("Other: {}");
    EXPECT_NE(FindNode("Kept"), nullptr);
    EXPECT_EQ(FindNode("Lost"), nullptr);
}

} // namespace objects_test
