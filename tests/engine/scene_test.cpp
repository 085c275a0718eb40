/*
 * Checks how scenes, components and routines behave by running frames and comparing what the
 * components wrote down. Witness and Shy append a line to one shared Journal from each hook they
 * override, and a test steps the engine, then takes the lines and compares them in order. Shape,
 * Stop and Tour hold no behaviour: they give the YAML reader and cloning fields of many kinds to
 * fill, copy and refuse. Taking empties the journal, so a test that wants only the later lines
 * must take once beforehand.
 */
#include "engine/assets/bundles.h"
#include "engine/scene/calls.h"
#include "support/engine_test.h"

namespace scene_test {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

struct Journal {
    std::vector<std::string> Lines;

    // Moves the lines out and leaves an empty list, so each assertion covers only what was written
    // since the last take.
    static std::vector<std::string> Take() { return std::exchange(State<Journal>().Lines, {}); }
};

class Witness : public Component {
public:
    void Note(const std::string& what) { State<Journal>().Lines.push_back(GetNode()->GetName() + " " + what); }

    // Frames grows by one for each frame that resumes the loop: 0 before the first step, 3 after
    // three. The loop has no exit of its own.
    Routine CountFrames()
    {
        for (;; ++Frames)
            co_await NextFrame();
    }

    int Frames = 0;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // Listing Note here lets a scene call it by name, as "call: Note" does in the prefab test.
    METHODS(Component, &Witness::Note)
};
REGISTER_TYPE(Witness);

/// Disables itself when it is created, or when it is first enabled, as its fields say.
class Shy : public Component {
public:
    bool HideAtOnce = false;
    bool HideWhenShown = false;

private:
    // Leaves out the node's name, so the lines of a clone and its original look alike and are told
    // apart only by when they are taken.
    static void Note(const std::string& what) { State<Journal>().Lines.push_back(what); }
    void OnCreate() override
    {
        Note("create");
        if (HideAtOnce)
            SetEnabled(false);
    }
    void OnEnable() override
    {
        Note("enable");
        // The flag is cleared before disabling, so a second enabling would last. SetEnabled runs
        // OnDisable before it returns, which is why "disable" stands before "hidden again".
        if (std::exchange(HideWhenShown, false)) {
            SetEnabled(false);
            Note("hidden again");
        }
    }
    void OnDisable() override { Note("disable"); }
    void OnFirstFrame() override { Note("first"); }

    FIELDS(Component, HideAtOnce, HideWhenShown)
};
REGISTER_TYPE(Shy);

// Sleepy follows Glad = 5 and so is 6, which the prefab test looks up as Mood{6}.
ENUM(Mood, Calm, Glad = 5, Sleepy);

struct Shape : Entity {
    float Size = 1;
    FIELDS(Entity, Size)
};
REGISTER_TYPE(Shape);

struct Stop {
    Node* Place = nullptr;
    float Wait = 2;
    // A stop without Place is refused; one without Wait keeps 2.
    RECORD_FIELDS(Required(Place), Wait)
};

struct Tour : Component {
    std::vector<Stop> Stops;
    Witness* Guide = nullptr;
    std::map<Mood, Color> Colors;
    std::unique_ptr<Shape> Outline;
    Calls OnEnd;
    std::array<Node*, 2> Ends{};
    FIELDS(Component, Stops, Guide, Colors, Outline, OnEnd, Ends)
};
REGISTER_TYPE(Tour);

class SceneTest : public tests::EngineTest {
protected:
    // Makes a bundle named after its only entry and holding the parsed text in serialized form.
    // Call it before the load that names the entry.
    static void Mount(const std::string& entry, std::string_view yaml)
    {
        Bundles::MountEntries(entry, {{entry, Data::ParseYaml(yaml, "assets/" + entry).Serialize()}});
    }
};

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder)
{
    auto* witness = Build("{name: A, scene_test::Witness: }")->Attached<Witness>();
    Step();
    EXPECT_THAT(Journal::Take(), ElementsAre("A create", "A enable", "A first", "A frame", "A late"));

    // Added in another order than the one expected below, so the result shows that the phase
    // decides, not the order of adding.
    for (const auto& [phase, name] : {std::pair{Phase::Skeletons, "skeletons"},
                                      {Phase::Tweens, "tweens"},
                                      {Phase::Routines, "routines"},
                                      {Phase::Input, "input"}})
        Runtime::On(phase, [witness, note = name] { witness->Note(note); });
    // The node still gets the whole next frame and is disabled and destroyed at its end. The
    // callbacks above hold a bare pointer to the witness, so they need it to live through that
    // step.
    Destroy(witness->GetNode());
    Step();
    EXPECT_THAT(Journal::Take(), ElementsAre("A input", "A physics", "A frame", "A routines", "A tweens", "A skeletons",
                                             "A late", "A disable", "A destroy"));
}

