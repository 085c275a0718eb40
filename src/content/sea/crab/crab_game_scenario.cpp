#include "content/cast/crab.h"
#include "content/sea/crab/audio_names.h"
#include "engine/tween/tween.h"
#include "minigame/story/game_scenario.h"

namespace content::crab {

using namespace engine;
using namespace scenario;
using namespace minigame;

struct CrabGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Crab_Red), (SkeletonRenderer*, Crab_Brown),
            (SkeletonRenderer*, Crab_Black), (SkeletonRenderer*, Crab_Green), (SkeletonRenderer*, Crab_Orange),
            (SkeletonRenderer*, Crab_White), (SkeletonRenderer*, Crab_Yellow), (CrabGameAudio, GameAudio))
};

/// Tumo walks along the beach looking for crabs; a red crab walks up sideways and clicks its claws at him, is seen
/// close up, and says goodbye. The other crabs sit about the sand and the rocks. The child only watches and listens.
class CrabGameScenario : public GameScenario<CrabGameContext> {
    using enum AudioNames;
    using Tumo = AnimationTumo;

    static constexpr WalkOptions Scuttle{.Speed = 3, .NormalSpeed = 3};

    /// The camera's size when the story is built; the red crab's meeting is seen closer.
    float _initialCameraSize = 0;

    float CloserSize() const { return _initialCameraSize * 0.8f; }

    void Initialize() override
    {
        _initialCameraSize = Context.MainCamera->Size();
        AlongTheBeach();
        Add({Checkpoint("2"), FadeInAt({52.8f, -1.07f}), Voice(CRAB_MOM_7), FadeOut()});
        TheRedCrab();
        CloseUp();
        Goodbye();
    }

    void AlongTheBeach()
    {
        Add({
            Talk(Context.Tumo, CRAB_KID_1, Tumo::Idle_Talk, {.Idle = Tumo::Idle}),
            Voice(CRAB_MOM_2),
            Talk(Context.Tumo, CRAB_KID_3, Tumo::Idle_Talk, {.Idle = Tumo::Idle}),
            Voice(CRAB_MOM_4),
            Together({
                WalkTo(Context.Tumo, {-14.5f, -5.13f}, Tumo::Walk_Look, Tumo::Idle, Scuttle),
                MoveCamera({-21.81f, -1.07f}, {.Time = 8, .Ease = Ease::InOutSine, .WaitForEnd = false}),
            }),
            Talk(Context.Tumo, CRAB_KID_5, Tumo::Sit_Look_Bottom_Talk, {.Idle = Tumo::Sit_Look_Bottom}),
            Voice(CRAB_MOM_6),
            FadeOut(),
            // The pan along the beach is not waited for: however short the lines were, it ends here, behind the
            // cover, and not after the next view has been cut to.
            Do([this] { CompleteTweens(Context.MainCamera->GetNode()); }),
        });
    }

    void TheRedCrab()
    {
        Add({
            Checkpoint("3"),
            // He sits down behind the cover, as he sat on the sand before it.
            Animate(Context.Tumo, Tumo::Sit),
            FadeInAt({94.5f, -1.07f},
                     [this] {
                         Place(Context.Tumo, {96.2f, -4.17f});
                         Place(Context.Crab_Red, {76.41f, -4.05f});
                     }),
            WalkTo(Context.Crab_Red, {91.62f, -4.05f}, Name("Walk"), Name("Idle"), Scuttle),
            ZoomCamera(CloserSize(), {.Time = 1, .Ease = Ease::InSine}),
            Voice(CRAB_MOM_8),
            Animate(Context.Tumo, Tumo::Sit_Hand),
            Voice(CRAB_MOM_9),
            Animate(Context.Crab_Red, AnimationCrab::Clicks_Claw),
            Animate(Context.Tumo, Tumo::Sit_Confused),
            Talk(Context.Tumo, CRAB_KID_10, Tumo::Sit_Confused_Talk, {.Idle = Tumo::Sit}),
            Voice(CRAB_MOM_11),
            FadeOut(),
        });
    }

    // The closer view of the meeting stays on in the views after it, also when the story is resumed there.
    void CloseUp()
    {
        Add({
            Checkpoint("4"),
            FadeInAt({131.95f, -0.84f},
                     [this] {
                         Context.MainCamera->SetSize(CloserSize());
                         Place(Context.Crab_Red, {132.2f, -9.6f});
                         Context.Crab_Red->GetNode()->SetLocalScale({3.41f, 3.41f, 0});
                     }),
            Voice(CRAB_MOM_12),
            Voice(CRAB_MOM_13),
            FadeOut(),
        });
    }

    void Goodbye()
    {
        Add({
            Checkpoint("5"),
            FadeInAt({167.2f, -0.84f},
                     [this] {
                         Context.MainCamera->SetSize(CloserSize());
                         Place(Context.Crab_Red, {169.52f, -4.24f});
                         Context.Crab_Red->GetNode()->SetLocalScale({1, 1, 0});
                     }),
            Voice(CRAB_KID_14),
            Voice(CRAB_MOM_15),
        });
    }
};

REGISTER_TYPE(CrabGameScenario);

} // namespace content::crab
