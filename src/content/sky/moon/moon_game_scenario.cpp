/*
 * Builds the moon story as eight scenes that run without any input from the child. The same few
 * objects are carried from scene to scene, so each scene starts from the places, scales and angles
 * that the one before it left. All scenes but the last end with a numbered checkpoint and a fade
 * out. The checkpoint's callback sets directly what the scene's steps reach by walking, moving and
 * fading, so that the story can go on from there with the same picture. Whoever changes how a
 * scene ends has to change its checkpoint, and the later ones that repeat that state.
 */
#include "content/sky/moon/audio_names.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "minigame/story/game_scenario.h"
#include "scenario/companion/slot_setters.h"

namespace content::moon {

using namespace engine;
using namespace scenario;
using namespace minigame;

// The scenes index these lists directly: Moon needs at least three pictures in the order of the
// constants below, Rocket two, and Fire one.
struct MoonGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (std::vector<SpriteRenderer*>, Moon),
            (std::vector<SpriteRenderer*>, Rocket), (std::vector<ParticleSystem*>, Fire),
            (AttachmentSwitcher*, TumoHelmet), (SpriteRenderer*, Shadow), (MoonGameAudio, GameAudio))
};

/// Tumo lies in the grass and watches the moon change from round to half to thin; then he walks to a rocket, flies to
/// the moon, runs about on it in his helmet and flies home. The child only watches and listens.
class MoonGameScenario : public GameScenario<MoonGameContext> {
    using enum AudioNames;
    using AnimationTumo::Clouds_Lie_Watching, AnimationTumo::Clouds_Lie_Watching_Talk,
        AnimationTumo::Clouds_Lie_Watching_Talk_Show, AnimationTumo::Idle, AnimationTumo::Idle_Hello,
        AnimationTumo::Idle_Talk, AnimationTumo::Idle_Wow, AnimationTumo::Run_Meteor, AnimationTumo::Sit_Look_Top,
        AnimationTumo::Sit_Look_Top_Think_Talk, AnimationTumo::Walk, AnimationTumo::Walk_Talk, AnimationTumo::Wow_Talk;

    // The moon's pictures: half, full and thin.
    static constexpr int Half = 0;
    // These are places in Context.Moon, not the order of the story, which shows Full, Half, Thin
    // and Half again: 1, 0, 2, 0.
    static constexpr int Full = 1;
    static constexpr int Thin = 2;
    // The rocket on the ground, and in flight.
    static constexpr int Standing = 0;
    // Used for the flight to the moon only. The standing rocket is the one that takes off, lands,
    // flies home and stands at home again.
    static constexpr int Flying = 1;

    // A camera position, like Thinking, FarAway, LaunchPad, Flight, OnTheMoon, FlightHome and
    // Home. The other three points are places for Tumo and the rocket.
    static constexpr Vec2 UnderTheMoon{0.71f, -3.32f};
    static constexpr Vec2 Thinking{29.7f, -3.84f};
    static constexpr Vec2 FarAway{58.07f, -3.84f};
    static constexpr Vec2 LaunchPad{102.9f, -9.69f};
    // Shared by the walk and by Launched, so that the walk's end and the checkpoint agree.
    static constexpr Vec2 TumoAtTheRocket{103.62f, -11.5f};
    // Above the view: 3.66 is 13.35 higher than the camera's -9.69 at the launch pad.
    static constexpr Vec2 RocketGone{103, 3.66f};
    static constexpr Vec2 Flight{135.48f, -9.69f};
    static constexpr Vec2 OnTheMoon{164.52f, -9.69f};
    static constexpr Vec2 TumoRanOff{155.48f, -12.4f};
    static constexpr Vec2 FlightHome{192.4f, -9.1f};
    static constexpr Vec2 Home{97.3f, -8.9f};

    void Initialize() override
    {
        // Each new view clears while the story goes on in it.
        Defaults.WaitForFadeIn = false;
        // The order matters beyond the telling: Landed, for one, brings back the rocket and the
        // shadow that the launch took away.
        WatchTheMoon();
        WantToGo();
        FarAwayMoon();
        ToTheRocket();
        FlyThere();
        OnTheMoonItself();
        FlyBack();
        BackHome();
    }

