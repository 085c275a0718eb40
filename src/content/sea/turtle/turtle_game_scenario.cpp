/*
 * Builds one story as a queue of scripts, added in the order in which they play. After the opening
 * dive each script starts with its own checkpoint, sets the facing it needs, places its figures in
 * the callback given to FadeInAt, and then runs its lines and walks. The same few skeletons serve
 * several views that lie far apart along one scene, so a view sets up what it shows instead of
 * counting on where the one before left it. The last script alone ends without a fade out.
 */
#include "content/cast/kangaroo.h"
#include "content/cast/turtle.h"
#include "content/sea/turtle/audio_names.h"
#include "minigame/story/game_scenario.h"
#include "scenario/companion/skins.h"
#include "scenario/companion/slot_setters.h"

namespace content::turtle {

using namespace engine;
using namespace scenario;
using namespace minigame;

struct TurtleGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Turtle_Land), (SkeletonRenderer*, Turtle_Sea),
            (SkeletonRenderer*, Turtle_Kid), (SkeletonRenderer*, Crab), (SkeletonRenderer*, Cat),
            (SkeletonRenderer*, Zebra), (SkeletonRenderer*, Tiger), (SkeletonRenderer*, Monkey),
            (SkeletonRenderer*, Kangaroo), (scenario::ShadowAttachmen*, ShadowTurtleLand),
            (scenario::TumoSkinSetter*, TumoSkinSetter), (TurtleGameAudio, GameAudio))
};

/// Tumo meets a sea turtle at the shore and dives down with it, the camera following them down and up again; then
/// the mother sets a land turtle beside the sea turtle, shows how slow a land turtle is beside a kangaroo, and a baby
/// sea turtle on its way to the sea.
class TurtleGameScenario : public GameScenario<TurtleGameContext> {
    using enum AudioNames;
    using Tumo = AnimationTumo;
    using Turtle = AnimationTurtle;
    using Kid = AnimationTurtleKid;

    /// Whatever a figure of this story plays when it gets where it goes: its own rig's animation of that name.
    static inline const Name Idle = "Idle";

    // Shared by the swims and by Tumo's short walk ashore, so that figures that travel together
    // keep one pace.
    static constexpr WalkOptions Paddle{.Speed = 3, .NormalSpeed = 3};
    // WaitForEnd is false, so a step with these options does not hold up the script. After the
    // Move of Turtle_Land, Wait(2) starts at once, and Tumo's next animation comes while the
    // turtle still has 1 of its 3 seconds to go.
    static constexpr TweenOptions Drift{.Time = 3, .Ease = Ease::InOutQuad, .WaitForEnd = false};

    void Initialize() override
    {
        DivingWithTheSeaTurtle();
        LandAndSea();
        Add({
            Checkpoint("key2"),
            ScaleSkeleton(Context.Turtle_Sea, 1, 1),
            ScaleSkeleton(Context.Turtle_Land, 1, 1),
            FadeInAt({145.55f, -7.73f},
                     [this] {
                         // LandAndSea hid this shadow. It comes back here and stays on for the
                         // crawl in SlowAndFast.
                         Context.ShadowTurtleLand->SetVisible(true);
                         // Some 76 units to the left of the camera at 145.55, which keeps him out
                         // of this view.
                         Place(Context.Tumo, {69.02f, -5.53f}, {0.53f, 0.53f, 0});
                         Place(Context.Turtle_Sea, {154.33f, -10.03f}, {0.5f, 0.5f, 0.5f});
                     }),
            Voice(TURTLE_MOM_14),
            FadeOut(),
        });
        SlowAndFast();
        TheBaby();
        Add({
            Checkpoint("key5"),
            ScaleSkeleton(Context.Tumo, -1, 1),
            // The baby is where it got to in the view before, also in a story resumed here.
            FadeInAt(OnTheSand,
                     [this] {
                         PlaceTumoOnTheSand();
                         Place(Context.Turtle_Kid, BabyAtTheWater);
                     }),
            Voice(TURTLE_MOM_31),
            Voice(TURTLE_MOM_32),
            Talk(Context.Tumo, TURTLE_KID_33, Tumo::Idle_Show_Bottom_Talk, {.Idle = Tumo::Idle}),
            Voice(TURTLE_MOM_34),
        });
    }

