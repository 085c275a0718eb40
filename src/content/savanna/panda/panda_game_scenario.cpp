/*
 * Builds the whole panda episode as a script of seven chapters, added in playing order by
 * Initialize. Chapters other than the last end by fading out, and from the second on each fades in
 * at its own camera position. The pandas and Tumo come from the shared context and are used again
 * in later chapters, so a chapter that needs them elsewhere places them in the callback it gives
 * to its fade-in. The same callbacks put back the camera size saved at the start.
 */
#include "content/cast/panda.h"
#include "content/savanna/panda/count_pandas.h"
#include "content/savanna/panda/draw_claws.h"
#include "content/savanna/panda/panda_feeding.h"
#include "content/savanna/panda/throw_panda_to_sleep.h"
#include "minigame/story/game_scenario.h"
#include "scenario/companion/skeleton_extensions.h"

namespace content::panda {

using namespace engine;
using namespace scenario;
using namespace minigame;

struct PandaGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (std::vector<SkeletonRenderer*>, Pandas), (SkeletonRenderer*, Paw),
            (panda::CountPandas*, CountPandas), (panda::ThrowPandaToSleep*, ThrowPandaToSleep),
            (panda::PandaFeeding*, PandaFeeding), (panda::DrawClaws*, DrawClaws), (PandaGameAudio, GameAudio))
};

/// A panda ambles up to Tumo in a bamboo grove. The child counts the pandas sitting about, sends the sleepy ones
/// flying from a palm onto a big pillow, feeds a hungry one its bamboo, counts the six fingers of a panda's paw and
/// draws in their claws, and the pandas wander off.
class PandaGameScenario : public GameScenario<PandaGameContext> {
    using enum AudioNames;
    using AnimationTumo::Idle, AnimationTumo::Idle_Talk, AnimationTumo::Idle_Surprise,
        AnimationTumo::Idle_Surprise_Talk, AnimationTumo::Idle_Show_Talk;

    static constexpr Vec2 MeetingCamera{19.44f, 0};
    static constexpr float PandaWalkSpeed = 3;
    static constexpr float PandaNormalSpeed = 2;

    /// The camera's size as the scene gives it: the throwing view changes it, and the feeding puts it back.
    float _defaultCameraSize = 0;

    void Initialize() override
    {
        // Set before any chapter is built. The level names below leave this prefix out, while the
        // named checkpoints spell it in full.
        Defaults.LevelPrefix = "t3_c12_a3_";
        // Must be read before the throwing game runs, as that changes the size.
        _defaultCameraSize = Context.MainCamera->Size();
        MeetThePanda();
        CountThePandas();
        PutThePandasToSleep();
        FeedThePanda();
        MeetThePandaAgain();
        CountAndDrawTheClaws();
        SayGoodbye();
    }

    // An index past the end throws std::out_of_range. SayGoodbye asks for indices up to 4 while
    // the script is being built, so a scene with fewer than five pandas fails in Initialize and
    // not at the farewell.
    SkeletonRenderer* Panda(size_t index) const { return Context.Pandas.at(index); }

    // The animation in then is the one for the end of the walk. With wait false the script goes on
    // while the panda is still walking.
    Step PandaWalk(size_t index, Vec2 to, AnimationPanda then, bool wait = true)
    {
        return WalkTo(Panda(index), to, AnimationPanda::Walk, NameOf(then),
                      {.Speed = PandaWalkSpeed, .NormalSpeed = PandaNormalSpeed, .WaitForEnd = wait});
    }

    void MeetThePanda()
    {
        // The walk is not waited for, so Tumo shows his surprise while the panda is still on its
        // way.
        Add({
            Checkpoint("t3_c12_a3_p1_panda_intro_1", true),
            Level("p1_panda_intro_1",
                  {
                      PandaWalk(0, {23.7f, -4.4f}, AnimationPanda::Idle, false),
                      Talk(Context.Tumo, KID_5, Idle_Surprise_Talk, {.Idle = NameOf(Idle_Surprise)}),
                      Voice(MOM_6),
                      Talk(Context.Tumo, KID_7, Idle_Talk, {.Idle = NameOf(Idle)}),
                      Voice(MOM_8),
                  }),
            FadeOut(),
        });
    }

    void CountThePandas()
    {
        Add({
            Checkpoint(),
            FadeInAt({55, 0}, {}, {.WaitForEnd = false}),
            GameLevel("p2_panda_count", Play(Context.CountPandas)),
            FadeOut(),
        });
    }

    void PutThePandasToSleep()
    {
        // This game is also given the fade screen, which the other games here are not.
        Add({
            Checkpoint(),
            FadeInAt({90, 0}, {}, {.WaitForEnd = false}),
            GameLevel("p3_panda_sleep", Play(Context.ThrowPandaToSleep, {.FadeScreen = Context.FadeScreen})),
            FadeOut(),
        });
    }

    void FeedThePanda()
    {
        // The size is put back in the fade-in's callback and not directly in this method, because
        // all chapters are built in Initialize, before the throwing game has had a chance to
        // change it.
        Add({
            Checkpoint(),
            FadeInAt({149.2f, 0}, [this] { Context.MainCamera->SetSize(_defaultCameraSize); }, {.WaitForEnd = false}),
            GameLevel("p4_panda_feed", Play(Context.PandaFeeding)),
            FadeOut(),
        });
    }

