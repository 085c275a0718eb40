/*
 * Drives one animated character through its scenario steps and checks what the renderer then
 * shows. A composite named by a step is played as layers on numbered tracks, as a mixing table
 * lays down; items in slots, outfits and bone controllers come on top. Most tests enter a scene,
 * start steps, let time run, and read back layers, attachments, skins or bone positions. Enter
 * must come before anything that uses Tumo, and completions add up over a test unless it resets
 * them. The rig and the table are also checked directly, without a scene, and the typed click is
 * tested without the fixture.
 */
#include "app/profile/player_skins.h"
#include "scenario/companion/skeleton_extensions.h"
#include "scenario/companion/skeleton_listeners.h"
#include "scenario/companion/slot_setters.h"
#include "scenario/companion/tap_reactions.h"
#include "scenario/companion/tumo_animation_scenario.h"
#include "scenario/companion/tumo_mixing_table.h"
#include "support/engine_test.h"

namespace companion_test {

using namespace scenario;
using testing::ElementsAre;
using testing::HasSubstr;
using enum AnimationTumo;
using Names = TumoSkeletonExtensions;

class CompanionTest : public tests::EngineTest {
protected:
    CompanionTest() { MountBundles(); }

    /// With more lines of a scene object.
    void Enter(const std::string& more = "")
    {
        // The extra lines follow the prefab line at the same level, so they add to or override the
        // character's own object.
        Tumo = Build("prefab: prefabs/tumo\n" + more)->Attached<SkeletonRenderer>();
        Step(2);
    }

    // Returns the step so that a test can terminate it or start it again. The data is taken by
    // value, as the renderer is filled in here and callers leave it out.
    IGameScenario* Start(TumoAnimationScenarioData data, Action then = {})
    {
        data.SkeletonAnimation = Tumo;
        auto* step = Make<TumoAnimationScenario>(data);
        // The count goes up before the follow-up runs, and the follow-up runs inside the
        // completion callback itself, so it can start another composite at that very moment. It is
        // captured by copy because the step may complete long after Start has returned.
        step->StartScenario([this, then] {
            ++Completions;
            if (then)
                then();
        });
        return step;
    }

    void Play(AnimationTumo animation) { Start({.AnimationName = animation}); }

    // Empty tracks are skipped, so a place in this list is not always a track number. An empty
    // list means that no track is playing.
    std::vector<std::string> Layers() const
    {
        std::vector<std::string> layers;
        for (int track = 0; track < Tumo->TrackCount(); ++track) {
            if (!Tumo->CurrentAnimation(track).empty())
                layers.push_back(Tumo->CurrentAnimation(track));
        }
        return layers;
    }

    std::string Held(const char* slot) const { return Tumo->GetSlot(slot).Attachment(); }
    float Alpha(const char* slot) const { return Tumo->GetSlot(slot).Alpha(); }
    // The last column of the matrix is its translation, which is the bone's origin in the world.
    Vec2 Place(const char* bone) const { return Tumo->BoneToWorld(bone)[3]; }

