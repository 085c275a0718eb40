/*
 * Lays out the rain story as five parts, added in the order in which they are told: three hold a
 * game to play and two hold talk. Each part opens with a checkpoint and a fade in, farther to the
 * right than the one before, and all but the last close with a fade out. Objects are placed in
 * callbacks handed to the fade in, and poses are set by steps or callbacks of the part itself, so
 * a part does not lean on how the one before left Tumo.
 */
#include "content/weather/rain/blow_clouds.h"
#include "content/weather/rain/jump_over_puddles.h"
#include "content/weather/rain/save_ladybug_from_rain.h"
#include "minigame/story/game_scenario.h"

namespace content::rain {

using namespace engine;
using namespace scenario;
using namespace minigame;

// Each pair is a type and the name by which the steps reach the object, as in Context.Tumo. Three
// members bear the name of their own type, so the types are written with rain:: to keep them
// apart.
struct RainGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, LadyBag), (Node*, Clouds),
            (rain::SaveLadybugFromRain*, SaveLadybugFromRain), (rain::BlowClouds*, BlowClouds),
            (rain::JumpOverPuddles*, JumpOverPuddles), (RainGameAudio, GameAudio))
};

/// Rain catches a ladybug in the grass, and the child leads her out from under the drops. Then the grey clouds come
/// over Tumo; the child blows them away, and when the rain has gone, Tumo jumps over the puddles.
class RainGameScenario : public GameScenario<RainGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;

    void Initialize() override
    {
        // Set before the parts are added, since they give their levels short names: p2_Rain_resque
        // with this prefix is the name that the first checkpoint writes in full.
        Defaults.LevelPrefix = "t2_c17_a2_";
        SaveTheLadybug();
        TheCloudsCome();
        BlowTheCloudsAway();
        ThePuddles();
        JumpOverThePuddles();
    }

    minigame::Step Say(AudioNames line, AnimationTumo talk, AnimationTumo idle)
    {
        // The pose to rest in is chosen for each line, because Tumo goes on looking at the sky
        // after RAIN_KID_17 but stands plainly after the others.
        return Talk(Context.Tumo, line, talk, {.Idle = NameOf(idle)});
    }

    /// The clouds drift in for as long as the talk about them lasts, and a second more.
    float MoveCloudTime()
    {
        // These must stay the same six lines that TheCloudsCome speaks. A line added only there
        // would let the clouds stop before the talk does. Lines of 20 seconds in all give a drift
        // of 21.
        return SecondsOf({RAIN_KID_14, RAIN_MOM_15, RAIN_KID_17, RAIN_MOM_17, RAIN_KID_18, RAIN_MOM_19}) + 1;
    }

    void SaveTheLadybug()
    {
        Add({
            Checkpoint("t2_c17_a2_p2_Rain_resque", true),
            SortAt(Context.LadyBag, 1),
            FadeInAt({50, 0},
                     [this] {
                         Place(Context.LadyBag, {49.62f, -3.27f}, 0.7f);
                     },
                     {.WaitForEnd = false}),
            GameLevel("p2_Rain_resque", Play(Context.SaveLadybugFromRain)),
            FadeOut(),
        });
    }

    void TheCloudsCome()
    {
        // A local pointer that the callback copies, so it stays usable after this method has
        // returned.
        SkeletonRenderer* tumo = Context.Tumo;
        Add({
            Checkpoint(),
            ScaleSkeleton(tumo, -1),
            Animate(tumo, Rain_Idle_Looking_Sky),
            FadeInAt({90.85f, 3.88f},
                     [this, tumo] {
                         Place(tumo, {82.27f, -0.14f}, 0.6f);
                         // The clouds start 14.5 units to the right of where Move takes them, from
                         // 100 to 85.5, and at the same height, so they drift level.
                         Place(Context.Clouds, {100, 6.37f});
                     }),
            Level("p3_Rain_intro_2",
                  {
                      Together({
                          Move(Context.Clouds, {85.5f, 6.37f}, {.Time = MoveCloudTime()}),
                          InTurn({
                              Say(RAIN_KID_14, Idle_Talk, Idle),
                              Voice(RAIN_MOM_15),
                              Animate(tumo, Rain_Idle_Looking_Sky),
                              Say(RAIN_KID_17, Rain_Idle_Looking_Sky_Talk, Rain_Idle_Looking_Sky),
                              Animate(tumo, Idle),
                              Voice(RAIN_MOM_17),
                              Say(RAIN_KID_18, Idle_Talk, Idle),
                              Voice(RAIN_MOM_19),
                          }),
                      }),
                  }),
            FadeOut(),
        });
    }

    void BlowTheCloudsAway()
    {
        SkeletonRenderer* tumo = Context.Tumo;
        Add({
            Checkpoint(),
            Animate(tumo, Idle),
            FadeInAt({129.98f, 4.19f},
                     [tumo] {
                         tumo->SetSkeletonScale({-1, 1});
                         Place(tumo, {121.38f, -0.14f}, 0.5f);
                     },
                     {.WaitForEnd = false}),
            GameLevel("p4_Rain_clouds", Play(Context.BlowClouds, {}, RAIN_MOM_20)),
            FadeOut(),
        });
    }

    void ThePuddles()
    {
        SkeletonRenderer* tumo = Context.Tumo;
        // Facing and pose are steps ahead of the fade in, so that the picture opens with Tumo
        // already turned and standing.
        Add({
            Checkpoint(),
            FaceLeft(tumo),
            Animate(tumo, Idle, {.Immediate = true}),
            FadeInAt({170.3f, 5.59f},
                     [tumo] {
                         Place(tumo, {176.11f, 1.6f}, 0.6f);
                     }),
            Level("p5_Rain_intro_3",
                  {
                      Say(RAIN_KID_22, Idle_Talk, Idle),
                      Voice(RAIN_MOM_23),
                      Say(RAIN_KID_24, Idle_Talk, Idle),
                      Voice(RAIN_MOM_30),
                  }),
            FadeOut(),
        });
    }

    void JumpOverThePuddles()
    {
        // The fade in has no placing to do, because JumpOverPuddles sets Tumo's scale, facing and
        // position when it starts.
        Add({
            Checkpoint(),
            FadeInAt({210, 4}, {}, {.WaitForEnd = false}),
            GameLevel("p6_Rain_jump", Play(Context.JumpOverPuddles)),
        });
    }
};

REGISTER_TYPE(RainGameScenario);

} // namespace content::rain
