/*
 * Plays a story the child watches, as six scenes that Initialize adds in order once it has checked
 * that there are enough bats and ladybugs. After the first, a scene sets poses while the screen is
 * dark, fades in at its camera point with a callback that places the figures, speaks its lines,
 * and fades out again, save for the last. The same bats serve several scenes, so place, angle,
 * size and animation left by one scene are what the next one starts from.
 */
#include "content/cast/bat.h"
#include "content/savanna/bat/audio_names.h"
#include "minigame/story/game_scenario.h"

namespace content::bat {

using namespace engine;
using namespace scenario;
using namespace minigame;

// Bat and Ladybug are lists whose length is not fixed here, which is why Initialize checks them
// before a bat is taken by its index.
struct BatGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (std::vector<SkeletonRenderer*>, Bat),
            (std::vector<SkeletonRenderer*>, Ladybug), (BatGameAudio, GameAudio))
};

/// Tumo finds a bat asleep upside down in a tree, and watches it wake and fly off. He follows it, to a bat that
/// circles a tree, to two that hang side by side, and to eight on one long bough, which frighten him at first; when
/// they wake and squeak he likes them, and he is sad when they have flown away. The child only watches and listens.
class BatGameScenario : public GameScenario<BatGameContext> {
    using enum AudioNames;
    using AnimationTumo::Idle, AnimationTumo::Idle_Cry, AnimationTumo::Idle_Look_Bottom, AnimationTumo::Idle_Pig,
        AnimationTumo::Idle_Surprise, AnimationTumo::Idle_Surprise_Talk, AnimationTumo::Idle_Talk,
        AnimationTumo::Idle_Think, AnimationTumo::Idle_Think_Talk, AnimationTumo::Scare_Talk, AnimationTumo::Walk,
        AnimationTumo::Walk_Look;

    // Sets the least length of both lists, how many bats TheEight takes, and the length of the row
    // in AllInARow. Raising it to 9 without a ninth point there would still compile, and put the
    // ninth bat at (0, 0).
    static constexpr int Bats = 8;
    static constexpr WalkOptions Pace{.Speed = 3, .NormalSpeed = 3};
    // The step after the fade does not wait for it, so the first voice of a scene starts while the
    // picture is still coming up.
    static constexpr CutOptions RunsOn{.WaitForEnd = false};

    void Initialize() override
    {
        // Checked before any step is added, since Bat and TheEight read the list without a bounds
        // check of their own. Longer lists are fine: bats past the eighth are left alone.
        if (Context.Bat.size() < Bats || Context.Ladybug.size() < Bats)
            throw std::runtime_error("The bat's story needs eight bats and eight ladybugs");
        TheBatWakesAndFlies();
        RoundTheTree();
        SideBySide();
        AllInARow();
        TheBatsSqueak();
        Gone();
    }

    SkeletonRenderer* Bat(int index) const { return Context.Bat[index]; }

    // Copies the first eight pointers into a new list. The end iterator is valid because
    // Initialize has made sure of the length.
    std::vector<SkeletonRenderer*> TheEight() const { return {Context.Bat.begin(), Context.Bat.begin() + Bats}; }

    // This scene has no fade in and places nobody: it starts from the set as it stands. The camera
    // move does not wait, so its five seconds run alongside Tumo's walk and the mother's voice.
    // The bat gets its flying animation before FlyOff, so that it is already flapping as it starts
    // to move.
    void TheBatWakesAndFlies()
    {
        Add({
            Talk(Context.Tumo, KID_1, Idle_Talk, {.Idle = Idle}),
            MoveCamera({24.87f, 0}, {.Time = 5, .Ease = Ease::InOutSine, .WaitForEnd = false}),
            Together({WalkTo(Context.Tumo, {21.85f, -3.67f}, Walk_Look, Name(Idle), Pace), Voice(MOM_2)}),
            Talk(Context.Tumo, KID_3, Idle_Think_Talk, {.Idle = Idle_Think}),
            Voice(MOM_4),
            Talk(Context.Tumo, KID_5, Idle_Think_Talk, {.Idle = Idle_Think}),
            Animate(Bat(0), AnimationBat::Sit),
            Voice(MOM_6),
            Animate(Bat(0), AnimationBat::Fly),
            FlyOff(Bat(0), {12.98f, 1.69f}, 58),
            Voice(MOM_7),
            Talk(Context.Tumo, KID_8, Idle_Surprise_Talk, {.Idle = Idle_Surprise}),
            Voice(MOM_9),
            Talk(Context.Tumo, KID_10, Idle_Talk, {.Idle = Idle}),
            Voice(MOM_11),
            Talk(Context.Tumo, KID_12, Idle_Talk, {.Idle = Idle}),
            FadeOut(),
        });
    }

    /// The bat flies off over three seconds, tipping its head down towards the flight in the first two.
    static Step FlyOff(SkeletonRenderer* bat, Vec2 to, float degrees)
    {
        // The node is fetched while the steps are being built, so the bat must have it by then.
        // The step ends when next is called, after the longer of the two tweens: the turn is over
        // at two seconds, the move at three. Without that call the story would stop here.
        return Custom([node = bat->GetNode(), to, degrees](const Action& next) {
            Sequence(node)
                .Append(TweenMove(node, to, 3))
                .Join(TweenRotate(node, Vec3{0, 0, degrees}, 2))
                .OnComplete(next);
        });
    }

