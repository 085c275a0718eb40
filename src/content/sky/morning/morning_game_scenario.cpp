/*
 * Builds a story of three parts, each a checkpoint, a fade that sets the stage, and a game level
 * with its spoken lead-in. Initialize adds the parts one after another, and that is the order of
 * the story. The steps are only described at that point; what changes the scene sits in callbacks
 * given to the fades. The parts share the nodes and games held in Context.
 */
#include "content/sky/morning/find_morning_tools.h"
#include "content/sky/morning/find_stars_on_sky.h"
#include "content/sky/morning/sort_butterflies_by_color.h"
#include "minigame/story/game_scenario.h"

namespace content::morning {

using namespace engine;
using namespace minigame;

struct MorningGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (Node*, Sun, optional), (Node*, Ray, optional),
            (SpriteRenderer*, RoomFader, optional), (SpriteRenderer*, Blanket, optional), (Node*, Part1),
            (Node*, Part2), (Node*, Part4), (Node*, Nightfly), (morning::FindMorningTools*, FindMorningTools),
            (morning::SortButterfliesByColor*, SortButterfliesByColor), (morning::FindStarsOnSky*, FindStarsOnSky),
            (MorningGameAudio, GameAudio))
};

/// Tumo's morning: the child finds the things he needs to get ready, taps away the stars still in the morning sky, and
/// sorts the waking butterflies onto the things of their colours.
class MorningGameScenario : public GameScenario<MorningGameContext> {
    using enum AudioNames;
    using AnimationTumo::Idle_Look_Top, AnimationTumo::Idle_Show_Top_Talk, AnimationTumo::Idle_Think,
        AnimationTumo::Walk;

    void Initialize() override
    {
        // Joined to a level name such as "p2_Morning_routine", this spells that part's checkpoint
        // name, so a renamed level needs its checkpoint renamed too.
        Defaults.LevelPrefix = "t5_c20_a1_";
        GetReady();
        StarsInTheMorning();
        ButterfliesWakeUp();
    }

    void PutTumo(Vec2 at, float scale)
    {
        // The pose is cleared before he is placed, so nothing of the last animation carries over
        // into the new spot.
        Context.Tumo->ResetToSetupPose();
        Place(Context.Tumo, at, scale);
    }

    void GetReady()
    {
        const Step task = Task(M_ING_MOM_6);
        // The values in braces fill the game's data in the order its struct declares them.
        // GameAudio is passed by address and lives in Context, so Context must outlast the game.
        const Step game = Play(Context.FindMorningTools, {&Context.GameAudio, Context.Tumo->GetNode()});
        Add({
            Checkpoint("t5_c20_a1_p2_Morning_routine", true),
            Animate(Context.Tumo, Idle_Think),
            FadeIn([this] {
                // The parts are switched in this callback and not directly in GetReady, because
                // Initialize runs all three builders in a row: direct calls would leave the stage
                // as the last builder set it.
                Context.Part1->SetActive(false);
                Context.Part2->SetActive(true);
                Context.Part4->SetActive(false);
                PutTumo({0.65f, -5.14f}, 0.7f);
            }),
            GameLevel("p2_Morning_routine", task, game),
            FadeOut(),
        });
    }

    void StarsInTheMorning()
    {
        const Script leadIn{
            // From beyond every window, at a stride that brings him to the stars when the walk from nearer did.
            WalkTo(Context.Tumo, {34.38f, -3.21f}, Walk, Idle_Look_Top, {.Speed = 4.46f, .NormalSpeed = 4.46f}),
            Voice(M_ING_MOM_7),
            Talk(Context.Tumo, M_ING_KID_8, Idle_Show_Top_Talk, {.Idle = Idle_Look_Top}),
            Voice(M_ING_MOM_9),
            Task(M_ING_MOM_9_1),
        };
        const Step game = Play(Context.FindStarsOnSky, {Context.Tumo->GetNode()});
        Add({
            Checkpoint("t5_c20_a1_p3_Morning_mistake"),
            FadeInAt({29, 0},
                     [this] {
                         // He starts to the right of where the lead-in walk ends, at the same
                         // height. From x 44.3 to 34.38 is 9.92 units, about 2.2 s at a speed of
                         // 4.46, so moving this point changes how long the walk takes.
                         PutTumo({44.3f, -3.21f}, 0.4f);
                     }),
            GameLevel("p3_Morning_mistake", leadIn, game),
            FadeOut(),
        });
    }

    void ButterfliesWakeUp()
    {
        const Script leadIn{Voice(M_ING_MOM_10), Voice(M_ING_KID_11), Voice(M_ING_MOM_12), Task(M_ING_MOM_13)};
        const Step game = Play(Context.SortButterfliesByColor, {&Context.GameAudio});
        Add({
            Checkpoint("t5_c20_a1_p4_Morning_thesamecolor"),
            FadeInAt({0, 0},
                     [this] {
                         Context.Part1->SetActive(false);
                         Context.Part2->SetActive(false);
                         Context.Part4->SetActive(true);
                         // Tumo has no place in this part: its lead-in is voices and a task alone,
                         // and its game is given only the audio.
                         Context.Tumo->GetNode()->SetActive(false);
                         Context.Nightfly->SetActive(true);
                     }),
            GameLevel("p4_Morning_thesamecolor", leadIn, game),
        });
    }
};

REGISTER_TYPE(MorningGameScenario);

} // namespace content::morning
