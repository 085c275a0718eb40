/*
 * Scripts a farm episode as one long list of steps. Initialize records the starting camera size
 * and goat scale, then calls one method per scene, each adding its steps in story order. Code
 * inside the Do and FadeInAt callbacks runs when the story gets there, while the rest of each
 * method runs during Initialize, so changes to the scene belong in the callbacks. Scenes lean on
 * each other: a zoom, scale or level opened in one may be undone or closed in a later one.
 */
#include "content/cast/goat.h"
#include "content/farm/goat/goat_appearing_scenario.h"
#include "content/farm/goat/goat_game_context.h"
#include "content/farm/goat/goatling_jump.h"
#include "minigame/story/game_scenario.h"

namespace content::goat {

/// Tumo looks for the goat, who plays peekaboo and then hides in the hay. She shows him her two kids, they all have
/// apples, and the kids jump onto the cow's back.
class GoatGameScenario : public GameScenario<GoatGameContext> {
    using enum AudioNames;
    using AnimationTumo::Idle, AnimationTumo::Idle_Talk, AnimationTumo::Walk_Talk;
    // An alias and not a using declaration, because AudioNames already brings a Walk into this
    // class and the two would collide.
    static constexpr AnimationTumo TumoWalks = AnimationTumo::Walk;

    // The kids' size while they stand by the cow; a jump brings them up to _defaultGoatlingScale
    // and back down to this.
    static constexpr float FarGoatlingScale = 0.72f;

    void Initialize() override
    {
        Defaults.LevelPrefix = "t1_c3_a1_";
        // Has to be read before the scene methods are called: ComeToTheFarm multiplies it while
        // building its steps, and would otherwise zoom to a size of 0.
        _initialCameraSize = Context.MainCamera->Size();
        // Only x is kept, so the goat is taken to have the same scale on both axes.
        _goatScale = Context.Goat->GetNode()->LocalScale().x;
        Defaults.WalkSpeed = Defaults.NormalWalkSpeed = 3;
        Defaults.FadeInDelay = 1;
        ComeToTheFarm();
        PlayPeekaboo();
        FindTheGoat();
        MeetTheKids();
        FeedThem();
        JumpOnTheCow();
    }

    // Two branches run side by side: Tumo walks in two legs with the camera, while the other waits
    // a second and plays the lines. The level started here is ended in PlayPeekaboo under the same
    // name, so the two methods belong together and in this order.
    void ComeToTheFarm()
    {
        Add({
            LevelStart("p2_goat_intro"),
            Together({
                InTurn({
                    Together(
                        {MoveCamera({2, 0}, {.Time = 6}), WalkTo(Context.Tumo, {2, -4.45f}, TumoWalks, TumoWalks)}),
                    Together({MoveCamera({5, -7}, {.Time = 1}), WalkTo(Context.Tumo, {5, -9.45f}, TumoWalks, Idle)}),
                }),
                InTurn({Wait(1), Together({Voice(KID_01), Animate(Context.Tumo, Walk_Talk)}),
                        Animate(Context.Tumo, TumoWalks), Voice(MOTHER_02)}),
            }),
            ZoomCamera(0.7f * _initialCameraSize, {.Time = 1}),
            Talk(Context.Tumo, KID_03, Idle_Talk),
        });
    }

    // The goat peeps in from the left, the right, above and below, tilted by 70 degrees either way
    // for the last two of these. The final peep passes false for hiding, so she is still at the
    // right edge when the screen fades. Her shadow is off from before the first peep until after
    // the fade, so it is not seen while she hangs at the edges.
    void PlayPeekaboo()
    {
        Add({
            Do([this] { Context.GoatShadow->SetVisible(false); }),
            LookAt(Context.Tumo, Context.Goat->GetNode()),
            Peep(GOAT_04, {-0.2f, 0.3f}, {0, 0.3f}, true, 0),
            Peep(GOAT_04, {1.2f, 0.3f}, {1, 0.3f}, false, 0),
            Peep(GOAT_04, {0.5f, 1.2f}, {0.4f, 0.9f}, false, 70),
            // She hides from below far enough for every window, as she waits there while the mother speaks.
            Peep(GOAT_04, {0.7f, -0.8f}, {0.6f, -0.1f}, false, -70),
            Voice(MOTHER_05),
            Peep(GOAT_06, {1.2f, 0.1f}, {1, 0.1f}, false, 0, false),
            LevelEnd("p2_goat_intro"),
            LookAway(Context.Tumo),
            FadeOut(),
            Do([this] { Context.GoatShadow->SetVisible(true); }),
        });
    }

