/*
 * Plays a story the child watches, in nine scenes laid out from left to right along one set, with
 * the camera going from about x 24 to x 373. Initialize notes the camera's size and then adds the
 * scenes in order. Tumo and the four camels are reused throughout, and their size, mirroring and
 * animation last until a step changes them. So a scene sets what differs before its fade in or in
 * the callback that places the figures, where the change is not seen.
 */
#include "content/cast/camel.h"
#include "content/savanna/camel/audio_names.h"
#include "minigame/story/game_scenario.h"

namespace content::camel {

using namespace engine;
using namespace scenario;
using namespace minigame;

struct CamelGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Camel1), (SkeletonRenderer*, Camel2),
            (SkeletonRenderer*, CamelKid1), (SkeletonRenderer*, CamelKid2), (CamelGameAudio, GameAudio))
};

/// Tumo meets a sad camel alone in the desert, which finds its family again: a young one walks up, a big camel
/// comes and lies down, and a second young one follows. Then the desert: a camel drinking at the water, two walking
/// over the sand, the sad camel once more, and the camels resting at sunset. The child only watches and listens.
class CamelGameScenario : public GameScenario<CamelGameContext> {
    using enum AudioNames;
    using AnimationTumo::Idle, AnimationTumo::Idle_Laugh, AnimationTumo::Idle_Look_Talk, AnimationTumo::Idle_Show_Talk,
        AnimationTumo::Idle_Surprise_Talk, AnimationTumo::Idle_Talk, AnimationTumo::Walk;
    using Camel = AnimationCamel;
    using Kid = AnimationCamelKid;

    static constexpr WalkOptions Pace{.Speed = 3, .NormalSpeed = 3};
    // The camels walk with this one in TheFamily, while Tumo's walks keep Pace.
    static constexpr WalkOptions FamilyPace{.Speed = 3, .NormalSpeed = 4};
    // Lets the step after the fade begin at once, so a voice or a walk starts while the picture is
    // still coming up.
    static constexpr CutOptions RunsOn{.WaitForEnd = false};

    // The size the camera had before the story began, which TheFamily zooms away from and back to.
    float _cameraSize = 0;

    void Initialize() override
    {
        // Has to come before TheFamily is called: the zoom steps take the number while they are
        // being built, and would otherwise get 0.
        _cameraSize = Context.MainCamera->Size();
        TheSadCamel();
        FarOff();
        TheFamily();
        LongLashes();
        AllTogether();
        AtTheWater();
        InALine();
        OnceMore();
        Sunset();
    }

    // The camera's seven seconds run alongside Tumo's walk, because the move does not wait. They
    // end 3 units apart, with Tumo at 20.59 and the camera at 23.59, which leaves the right of the
    // view to the camel.
    void TheSadCamel()
    {
        Add({
            Animate(Context.Camel1, Camel::Sad),
            MoveCamera({23.59f, 0}, {.Time = 7, .Ease = Ease::InOutSine, .WaitForEnd = false}),
            WalkTo(Context.Tumo, {20.59f, -3.67f}, Walk, Name(Idle), Pace),
            Voice(MOM_1),
            Talk(Context.Tumo, KID_2, Idle_Talk, {.Idle = Idle}),
            Voice(MOM_3),
            Talk(Context.Tumo, KID_4, Idle_Talk, {.Idle = Idle}),
            Voice(MOM_5),
            FadeOut(),
        });
    }

    // The callback is empty, so no figure is moved for this view. Camel1 is mirrored all the same,
    // and TheFamily sets that again for itself, so it does not lean on this scene.
    void FarOff()
    {
        Add({
            ScaleSkeleton(Context.Camel1, -1, 1),
            FadeInAt({65, 0}, {}, RunsOn),
            Voice(MOM_6),
            FadeOut(),
        });
    }

    // Three Together steps bring the family in one by one. Each pairs an exchange between Tumo and
    // the mother with one arrival, and the next camel sets out when both are over, however long
    // the voices take.
    void TheFamily()
    {
        // Camel2's arrival is itself a chain. Lies_Down plays once and is waited for, because the
        // resting animation after it would otherwise replace it at once. The zoom later goes to
        // 0.85 of the starting size, from 10 to 8.5 for instance, and back; neither zoom holds up
        // the talk.
        Add({
            Animate(Context.Camel1, Camel::Look),
            ScaleSkeleton(Context.Camel1, -1, 1),
            FadeInAt(
                {100, 0},
                [this] {
                    // The half size makes Tumo look far off. It stays on him through LongLashes,
                    // which does not show him, until AllTogether gives him size 1 again.
                    Place(Context.Tumo, {92.48f, -3.7f}, 0.5f);
                    Place(Context.Camel1, {93.09f, -2.14f});
                    Context.Camel1->GetNode()->SetLocalScale({0.8f, 0.8f, 0});
                },
                RunsOn),
            Together({
                InTurn({Talk(Context.Tumo, KID_7, Idle_Look_Talk, {.Idle = Idle}), Voice(MOM_8)}),
                WalkTo(Context.CamelKid1, {100.78f, -2.68f}, Kid::Walk, Name(Kid::Look), FamilyPace),
            }),
            Together({
                InTurn({Talk(Context.Tumo, KID_9, Idle_Talk, {.Idle = Idle}), Voice(MOM_10)}),
                InTurn({
                    WalkTo(Context.Camel2, {104.71f, -1.64f}, Camel::Walk, Name(Camel::Idle), FamilyPace),
                    Animate(Context.Camel2, Camel::Lies_Down, {.Loop = false, .WaitForEnd = true}),
                    Animate(Context.Camel2, Camel::Lie),
                }),
            }),
            Together({
                InTurn({Talk(Context.Tumo, KID_11, Idle_Show_Talk, {.Idle = Idle}), Voice(MOM_12)}),
                WalkTo(Context.CamelKid2, {104.84f, -4.16f}, Kid::Walk, Name(Kid::Idle), FamilyPace),
            }),
            ZoomCamera(_cameraSize * 0.85f, {.Time = 4, .Ease = Ease::InOutSine, .WaitForEnd = false}),
            Talk(Context.Tumo, KID_13, Idle_Talk, {.Idle = Idle}),
            ZoomCamera(_cameraSize, {.Time = 4, .Ease = Ease::InOutSine, .WaitForEnd = false}),
            Voice(MOM_14),
            Talk(Context.Tumo, KID_15, Idle_Surprise_Talk, {.Idle = Idle}),
            Voice(MOM_16),
            FadeOut(),
        });
    }

