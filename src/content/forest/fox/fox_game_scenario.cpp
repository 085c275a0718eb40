/*
 * Builds the whole fox story as one script: Initialize calls five parts in order, and each adds
 * its steps to the same scenario. Talk and walks are written out here, while the play itself is
 * handed to the select games and HoleGame, which get their targets and lines from the shared
 * Context. From FindTheFox on, each part has a checkpoint where the story can be resumed, so it
 * sets up again what it needs, such as the view and the red fox's place. Small helpers build the
 * steps that repeat for each fox or puppy.
 */
#include "content/cast/fox.h"
#include "content/forest/fox/hole_game.h"
#include "minigame/story/game_scenario.h"
#include "scenario/steps/awaited_step.h"
#include "templates/fox_select/fox_select.h"
#include "toolkit/parallax/parallax.h"

namespace content::fox {

using namespace minigame;

// What the scene hands to the story. Foxes() gathers the three grown foxes, who react together to
// a wrong answer; the puppies are left out of it.
struct FoxGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Fox), (SkeletonRenderer*, Foxpuppy),
            (SkeletonRenderer*, Foxpuppy_2), (SkeletonRenderer*, Foxpuppy_White), (SkeletonRenderer*, Foxpuppy_Gray),
            (SkeletonRenderer*, Fox_White), (SkeletonRenderer*, Fox_Gray),
            (toolkit::TrackingCameraParallax*, ParallaxPart1), (templates::FoxSelect*, SelectGame),
            (fox::HoleGame*, HoleGame), (templates::ColorFoxSelect*, ColorFoxSelect),
            (templates::ColorFoxPuppySelect*, ColorFoxPuppySelect), (FoxGameAudio, GameAudio))

    std::array<SkeletonRenderer*, 3> Foxes() const { return {Fox, Fox_White, Fox_Gray}; }
};