    void FindTheGoat()
    {
        Add({
            Checkpoint(),
            SortAt(Context.Goat, 0),
            FadeInAt({30, 0},
                     [this] {
                         Context.Goat->GetNode()->SetAngle(0);
                         // Ends the zoom to 0.7 of this size that ComeToTheFarm made.
                         Context.MainCamera->SetSize(_initialCameraSize);
                     }),
            GameLevel("p3_goat_find", {Voice(MOTHER_07)}, Play(Context.FindGoatGame, {.GoatAnimation = Context.Goat})),
        });
    }

    void MeetTheKids()
    {
        using AnimationGoatling::EatDown, AnimationGoatling::EatIdle, AnimationGoatling::Fight, AnimationGoatling::Jump;
        // An alias, as plain Idle in this class already means Tumo's animation.
        constexpr AnimationGoatling kidIdles = AnimationGoatling::Idle;
        SkeletonRenderer* goat = Context.Goat;
        SkeletonRenderer* white = Context.WhiteGoatling;
        SkeletonRenderer* black = Context.BlackGoatling;
        Add({
            Ambience(EnvironmentSoundType::Barn, 2),
            Do([goat] { goat->GetNode()->SetAngle(0); }),
            FaceRight(goat),
            FadeOut(),
            SortAt(goat, 2),
            Checkpoint(),
            Animate(goat, AnimationGoat::Idle),
            FadeInAt({52, 0},
                     [this, goat] {
                         // Moved within the fade-in callback, after the FadeOut above, so the jump
                         // to the barn is not seen.
                         Place(goat, {50.2f, -3.5f});
                         Place(Context.Tumo, {46.8f, -2.55f});
                         Context.Tumo->SetSkeletonScaleX(-1);
                         // Worked out from the recorded scale and not the current one, so running
                         // this again gives the same size. PlaceTheFamily later puts the plain
                         // scale back.
                         goat->GetNode()->SetLocalScale(_goatScale * 1.2f);
                         // Relative to the current size, so it relies on FindTheGoat having set
                         // the initial one: a size of 10 becomes 8 here, and FeedThem returns it
                         // to 10.
                         Context.MainCamera->SetSize(Context.MainCamera->Size() * 0.8f);
                     }),
            Level("p4_goat_family",
                  {
                      Talk(goat, GOAT_12, AnimationGoat::Talk),
                      Together({AnimateOnce(white, Jump), AnimateOnce(black, Jump)}),
                      Together({AnimateOnce(white, Fight), AnimateOnce(black, Fight)}),
                      Animate(white, kidIdles),
                      Animate(black, kidIdles),
                      Together({Voice(GOAT_13), InTurn({AnimateOnce(goat, AnimationGoat::TalkWinks),
                                                        Animate(goat, AnimationGoat::Talk)})}),
                      Animate(goat, AnimationGoat::Idle),
                      Wait(1),
                      Talk(goat, GOAT_14, AnimationGoat::Talk),
                      AnimateOnce(white, EatDown),
                      Together({Voice(GOATLING_15), Animate(white, EatIdle)}),
                      Animate(white, kidIdles),
                      Talk(goat, GOAT_16, AnimationGoat::Talk),
                  }),
        });
    }

    void FeedThem()
    {
        using AnimationGoatling::Jump;
        Add({
            FadeOut(),
            Checkpoint(),
            Ambience(EnvironmentSoundType::Farm, 4),
            FadeInAt(AtTheApples,
                     [this] {
                         // Also gives the goat her recorded scale again after the barn's 1.2
                         // times.
                         PlaceTheFamily();
                         Context.WhiteGoatling->SetSkeletonScaleX(1);
                         // Towards the basket, where its apples will land.
                         Context.BlackGoatling->SetSkeletonScaleX(-1);
                         // The barn was shown at 0.8 of this size.
                         Context.MainCamera->SetSize(_initialCameraSize);
                     }),
            GameLevel("p5_goat_apple", Play(Context.FitGoatlingsGame, {.Goat = Context.Goat,
                                                                       .WhiteGoatling = Context.WhiteGoatling,
                                                                       .BlackGoatling = Context.BlackGoatling})),
            Animate(Context.Goat, AnimationGoat::Jump),
            Voice(GOAT_27),
            Animate(Context.Goat, AnimationGoat::Idle),
            Animate(Context.WhiteGoatling, Jump),
            Animate(Context.BlackGoatling, Jump),
            Voice(GOATLING_27),
        });
    }

