#include "content/savanna/monkey/dance_with_monkey.h"
#include "content/savanna/monkey/find_monkey.h"
#include "content/savanna/monkey/monkey_couples.h"
#include "content/savanna/monkey/throw_monkey_to_bananas.h"
#include "content/savanna/monkey/walk_with_monkey.h"
#include "minigame/story/game_scenario.h"

namespace content::monkey {

using namespace engine;
using namespace scenario;
using namespace minigame;

struct MonkeyGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (std::vector<SkeletonRenderer*>, Monkeys),
            (monkey::FindMonkey*, FindMonkey), (monkey::FindMonkeysCouple*, FindMonkeysCouple),
            (monkey::ThrowMonkeyToBananas*, ThrowMonkeyToBananas), (monkey::WalkWithMonkey*, WalkWithMonkey),
            (monkey::DanceWithMonkey*, DanceWithMonkey), (AudioClip*, Island_Run), (AudioClip*, Jungle_Party),
            (MonkeyGameAudio, GameAudio))
};

/// Tumo walks into the jungle and looks up at the trees, where monkeys hide. The child finds them, finds the monkeys
/// that wear the same hat, swings monkeys over to the bananas on a liana, keeps a monkey jumping from palm to palm, and
/// dances with them all.
class MonkeyGameScenario : public GameScenario<MonkeyGameContext> {
    using enum AudioNames;
    using AnimationTumo::Idle, AnimationTumo::Idle_Look_Top, AnimationTumo::Idle_Look_Top_Talk,
        AnimationTumo::Walk_Look;

    /// Of the monkeys that the walk and the dance share.
    static constexpr size_t TurnedMonkeys = 8;
    static constexpr float TalkAfterSeconds = 1.3f;

    void Initialize() override
    {
        Defaults.LevelPrefix = "t3_c10_a3_";
        if (Context.Monkeys.size() < TurnedMonkeys)
            throw std::invalid_argument("the monkey's story needs eight monkeys");
        IntoTheJungle();
        FindTheCouples();
        ThrowToTheBananas();
        JumpFromPalmToPalm();
        DanceTogether();
    }

    void IntoTheJungle()
    {
        Add({
            Checkpoint("t3_c10_a3_p1_Monkey_intro_1", true),
            Level(
                "p1_Monkey_intro_1_preview",
                {
                    WalkTo(Context.Tumo, {0, -3.76f}, Walk_Look, NameOf(Idle_Look_Top), {.Speed = 3, .NormalSpeed = 3}),
                    Together({
                        Voice(KID_1),
                        InTurn({Wait(TalkAfterSeconds), Animate(Context.Tumo, Idle_Look_Top_Talk)}),
                    }),
                    Animate(Context.Tumo, Idle_Look_Top),
                    Voice(MOM_2),
                    Talk(Context.Tumo, KID_3, Idle_Look_Top_Talk, {.Idle = NameOf(Idle)}),
                }),
            GameLevel("p2_Monkey_find", Play(Context.FindMonkey, {Context.Tumo})),
            FadeOut(),
        });
    }

    void FindTheCouples()
    {
        Add({
            Checkpoint("t3_c10_a3_p3_Monkey_couple"),
            Music(Context.Jungle_Party, 2),
            Animate(Context.Tumo, Idle),
            // The couples take their places at random as the game starts: only once the view is there.
            FadeInAt({70, 0}),
            GameLevel("p3_Monkey_couple", Play(Context.FindMonkeysCouple, {Context.FadeScreen})),
            FadeOut(),
        });
    }

    void ThrowToTheBananas()
    {
        Add({
            Checkpoint("t3_c10_a3_p4_Monkey_bananas"),
            Music(Context.Jungle_Party, 0),
            FadeInAt({110, -1.19f}, {}, {.WaitForEnd = false}),
            GameLevel("p4_Monkey_bananas", Play(Context.ThrowMonkeyToBananas)),
            FadeOut(),
        });
    }

    void JumpFromPalmToPalm()
    {
        SkeletonRenderer* first = Context.Monkeys.front();
        Add({
            Checkpoint("t3_c10_a3_p5_Monkey_jump"),
            Animate(first, AnimationMonkey::Idle_Stay),
            ScaleSkeleton(first, -1),
            Music(Context.Island_Run, 2),
            FadeInAt({-0.67f, -22.94f}, {}, {.WaitForEnd = false}),
            GameLevel("p5_Monkey_jump", Play(Context.WalkWithMonkey, {Context.Monkeys})),
            FadeOut(),
        });
    }

    void DanceTogether()
    {
        // The walk leaves its monkeys jumping or falling: they all stand again, turned to the right.
        const auto standUp = [this] {
            for (size_t i = 0; i < TurnedMonkeys; ++i) {
                SkeletonRenderer* monkey = Context.Monkeys[i];
                monkey->SetSkeletonScaleX(-1);
                monkey->GetNode()->SetLocalRotation(Quat(1, 0, 0, 0));
                monkey->PlayLooped(AnimationMonkey::Idle_Stay);
            }
        };
        Add({
            Checkpoint("gameplay_Monkey_dancing"),
            Music(Context.Jungle_Party, 2),
            // The monkeys take taps at once: only once the view is there.
            FadeInAt({106.9f, -29.4f}, standUp),
            LevelStart("gameplay_Monkey_dancing", LevelIdForm::AsGiven),
            StartNewTimerPeriodAsScenario(),
            Play(Context.DanceWithMonkey, {}, MOM_20),
            SendLevelCompletedEventAsScenario("gameplay_Monkey_dancing", &LevelTimer()),
            StopAndResetTimerAsScenario(),
        });
    }
};

REGISTER_TYPE(MonkeyGameScenario);

} // namespace content::monkey
