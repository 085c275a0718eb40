/*
 * Builds the hail scene as lists of steps: Initialize calls four methods, and each adds one level
 * to the scenario in playing order. The lists are put together up front, so whatever has to happen
 * later sits in a Do step or a callback. The levels lie side by side along x, fading in at 0,
 * 37.12, 75.36 and 114.5, and a fade out closes each of the first three before the view moves on.
 * Tumo is one skeleton shared by those three levels, so each places him afresh.
 */
#include "content/weather/hail/determine_form_and_color.h"
#include "content/weather/hail/hail_collection.h"
#include "content/weather/hail/hail_sorting.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "minigame/story/game_scenario.h"
#include "scenario/companion/slot_setters.h"

namespace content::hail {

using namespace engine;
using namespace scenario;
using namespace minigame;

// Each pair gives a slot's type and the name by which the steps reach it, as in Context.Tumo.
// Several slots are read while the steps are being built, so they must be filled before Initialize
// runs.
struct HailGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (ParticleSystem*, Hail), (Node*, Intro2HailOnGround),
            (AudioSource*, HailAudioSource), (float, HailVolume), (SlotVisibility*, HailInHand),
            (hail::HailCollection*, HailCollection), (hail::HailSorting*, HailSorting),
            (hail::DetermineFormAndColor*, DetermineFormAndColor), (HailGameAudio, GameAudio))
};

/// Hail falls, and Tumo picks up a hailstone that melts in his paw. The child collects hailstones for him, sorts big
/// ones from little ones into jars, and finds what is round, white or hard like a hailstone.
class HailGameScenario : public GameScenario<HailGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;

    static constexpr float SoundFadeSeconds = 1;

    void Initialize() override
    {
        // The level names below leave this prefix out; the first checkpoint spells it in full.
        Defaults.LevelPrefix = "t2_c17_a3_";
        TheShower();
        CollectTheHail();
        SortBySize();
        LikeAHailstone();
    }

    // The idle pose has to suit the talk pose, since Tumo falls back to it after the line. In the
    // first level the seated lines pair Hail_Sit_Talk with Hail_Sit_Idle, and the later ones pair
    // Hail_Idle_Hail_Talk with Hail_Idle_Hail_Hand.
    minigame::Step Say(AudioNames line, AnimationTumo talk, AnimationTumo idle)
    {
        return Talk(Context.Tumo, line, talk, {.Idle = NameOf(idle)});
    }

    void TheShower()
    {
        // The lambdas below copy this pointer; they run after the method has returned, when a
        // reference to the local would dangle.
        AudioSource* noise = Context.HailAudioSource;
        // At the end the noise is stopped only once its volume tween is complete, so it dies away
        // over SoundFadeSeconds instead of being cut. The falling hail stops in a step after the
        // fade out, out of sight.
        Add({
            Checkpoint("t2_c17_a3_p1_Hail_intro_1", true),
            Level("p1_Hail_intro_1",
                  {
                      // The shower is seen from its first moment, before Tumo stoops for a hailstone.
                      FadeInAt({0, 0.99f},
                               [this] {
                                   Place(Context.Tumo, {2.6f, -2.7f});
                               }),
                      Do([this, noise] {
                          noise->Play();
                          TweenVolume(noise, Context.HailVolume, SoundFadeSeconds);
                      }),
                      // Tumo takes a hailstone up from the ground; nothing may cut that short.
                      Animate(Context.Tumo, Hail_Sit_Up_Hail, {.Loop = false, .WaitForEnd = true}),
                      Animate(Context.Tumo, Hail_Sit_Idle),
                      Say(HAIL_KID_3, Hail_Sit_Talk, Hail_Sit_Idle),
                      Voice(HAIL_MOM_4),
                      Say(HAIL_KID_5, Hail_Sit_Talk, Hail_Sit_Idle),
                      Animate(Context.Tumo, Hail_Idle_Hail_Hand),
                      Voice(HAIL_MOM_6),
                      Say(HAIL_KID_7, Hail_Idle_Hail_Talk, Hail_Idle_Hail_Hand),
                      Voice(HAIL_MOM_8),
                      Say(HAIL_KID_9, Hail_Idle_Hail_Talk, Hail_Idle_Hail_Hand),
                      Voice(HAIL_MOM_10),
                  }),
            FadeOut([noise] { TweenVolume(noise, 0, SoundFadeSeconds).OnComplete([noise] { noise->Stop(); }); }),
            Do([this] { Context.Hail->Stop(); }),
        });
    }

    void CollectTheHail()
    {
        // The shower leaves Tumo with a hailstone in his paw, so he is put back to Idle before the
        // picture returns. With WaitForEnd off, the game need not wait for the fade in.
        Add({
            Checkpoint(),
            Animate(Context.Tumo, Idle, {.Loop = false}),
            FadeInAt({37.12f, 0.99f},
                     [this] {
                         Place(Context.Tumo, {43.66f, -1.62f}, 0.68f);
                     },
                     {.WaitForEnd = false}),
            GameLevel("p2_Hail_melting", Play(Context.HailCollection, {}, HAIL_MOM_15)),
            FadeOut(),
        });
    }

    void SortBySize()
    {
        SkeletonRenderer* tumo = Context.Tumo;
        Add({
            Checkpoint(),
            Animate(tumo, Idle, {.Loop = false}),
            FaceLeft(tumo),
            FadeInAt({75.36f, 0.99f},
                     [this, tumo] {
                         // He stands 3.16 left of the scene's middle and later walks from x 72.2
                         // to 58, another 14.2 to the left, which is why he is turned left
                         // beforehand.
                         Place(tumo, {72.2f, -1.38f}, 0.68f);
                     }),
            GameLevel("p3_Hail_sizes",
                      {
                          // He picks up a hailstone, which leaves the ground for his paw a moment later.
                          Together({Animate(tumo, Hail_Sit_Play), Wait(0.2f)}),
                          Do([this] {
                              // The stone on the ground and the one in his paw are separate
                              // objects; swapping them in one step makes them pass for a single
                              // hailstone.
                              Context.Intro2HailOnGround->SetActive(false);
                              Context.HailInHand->Fade(1);
                          }),
                          Voice(HAIL_MOM_19),
                          Say(HAIL_KID_20, Hail_Sit_Talk, Hail_Sit_Play),
                          Voice(HAIL_MOM_21_1),
                          // Out of the way, beyond what a 21:9 window shows.
                          WalkTo(tumo, {58, -1.38f}, Walk, NameOf(Idle), {.Speed = 3, .NormalSpeed = 3}),
                      },
                      Play(Context.HailSorting)),
            FadeOut(),
        });
    }

    void LikeAHailstone()
    {
        // Tumo is not placed here, hence the empty callback. The game is handed the same clip that
        // the level voices just before it.
        Add({
            Checkpoint(),
            FadeInAt({114.5f, 0.99f}, {}, {.Delay = 1}),
            GameLevel("p4_Hail_guess", {Voice(HAIL_MOM_29)}, Play(Context.DetermineFormAndColor, {}, HAIL_MOM_29)),
        });
    }
};

REGISTER_TYPE(HailGameScenario);

} // namespace content::hail
