#include "content/sky/evening/audio_names.h"
#include "minigame/story/game_scenario.h"

namespace content::evening {

using namespace engine;
using namespace minigame;

struct EveningGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (Node*, Part2), (Node*, Part3), (Node*, Part4), (Node*, Part3Npc),
            (Node*, Part4Npc), (EveningGameAudio, GameAudio))
};

/// Tumo plays sleepily with his ring while the sun goes down; then he has gone in, the sun sets behind the hills, and
/// the farm's animals go home in the evening light, until it is night and only the owl is awake. The child only
/// watches and listens.
class EveningGameScenario : public GameScenario<EveningGameContext> {
    using enum AudioNames;
    using AnimationTumo::Sit_Ring_Sleep_Play, AnimationTumo::Sit_Ring_Sleep_Talk, AnimationTumo::Sit_Ring_Sleep_Yawn;

    static constexpr Vec2 Farm{27.26f, 0};

    void Initialize() override
    {
        // Each new view clears while the story goes on in it.
        Defaults.WaitForFadeIn = false;
        SleepyTumo();
        Sunset();
        AnimalsGoHome();
        Night();
    }

    void SleepyTumo()
    {
        Add({
            Talk(Context.Tumo, E_ING_KID_1, Sit_Ring_Sleep_Yawn, {.Idle = Sit_Ring_Sleep_Play}),
            Voice(E_ING_MOM_2),
            Talk(Context.Tumo, E_ING_KID_3, Sit_Ring_Sleep_Talk, {.Idle = Sit_Ring_Sleep_Play}),
            Voice(E_ING_MOM_4),
            Talk(Context.Tumo, E_ING_KID_5, Sit_Ring_Sleep_Talk, {.Idle = Sit_Ring_Sleep_Play}),
            Voice(E_ING_MOM_6),
            CheckpointOnTheWayOut("2", Animate(Context.Tumo, Sit_Ring_Sleep_Play, {.Immediate = true}), [] {}),
            FadeOut(),
        });
    }

    void Sunset()
    {
        Add({
            Hide(Context.Tumo),
            FadeIn([this] { Context.Part2->SetActive(true); }),
            Voice(E_ING_MOM_7),
            CheckpointOnTheWayOut("3",
                                  [this] {
                                      Context.Tumo->GetNode()->SetActive(false);
                                      Context.Part2->SetActive(true);
                                  }),
            FadeOut(),
        });
    }

    void AnimalsGoHome()
    {
        Add({
            FadeInAt(Farm),
            Voice(E_ING_MOM_17),
            Voice(E_ING_MOM_18),
            CheckpointOnTheWayOut("4",
                                  [this] {
                                      PlaceCamera(Farm);
                                      Context.Tumo->GetNode()->SetActive(false);
                                      Context.Part2->SetActive(true);
                                  }),
            FadeOut(),
        });
    }

    void Night()
    {
        Add({
            FadeIn([this] {
                Context.Part3Npc->SetActive(false);
                Context.Part4Npc->SetActive(true);
                Context.Part3->SetActive(false);
                Context.Part4->SetActive(true);
            }),
            Voice(E_ING_MOM_19),
            Voice(E_ING_MOM_20),
        });
    }
};

REGISTER_TYPE(EveningGameScenario);

} // namespace content::evening