    // Camel1 is mirrored back and placed 6.85 units right of the camera. No step animates it here,
    // so it keeps the animation from TheFamily.
    void LongLashes()
    {
        Add({
            ScaleSkeleton(Context.Camel1, 1, 1),
            FadeInAt(
                {138, 0},
                [this] {
                    Place(Context.Camel1, {144.85f, -2.77f});
                },
                RunsOn),
            Voice(MOM_17),
            FadeOut(),
        });
    }

    void AllTogether()
    {
        // Camel2 was left lying down, so it has to be brought to its feet before the picture
        // returns. The two figures mirrored here are the two that will stand left of the camera at
        // 170, at 165.47 and 161.73; Camel1 and CamelKid1 stand to the right and stay as they are.
        Add({
            Animate(Context.Camel2, Camel::Idle),
            ScaleSkeleton(Context.Camel2, -1, 1),
            ScaleSkeleton(Context.CamelKid2, -1, 1),
            FadeInAt(
                {170, 0},
                [this] {
                    // Tumo stood smaller in the distance by the family; here he is near again.
                    Place(Context.Tumo, {168.64f, -4.63f}, 1);
                    // This size stays with Camel1, which is why OnceMore names its own.
                    Place(Context.Camel1, {174, -1}, 0.7f);
                    Place(Context.Camel2, {165.47f, -1});
                    Place(Context.CamelKid1, {178.08f, -4.19f});
                    Place(Context.CamelKid2, {161.73f, -4.08f});
                },
                RunsOn),
            Talk(Context.Tumo, KID_29, Idle_Surprise_Talk, {.Idle = Idle}),
            Together({Voice(MOM_30), WalkTo(Context.Tumo, {182.86f, -4.63f}, Walk, Name(Idle), Pace)}),
            Voice(MOM_31),
            FadeOut(),
        });
    }

    // The camera glides 17.2 units ahead in three seconds while Tumo walks 9.8, so he ends up 7.8
    // left of its middle with the water scene open before him. KID_34 is a Voice and not a Talk
    // because Tumo's animation is led by hand there: a second of laughing, then talking. The Idle
    // step after it is needed to end the talking.
    void AtTheWater()
    {
        Add({
            FadeInAt(
                {216.5f, 0},
                [this] {
                    Place(Context.Tumo, {216.1f, -3.9f});
                },
                RunsOn),
            MoveCamera({233.7f, 0}, {.Time = 3, .Ease = Ease::InOutSine, .WaitForEnd = false}),
            WalkTo(Context.Tumo, {225.9f, -3.9f}, Walk, Name(Idle), Pace),
            Together({InTurn({Animate(Context.Tumo, Idle_Laugh), Wait(1), Animate(Context.Tumo, Idle_Talk)}),
                      Voice(KID_34)}),
            Animate(Context.Tumo, Idle),
            Voice(MOM_35),
            Talk(Context.Tumo, KID_36, Idle_Surprise_Talk, {.Idle = Idle}),
            Together({Voice(MOM_37), ScaleSkeleton(Context.Tumo, 1, 1),
                      WalkTo(Context.Tumo, {221.2f, -3.9f}, Walk, Name(Idle), Pace)}),
            Voice(MOM_38),
            Voice(MOM_39),
            Voice(MOM_40),
            FadeOut(),
        });
    }

    // Nothing is placed: the camera goes to a part of the set that is ready as it is, and the
    // mother speaks.
    void InALine()
    {
        Add({
            FadeInAt({285.1f, 0}, {}, RunsOn),
            Voice(MOM_41),
            Voice(MOM_42),
            Voice(MOM_43),
            FadeOut(),
        });
    }

    void OnceMore()
    {
        Add({
            FadeInAt(
                {328.8f, 0},
                [this] {
                    // Brings Camel1 over from AllTogether, 7.26 units right of the camera, and up
                    // from the 0.7 it had there.
                    Place(Context.Camel1, {336.06f, -3.44f}, 0.8f);
                },
                RunsOn),
            Voice(MOM_44),
            Voice(MOM_45),
            Voice(MOM_46),
            FadeOut(),
        });
    }

    // As the last scene it has no fade out, so the sunset is still on screen when the last voice
    // ends.
    void Sunset()
    {
        Add({
            FadeInAt({373.49f, 0}, {}, RunsOn),
            Voice(MOM_47),
            Voice(MOM_48),
            Voice(MOM_49),
        });
    }
};

REGISTER_TYPE(CamelGameScenario);

} // namespace content::camel