    // The callback is empty because nobody has to be placed; the camera alone goes to the circling
    // bat.
    void RoundTheTree()
    {
        Add({
            FadeInAt({60, 0}, {}, RunsOn),
            Voice(MOM_30),
            Voice(MOM_31),
            FadeOut(),
        });
    }

    void SideBySide()
    {
        // Both bats get their resting animation before the fade in, while the screen is still
        // dark; bat 0 was last seen flying.
        Add({
            Animate(Bat(0), AnimationBat::Sit),
            Animate(Bat(7), AnimationBat::Sit),
            FadeInAt(
                {98.96f, 1.72f},
                [this] {
                    Place(Bat(0), {92.69f, 1});
                    Place(Bat(7), {95.08f, 1.61f});
                    // Bat 0 still has the 58 degree tilt from FlyOff and would hang askew without
                    // this reset. Bat 7 has not been turned by an earlier step; it is set too, so
                    // that the pair hangs alike.
                    Bat(7)->GetNode()->SetRotation(FromEuler({0, 0, 0}));
                    Bat(0)->GetNode()->SetRotation(FromEuler({0, 0, 0}));
                    Bat(0)->GetNode()->SetLocalScale({0.7f, 0.7f, 0.7f});
                },
                RunsOn),
            Voice(MOM_13),
            FadeOut(),
        });
    }

    void AllInARow()
    {
        // Listed from right to left: bat 0 hangs at 147.09, one unit left of Tumo at 148.09, and
        // bat 7 at 132.56. The array is static because the callback below runs long after this
        // method has returned; that is also why it can be used there without being captured.
        static constexpr std::array<Vec2, Bats> row{{{147.09f, 3.56f},
                                                     {145.31f, 2.76f},
                                                     {143.4f, 2.04f},
                                                     {141.55f, 1.95f},
                                                     {139.96f, 2.36f},
                                                     {137.4f, 2.58f},
                                                     {134.9f, 1.26f},
                                                     {132.56f, 1.11f}}};
        // Tumo's horizontal scale is set to 1 while it is dark, and turned to -1 together with his
        // walk from 148.09 to 152.58, away from the bats.
        Add({
            ScaleSkeleton(Context.Tumo, 1, 1),
            FadeInAt(
                {140.46f, 0.88f},
                [this] {
                    for (int i = 0; i < Bats; ++i)
                        Place(Bat(i), row[i]);
                    Place(Context.Tumo, {148.09f, -3.16f});
                },
                RunsOn),
            Voice(MOM_14),
            Talk(Context.Tumo, KID_15, Scare_Talk, {.Idle = Idle_Look_Bottom}),
            Voice(MOM_16),
            Talk(Context.Tumo, KID_17, Scare_Talk, {.Idle = Idle_Look_Bottom}),
            Together({WalkTo(Context.Tumo, {152.58f, -3.2f}, Walk, Name(Idle), Pace),
                      ScaleSkeleton(Context.Tumo, -1, 1), Voice(MOM_18)}),
            Voice(MOM_19),
            FadeOut(),
        });
    }

    // The camera keeps the point of AllInARow, so the bats stay where they hang and Tumo alone is
    // placed anew, now under the row. The squeaking animation is set before the fade and ended
    // after BAT_20, so it lasts exactly as long as the sound is heard. The ladybugs are hidden in
    // the dark as well, the whole list and not just eight.
    void TheBatsSqueak()
    {
        Add({
            Each(TheEight(), [](SkeletonRenderer* bat) { return Animate(bat, AnimationBat::Sit_Talk); }),
            Each(Context.Ladybug, [](SkeletonRenderer* ladybug) { return Hide(ladybug); }),
            FadeInAt(
                {140.46f, 0.88f},
                [this] {
                    Place(Context.Tumo, {135.31f, -3.67f});
                },
                RunsOn),
            Voice(BAT_20),
            Each(TheEight(), [](SkeletonRenderer* bat) { return Animate(bat, AnimationBat::Sit); }),
            Talk(Context.Tumo, KID_21, Idle_Talk, {.Idle = Idle}),
            Voice(MOM_22),
            Talk(Context.Tumo, KID_23, Idle_Pig, {.Idle = Idle}),
            Voice(MOM_24),
            Talk(Context.Tumo, KID_25, Idle_Talk, {.Idle = Idle}),
            Voice(MOM_26),
            FadeOut(),
        });
    }

    // The bats are not hidden: the camera is simply 35.81 units past the nearest of them. The
    // closing wait gives the crying two seconds on screen, as the story would otherwise end the
    // moment that animation starts.
    void Gone()
    {
        Add({
            FadeInAt(
                {182.9f, 0},
                [this] {
                    Place(Context.Tumo, {176.9f, -3.67f});
                },
                RunsOn),
            Voice(MOM_27),
            Animate(Context.Tumo, Idle_Cry),
            Wait(2),
        });
    }
};

REGISTER_TYPE(BatGameScenario);

} // namespace content::bat