    static constexpr Vec2 OnTheSand{224, -8.8f};
    // Both the end of the baby's way in TheBaby and its place in the last part. One value serves
    // both, so that the baby does not jump between the two views.
    static constexpr Vec2 BabyAtTheWater{221.7f, -13};

    // The only part without a checkpoint. Tumo changes skin before he swims down and changes back
    // once he is up; the two Dress calls must mirror each other, or the diving skin would stay on
    // in the later views.
    void DivingWithTheSeaTurtle()
    {
        // The camera's Drift is matched to the swims beside it: the turtle goes down from y -7.21
        // to -16.05, which is 8.84 units at Speed 3, or about 2.9 against the Drift's Time of 3.
        // Change one and the figures and the camera no longer arrive together.
        Add({
            LookAt(Context.Tumo, Context.Turtle_Sea),
            WalkTo(Context.Turtle_Sea, {-1.83f, -7.21f}, Turtle::Sea_T_Swim, Idle, Paddle),
            Talk(Context.Tumo, TURTLE_KID_1, Tumo::Idle_Show_Bottom_Talk, {.Idle = Tumo::Idle_Look_Bottom}),
            Voice(TURTLE_MOM_2),
            Do([this] { Dress(TumoSkinType::Beach, TumoSkinType::Diving); }),
            Together({
                WalkTo(Context.Tumo, {3.66f, -16.49f}, Tumo::Swim_Forward, Tumo::Idle_Swim, Paddle),
                WalkTo(Context.Turtle_Sea, {-1.83f, -16.05f}, Turtle::Sea_T_Swim, Turtle::Sea_T_Idle, Paddle),
                MoveCamera({1.1f, -14.4f}, Drift),
            }),
            Move(Context.Turtle_Land, {-2.14f, -2.36f}, Drift),
            Wait(2),
            Animate(Context.Tumo, Tumo::Idle_Swim_Hand_Hy),
            Animate(Context.Turtle_Sea, Turtle::Dance),
            Wait(2),
            Together({
                WalkTo(Context.Tumo, {5.579f, -5.3f}, Tumo::Swim_Forward, Idle, Paddle),
                WalkTo(Context.Turtle_Sea, {-2.89f, -6.98f}, Turtle::Sea_T_Swim, Idle, Paddle),
                MoveCamera({1.1f, -3.2f}, Drift),
            }),
            WalkTo(Context.Turtle_Sea, {-1.97f, -14.84f}, Turtle::Sea_T_Swim, Idle, Paddle),
            Do([this] { Dress(TumoSkinType::Diving, TumoSkinType::Beach); }),
            LookAway(Context.Tumo),
            Talk(Context.Tumo, TURTLE_KID_5, Tumo::Idle_Talk, {.Idle = Tumo::Idle}),
            Voice(TURTLE_MOM_7),
            WalkTo(Context.Tumo, {3.58f, -3.72f}, Tumo::Walk, Tumo::Idle, Paddle),
            Talk(Context.Tumo, TURTLE_KID_8, Tumo::Idle_Talk, {.Idle = Tumo::Idle}),
            Voice(TURTLE_MOM_9),
            FadeOut(),
        });
    }

    // The turtles stand about 7 units to either side of the camera, at x 103.676 and 118 around
    // 110.94, which leaves the middle for Tumo. He starts high up at y 1.95 and comes straight
    // down to -10.84, 12.79 units at Speed 7.
    void LandAndSea()
    {
        // Both pointing gestures belong to one spoken line, with 6 seconds between them. Idle
        // follows when the whole Together is done, so that the second gesture does not run on into
        // the mother's answer.
        Add({
            Checkpoint("key1"),
            Animate(Context.Turtle_Land, Turtle::Idle),
            ScaleSkeleton(Context.Turtle_Land, 1, 1),
            Animate(Context.Turtle_Sea, Turtle::Idle),
            Wait(1),
            FadeInAt({110.94f, -8.1f},
                     [this] {
                         Context.ShadowTurtleLand->SetVisible(false);
                         Place(Context.Tumo, {110.79f, 1.95f}, {0.77f, 0.77f, 0.77f});
                         Place(Context.Turtle_Land, {118, -10.86f}, {1.274f, 1.274f, 0});
                         Place(Context.Turtle_Sea, {103.676f, -10.49f}, {1.224f, 1.224f, 1.224f});
                     }),
            Voice(TURTLE_MOM_10),
            Voice(TURTLE_MOM_11),
            WalkTo(Context.Tumo, {110.79f, -10.84f}, Tumo::Win, Tumo::Idle, {.Speed = 7, .NormalSpeed = 7}),
            Together({
                Voice(TURTLE_KID_12),
                InTurn({Animate(Context.Tumo, Tumo::Idle_Show_Talk_Right), Wait(6),
                        Animate(Context.Tumo, Tumo::Idle_Blueberries_Show_Talk)}),
            }),
            Animate(Context.Tumo, Tumo::Idle),
            Voice(TURTLE_MOM_13),
            FadeOut(),
        });
    }