/// Tumo smells a fox in the wood and the child finds her; she goes home along the ways that the child draws, to eat,
/// to nap and to her puppies; the child tells the red, the white and the grey fox apart, and then gives each fox
/// her own puppy.
class FoxGameScenario : public GameScenario<FoxGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;

    static constexpr WalkOptions Pace{.Speed = 3, .NormalSpeed = 3};
    static constexpr Vec2 HoleView{60, 0};
    // Shared by TheColours and ThePuppies, so the foxes stand in the same picture in both. The red
    // fox's place at x 83.55 is 6.45 left of its middle.
    static constexpr Vec2 ColourView{90, 0};
    // Goes with each Place of the red fox, so that she has the same size whether the story is
    // played through or resumed at a later checkpoint.
    static constexpr float FoxScale = 0.7f;

    // Only builds the script. Arguments such as Context.Tumo are read here, so Context must be
    // filled before this runs; what stands inside a lambda is read when its step plays.
    void Initialize() override
    {
        // Set before the parts are built, as the level names below leave the prefix out. The
        // checkpoint in FindTheFox spells it in full.
        Defaults.LevelPrefix = "t2_c5_a1_";
        Introduction();
        FindTheFox();
        TheHole();
        TheColours();
        ThePuppies();
    }

    void Introduction()
    {
        // Tumo's pose is set just before the line it belongs to. Idle_Talk comes only ahead of the
        // KID lines, so that he moves his mouth for his own words and not for the MOM ones; a line
        // put in between needs its own pose.
        Add(Level("p2_fox_intro", {
                                      Do([this] { Context.ParallaxPart1->SetEnabled(true); }),
                                      Animate(Context.Tumo, Idle_Sniffs),
                                      Voice(SNIFFING),
                                      Animate(Context.Tumo, Idle_Talk),
                                      Voice(KID_01),
                                      Animate(Context.Tumo, Idle),
                                      Voice(MOM_02),
                                      Animate(Context.Tumo, Idle_Surprise),
                                      Voice(MOM_03_2),
                                      Animate(Context.Tumo, Idle_Talk),
                                      Voice(KID_04_2),
                                      Animate(Context.Tumo, Idle),
                                      Voice(MOM_05_2),
                                      Animate(Context.Tumo, Idle_Talk),
                                      Voice(KID_06),
                                      Animate(Context.Tumo, Idle_Surprise),
                                      Voice(KID_07_2),
                                      Animate(Context.Tumo, Idle_Talk),
                                      Voice(KID_08),
                                      Animate(Context.Tumo, Idle_Surprise),
                                      Voice(KID_09),
                                      Animate(Context.Tumo, Idle_Talk),
                                      Voice(KID_10),
                                      Together({Animate(Context.Tumo, Idle_Laugh), Chorus({MOM_11, KID_11})}),
                                  }));
    }

    void FindTheFox()
    {
        // MOM_12 is given to the game as its task and is also spoken in the preview, so change
        // both together. Tumo goes along as the one who points, which is why the preview leaves
        // him turned to the bush.
        const templates::SelectGameData findTheFox(Context.Fox->GetNode(), Context.Finger, Voice(MOM_12),
                                                   Context.MainCamera, Context.Audio, Context.ParticlePlayer,
                                                   Context.Tumo);
        // The parallax is switched on again after the checkpoint, because a story resumed there
        // has not run the same step in Introduction.
        Add({
            Checkpoint("t2_c5_a1_p4_fox_meet"),
            Do([this] { Context.ParallaxPart1->SetEnabled(true); }),
            Level("p3_fox_find_preview",
                  {
                      Together({
                          MoveCamera({10.73f, 0}, {.Time = 3}),
                          WalkTo(Context.Tumo, {5.87f, -4.38f}, Walk, NameOf(Idle), Pace),
                      }),
                      // Towards the bush, where he points when the child needs a hint.
                      FaceRight(Context.Tumo),
                      Animate(Context.Tumo, Idle),
                      Voice(MOM_12),
                  }),
            GameLevel("p3_fox_find", Start(Context.SelectGame, findTheFox)),
            Level("p4_fox_meet_epilog",
                  {
                      // She comes out of the bush to Tumo.
                      FaceLeft(Context.Fox),
                      Together({
                          WalkTo(Context.Fox, {12.82f, -3.14f}, AnimationFox::Walk, NameOf(AnimationFox::Idle), Pace),
                          InTurn(
                              {AnimateOnce(Context.Tumo, Idle_Surprise), Animate(Context.Tumo, Idle, {.Loop = false})}),
                      }),
                      Voice(MOM_01),
                      Animate(Context.Tumo, Idle_Talk),
                      Voice(KID_02),
                      Animate(Context.Tumo, Idle),
                      Voice(MOM_03),
                      Animate(Context.Tumo, Idle_Talk),
                      Voice(KID_04),
                      Animate(Context.Tumo, Idle),
                      Voice(MOM_05),
                      Animate(Context.Tumo, Win),
                      Voice(KID_06),
                  }),
        });
    }

    void TheHole()
    {
        // HoleGame throws unless it gets a fox and at least two puppies, and its ending makes the
        // first two jump for joy, so both puppies belong in the list. The closing FadeOut leaves
        // the screen dark for the fade-in that opens TheColours.
        Add({
            FadeOut([this] { Context.ParallaxPart1->SetEnabled(false); }),
            Checkpoint(),
            FaceLeft(Context.Fox),
            FadeInAt(HoleView,
                     [this] {
                         // Five units to the right of the middle of HoleView, which is at x 60.
                         Place(Context.Fox, {65, 1.55f}, FoxScale);
                     }),
            Voice(MOM_08),
            GameLevel("p5_fox_hole", Play(Context.HoleGame, {Context.Fox, {Context.Foxpuppy, Context.Foxpuppy_2}})),
            FadeOut(),
        });
    }

    /// The three grown foxes facepalm and stand again. Built anew at each start, as it is a reaction to every wrong
    /// tap.
    minigame::Step FoxesFacepalm(bool waitForEnd)
    {
        return Custom([this, waitForEnd](Action next) {
            // Counts the foxes that are back on their feet. With waitForEnd set, as both callers
            // have it, the first two to finish change nothing and the third lets the script go on.
            const Action stood = AfterAll(Context.Foxes().size(), next);
            for (SkeletonRenderer* fox : Context.Foxes())
                PlayAnimationOnce(fox, AnimationFox::Facepalm, NameOf(AnimationFox::Idle), stood);
            if (!waitForEnd && next)
                next();
        });
    }

    minigame::Step FoxesLoop(AnimationFox animation)
    {
        // A loop has no end to wait for, so the step is over as soon as all three have started.
        return Do([this, animation] {
            for (SkeletonRenderer* fox : Context.Foxes())
                LoopAnimation(fox, animation);
        });
    }

    minigame::Step IncorrectComment()
    {
        Line comment;
        // The key is drawn when the step is built, not when it plays, so each FindByColour and
        // each FindThePuppy holds one comment of its own. The voice is not waited for, and the
        // child can go on while it sounds.
        comment.Id = Context.GameAudio.GetIncorrectKey();
        return Voice(comment, {.WaitForEnd = false});
    }

    minigame::Step FindByColour(SkeletonRenderer* fox, AudioNames task)
    {
        // The node of the fox is the right answer, and the task is the line for the game to say.
        // The reactions go in by position: facepalm first, then the comment, an order that
        // FindThePuppy keeps for its own first two.
        return Start(Context.ColorFoxSelect,
                     templates::SelectGameData(Context.GetMiniGameData(), fox->GetNode(), Voice(task),
                                               std::vector<IGameScenario*>{FoxesFacepalm(true), IncorrectComment()}));
    }

    Script Rejoices(SkeletonRenderer* fox, AudioNames praise)
    {
        // Idle follows Happy inside InTurn, so the fox settles as soon as her joy ends, even if
        // the praise still sounds. The step as a whole lasts as long as the longer of the two.
        return Together(
            {Voice(praise), InTurn({AnimateOnce(fox, AnimationFox::Happy), Animate(fox, AnimationFox::Idle)})});
    }

    void TheColours()
    {
        // Each task is spoken in the script and then given to the game as well: MOM_15, MOM_18 and
        // MOM_21. The first is said before the timed level begins, the other two inside it.
        Add({
            Checkpoint(),
            FaceLeft(Context.Fox),
            FadeInAt(ColourView,
                     [this] {
                         // She is put here outright because the hole game leaves her at the end of
                         // its last path, and a resumed story has not moved her at all.
                         Place(Context.Fox, {83.55f, -1.87f}, FoxScale);
                     }),
            Animate(Context.Fox, AnimationFox::Idle),
            Animate(Context.Fox_White, AnimationFox::Idle),
            Animate(Context.Fox_Gray, AnimationFox::Idle),
            Voice(MOM_14),
            Voice(MOM_15),
            TimedLevel("p6_fox_color",
                       {
                           FindByColour(Context.Fox, MOM_15),
                           Rejoices(Context.Fox, MOM_16),
                           Voice(MOM_17),
                           Voice(MOM_18),
                           FindByColour(Context.Fox_White, MOM_18),
                           Rejoices(Context.Fox_White, MOM_19),
                           Voice(MOM_20),
                           Voice(MOM_21),
                           FindByColour(Context.Fox_Gray, MOM_21),
                           Rejoices(Context.Fox_Gray, MOM_22),
                       }),
        });
    }

    minigame::Step FindThePuppy(SkeletonRenderer* puppy, SkeletonRenderer* mother, AudioNames request)
    {
        // The mother herself asks, with her talking animation, where FindByColour has a plain
        // voice. Two more reactions follow the shared pair: the foxes loop Sad, and then Idle to
        // bring them out of it.
        return Start(Context.ColorFoxPuppySelect,
                     templates::SelectGameData(
                         Context.GetMiniGameData(), puppy->GetNode(),
                         Talk(mother, request, AnimationFox::Idle_Talk, {.Idle = NameOf(AnimationFox::Idle)}),
                         std::vector<IGameScenario*>{FoxesFacepalm(true), IncorrectComment(),
                                                     FoxesLoop(AnimationFox::Sad), FoxesLoop(AnimationFox::Idle)}));
    }

    /// The puppy that was found runs to its mother and nestles against her.
    Script GoesToItsMother(SkeletonRenderer* puppy, SkeletonRenderer* mother, AudioNames praise, Vec2 beside,
                           AudioNames comment)
    {
        using enum AnimationFoxpuppy;
        // Jump, Walk, Idle and Rub are the puppy's here, as the using enum in this function hides
        // Tumo's names from the class; the mother's need AnimationFox in front. She rejoices only
        // when the puppy has arrived and the comment is over. The place beside her is close: the
        // red one stops at x 84, and she stands at 83.55.
        return {
            Together({Voice(praise), AnimateOnce(puppy, Jump)}),
            Together({WalkTo(puppy, beside, Walk, NameOf(Idle), Pace), Voice(comment)}),
            AnimateOnce(mother, AnimationFox::Happy),
            Animate(mother, AnimationFox::Idle),
            AnimateOnce(puppy, Rub),
            Animate(puppy, Idle),
        };
    }

    void ThePuppies()
    {
        using enum AnimationFoxpuppy;
        // Builds the same Talk that FindThePuppy gives to the game, so the mother asks in the same
        // way the first time and when the task is repeated. Called only while the script is built.
        const auto requests = [this](SkeletonRenderer* mother, AudioNames line) {
            return Talk(mother, line, AnimationFox::Idle_Talk, {.Idle = NameOf(AnimationFox::Idle)});
        };
        // For each puppy the order is request, search, reunion, and the line in the request must
        // be the one passed to FindThePuppy. The red fox asks before the timed level starts, the
        // others within it. On the way out, mother and puppy share one goal, and the last walk
        // ends with the slowest of the six; the red pair goes to x 64.38, over 25 units left of
        // the middle of the view.
        Add({
            Checkpoint(),
            FaceLeft(Context.Fox),
            FaceLeft(Context.Foxpuppy),
            // The puppies wait beyond every window until the clearing is in view: a story resumed here shows them
            // come all the way, as one that came here does.
            FadeInAt(ColourView,
                     [this] {
                         Place(Context.Fox, {83.55f, -1.87f}, FoxScale);
                         // The red puppy was in the hole game and has to be taken from there, 18
                         // units right of the middle of the view. The white and the grey one have
                         // not been moved by the earlier scripts, so they need no Place.
                         Place(Context.Foxpuppy, {108, -4.08f});
                     }),
            Together({
                WalkTo(Context.Foxpuppy_White, {95.56f, -3.31f}, Walk, NameOf(Idle), Pace),
                WalkTo(Context.Foxpuppy, {97.49f, -3.85f}, Walk, NameOf(Idle), Pace),
                WalkTo(Context.Foxpuppy_Gray, {99.29f, -4.34f}, Walk, NameOf(Idle), Pace),
            }),
            Voice(MOM_23),
            requests(Context.Fox, RED_FOX_24),
            Voice(MOM_25),
            TimedLevel(
                "p7_fox_puppy",
                {
                    FindThePuppy(Context.Foxpuppy, Context.Fox, RED_FOX_24),
                    GoesToItsMother(Context.Foxpuppy, Context.Fox, MOTHER_CA_01, {84, -2.2f}, MOM_26),
                    requests(Context.Fox_White, WHITE_FOX_27),
                    Voice(MOM_28),
                    FindThePuppy(Context.Foxpuppy_White, Context.Fox_White, WHITE_FOX_27),
                    GoesToItsMother(Context.Foxpuppy_White, Context.Fox_White, MOTHER_CA_02, {89.71f, -2.2f}, MOM_29),
                    requests(Context.Fox_Gray, GREY_FOX_30),
                    Voice(MOM_21),
                    FindThePuppy(Context.Foxpuppy_Gray, Context.Fox_Gray, GREY_FOX_30),
                    GoesToItsMother(Context.Foxpuppy_Gray, Context.Fox_Gray, MOTHER_CA_03, {97.53f, -2.1f}, MOM_32),
                }),
            Together({
                AnimateOnce(Context.Fox, AnimationFox::Jump),
                AnimateOnce(Context.Fox_White, AnimationFox::Jump),
                AnimateOnce(Context.Fox_Gray, AnimationFox::Jump),
            }),
            // Off into the wood, each mother with her puppy, on beyond every window.
            Together({
                WalkTo(Context.Fox, {64.38f, -2.2f}, AnimationFox::Walk, NameOf(AnimationFox::Idle), Pace),
                WalkTo(Context.Fox_White, {69.5f, -2.2f}, AnimationFox::Walk, NameOf(AnimationFox::Idle), Pace),
                WalkTo(Context.Fox_Gray, {72.5f, -2.2f}, AnimationFox::Walk, NameOf(AnimationFox::Idle), Pace),
                WalkTo(Context.Foxpuppy, {64.38f, -2.2f}, Walk, NameOf(Idle), Pace),
                WalkTo(Context.Foxpuppy_White, {69.5f, -2.2f}, Walk, NameOf(Idle), Pace),
                WalkTo(Context.Foxpuppy_Gray, {72.5f, -2.2f}, Walk, NameOf(Idle), Pace),
            }),
        });
    }
};

REGISTER_TYPE(FoxGameScenario);

} // namespace content::fox