    /// The walk to the rocket lasts as long as the four lines said on the way.
    float WalkTime() { return SecondsOf({MOON_KID_18, MOON_MOM_23, MOON_MOM_24, MOON_MOM_25}); }

    // Both fades run together for 1.5 seconds, so one picture melts into the other. The picture
    // given as from has to be the one now showing; otherwise the old one would stay visible beside
    // the new.
    Step MoonTurns(int from, int to)
    {
        return Together({
            Fade(Context.Moon[from], 0, {.Time = 1.5f}),
            Fade(Context.Moon[to], 1, {.Time = 1.5f}),
        });
    }

    // The instant counterpart of MoonTurns, for a checkpoint: it needs no knowledge of what was
    // showing. With Half, which is 0, and three pictures the alphas become 1, 0, 0.
    void ShowOnlyTheMoon(int phase)
    {
        for (int each = 0; each < static_cast<int>(Context.Moon.size()); ++each)
            Context.Moon[each]->SetAlpha(each == phase ? 1 : 0);
    }

    // Sets the angle and does not add to it, so a call can be repeated, and 0 stands the rocket
    // upright again after a flight.
    static void Turn(Node* thing, float degrees) { thing->SetAngle(degrees); }

    void WatchTheMoon()
    {
        // Each turn of the moon starts from the picture the last one ended on: Full to Half, Half
        // to Thin, Thin to Half. A turn added or removed here must keep that chain whole.
        Add({
            Wait(1),
            Talk(Context.Tumo, MOON_KID_1, Clouds_Lie_Watching_Talk_Show, {.Idle = Clouds_Lie_Watching}),
            Voice(MOON_MOM_2),
            Talk(Context.Tumo, MOON_KID_5, Clouds_Lie_Watching_Talk, {.Idle = Clouds_Lie_Watching}),
            Voice(MOON_MOM_6),
            MoveCamera(UnderTheMoon, {.Time = 3, .Ease = Ease::InOutSine}),
            MoonTurns(Full, Half),
            Voice(MOON_MOM_9),
            Talk(Context.Tumo, MOON_KID_10, Clouds_Lie_Watching_Talk, {.Idle = Clouds_Lie_Watching}),
            Voice(MOON_MOM_11),
            MoonTurns(Half, Thin),
            Voice(MOON_MOM_12),
            Talk(Context.Tumo, MOON_KID_13, Clouds_Lie_Watching_Talk_Show, {.Idle = Clouds_Lie_Watching}),
            Voice(MOON_MOM_14),
            MoonTurns(Thin, Half),
            CheckpointOnTheWayOut("2", Animate(Context.Tumo, Clouds_Lie_Watching, {.Immediate = true}),
                                  [this] {
                                      PlaceCamera(UnderTheMoon);
                                      // Half is where the last turn above ends.
                                      ShowOnlyTheMoon(Half);
                                  }),
            FadeOut(),
        });
    }

    // Serves the scene's fade in and the next two checkpoints. It sets place and scale only; the
    // sitting animation is a step of its own.
    void SitAndThink() { Place(Context.Tumo, {27.48f, -8.45f}, 0.45f); }

    void WantToGo()
    {
        Add({
            Animate(Context.Tumo, Sit_Look_Top),
            FadeInAt(Thinking, [this] { SitAndThink(); }),
            Voice(MOON_MOM_15),
            Talk(Context.Tumo, MOON_KID_16, Sit_Look_Top_Think_Talk, {.Idle = Sit_Look_Top}),
            CheckpointOnTheWayOut("3", Animate(Context.Tumo, Sit_Look_Top, {.Immediate = true}),
                                  [this] {
                                      PlaceCamera(Thinking);
                                      SitAndThink();
                                  }),
            FadeOut(),
        });
    }

    void FarAwayMoon()
    {
        Add({
            FadeInAt(FarAway),
            Voice(MOON_MOM_17),
            CheckpointOnTheWayOut("4",
                                  [this] {
                                      PlaceCamera(FarAway);
                                      // Tumo sits some 30 units left of this view (58.07 - 27.48),
                                      // but his state still counts: ToTheRocket gives him a new
                                      // place without naming a scale.
                                      SitAndThink();
                                  }),
            FadeOut(),
        });
    }

