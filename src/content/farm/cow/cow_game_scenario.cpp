/*
 * Builds the cow story as one script, from the glass of milk at home to the game of animal calls.
 * Initialize sets the defaults and then adds the chapters in the order in which they are told. The
 * steps are put together before anything plays, so whatever depends on the child's play, such as
 * the colour of the bell, is read in callbacks that run during a fade-in. Chapters share the cast,
 * so each one places, turns or animates the characters it needs before they are seen.
 */
#include "content/cast/cat.h"
#include "content/cast/cow.h"
#include "content/cast/mouse.h"
#include "content/farm/cow/coloring_game.h"
#include "content/farm/cow/labyrinth_game.h"
#include "content/farm/cow/voice_game.h"
#include "minigame/story/game_scenario.h"

namespace content::cow {

// Each pair gives a type and the name under which the scripts reach that object, as in
// Context.Tumo. The cast and the games are held by pointer, the audio list by value.
struct CowGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Dog), (SkeletonRenderer*, Cat),
            (SkeletonRenderer*, Mouse), (SkeletonRenderer*, Cow), (SkeletonRenderer*, Calf),
            (cow::LabyrinthGame*, LabyrinthGame), (cow::ColoringGame*, ColoringGame), (cow::VoiceGame*, VoiceGame),
            (CowGameAudio, GameAudio))
};

/// Tumo wonders where his milk comes from. He meets the cow, sees her home, and hears how each animal calls.
class CowGameScenario : public GameScenario<CowGameContext> {
    using enum AudioNames;

    // Targets for LookAt, not places in the scene: AtTheCow serves both in the pasture, where Tumo
    // stands near x 25, and in the last level, where he stands near x 160.
    static constexpr Vec2 AtTheCat{-5.1f, -1.31f};
    static constexpr Vec2 AtTheCow{-5.1f, 1.31f};

    void Initialize() override
    {
        // Set ahead of the scripts below, whose WalkTo steps name no speed of their own.
        Defaults.LevelPrefix = "t1_c2_a1_";
        Defaults.WalkSpeed = Defaults.NormalWalkSpeed = 3;
        // The order of these calls is the order of the story. The last chapter asks the colouring
        // game for its colour, so it has to come after PaintTheBell.
        Add(Level("p2_cow_intro", {DrinkMilk(), WalkToThePasture(), MeetTheCow()}));
        LeadTheCowHome();
        VisitTheBarn();
        PaintTheBell();
        TellTheCallsApart();
    }

    Script DrinkMilk()
    {
        using enum AnimationTumo;
        const auto sit = [this](AnimationTumo pose) { return Animate(Context.Tumo, pose, {.HoldPrevious = true}); };
        // Gives a fresh three-step script at each call: the drinking pose, the sound of the straw,
        // then back to the resting pose. It captures by reference, which is fine only because it
        // is called before DrinkMilk returns.
        const auto sip = [&] { return Script{sit(Sit_Glass_Drinking), Voice(KID_straw_01), sit(Sit_Glass)}; };
        return {
            Together({
                Talk(Context.Tumo, KID_01, Sit_Glass_Talk, {.Idle = Sit_Glass, .HoldPrevious = true}),
                WalkTo(Context.Cat, {2.4f, -3.55f}, AnimationCat::Walk, AnimationCat::Idle_Talk),
            }),
            LookAt(Context.Tumo, AtTheCat),
            Voice(CAT_02),
            Animate(Context.Cat, AnimationCat::Idle),
            Voice(Mother_03),
            Wait(0.5f),
            LookAway(Context.Tumo),
            sit(Sit_Glass_Talk),
            Voice(KID_04),
            sip(),
            Voice(Mother_05),
            sip(),
        };
    }

    Script WalkToThePasture()
    {
        // Three strands that start at the same moment: the mother's line, the walk after one
        // second, and the change of scene after four. The walk is thus still free to go on while
        // the picture fades. The cow starts eating between the fade-out and the fade-in, so the
        // change of her animation is not seen.
        const Script toTheFarm{
            Voice(Mother_06),
            InTurn({
                Wait(1),
                Together({
                    WalkTo(Context.Tumo, {25.2f, -4.44f}, AnimationTumo::Walk),
                    WalkTo(Context.Cat, {27.61f, -3.61f}, AnimationCat::Walk),
                    FaceRight(Context.Cat),
                }),
            }),
            InTurn({
                Wait(4),
                Ambience(EnvironmentSoundType::Farm, 2),
                FadeOut({.Time = 2}),
                Animate(Context.Cow, AnimationCow::Eat),
                Wait(1),
                FadeInAt({31.9f, 0}, {}, {.Time = 2}),
            }),
        };
        // Together turns the list into parallel strands; Looping keeps the sound of steps under
        // all of them. Walk is the audio name here, which is why the animations above are written
        // with their enum.
        return Looping(Walk, Together(toTheFarm));
    }

