#include "content/sky/sun/audio_names.h"
#include "minigame/story/game_scenario.h"
#include "scenario/companion/slot_setters.h"

namespace content::sun {

using namespace engine;
using namespace scenario;
using namespace minigame;

struct SunGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (AttachmentSwitcher*, TumoGlassesYellow),
            (SlotVisibility*, TumoGlassesBlack), (SunGameAudio, GameAudio))
};

/// Tumo basks on the beach and swaps his black sunglasses for yellow ones; then the sun makes the sunflowers grow and
/// dries the washing, and at the end of the day Tumo walks home. The child only watches and listens.
class SunGameScenario : public GameScenario<SunGameContext> {
    using enum AudioNames;
    using AnimationTumo::Idle, AnimationTumo::Idle_Talk, AnimationTumo::Sit, AnimationTumo::Sit_Talk,
        AnimationTumo::Sit_Sun, AnimationTumo::Sit_Sun_Look, AnimationTumo::Sit_Sun_Look_Talk, AnimationTumo::Walk;

    static constexpr Vec2 Beach{0, 0};
    static constexpr Vec2 Sunflowers{30.7f, -1.3f};
    static constexpr Vec2 Washing{57.6f, 0};
    static constexpr Vec2 WayHome{85.89f, -1.4f};

    void Initialize() override
    {
        // Each new view clears while the story goes on in it.
        Defaults.WaitForFadeIn = false;
        InTheSun();
        TheSunflowers();
        TheWashing();
        HomeAtSunset();
    }

    void WearTheYellowGlasses()
    {
        Context.TumoGlassesBlack->SetVisible(false);
        Context.TumoGlassesYellow->SetEnable(true);
    }

    /// Tumo's hand swaps the glasses in his own animation. Once the next one has taken over, the slots keep the
    /// yellow pair on and the black pair off.
    Step PutOnTheYellowGlasses()
    {
        return Custom([this](const Action& next) {
            Playback& glasses = Context.Tumo->Play(Name(AnimationTumo::Sit_Glasses));
            glasses.Completed.Add(this, [next](Playback&) { next(); });
            glasses.Ended.Add(this, [this](Playback&) { WearTheYellowGlasses(); });
        });
    }

    void InTheSun()
    {
        Add({
            Talk(Context.Tumo, SUN_KID_1, Sit_Sun_Look_Talk, {.Idle = Sit_Sun}),
            Voice(SUN_MOM_2),
            Talk(Context.Tumo, SUN_KID_3, Sit_Sun_Look_Talk, {.Idle = Sit_Sun_Look}),
            Voice(SUN_MOM_4),
            PutOnTheYellowGlasses(),
            Talk(Context.Tumo, SUN_KID_6, Sit_Talk, {.Idle = Sit}),
            Voice(SUN_MOM_7),
            Talk(Context.Tumo, SUN_KID_8, Sit_Talk, {.Idle = Sit}),
            Voice(SUN_MOM_9),
            Voice(SUN_MOM_10),
            CheckpointOnTheWayOut("3", Animate(Context.Tumo, Sit, {.Immediate = true}),
                                  [this] {
                                      PlaceCamera(Beach);
                                      WearTheYellowGlasses();
                                  }),
            FadeOut(),
        });
    }

    void TheSunflowers()
    {
        Add({
            FadeInAt(Sunflowers),
            Voice(SUN_MOM_11),
            Voice(SUN_MOM_12),
            CheckpointOnTheWayOut("4", [this] { PlaceCamera(Sunflowers); }),
            FadeOut(),
        });
    }

    void TheWashing()
    {
        Add({
            FadeInAt(Washing),
            Voice(SUN_MOM_19),
            Voice(SUN_MOM_20),
            CheckpointOnTheWayOut("5", [this] { PlaceCamera(Washing); }),
            FadeOut(),
        });
    }

    void HomeAtSunset()
    {
        Add({
            FadeInAt(WayHome,
                     [this] {
                         Place(Context.Tumo, {83.23f, -4.43f}, 0.45f);
                     }),
            Talk(Context.Tumo, SUN_KID_21, Idle_Talk, {.Idle = Idle}),
            Voice(SUN_MOM_22),
            WalkTo(Context.Tumo, {100, -4.61f}, Walk, Idle, {.Speed = 3, .NormalSpeed = 3}),
        });
    }
};

REGISTER_TYPE(SunGameScenario);

} // namespace content::sun