    /// The rocket has gone up with Tumo in it, and left its shadow behind.
    void Launched()
    {
        // Each line stands for a step of ToTheRocket: the hiding, the walk, the rocket's rise and
        // the shrinking of the shadow. They have to change together.
        Context.Tumo->GetNode()->SetActive(false);
        Place(Context.Tumo, TumoAtTheRocket);
        Place(Context.Rocket[Standing], RocketGone);
        Context.Shadow->GetNode()->SetLocalScale(0);
    }

    void ToTheRocket()
    {
        // Worked out once, as the script is built, from the same four lines that are spoken below;
        // a line added there belongs in WalkTime too. It must be above 0, as it divides the speed.
        // If the lines took 14 seconds, the speed would be 35 / 14 = 2.5 and the camera would
        // reach the launch pad after 7.
        const float walkTime = WalkTime();
        Add({
            FadeInAt({87.24f, -9.69f},
                     [this] {
                         Place(Context.Tumo, {84, -12.32f});
                     }),
            Together({
                Together({
                    WalkTo(Context.Tumo, TumoAtTheRocket, Walk, Idle, {.Speed = 35 / walkTime, .NormalSpeed = 3}),
                    MoveCamera(LaunchPad, {.Time = walkTime * 0.5f, .Ease = Ease::InOutSine, .WaitForEnd = false}),
                }),
                InTurn({
                    Talk(Context.Tumo, MOON_KID_18, Walk_Talk, {.Idle = Walk}),
                    Voice(MOON_MOM_23),
                    Voice(MOON_MOM_24),
                    Voice(MOON_MOM_25),
                }),
            }),
            Hide(Context.Tumo),
            Voice(MOON_KID_26),
            Voice(MOON_MOM_27),
            Do([this] { Context.Fire[0]->Play(); }),
            Together({
                Move(Context.Rocket[Standing], RocketGone, {.Time = 2, .Ease = Ease::InOutSine}),
                Voice(ROCKET),
                Scale(Context.Shadow, 0, {.Time = 2}),
            }),
            CheckpointOnTheWayOut("5",
                                  [this] {
                                      PlaceCamera(LaunchPad);
                                      Launched();
                                  }),
            FadeOut(),
        });
    }

    void RocketInFlight()
    {
        // Touches the flying rocket alone, with fixed values, so later checkpoints can call it
        // again without disturbing the standing one.
        Place(Context.Rocket[Flying], {130.2f, -8.48f});
        Context.Rocket[Flying]->GetNode()->SetLocalScale({0.18f, 0.18f, 1});
        Turn(Context.Rocket[Flying]->GetNode(), -134.5f);
    }

    void FlyThere()
    {
        Add({
            FadeInAt(Flight, [this] { RocketInFlight(); }),
            Voice(MOON_MOM_27_1),
            CheckpointOnTheWayOut("6",
                                  [this] {
                                      PlaceCamera(Flight);
                                      // Launched is needed here as well: a start from this
                                      // checkpoint has not played the launch, and Tumo, the
                                      // standing rocket and the shadow would be where they first
                                      // stood.
                                      Launched();
                                      RocketInFlight();
                                  }),
            FadeOut(),
        });
    }

    /// Tumo has come out of the rocket, which stands on the moon.
    void Landed()
    {
        // Undoes most of what Launched did: the standing rocket comes down from RocketGone, and
        // the shadow, shrunk to 0, gets a size again, with its height mirrored by the -0.8. Tumo
        // is placed but not shown; that is left to the steps of the caller.
        Context.TumoHelmet->SetEnable(true);
        Place(Context.Tumo, {164.47f, -13.56f}, 0.33f);
        Place(Context.Rocket[Standing], {168.7f, -9.8f}, 0.75f);
        Turn(Context.Rocket[Standing]->GetNode(), 0);
        Place(Context.Shadow, {168.72f, -12.24f});
        Context.Shadow->GetNode()->SetLocalScale({0.55f, -0.8f, 0.8f});
    }