    void MeetThePandaAgain()
    {
        // Sets the size again although the feeding chapter does so too, so this chapter does not
        // depend on that one having run. Panda 0 starts at x = 30, which leaves it 6 units to walk
        // to its seat at x = 24.
        const auto setUp = [this] {
            Context.MainCamera->SetSize(_defaultCameraSize);
            Place(Context.Tumo, {15.66f, -3.77f});
            Place(Panda(0), {30, -4.4f}, 0.8f);
            Panda(0)->SetSkeletonScaleX(1);
        };
        // Here the walk is waited for, so Tumo speaks only when the panda has arrived.
        Add({
            Checkpoint(),
            FadeInAt(MeetingCamera, setUp, {.WaitForEnd = false}),
            Level("p5_panda_intro_2",
                  {
                      PandaWalk(0, {24, -4.4f}, AnimationPanda::Sit),
                      Talk(Context.Tumo, KID_15, Idle_Talk, {.Idle = NameOf(Idle)}),
                      Voice(MOM_16),
                      Talk(Context.Tumo, KID_17, Idle_Show_Talk, {.Idle = NameOf(Idle)}),
                  }),
            FadeOut(),
        });
    }

    /// The mother counts one finger as the paw moves it, and the next when both are done.
    Step ShowClaw(AudioNames count, AnimationPanda_Paw tap)
    {
        // Run together, so a long number holds back the next finger just as a long movement does.
        return Together({Voice(count), AnimateOnce(Context.Paw, tap, NameOf(AnimationPanda_Paw::Idle))});
    }

    void CountAndDrawTheClaws()
    {
        using enum AnimationPanda_Paw;
        // The task is said in the lead-in, and the game that repeats it is made after it.
        const Script leadIn{
            Voice(MOM_18),
            InTurn({
                ShowClaw(MOM_T_3_1, Tap_1),
                ShowClaw(MOM_T_3_2, Tap_2),
                ShowClaw(MOM_T_3_3, Tap_3),
                ShowClaw(MOM_T_3_4, Tap_4),
                ShowClaw(MOM_T_3_5, Tap_5),
                ShowClaw(MOM_T_3_6, Tap_6),
            }),
            Voice(MOM_19),
            Voice(KID_20),
            Voice(MOM_21),
            Task(MOM_22),
        };
        // Made in a statement of its own because C++ does not fix the order in which the arguments
        // of a call are evaluated. Inside the GameLevel call it could be made before the lead-in's
        // task.
        const Step game = Play(Context.DrawClaws);
        // The fade-in is waited for, unlike in the other chapters, so the mother begins to count
        // only when the paw is in full view. DrawClaws opens input as soon as it starts and speaks
        // no task itself, so the lead-in has to come before it.
        Add({
            Checkpoint(),
            FadeInAt({0, -25}, [this] { Context.MainCamera->SetSize(_defaultCameraSize); }, {.WaitForEnd = true}),
            GameLevel("p6_panda_countfinger", leadIn, game),
            FadeOut(),
        });
    }

    void SayGoodbye()
    {
        // Static, so setUp can still use both arrays after this method has returned, without
        // capturing them.
        static constexpr std::array<Vec2, 5> places{
            {{10, -2.88f}, {7.11f, -3.41f}, {16.4f, -4.15f}, {2.11f, -3}, {11.2f, -4.54f}}};
        static constexpr std::array<float, 5> scales{0.46f, 0.5f, 0.5f, 0.5f, 0.62f};
        const auto setUp = [this] {
            Context.MainCamera->SetSize(_defaultCameraSize);
            // Entry i of both arrays belongs to panda i, so they must stay the same length. Panda
            // 0, for example, goes to {10, -2.88} at scale 0.46, which replaces the 0.8 of the
            // second meeting.
            for (size_t i = 0; i < places.size(); ++i) {
                Place(Panda(i), places.at(i), scales.at(i));
                SpineExtensions::SetShadowVisibility(Panda(i), true);
            }
        };
        // Pandas 0, 1 and 3 leave to the left and 2 and 4 to the right, all while the mother
        // speaks. No fade-out follows, as this chapter ends the script.
        Add({
            Checkpoint("t3_c12_a3_p8_panda_intro_3"),
            Hide(Context.Tumo->GetNode()),
            ScaleSkeleton(Panda(1), 1, 1),
            ScaleSkeleton(Panda(3), 1, 1),
            FadeInAt({8.79f, 0}, setUp, {.WaitForEnd = false}),
            Level("p8_panda_intro_3",
                  {
                      Together({
                          PandaWalk(0, {-3.77f, -3.24f}, AnimationPanda::Idle),
                          PandaWalk(1, {-3.58f, -3.41f}, AnimationPanda::Idle),
                          PandaWalk(2, {22.2f, -4.1f}, AnimationPanda::Idle),
                          PandaWalk(3, {-4.66f, -3}, AnimationPanda::Idle),
                          PandaWalk(4, {21.7f, -4.5f}, AnimationPanda::Idle),
                          Voice(MOM_23),
                      }),
                  }),
        });
    }
};

REGISTER_TYPE(PandaGameScenario);

} // namespace content::panda