    // Null until Enter has run.
    SkeletonRenderer* Tumo = nullptr;
    int Completions = 0;
};

TEST_F(CompanionTest, TheRigHasAllThatCompositesAndSkinsName)
{
    const Rig& rig = *Assets::Load<Rig>("characters/tumo");
    for (const AnimationTumoBase layer : ValuesOf<AnimationTumoBase>())
        EXPECT_TRUE(rig.HasAnimation(layer)) << NameOf(layer);
    // This composite has no row in the mixing table, so it is looked up in the rig under its own
    // name.
    EXPECT_TRUE(rig.HasAnimation(Sit_Glasses));
    // Each slot must offer each item, so a new value in either enum needs its options in the rig
    // for all values of the other.
    for (const TumoItemSlotType slot : ValuesOf<TumoItemSlotType>()) {
        for (const TumoItemAttachmentType item : ValuesOf<TumoItemAttachmentType>())
            EXPECT_TRUE(rig.HasOption(Names::GetItemSlotName(slot), Names::GetItemAttachmentName(item)))
                << NameOf(item);
    }
    for (const TumoSkinType outfit : ValuesOf<TumoSkinType>())
        EXPECT_TRUE(rig.HasSkin(Names::GetSkinName(outfit))) << NameOf(outfit);
    for (const std::string& skin : Assets::Load<app::PlayerSkins>("settings/player_skins")->Keys())
        EXPECT_TRUE(rig.HasSkin(skin)) << skin;
}

TEST_F(CompanionTest, EveryCompositeLayersBodyArmsFaceTalkAndControllersInThatOrder)
{
    // The body first, then what the arms do, the face, the talking mouth and the controllers.
    const auto stage = [](size_t track, const std::string& layer) {
        if (layer.starts_with("Controller_"))
            return 4;
        // Must be asked before the general Head_ prefix, which would otherwise put the talking
        // mouth among the faces.
        if (layer == "Head_Talk")
            return 3;
        if (layer.starts_with("Head_"))
            return 2;
        // The first track is the body whatever its name, unless a prefix above claimed it. Idle,
        // Head_Idle, Head_Talk thus gives 0, 2, 3, which is in order.
        return track == 0 ? 0 : 1;
    };
    std::vector<std::string> otherwise;
    for (const auto& [composite, row] : TumoMixingTable::Get().Rows) {
        // Each layer is compared with the one before it, so a row with a single layer is in order
        // by itself. Equal stages are fine; only a step back counts.
        for (size_t track = 1; track < row.Layers.size(); ++track) {
            if (stage(track, NameOf(row.Layers[track])) < stage(track - 1, NameOf(row.Layers[track - 1]))) {
                otherwise.push_back(NameOf(composite));
                // One step back is enough; going on could list the same composite twice.
                break;
            }
        }
    }
    // The known exceptions are pinned by name and in the order of the table's rows. A row that
    // newly breaks the order, or one of these that no longer does, fails here.
    EXPECT_THAT(otherwise, ElementsAre("Clouds_Lie_Watching_Talk_Show", "Hail_Sit_Play", "Hail_Sit_Play_Talk",
                                       "Horse_Style", "Idle_Hello", "Idle_Hello_Talk"));
}

TEST_F(CompanionTest, EveryCompositeEndsAndLeavesNothingBehind)
{
    Enter();
    std::vector<AnimationTumo> withoutRow;
    for (const AnimationTumo composite : ValuesOf<AnimationTumo>()) {
        SCOPED_TRACE(NameOf(composite));
        if (!TumoMixingTable::Get().Rows.contains(composite))
            withoutRow.push_back(composite);
        Completions = 0;
        Start({.AnimationName = composite, .WaitForEnd = true});
        // Right after the start, a composite with a row must still be running, while one without a
        // row must already have completed, even though it was told to wait for its end.
        EXPECT_EQ(Completions == 0, TumoMixingTable::Get().Rows.contains(composite));
        ASSERT_TRUE(RunUntil([this] { return Completions == 1; }, 5));
        // The outfits and items a composite brought must be gone once it has ended, leaving the
        // base skin and empty slots.
        EXPECT_THAT(Tumo->Skins(), ElementsAre("TUMO"));
        for (const TumoItemSlotType slot : ValuesOf<TumoItemSlotType>())
            EXPECT_EQ(Held(NameOf(slot).c_str()), "");
    }
    EXPECT_THAT(withoutRow, ElementsAre(Bends_Back, Idle_Rope, Intro_1, Shows_Claws, Sit_Glasses, Sit_Take_Snowball));

    // A name outside the enum is reported in the log but still completes at once, so a story would
    // not hang on it. The loop left the count at 1, hence 2 below.
    Start({.AnimationName = "Moonwalk", .WaitForEnd = true});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Moonwalk")));
    EXPECT_EQ(Completions, 2);
}

TEST_F(CompanionTest, TheFirstAnimationYieldsToOneBegunOnActivation)
{
    Enter("active: false");
    // Win is asked for after the activation but before the next step. The object's own opening
    // animation must not replace it when the steps come.
    Tumo->GetNode()->SetActive(true);
    Play(Win);
    Step(2);
    EXPECT_THAT(Layers(), ElementsAre("Win", "Head_Happy"));
}

TEST_F(CompanionTest, LayersKeepTheirTimeAndMixByPair)
{
    Enter();
    // Lets the idle gain some time, so that a layer that kept its time can be told from one that
    // started again at 0.
    RunFor(1);
    const float idleTime = Tumo->Current()->TrackTime;
    Play(Idle_Talk);
    EXPECT_THAT(Layers(), ElementsAre("Idle", "Head_Idle", "Head_Talk"));
    // The body layer is the same in both composites and runs on from where it was, while the layer
    // above it begins at 0.
    EXPECT_EQ(Tumo->Current(0)->TrackTime, idleTime);
    EXPECT_EQ(Tumo->Current(1)->TrackTime, 0);
    EXPECT_EQ(Tumo->Current()->MixDuration, 0.2f);

    Play(Walk);
    EXPECT_THAT(Layers(), ElementsAre("Walk", "Head_Serious"));
    Start({.AnimationName = Idle_Surprise, .HoldPreviousAnimation = true});
    EXPECT_EQ(Tumo->Current()->MixDuration, 0.5f);
    // Holding the previous animation applies to the track above the body and not to the body
    // itself.
    EXPECT_FALSE(Tumo->Current(0)->HoldPrevious);
    EXPECT_TRUE(Tumo->Current(1)->HoldPrevious);

    // Stops a tenth of idleTime short of one full length, so a time carried over would be far from
    // 0. A step that waits for its end must begin its first track anew.
    RunFor(Tumo->Current()->Duration() - idleTime / 10);
    Start({.AnimationName = Idle, .WaitForEnd = true});
    EXPECT_EQ(Tumo->Current()->TrackTime, 0);
}

TEST_F(CompanionTest, ThePrimaryLayerCompletesAndTheTransitionFollows)
{
    Enter();
    Start({.AnimationName = Walk_Basket_No, .TransitionAnimationName = Sit, .WaitForEnd = true});
    EXPECT_EQ(Held("ITEMS_2"), "ITEMS/basket 1");
    // The head's gesture sets the moment of completion here: 0.1 before its end nothing has
    // completed, and 0.1 after it the step is done and the transition plays.
    RunFor(Tumo->DurationOf("Head_No") - 0.1f);
    EXPECT_EQ(Completions, 0);
    RunFor(0.2f);
    EXPECT_EQ(Completions, 1);
    EXPECT_THAT(Layers(), ElementsAre("Sit", "Head_Idle"));
    EXPECT_TRUE(Tumo->Current()->Loop);

    Start({.AnimationName = Idle_Ball, .TransitionAnimationName = Walk, .Duration = 2});
    // Without WaitForEnd the step completes as it starts. Its Duration only sets when the
    // transition comes: the ball is still held at 1.9 and gone at 2.1.
    EXPECT_EQ(Completions, 2);
    RunFor(1.9f);
    EXPECT_EQ(Held("ITEMS_1"), "ITEMS/red ball");
    RunFor(0.2f);
    EXPECT_EQ(Held("ITEMS_1"), "");
    EXPECT_EQ(Tumo->CurrentAnimation(), "Walk");
}

TEST_F(CompanionTest, NothingOfAnOldCompositeLandsOnTheNext)
{
    Enter();
    // These differ in what they might leave to come late: a transition at the end, a transition
    // after a set time, an item, or an outfit.
    const TumoAnimationScenarioData olds[] = {
        {.AnimationName = Tap, .TransitionAnimationName = Sit, .WaitForEnd = true},
        {.AnimationName = Idle_Ball, .TransitionAnimationName = Sit, .Duration = 1},
        {.AnimationName = Idle_Headphones},
        {.AnimationName = Sweater},
        {.AnimationName = Up_Pandle},
    };
    for (const TumoAnimationScenarioData& old : olds) {
        SCOPED_TRACE(old.AnimationName.Text());
        // The next composite begins at the moment the old one completes. The run of 3 that follows
        // gives leftovers of the old one time to show themselves.
        Start(old, [this] { Play(Kiwi_Idle); });
        RunFor(3);
        EXPECT_EQ(SpineExtensions::GetCurrentMixAnimation(Tumo), "Kiwi_Idle");
        EXPECT_EQ(Held("ITEMS_1"), "ITEMS/kiwi");
        EXPECT_THAT(Tumo->Skins(), ElementsAre("TUMO"));
    }
}

TEST_F(CompanionTest, AReplacedOrTerminatedStepNeverCompletesButCanStartAgain)
{
    Enter();
    Start({.AnimationName = Win, .WaitForEnd = true});
    // Played on the renderer directly, behind the step's back. The step waiting for Win must then
    // stay silent, which the count of 0 further down confirms for this step and the terminated one
    // together.
    Tumo->Play("Sit");
    RunFor(3);
    IGameScenario* step = Start({.AnimationName = Sweater, .WaitForEnd = true});
    // Long enough for the sweater to be on, so that the termination has an outfit to take off.
    RunFor(1.1f);
    EXPECT_THAT(Tumo->Skins(), ElementsAre("TUMO", "_Sweater"));
    step->TerminateScenario();
    RunFor(3);
    EXPECT_EQ(Completions, 0);
    EXPECT_THAT(Layers(), ElementsAre());
    EXPECT_THAT(Tumo->Skins(), ElementsAre("TUMO"));

    // Started directly and not through Start, so the callback must count for itself.
    step->StartScenario([this] { ++Completions; });
    EXPECT_THAT(Layers(), ElementsAre("Sit", "Sweater", "Head_Happy"));
    RunFor(6);
    EXPECT_EQ(Completions, 1);

    IGameScenario* timed = Start({.AnimationName = Idle_Ball, .TransitionAnimationName = Walk, .Duration = 2});
    RunFor(0.5f);
    timed->TerminateScenario();
    // The transition would have been due at 2, well within this time.
    RunFor(3);
    EXPECT_THAT(Layers(), ElementsAre()) << "no transition after the end";
}

TEST_F(CompanionTest, HePointsAheadWhicheverWayHeFacesUnlessTheStoryHoldsHisHand)
{
    Enter("at: [20, -4]");
    // A unit vector, so the bounds below are cosines: beyond 0.95 means within about 18 degrees of
    // the axis.
    const auto armDirection = [this] { return glm::normalize(Place("hand_far") - Place("arm_far")); };
    Play(Idle_Show_Talk);
    RunFor(1);
    EXPECT_LT(armDirection().x, -0.95f);
    Tumo->SetSkeletonScaleX(-1);
    Step(2);
    EXPECT_GT(armDirection().x, 0.95f);

    // Far above him and slightly to the side: from his place the way is (2, 34), which is almost
    // straight up.
    Node* bird = Build("at: [22, 30]");
    SpineControllerOverride* controllers = SpineExtensions::GetSpineControllerOverride(Tumo);
    controllers->StartOverride(SkeletonControllerType::Hand,
                               {.Target = bird, .OverrideSpace = BoneOverrideSpace::World}, true);
    // Two more composites are played while the override is held, the first with a pointing gesture
    // of its own. The arm must stay on the bird through both.
    Play(Hail_Show_Bottom);
    Play(Idle);
    RunFor(1);
    EXPECT_GT(armDirection().y, 0.95f);

    controllers->StopOverride(SkeletonControllerType::Hand, true);
    RunFor(1);
    EXPECT_FALSE(controllers->IsOverride(SkeletonControllerType::Hand));
    // Once released, the arm must drop back to pointing mostly downwards.
    EXPECT_LT(armDirection().y, -0.7f);
}

TEST_F(CompanionTest, HisEyesHeadAndArmTurnToTheirControllersWithOrWithoutTheirLayers)
{
    Enter();
    // The pupils as they slide over his head, and the head's tilt: lifting his face (he faces -x) turns it clockwise.
    const auto pupils = [this] {
        // Taking the pupils into the head's own space leaves out the movement of the head and
        // body, so that just their slide over the face is measured.
        return Vec2(glm::inverse(Tumo->BoneToWorld("head")) * Tumo->BoneToWorld("pupils")[3]);
    };
    const auto tilt = [this] { return AngleOf(Vec2(Tumo->BoneToWorld("head")[0])); };
    const auto arm = [this] { return glm::normalize(Place("hand_far") - Place("arm_far")); };
    RunFor(1);
    // Taken at rest, as the base against which all the looks below are measured.
    const Vec2 ahead = pupils();
    const float upright = tilt();

    // One row of the table: a composite and the least it must move each part. A zero means that
    // the part is not checked.
    struct Look {
        AnimationTumo Composite;
        Vec2 Pupils; // the least slide towards the target, in pixels of the drawing; 0 where either way will do
        float Tilt;  // the least tilt of the head in degrees, signed; 0 where none is asked
        Vec2 Arm{};  // where the arm points, if it is asked to
    };
    const Look looks[] = {
        {Idle_Look_Top, {0, 10}},         // with Controller_Eyes
        {Idle_Looking_Back, {8, 0}},      // behind him
        {Idle_Show, {-8, 0}},             // without it
        {Idle_Look_Top_Talk, {0, 0}, -6}, // the head lifts
        {Idle_Look_Bottom, {-8, -3}, 6},
        {Idle_Show_Top_Talk, {0, 10}, -6, {-1, 1}}, // with Controller_Show
        {Idle_Touch, {}, 0, {-1, 0}},               // without it
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(NameOf(look.Composite));
        Play(look.Composite);
        RunFor(1);
        // Turns world units into the pixels the table uses: a slide of 0.1 counts as 10.
        const Vec2 slide = (pupils() - ahead) * 100.f;
        for (const int axis : {0, 1}) {
            if (look.Pupils[axis] != 0) {
                // Multiplying by the sign checks direction and size at once. For -8, a slide of -9
                // gives 9 and passes, while +9 gives -9 and fails.
                EXPECT_GT(slide[axis] * glm::sign(look.Pupils[axis]), std::abs(look.Pupils[axis])) << axis;
            }
        }
        if (look.Tilt != 0) {
            EXPECT_GT((tilt() - upright) * glm::sign(look.Tilt), std::abs(look.Tilt));
        }
        // Besides skipping rows that ask nothing of the arm, this avoids normalizing a zero
        // vector. The bound of 0.9 allows about 26 degrees either way.
        if (look.Arm != Vec2{}) {
            EXPECT_GT(glm::dot(arm(), glm::normalize(look.Arm)), 0.9f);
        }
        // Back to rest before the next row, so that no look builds on the one before. The pupils
        // must return to within one pixel.
        Play(Idle);
        RunFor(1);
        EXPECT_LT(glm::length(pupils() - ahead), 0.01f);
        EXPECT_NEAR(tilt(), upright, 4); // he sways
    }
}

TEST_F(CompanionTest, HeWearsTheChildsChoiceAndSlotsSurviveDressing)
{
    // Must come before the character is built, as the choice is expected on him as soon as he
    // enters.
    app::PlayerSkins::SetAsDefault("Dragon");
    Enter(R"(
additiveSkins: [Beach]
scenario::SlotVisibility: {slotNames: [tail, hat], startValue: 0.5}
scenario::AttachmentSwitcher: {attachmentsData: [[sunglasses_yellow, yellow]]}
)");
    EXPECT_THAT(Tumo->Skins(), ElementsAre("Dragon", "_Beach"));
    Tumo->Attached<SlotVisibility>()->Fade(0, 0.5f);
    SpineExtensions::SetShadowVisibility(Tumo, false);
    // Outlasts the fade of 0.5, so the slots are at their final value.
    RunFor(0.6f);

    auto* setter = Tumo->Attached<TumoSkinSetter>();
    // He already wears Beach and does not wear Cook, so neither call changes his dress, and the
    // hidden slots must stay hidden. Alphas are not negative, so a sum of 0 means that each is 0.
    setter->AppendSkin(TumoSkinType::Beach);
    setter->RemoveSkin(TumoSkinType::Cook);
    EXPECT_EQ(Alpha("tail") + Alpha("hat") + Alpha("shadow"), 0);

    setter->RemoveSkin(TumoSkinType::Beach);
    setter->AppendSkin(TumoSkinType::Diving);
    setter->OverrideBaseSkin("Robot");
    EXPECT_THAT(Tumo->Skins(), ElementsAre("Robot", "_Diving"));
    // A real change of dress brings the slots back to their settings: the hat to its startValue
    // and not to the faded 0, the shadow to full, and the glasses still switched on.
    EXPECT_EQ(Alpha("hat"), 0.5f);
    EXPECT_EQ(Alpha("shadow"), 1);
    EXPECT_EQ(Held("sunglasses_yellow"), "yellow");
    Tumo->Attached<AttachmentSwitcher>()->SetEnable(false);
    EXPECT_EQ(Held("sunglasses_yellow"), "");
}

TEST_F(CompanionTest, SlotSettersNamingWhatHeLacksAreRefused)
{
    // In the second and fourth cases the first name is sound and the later one is wrong, so a
    // check that stopped at the first entry would not pass.
    const std::pair<std::string, std::string> cases[] = {
        {"scenario::AttachmentSwitcher: {attachmentsData: [[sunglasses_yellow, pink]]}", "has no option 'pink'"},
        {"scenario::AttachmentSwitcher: {attachmentsData: [[ITEMS_1, ITEMS/pear, ITEMS/peach]]}",
         "has no option 'ITEMS/peach'"},
        {"scenario::AttachmentSwitcher: {attachmentsData: [[sunglasses_pink, yellow]]}", "no part 'sunglasses_pink'"},
        {"scenario::SlotVisibility: {slotNames: [tail, hatt]}", "no part 'hatt'"},
    };
    for (const auto& [setter, reason] : cases) {
        EXPECT_THAT([&] { Build("prefab: prefabs/tumo\n" + setter); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(reason)));
    }
}

TEST_F(CompanionTest, TapsPlayAReactionButNotTooOften)
{
    Enter("scenario::TumoAnimatedObjectClick: {reactionKey: Tap, transitionKey: Sit}");
    auto* clicked = Tumo->Attached<IClickedObject>();
    const auto tap = AnimatedObjectClickBehaviour::AnimatedObjectClickArgs::DefaultClickEvent();
    int accepted = 0;
    // Carries its own event, so the test sees whether a click was accepted and not merely what is
    // playing.
    AnimatedObjectClickBehaviour::AnimatedObjectClickArgs counted;
    counted.ClickEvent.Add(Tumo, [&] { ++accepted; });

    RunFor(1);
    clicked->OnClick(nullptr);
    clicked->OnClick(nullptr, tap);
    EXPECT_THAT(Layers(), ElementsAre("Tap"));
    // With the single step further down this makes 60: the click is still turned away after 59
    // steps and taken after one more.
    Step(59);
    clicked->OnClick(nullptr, counted);
    EXPECT_EQ(accepted, 0);
    Step();
    clicked->OnClick(nullptr, counted);
    EXPECT_EQ(accepted, 1);
    RunFor(1);
    EXPECT_EQ(Tumo->CurrentAnimation(), "Sit");
}

TEST_F(CompanionTest, AMoodDoesNotRestartAndATintWaitsForTheNextSwitch)
{
    // Sad is listed twice, and the later entry is the one that plays.
    Enter(
        "scenario::AnimationDescriptor: {animationStates: [[Sad, Cry], [Sad, Sad]]}\nscenario::SpineColorChanger: {}");
    auto* moods = Tumo->Attached<AnimationDescriptor>();
    moods->PlayReaction(AnimationDescriptor::DefaultAnimationType::Sad);
    // Kept to compare addresses: the same playback after further calls shows that the animation
    // was not begun again.
    const Playback* sad = Tumo->Current();
    moods->PlayReaction(AnimationDescriptor::DefaultAnimationType::Sad);
    // No state is listed for this mood, so the current animation must stay.
    moods->PlayReaction(AnimationDescriptor::DefaultAnimationType::Dance);
    EXPECT_EQ(Tumo->Current(), sad);
    EXPECT_EQ(sad->AnimationName(), "Sad");

    auto* tint = Tumo->Attached<SpineColorChanger>();
    tint->SetColor({0, 0, 1, 1});
    tint->SetColor({1, 0, 0, 1});
    // Still the first colour, blue. The red set after it shows once the tint has been switched off
    // and on again, when blue drops to 0.
    EXPECT_EQ(Tumo->GetColor().r, 0);
    tint->SetChanged(false);
    tint->SetChanged(true);
    EXPECT_EQ(Tumo->GetColor().b, 0);
}

TEST_F(CompanionTest, FootstepsReachAListenerOnlyWhileItIsEnabled)
{
    Enter(R"(
animationName: Walk
scenario::SpineEventListener: {events: [[Foot_Step, [{on: ./Splash, call: SetActive, with: true}]]]}
children: {Splash: {active: false}}
)");
    Node* splash = Tumo->GetNode()->Find("Splash");
    auto* listener = Tumo->Attached<SpineEventListener>();
    listener->SetEnabled(false);
    // Time enough for him to walk with the listener off. These footsteps must be lost and not be
    // delivered when it is enabled again.
    RunFor(1);
    EXPECT_FALSE(splash->IsActive());
    listener->SetEnabled(true);
    RunFor(0.3f);
    EXPECT_TRUE(splash->IsActive());
}

TEST(ReportingClickTest, ReachesOnlyACallbackOfItsOwnKind)
{
    std::vector<int> reported;
    ReportingClick<int> numbers;
    numbers.Report = [&reported](int number) { reported.push_back(number); };
    ReportingClick<std::string> words;
    // Fails the test if it is ever called, so it guards the mismatched send below.
    words.Report = [](const std::string&) { FAIL() << "a word click took a number"; };

    // One send for each case: a matching kind, another kind, plain arguments, and the right kind
    // with no callback set. Only the 7 may arrive, and the rest must be dropped without harm.
    ReportingClick<int>::Send(numbers, 7);
    ReportingClick<int>::Send(words, 8);
    ReportingClick<int>::Send(ClickArgs{}, 9);
    ReportingClick<int>::Send(ReportingClick<int>{}, 10);

    EXPECT_THAT(reported, ElementsAre(7));
    EXPECT_EQ(ReportingClick<int>::Of(words), nullptr);
    // The very object passed in is given back, not a copy.
    EXPECT_EQ(ReportingClick<int>::Of(numbers), &numbers);
}

} // namespace companion_test