TEST_F(SceneTest, AComponentEnabledDuringAFrameStartsInTheNext)
{
    auto* witness = Build("{name: A, scene_test::Witness: {enabled: false}}")->Attached<Witness>();
    // Runs inside the coming step: OnEnable follows at once, but the frame hooks wait for the step
    // after.
    Runtime::Post([=] { witness->SetEnabled(true); });
    Step();
    EXPECT_THAT(Journal::Take(), ElementsAre("A create", "A enable"));
    Step();
    EXPECT_THAT(Journal::Take(), ElementsAre("A first", "A frame", "A late"));
}

TEST_F(SceneTest, ACloneIsCreatedAtOnceWithItsFieldsAndHooksRunWithinHooks)
{
    // Disabling itself within OnCreate keeps OnEnable and OnDisable from running, so HideWhenShown
    // is still true when the clone copies it.
    Shy* shy = Build("{name: A, scene_test::Shy: {hideAtOnce: true, hideWhenShown: true}}")->Attached<Shy>();
    Step();
    EXPECT_THAT(Journal::Take(), ElementsAre("create"));

    Shy* copy = Clone(shy);
    EXPECT_THAT(Journal::Take(), ElementsAre("create"));
    copy->SetEnabled(true);
    EXPECT_THAT(Journal::Take(), ElementsAre("enable", "disable", "hidden again"));
    Step();
    EXPECT_FALSE(copy->IsEnabled());
    EXPECT_THAT(Journal::Take(), ElementsAre());
}

