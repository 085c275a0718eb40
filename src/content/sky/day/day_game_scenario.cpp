#include "content/sky/day/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "minigame/story/game_scenario.h"

namespace content::day {

using namespace engine;
using namespace minigame;

struct DayGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SpriteRenderer*, Sun), (DayGameAudio, GameAudio))
};

/// Tumo walks over the hill while the sun comes up, then plays with butterflies on the meadow, watches the bees in the
/// flowers and ends at the pond at noon. The child only watches and listens.
class DayGameScenario : public GameScenario<DayGameContext> {
    using enum AudioNames;
    using AnimationTumo::Idle, AnimationTumo::Idle_Talk, AnimationTumo::Idle_Laugh, AnimationTumo::Idle_Wow,
        AnimationTumo::Wow_Talk, AnimationTumo::Walk, AnimationTumo::Walk_Sun_Show, AnimationTumo::Walk_Sun_Show_Talk;

    static constexpr Vec2 Hilltop{0, 0};
    static constexpr Vec2 TumoOnTheHill{-1.69f, -2};
    static constexpr Vec2 SunUp{2.65f, 5.55f};
    static constexpr Vec2 Meadow{31.37f, 0.27f};
    static constexpr Vec2 Flowers{58.3f, 1};
    static constexpr Vec2 Pond{86.4f, 0.81f};
    static constexpr float MeadowScale = 0.6f;
    static constexpr Vec2 TumoOffTheMeadow{47.5f, -4.35f};

    void Initialize() override
    {
        // Each new view clears while the story goes on in it.
        Defaults.WaitForFadeIn = false;
        Sunrise();
        PlayInTheSun();
        FlowersOpen();
        Noon();
    }

    /// The opening walk lasts as long as Tumo's and the mother's first lines, and a second more.
    float WalkTime() { return SecondsOf({DAY_KID_1, DAY_MOM_2}) + 1; }

    void Sunrise()
    {
        const float walkTime = WalkTime();
        Add({
            Together({
                WalkTo(Context.Tumo, TumoOnTheHill, Walk, Idle, {.Speed = 30 / walkTime, .NormalSpeed = 3}),
                MoveCamera(Hilltop, {.Time = walkTime, .Ease = Ease::InOutSine, .WaitForEnd = false}),
                Move(Context.Sun, SunUp, {.Time = walkTime, .Ease = Ease::InOutSine, .WaitForEnd = false}),
                InTurn({
                    Talk(Context.Tumo, DAY_KID_1, Walk_Sun_Show_Talk, {.Idle = Walk_Sun_Show}),
                    Voice(DAY_MOM_2),
                }),
            }),
            Talk(Context.Tumo, DAY_KID_3, Idle_Talk, {.Idle = Idle}),
            Voice(DAY_MOM_4),
            Talk(Context.Tumo, DAY_KID_5, Wow_Talk, {.Idle = Idle_Wow}),
            Voice(DAY_MOM_6),
            Talk(Context.Tumo, DAY_KID_7, Idle_Talk, {.Idle = Idle}),
            Voice(DAY_MOM_8),
            CheckpointOnTheWayOut("2",
                                  [this] {
                                      PlaceCamera(Hilltop);
                                      Place(Context.Tumo, TumoOnTheHill);
                                      Place(Context.Sun, SunUp);
                                  }),
            FadeOut(),
        });
    }

    void PlayInTheSun()
    {
        Add({
            FadeInAt(Meadow,
                     [this] {
                         Place(Context.Tumo, {18.3f, -4.35f}, MeadowScale);
                     }),
            WalkTo(Context.Tumo, {29.89f, -4.35f}, Walk, Idle, {.Speed = 4.5f, .NormalSpeed = 3}),
            Voice(DAY_MOM_9),
            Talk(Context.Tumo, DAY_KID_10, Idle_Laugh, {.Idle = Idle_Talk}),
            Voice(DAY_KID_10_1),
            // He walks on beyond every window while the mother calls him, from where he has left the view.
            Together({
                WalkTo(Context.Tumo, TumoOffTheMeadow, Walk, Idle, {.Speed = 4.5f, .NormalSpeed = 3}),
                InTurn({Wait((44.1f - 29.89f) / 4.5f), Voice(DAY_MOM_11)}),
            }),
            CheckpointOnTheWayOut("3",
                                  [this] {
                                      PlaceCamera(Meadow);
                                      Place(Context.Tumo, TumoOffTheMeadow, MeadowScale);
                                  }),
            FadeOut(),
        });
    }

    void FlowersOpen()
    {
        Add({
            // Tumo has walked off the meadow, where a wide window of the flowers would still show him.
            FadeInAt(Flowers, [this] { Context.Tumo->GetNode()->SetActive(false); }),
            Voice(DAY_MOM_16),
            Voice(DAY_MOM_17),
            CheckpointOnTheWayOut("4",
                                  [this] {
                                      PlaceCamera(Flowers);
                                      Context.Tumo->GetNode()->SetActive(false);
                                  }),
            FadeOut(),
        });
    }

    void Noon() { Add({FadeInAt(Pond), Voice(DAY_MOM_19)}); }
};

REGISTER_TYPE(DayGameScenario);

} // namespace content::day