    void OnTheMoonItself()
    {
        // Tumo has been hidden since the launch, so he is shown and turned while the screen is
        // still dark.
        Add({
            Show(Context.Tumo, 1),
            ScaleSkeleton(Context.Tumo, 1, 1),
            FadeInAt(OnTheMoon,
                     [this] {
                         Landed();
                         // Kept out of Landed, so the checkpoints that use Landed do not light the
                         // fire.
                         Context.Fire[0]->Play(ParticleReach::Alone);
                     }),
            Animate(Context.Tumo, Idle_Hello),
            Voice(MOON_MOM_28),
            Talk(Context.Tumo, MOON_KID_29, Idle_Talk, {.Idle = Idle}),
            Talk(Context.Tumo, MOON_KID_30, Wow_Talk, {.Idle = Idle_Wow}),
            Voice(MOON_MOM_31),
            Voice(MOON_MOM_32),
            WalkTo(Context.Tumo, TumoRanOff, Run_Meteor, Idle, {.Speed = 3, .NormalSpeed = 3}),
            CheckpointOnTheWayOut("7", TumoBackOut(),
                                  [this] {
                                      PlaceCamera(OnTheMoon);
                                      RocketInFlight();
                                      Landed();
                                      // Has to follow Landed, which puts Tumo beside the rocket at
                                      // 164.47; he ends the scene at 155.48.
                                      Place(Context.Tumo, TumoRanOff);
                                  }),
            FadeOut(),
        });
    }

    /// Tumo out of the rocket, facing the way he ran, standing.
    Script TumoBackOut()
    {
        // Given to checkpoints 7 and 8 as steps, beside the callbacks that set the places.
        // Immediate makes him stand at once, without a passage from the animation before.
        return {Show(Context.Tumo), ScaleSkeleton(Context.Tumo, 1, 1),
                Animate(Context.Tumo, Idle, {.Immediate = true})};
    }

    void RocketGoingHome()
    {
        // Reuses the standing rocket, made small and tilted, so BackHome has to set its scale and
        // angle anew.
        Place(Context.Rocket[Standing], {198.8f, -7.44f}, 0.16f);
        Turn(Context.Rocket[Standing]->GetNode(), 124.13f);
    }

    void FlyBack()
    {
        Add({
            FadeInAt(FlightHome, [this] { RocketGoingHome(); }),
            Voice(MOON_MOM_34),
            Voice(MOON_MOM_35),
            CheckpointOnTheWayOut("8", TumoBackOut(),
                                  [this] {
                                      PlaceCamera(FlightHome);
                                      RocketInFlight();
                                      Landed();
                                      Place(Context.Tumo, TumoRanOff);
                                      // Last on purpose: Landed stands the same rocket on the
                                      // moon, and the later call wins.
                                      RocketGoingHome();
                                  }),
            FadeOut(),
        });
    }

    void BackHome()
    {
        Add({
            ScaleSkeleton(Context.Tumo, 1, 1),
            FadeInAt(Home,
                     [this] {
                         // Place, scale and angle are all given again, since the flight left the
                         // rocket at scale 0.16 and turned by 124.13. The shadow likewise loses
                         // the mirrored height it had on the moon.
                         Place(Context.Rocket[Standing], {99.92f, -9.39f}, 1.2f);
                         Turn(Context.Rocket[Standing]->GetNode(), 0);
                         Place(Context.Shadow, {99.91f, -13.19f});
                         Context.Shadow->GetNode()->SetLocalScale({0.65f, 0.95f, 0.95f});
                         // Tumo starts 1.6 left of the camera (97.3 - 95.7) and walks further left
                         // to 93. Scale 1 suits that way, as it did his run on the moon; the -1
                         // after the walk turns him round for his last line.
                         Place(Context.Tumo, {95.7f, -13.5f}, 0.48f);
                     }),
            WalkTo(Context.Tumo, {93, -13.5f}, Walk, Idle, {.Speed = 3, .NormalSpeed = 3}),
            ScaleSkeleton(Context.Tumo, -1, 1),
            Talk(Context.Tumo, MOON_KID_36, Wow_Talk, {.Idle = Idle_Wow}),
            Voice(MOON_MOM_37),
        });
    }
};

REGISTER_TYPE(MoonGameScenario);

} // namespace content::moon