TEST_F(SceneTest, ChangingSceneKeepsTheOrderAndOnlyThePersistent)
{
    Mount("scenes/Next.scene", "{scene: Next, objects: {B: {scene_test::Witness: }, C: {scene_test::Witness: }}}");
    LoadScene("{A: {scene_test::Witness: }, Host: }");
    FindNode("Host")->MakePersistent();
    const Ref<Node> old = FindNode("A");
    const Ref<Shape> made = Make<Shape>();
    Scenes::OnLoaded().Add(Owner::Process(), [] { State<Journal>().Lines.emplace_back("loaded"); });
    // Drops the lines of A's start, which is why the next list begins with "A frame" and not "A
    // first".
    Journal::Take();

    const Future<bool> loaded = Scenes::LoadInBackground("Next");
    Step();
    // The old scene finishes its frame before it is taken down. B and C are both enabled before
    // the loaded handler runs, and their first-frame hooks come after it.
    EXPECT_THAT(Journal::Take(), ElementsAre("A frame", "A late", "A disable", "A destroy", "B create", "B enable",
                                             "C create", "C enable", "loaded", "B first", "C first"));
    EXPECT_TRUE(loaded.Get());
    // Passes only if both references are empty: the change took the node and also the shape made
    // at run time.
    EXPECT_FALSE(old || made);
    EXPECT_TRUE(FindNode("Host"));

    const Future<bool> missing = Scenes::Load("Nowhere");
    Step();
    EXPECT_FALSE(missing.Get());
    EXPECT_EQ(Scenes::CurrentName(), "Next");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(SceneTest, ARoutineOutlastsDisablingButNotDeactivating)
{
    auto* witness = Node::Create("A")->AddComponent<Witness>();
    const RoutineHandle counting = witness->StartRoutine(witness->CountFrames());
    witness->SetEnabled(false);
    Step(3);
    EXPECT_EQ(witness->Frames, 3);
    // Going inactive ends the routine for good. Activating the node again does not resume it, so
    // the count stays at 3.
    witness->GetNode()->SetActive(false);
    witness->GetNode()->SetActive(true);
    Step(3);
    EXPECT_EQ(witness->Frames, 3);
    EXPECT_FALSE(counting.IsRunning());
}

TEST_F(SceneTest, ZeroAndNegativeScalesGiveSoundPoses)
{
    // Flat's z scale of 0 has no inverse and its x is mirrored, yet A must keep its world pose
    // under it: the point (1, 0) turned by 30 degrees lands near (3.87, 4.5).
    LoadScene("{Flat: {at: [1, 2], scale: [-2, 2, 0], angle: 90}, Gone: {scale: 0}, A: {at: [3, 4], angle: 30}}");
    Node* node = FindNode("A");
    node->SetParent(FindNode("Flat"));
    EXPECT_TRUE(Approximately(node->Position(), {3, 4, 0}));
    EXPECT_NEAR(node->Angle(), 30, 1e-3);
    EXPECT_TRUE(Approximately(node->ToWorld(Vec3(1, 0, 0)), WithZ(Vec2(3, 4) + Rotated({1, 0}, 30))));

    node->SetParent(FindNode("Gone"));
    node->SetPosition(Vec2(5, 5));
    // Adding the three vectors lets one check catch an infinity or NaN in any of them.
    EXPECT_TRUE(std::isfinite(glm::length(node->LocalPosition() + node->LocalScale() + node->ToLocal(Vec3(1)))));

    Node* wheel = Node::Create("Wheel");
    for (int turn = 1; turn <= 400; ++turn) {
        wheel->Rotate(-90);
        // Compared as a difference of angles, since the expected value runs on to -36000 while the
        // node's angle may be given within one turn.
        ASSERT_NEAR(DeltaAngle(wheel->Angle(), -90.0f * turn), 0, 0.01);
    }
}

TEST_F(SceneTest, ScenesExpandPrefabsAndClonesRemapTheirReferences)
{
    // The repeat places flowers at x = 1, 3 and 5, and the pattern ./Flower* gathers them into
    // three stops.
    Mount("prefabs/tour.prefab", R"(
        scene_test::Tour: {stops: ./Flower*, colors: {Sleepy: "#f00"}, outline: {type: scene_test::Shape, size: 3}}
        children:
          Flower: {at: [1, 0], repeat: {count: 3, step: [2, 0]}}
          Shed: {children: {Door: [1, 1]}})");
    LoadScene(R"(
        Garden:
          prefab: prefabs/tour
          guide: Mum
          onEnd: [{on: Mum, call: Note, with: bye}, {on: Door, call: SetActive, with: false}]
          children: {Shed/Door: {scale: 2}}
        House: {children: {Mum: {scene_test::Witness: }}})");
    // Mum stands outside the cloned Garden, so the copy keeps pointing at her, while stops and
    // Door must point into the copy.
    const Tour* copy = Clone(FindComponent<Tour>());

    ASSERT_EQ(copy->Stops.size(), 3u);
    EXPECT_EQ(copy->Stops[2].Place, copy->GetNode()->Find("Flower3"));
    EXPECT_EQ(copy->Stops[2].Place->Position(), Vec3(5, 0, 0));
    EXPECT_EQ(copy->Guide, FindComponent<Witness>());
    EXPECT_EQ(copy->Colors.at(Mood{6}), (Color{1, 0, 0, 1}));
    EXPECT_EQ(copy->Outline->Size, 3);
    const Node* door = copy->GetNode()->Find("Shed/Door");
    // Door stands at (1, 1) with the scale of 2 set by the scene, so its local (1, 0) is (1 + 2,
    // 1) in the world.
    EXPECT_EQ(door->ToWorld(Vec2(1, 0)), Vec2(3, 1));

    Journal::Take();
    Invoke(copy->OnEnd);
    EXPECT_THAT(Journal::Take(), ElementsAre("Mum bye"));
    EXPECT_FALSE(door->IsActive());
    EXPECT_TRUE(FindNode("Garden/Shed/Door"));
}

TEST_F(SceneTest, BadScenesAreRefusedWithFileLineAndReason)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Nonsense: ", "unknown component type 'Nonsense'"},
        {"scene_test::Tour: {speed: 1}", "unknown field 'speed'"},
        {"scene_test::Tour: {guide: Nobody}", "there is no object 'Nobody'"},
        {"scene_test::Tour: {guide: A}", "has no scene_test::Witness"},
        {"scene_test::Tour: {stops: [{wait: 1}]}", "required field 'Place'"},
        {"scene_test::Tour: {ends: [A]}", "'Ends' takes 2 items, not 1"},
        {"scene_test::Tour: {colors: {Cross: '#fff'}}", "Mood has no member 'Cross'"},
        {"scene_test::Tour: {onEnd: [{on: A, call: Fly}]}", "has the method 'Fly'"},
        {"prefab: prefabs/none", "prefabs/none"},
        {"at: [1, up]", "expected a number"},
    };
    for (const auto& [object, reason] : cases) {
        const std::string scene = "A:\nB: {" + object + "}";
        EXPECT_THAT([&] { LoadScene(scene); }, testing::ThrowsMessage<ContentError>(testing::AllOf(
                                                   HasSubstr("tests/test.yaml:2: "), HasSubstr(reason))));
    }
    // In block form the error must name the line of the faulty stop, the sixth, and not that of
    // the component, the third.
    EXPECT_THAT([&] { LoadScene("A:\nB:\n  scene_test::Tour:\n    stops:\n      - {place: A}\n      - {wait: 1}"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("tests/test.yaml:6: the required field 'Place'")));
}

} // namespace scene_test