    // The contrast lies in the speeds, 2 for the turtle against 6 for the kangaroo. The turtle has
    // about 14.2 units to crawl, and Tumo speaks only when both walks are over. The kangaroo is
    // not placed here: it sets off from where it already stands.
    void SlowAndFast()
    {
        Add({
            Checkpoint("key3"),
            ScaleSkeleton(Context.Tumo, -1, 1),
            ScaleSkeleton(Context.Turtle_Land, -1, 1),
            Animate(Context.Tumo, Tumo::Idle_Look_Bottom),
            FadeInAt({183.5f, -7.73f},
                     [this] {
                         Place(Context.Tumo, {175.74f, -9.5f}, {0.61f, 0.61f, 0.61f});
                         // Out of every window's view until it crawls in.
                         Place(Context.Turtle_Land, {166.5f, -9.63f}, {0.816f, 0.816f, 0.816f});
                     }),
            Together({
                WalkTo(Context.Turtle_Land, {180.67f, -9.5f}, Turtle::Walk, Idle, {.Speed = 2, .NormalSpeed = 2}),
                WalkTo(Context.Kangaroo, {198.27f, -10.01f}, AnimationKangaroos_Dad::Jump_Walk, Idle,
                       {.Speed = 6, .NormalSpeed = 6}),
            }),
            Talk(Context.Tumo, TURTLE_KID_16, Tumo::Idle_Talk, {.Idle = Tumo::Idle}),
            Voice(TURTLE_MOM_17),
            FadeOut(),
        });
    }

    // The baby goes in two legs, resting for 2 seconds in Kid::Stone between them. Its starting
    // point is not set here, only the two goals.
    void TheBaby()
    {
        Add({
            Checkpoint("key4"),
            ScaleSkeleton(Context.Tumo, -1, 1),
            FadeInAt(OnTheSand, [this] { PlaceTumoOnTheSand(); }),
            Talk(Context.Tumo, TURTLE_KID_28, Tumo::Idle_Show_Bottom_Talk, {.Idle = Tumo::Idle}),
            Voice(TURTLE_MOM_29),
            WalkTo(Context.Turtle_Kid, {226.72f, -11.91f}, Kid::Swim, Kid::Stone, {.Speed = 2, .NormalSpeed = 2}),
            Wait(2),
            WalkTo(Context.Turtle_Kid, BabyAtTheWater, Kid::Surf, Idle, {.Speed = 2, .NormalSpeed = 2}),
            Talk(Context.Tumo, TURTLE_KID_30, Tumo::Idle_Show_Bottom_Talk, {.Idle = Tumo::Idle}),
            FadeOut(),
        });
    }

    // Used by the last two parts, which share a camera, so that Tumo stands in the same spot on
    // both sides of the cut.
    void PlaceTumoOnTheSand() { Place(Context.Tumo, {216.35f, -7.91f}, {0.4f, 0.4f, 0.4f}); }

    // The overload below hides every Place of the base class, so the form without a scale is
    // passed on by hand. Without this line the two-argument calls in this class would not compile.
    static void Place(AnyNode thing, Vec2 point) { GameScenario::Place(thing, point); }
    // Takes the scale as three numbers because some figures here have a depth unlike their width,
    // such as 1.274, 1.274, 0.
    static void Place(AnyNode thing, Vec2 point, Vec3 scale)
    {
        thing->SetPosition(point);
        thing->SetLocalScale(scale);
    }

    // The old skin goes before the new one is appended, so that the two are not worn together.
    void Dress(TumoSkinType off, TumoSkinType on) const
    {
        Context.TumoSkinSetter->RemoveSkin(off);
        Context.TumoSkinSetter->AppendSkin(on);
    }
};

REGISTER_TYPE(TurtleGameScenario);

} // namespace content::turtle
