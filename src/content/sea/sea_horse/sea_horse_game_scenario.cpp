#include "content/sea/sea_horse/audio_names.h"
#include "minigame/story/game_scenario.h"

namespace content::sea_horse {

using namespace engine;
using namespace scenario;
using namespace minigame;

using SeaHorseGameAudio = Sea_horseGameAudio;

struct SeaHorseGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, SeaHorse_1), (SkeletonRenderer*, SeaHorse_2),
            (SkeletonRenderer*, SeaHorse_3), (SkeletonRenderer*, SeaHorse_4), (SkeletonRenderer*, SeaHorse_5),
            (SkeletonRenderer*, SeaHorse_6), (SkeletonRenderer*, Fish_1), (SkeletonRenderer*, Fish_2),
            (SkeletonRenderer*, Fish_3), (SkeletonRenderer*, Star), (SeaHorseGameAudio, GameAudio))
};

/// Tumo watches a sea horse from the end of a jetty, his eyes on it all the while, and sits down to see it better;
/// then the mother tells about sea horses under the water: one beside a fish, deeper down, and a family of three.
class SeaHorseGameScenario : public GameScenario<SeaHorseGameContext> {
    using enum AudioNames;
    using Tumo = AnimationTumo;

    void Initialize() override
    {
        AtTheJetty();
        Add(Part("2", {44.7f, -1.6f},
                 [this] {
                     Place(Context.SeaHorse_1, {38.4f, -5.3f}, 1.07f);
                     Place(Context.Fish_1, {48.2f, -2.1f}, 1.3f);
                 },
                 {Voice(SH_MOM_9), Voice(SH_MOM_10), Voice(SH_MOM_11), Voice(SH_MOM_12), FadeOut()}));
        Add(Part("3", {85.23f, -9.67f},
                 [this] {
                     Place(Context.SeaHorse_1, {78.864f, -9.318f}, 0.94f);
                     Place(Context.Fish_1, {89.99f, -10.25f}, 1.308f);
                 },
                 {Voice(SH_MOM_13), Voice(SH_MOM_14), Voice(SH_MOM_15), Voice(SH_MOM_16), FadeOut()},
                 {ScaleSkeleton(Context.Tumo, 1, 1)}));
        Add(Part(
            "4", TheFamily, [this] { PlaceTheFamily(); }, TheFamilyTold()));
        // Told once more from the same place. The family is put where it was, so that a story resumed here shows them.
        Add(Part(
            "5", TheFamily, [this] { PlaceTheFamily(); }, TheFamilyTold()));
        Add(Part("6", {168.12f, -4.03f}, {}, {Voice(SH_MOM_25)}));
    }

    static constexpr Vec2 TheFamily{127.7f, -8.77f};

    void AtTheJetty()
    {
        Add({
            LookAt(Context.Tumo, Context.SeaHorse_2),
            Talk(Context.Tumo, SH_KID_1, Tumo::Wow_Talk, {.Idle = Tumo::Idle}),
            Voice(SH_MOM_2),
            Talk(Context.Tumo, SH_KID_3, Tumo::Idle_Surprise_Talk, {.Idle = Tumo::Idle}),
            Voice(SH_MOM_4),
            Together({
                WalkTo(Context.Tumo, {-0.13f, -1.6f}, Tumo::Walk_Talk, Tumo::Idle_Sit, {.Speed = 3, .NormalSpeed = 3}),
                Voice(SH_KID_5),
            }),
            Voice(SH_MOM_6),
            Talk(Context.Tumo, SH_KID_7, Tumo::Idle_Sit_Talk, {.Idle = Tumo::Idle_Sit}),
            Voice(SH_MOM_8),
            FadeOut(),
        });
    }

    void PlaceTheFamily()
    {
        Place(Context.SeaHorse_1, {119.56f, -8.38f}, 0.75f);
        Place(Context.SeaHorse_2, {122.75f, -8.43f}, 0.75f);
        Place(Context.SeaHorse_3, {125.98f, -8.48f}, 0.75f);
    }

    Script TheFamilyTold()
    {
        return {Voice(SH_MOM_17), Voice(SH_MOM_18), Voice(SH_MOM_20), Voice(SH_MOM_21),
                Voice(SH_MOM_22), Voice(SH_MOM_23), Voice(SH_MOM_24), FadeOut()};
    }

    /// A part of its own: its checkpoint, what must be so before it shows, and the cut into it, which the lines wait
    /// for.
    Script Part(std::string key, Vec2 camera, Action setUp, const Script& passage, const Script& before = {})
    {
        return {Checkpoint(std::move(key)), before, FadeInAt(camera, std::move(setUp)), passage};
    }
};

REGISTER_TYPE(SeaHorseGameScenario);

} // namespace content::sea_horse