    Script MeetTheCow()
    {
        return {
            LookAt(Context.Tumo, AtTheCow),
            Talk(Context.Tumo, KID_07, AnimationTumo::Idle_Talk),
            Talk(Context.Cow, COW_07, AnimationCow::Idle_Talk),
            Voice(Mother_08),
            Talk(Context.Tumo, KID_09, AnimationTumo::Idle_Talk),
            Voice(Mother_10),
        };
    }

    void LeadTheCowHome()
    {
        // Handed to the labyrinth as Data.Speed, in units a second; at 1.5 she needs two seconds
        // for three units.
        constexpr float cowSpeed = 1.5f;
        // The preview does not wait for the end of Mother_12, so the labyrinth can begin while the
        // mother is still explaining. The game repeats that same line as its hint.
        Add({
            CutToCheckpoint(),
            FadeInAt({71, 0}),
            Level("p3_cow_labyrinth_preview", {Voice(COW_11), Voice(Mother_12, {.WaitForEnd = false})}),
            GameLevel("p3_cow_labyrinth", InTurn({Play(Context.LabyrinthGame, {.Speed = cowSpeed}), Voice(COW_13)})),
        });
    }

    void VisitTheBarn()
    {
        // The level is opened and closed by separate steps because it begins inside the loop of
        // eating sounds, after the fade-in, and ends outside it, once the cow is idle. Both steps
        // must carry the same id.
        Add({
            CutToCheckpoint(),
            Ambience(EnvironmentSoundType::Barn, 2),
            FaceRight(Context.Cow),
            Animate(Context.Cow, AnimationCow::Eat),
            Looping(Eat, {FadeInAt({105, 0},
                                   [this] {
                                       // Done in the callback of the fade-in, so that she is in
                                       // the barn when the picture returns.
                                       Place(Context.Cow, {104.61f, -3.44f}, 1.2f);
                                   }),
                          LevelStart("p4_cow_home"), Voice(Mother_14)}),
            Animate(Context.Cow, AnimationCow::Idle, {.Loop = false}),
            LevelEnd("p4_cow_home"),
        });
    }

    void PaintTheBell()
    {
        Add({
            CutToCheckpoint(),
            FadeInAt({136.6f, 0}),
            GameLevel("p5_cow_bell", InTurn({Voice(Mother_15), Play(Context.ColoringGame)})),
        });
    }

    void TellTheCallsApart()
    {
        // Runs with the fade-in, long after this script was built. Reading the painted colour
        // while building would be too early, since the colouring game would not have been played.
        // Without a painted colour the bell keeps the one it has.
        const auto gather = [this] {
            // She wears the bell as the child painted it.
            if (const std::optional<Color> painted = Context.ColoringGame->PaintedColor())
                Context.Cow->GetSlot("bell").SetColor(*painted);
            Place(Context.Cow, {172.79f, -1.8f}, 0.9f);
            Place(Context.Tumo, {160.47f, -4.12f}, 0.75f);
            Place(Context.Cat, {162.49f, -2.8f});
        };
        // Clears the stage for the voice game, whose four answers are the cat, the mouse, the cow
        // and the dog. Tumo and the calf go up to y 20, and the cat moves down from -2.8 to -4.8.
        // It runs between a fade-out and a fade-in, while the mother is speaking.
        const auto leaveTheFourAlone = [this] {
            constexpr Vec2 aboveTheView{160.47f, 20};
            Place(Context.Tumo, aboveTheView);
            Place(Context.Calf, aboveTheView);
            Place(Context.Cat, {162.49f, -4.8f});
        };
        // The checkpoint's name is written out with the prefix that Initialize sets, whereas the
        // level ids below go without it.
        Add({
            FadeOut(),
            Checkpoint("t1_c2_a1_p6_cow_sound"),
            LookAt(Context.Tumo, AtTheCow, {.FadeIn = 0}),
            Cover(),
            FaceRight(Context.Cat),
            FaceLeft(Context.Cow),
            Animate(Context.Tumo, AnimationTumo::Idle),
            FadeInAt({168, 0}, gather),
            // The analytics know this level by its misspelt id.
            Level("p6_cow_sound_preivew",
                  {
                      Talk(Context.Cow, COW_30, AnimationCow::Idle_Talk),
                      Talk(Context.Mouse, MOUSE_31, AnimationMouse::Idle_talk),
                      Talk(Context.Cat, CAT_32, AnimationCat::Idle_Talk),
                      Talk(Context.Cow, COW_33, AnimationCow::Idle_Talk),
                      Together({Voice(Mother_34), InTurn({FadeOut(), FadeIn(leaveTheFourAlone)})}),
                  }),
            GameLevel("p6_cow_sound", Play(Context.VoiceGame)),
        });
    }
};

REGISTER_TYPE(CowGameScenario);

} // namespace content::cow
