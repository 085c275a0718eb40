#include "content/sea/sea_star/audio_names.h"
#include "minigame/story/game_scenario.h"

namespace content::sea_star {

using namespace engine;
using namespace scenario;
using namespace minigame;

using StarGameAudio = Sea_starGameAudio;

struct StarGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Star_1), (SkeletonRenderer*, Star_2),
            (SkeletonRenderer*, Star_3), (SkeletonRenderer*, Star_4), (SkeletonRenderer*, Star_5),
            (StarGameAudio, GameAudio))
};

/// Tumo finds a sea star on the beach and counts its arms; then the mother tells about sea stars over three views of
/// it under the sea, each cut to at once. The story keeps no place to come back to: it always begins at the beach.
class StarGameScenario : public GameScenario<StarGameContext> {
    using enum AudioNames;
    using Tumo = AnimationTumo;

    void Initialize() override
    {
        OnTheBeach();
        Add({CutTo({43.5f, -0.4f}, {44.69f, -3.53f}, 1.96f), Voice(STAR_MOM_7)});
        Add({CutTo({0, 0.27f}, {-8.17f, -3.61f}, 0.592f), Voice(STAR_MOM_8), Voice(STAR_MOM_9), Voice(SEA_STAR_14)});
        Add({
            CutTo({85.1f, 0.3f}, {85.63f, -0.78f}, 0.87f),
            Voice(STAR_MOM_10),
            Voice(STAR_MOM_11),
            Voice(STAR_MOM_12),
            Voice(STAR_MOM_13),
        });
    }

    void OnTheBeach()
    {
        Add({
            Talk(Context.Tumo, STAR_KID_1, Tumo::Wow_Talk, {.Idle = Tumo::Idle}),
            Voice(STAR_MOM_2),
            Talk(Context.Tumo, STAR_KID_3, Tumo::Idle_Talk, {.Idle = Tumo::Idle}),
            Voice(STAR_MOM_4),
            // Up at the sky for the stars there, then down at the one on the sand, while he says so.
            Together({
                InTurn({Animate(Context.Tumo, Tumo::Idle_Show_Top_Talk), Wait(5),
                        Animate(Context.Tumo, Tumo::Idle_Show_Bottom_Talk)}),
                Voice(STAR_KID_5),
            }),
            Animate(Context.Tumo, Tumo::Idle),
            Voice(STAR_MOM_6),
        });
    }

    /// A cut at once, to the sea star where the view has it, at its size there.
    Step CutTo(Vec2 camera, Vec2 star, float scale)
    {
        return Do([this, camera, star, scale] {
            PlaceCamera(camera);
            Place(Context.Star_1, star, scale);
        });
    }
};

REGISTER_TYPE(StarGameScenario);

} // namespace content::sea_star
