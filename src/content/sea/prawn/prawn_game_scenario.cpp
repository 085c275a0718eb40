#include "content/cast/prawn.h"
#include "content/sea/prawn/audio_names.h"
#include "minigame/story/game_scenario.h"

namespace content::prawn {

using namespace engine;
using namespace scenario;
using namespace minigame;

struct PrawnGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Prawn), (PrawnGameAudio, GameAudio))
};

/// Tumo finds a prawn in a pool among the rocks of the beach and says hello; then the mother shows it close up
/// under the water, where prawns hide by day and why, and the prawn coming out again.
class PrawnGameScenario : public GameScenario<PrawnGameContext> {
    using enum AudioNames;
    using Tumo = AnimationTumo;

    void Initialize() override
    {
        // Each new view clears while the mother begins.
        Defaults.WaitForFadeIn = false;
        AtTheRockPool();
        Add(Part("PART_2", 1, {40.05f, -5.08f},
                 [this] {
                     Place(Context.Prawn, {39.36f, -7.01f}, 1.79f);
                 },
                 {Voice(PRAWN_MOM_5), FadeOut()}));
        // The prawn stays where the last view had it: these two show where prawns hide, and from whom.
        Add(Part("PART_3", -1, {84, -11.9f}, {}, {Voice(PRAWN_MOM_11), Voice(PRAWN_MOM_12), FadeOut()}));
        Add(Part("PART_4", -1, {125.41f, -9.33f},
                 [this] {
                     Place(Context.Prawn, {8.57f, -1.75f}, 0.81f);
                 },
                 {Voice(PRAWN_MOM_13), Voice(PRAWN_MOM_14), FadeOut()}));
        Add(Part("PART_5", -1, {164.23f, -7.27f},
                 [this] {
                     Place(Context.Prawn, {156.38f, -11.43f}, 1.02f);
                 },
                 {Voice(PRAWN_MOM_15)}));
    }

    void AtTheRockPool()
    {
        Add({
            WalkTo(Context.Tumo, {5.55f, -2.79f}, Tumo::Walk, Tumo::Walk, {.Speed = 3, .NormalSpeed = 3}),
            Speech(PRAWN_KID_1),
            Voice(PRAWN_MOM_2),
            // It says hello back, and nothing cuts it short.
            Animate(Context.Prawn, AnimationPrawn::Happy, {.Loop = false, .WaitForEnd = true}),
            Animate(Context.Prawn, AnimationPrawn::Idle),
            Speech(PRAWN_KID_3),
            Voice(PRAWN_MOM_4),
            FadeOut(),
        });
    }

    /// Tumo sits by the pool and talks, looking down into it.
    Step Speech(const Line& line)
    {
        return Talk(Context.Tumo, line, Tumo::Sit_Look_Bottom_Talk, {.Idle = Tumo::Sit_Look_Bottom});
    }

    /// Its checkpoint, the prawn turned the way the view has it, and the cut into it.
    Script Part(std::string key, float facing, Vec2 camera, Action setUp, const Script& passage)
    {
        return {Checkpoint(std::move(key)), ScaleSkeleton(Context.Prawn, facing, 1), FadeInAt(camera, std::move(setUp)),
                passage};
    }
};

REGISTER_TYPE(PrawnGameScenario);

} // namespace content::prawn