    void JumpOnTheCow()
    {
        using AnimationGoatling::Run;
        constexpr AnimationGoatling kidIdles = AnimationGoatling::Idle;
        SkeletonRenderer* white = Context.WhiteGoatling;
        SkeletonRenderer* black = Context.BlackGoatling;
        // The positions of these points are read while the steps are being built, so moving the
        // nodes later does not change where the kids run or jump in the preview.
        const GoatGamePointsContext& points = Context.PointsContext;
        constexpr WalkOptions run{.Speed = 5, .NormalSpeed = 7};
        // The family is placed again after the checkpoint, so the run starts from the same layout
        // whatever the apple game did to it. The goat and both kids then run together with the
        // camera, the kids shrinking on the way, before each kid shows the jump once.
        Add({
            Checkpoint(),
            Do([this] { PlaceTheFamily(); }),
            Level("p6_goat_cow_preview",
                  {
                      FaceRight(white),
                      Together({
                          WalkTo(Context.Goat, {100, -4.7f}, AnimationGoat::Run, AnimationGoat::Idle,
                                 {.Speed = 6, .NormalSpeed = 6}),
                          WalkTo(black, points.FinalPointForBlackGoatling->Position(), Run, kidIdles, run),
                          WalkTo(white, points.FinalPointForWhiteGoatling->Position(), Run, kidIdles, run),
                          Do([this, white, black] {
                              // Read before the shrinking starts, as this is the full size the
                              // kids grow back to when they jump. The white kid's scale serves for
                              // both.
                              _defaultGoatlingScale = white->GetNode()->LocalScale().x;
                              TweenScale(white, FarGoatlingScale, 3);
                              TweenScale(black, FarGoatlingScale, 3);
                          }),
                          MoveCamera({106, 0}, {.Time = 4}),
                      }),
                      JumpOntoTheCowAndBack(black),
                      JumpOntoTheCowAndBack(white),
                      Voice(MOTHER_28),
                  }),
            GameLevel("p6_goat_cow",
                      Play(Context.JumpOnTheCowGame,
                           {.Goat = Context.Goat,
                            .Goatlings = {white, black},
                            .PointToJump = points.PointToJump,
                            .GoatlingPoints = {points.FinalPointForWhiteGoatling, points.FinalPointForBlackGoatling}})),
            Wait(2),
        });
    }

    /// Grows the kid on its way to the cow, as if it came nearer, and shrinks it on the way home.
    Script JumpOntoTheCowAndBack(SkeletonRenderer* kid)
    {
        // The tweens are started first and not waited for, so that they run alongside the two hops
        // that follow.
        return {
            Do([this, kid] {
                // A hop of 1 second crouches for 0.2 and touches down at 0.75, so growing for 0.55
                // after a delay of 0.2 fills the flight exactly. The delay of 1.2 below does the
                // same for a way home that begins at 1 second.
                TweenScale(kid, _defaultGoatlingScale, 0.55f).SetDelay(0.2f);
                TweenScale(kid, FarGoatlingScale, 0.55f).SetDelay(1.2f);
            }),
            GoatlingJump(kid, Context.PointsContext.PointToJump->Position(), 1, true),
            FaceRight(kid),
        };
    }

    // Builds one peep of the story's goat, spoken through the voice source. The positions are
    // shares of the view, so {1.2, 0.3} to {1, 0.3} brings her in from a fifth of its width beyond
    // the right edge, and rotation is in degrees.
    minigame::Step Peep(AudioNames line, Vec2 from, Vec2 to, bool mirrored, float rotation, bool hideAfterTalk = true)
    {
        return Make<GoatAppearingScenario>(GoatAppearingScenarioData{
            .DataDescriptor = {.SkeletonAnimation = Context.Goat,
                               .TargetCamera = Context.MainCamera,
                               .TalkSound = ClipOf(line),
                               .AudioSource = Context.VoiceSource(),
                               .ParentBehaviour = this},
            .StartRelativePosition = from,
            .EndRelativePosition = to,
            .InverseScale = mirrored,
            .Rotation = rotation,
            .HideAfterTalk = hideAfterTalk,
        });
    }

    /// Where the apples are eaten, which is also where the run to the cow begins.
    void PlaceTheFamily()
    {
        // Only the goat is given a scale, as she is the one the barn scene enlarged; the kids keep
        // theirs.
        Place(Context.Goat, {77, -3}, _goatScale);
        Place(Context.BlackGoatling, {81, -1.5f});
        Place(Context.WhiteGoatling, {87, -1});
        PlaceCamera(AtTheApples);
    }

    // The camera's place for the apple scene, shared by the fade-in and PlaceTheFamily so that
    // both put it at the same spot.
    static constexpr Vec2 AtTheApples{82, 0};

    float _initialCameraSize = 0;
    /// The goat is drawn larger in the barn's close view alone.
    float _goatScale = 1;
    // Stands until the run to the cow begins, when the white kid's own scale replaces it.
    float _defaultGoatlingScale = 0.9f;
};

REGISTER_TYPE(GoatGameScenario);

} // namespace content::goat
