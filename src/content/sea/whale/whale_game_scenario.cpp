/*
 * Builds the whale story as one script of steps, scene by scene, with three games played inside
 * it. The scenes share a single clouds node, fish node, whale, listener and sea sound, which are
 * moved or switched for a view and not made anew. A typical scene starts in the dark, sets these
 * up in the callback of its fade in, speaks its lines or runs its game, and goes dark again. Code
 * in the lambdas runs when its step is played, while the arguments outside them are worked out as
 * the script is built.
 */
#include "content/cast/whale.h"
#include "content/cast/whale_listener.h"
#include "content/sea/whale/draw_fountain.h"
#include "content/sea/whale/size_comparison.h"
#include "content/sea/whale/snails_count.h"
#include "engine/tween/tweens.h"
#include "minigame/story/game_scenario.h"
#include "scenario/companion/slot_setters.h"

namespace content::whale {

using namespace engine;
using namespace scenario;
using namespace minigame;

// The nodes ending in Point only lend their position to CloudsAt and FishAt. A new view therefore
// takes a new point, not a second particle node.
struct WhaleGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Whale), (SkeletonRenderer*, Tail),
            (Node*, CloudsParticle), (Node*, IntroCloudsPoint), (Node*, SnailsCloudsPoint),
            (Node*, FountainCloudsPoint), (Node*, FishParticle), (Node*, IntroFishPoint), (Node*, Compare1FishPoint),
            (Node*, Compare2FishPoint), (Node*, Compare3FishPoint), (Node*, SnailsFishPoint),
            (Node*, FountainFishPoint), (WhaleSpineEventListener*, WhaleSpineListener),
            (std::vector<ParticleSystem*>, WhaleBubbles), (Node*, IntroWaterSurface), (Node*, DrawFountainWaterSurface),
            (AttachmentSwitcher*, WhaleSnail), (ParticleSystem*, FountainParticle), (float, SeaSoundVolume),
            (AudioSource*, SeaSound), (whale::SizeComparison*, SizeComparison), (whale::SnailsCount*, SnailsCount),
            (whale::DrawFountain*, DrawFountain), (WhaleGameAudio, GameAudio))
};

/// Tumo meets a whale at the sea's surface, dives to see how big it is beside the other sea animals, counts the
/// snails that ride on it, and draws the fountain that it blows.
class WhaleGameScenario : public GameScenario<WhaleGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;

    void Initialize() override
    {
        // The letter after "t4_" is a Cyrillic es, as the ids have always been sent and stored.
        Defaults.LevelPrefix = "t4_\u0441"
                               "14_a3_";
        MeetTheWhale();
        CompareTheSizes();
        ASnailRidesOnIt();
        CountTheSnails();
        TheWhaleBlows();
        DrawTheFountain();
    }

    // For lines that Tumo is seen speaking: he goes back to Idle after the line. The mother's
    // lines use Voice, and so does KID_9, which is said while the view is under the water and Tumo
    // is not in it.
    minigame::Step Say(AudioNames line, AnimationTumo talk)
    {
        return Talk(Context.Tumo, line, talk, {.Idle = NameOf(Idle)});
    }

    /// The whale breathes out its fountain; the step does not wait for the spray to fall.
    minigame::Step Blow()
    {
        return Do([this] { Context.FountainParticle->Play(); });
    }

    minigame::Step EyesOnTheWhale()
    {
        return LookAt(Context.Tumo, Context.Whale->GetNode(),
                      {.Space = BoneOverrideSpace::World, .FadeIn = 0.3f, .FadeOut = 0.3f});
    }

    /// Only when it is silent, so that a sea that goes on is not started again.
    void SeaOn() const
    {
        // Lets a scene ask for the sea without knowing what came before it: the dive fades the sea
        // out, AtTheSurface brings it back, and CountTheSnails then finds it playing.
        if (!Context.SeaSound->IsPlaying())
            FadeSoundIn(Context.SeaSound, Context.SeaSoundVolume);
    }

    void CloudsAt(const Node* point) const
    {
        // Switched on each time, as the views under the water leave the clouds off. The point's
        // position is read once, so a point that moved later would not take the clouds with it.
        Context.CloudsParticle->SetActive(true);
        Context.CloudsParticle->SetPosition(point->Position());
    }

    void FishAt(const Node* point) const
    {
        Context.FishParticle->SetActive(true);
        Context.FishParticle->SetPosition(point->Position());
    }

    // With stop, Clear follows Stop so that bubbles already in the water vanish too. Without it,
    // each system is emptied and started, and Emit(5) puts out five bubbles at once, so the view
    // need not wait for the first ones.
    void ResetWhaleBubble(bool stop) const
    {
        for (ParticleSystem* bubbles : Context.WhaleBubbles) {
            if (stop) {
                bubbles->Stop();
                bubbles->Clear();
            } else {
                bubbles->Clear();
                bubbles->Play();
                bubbles->Emit(5);
            }
        }
    }

    // False for enable does not turn the listener off: it changes the surface and leaves the
    // listener as it was. Turning it off is done directly, in the dive of MeetTheWhale. The
    // surface is set first, so that a listener being switched on already has the right one.
    void ListenAt(const Node* surface, bool enable) const
    {
        Context.WhaleSpineListener->SetWaterSurface(const_cast<Node*>(surface));
        if (enable)
            Context.WhaleSpineListener->SetEnabled(true);
    }

    void MeetTheWhale()
    {
        // Already carries the prefix, so the level steps below take it AsGiven; the levels of the
        // other scenes are given short names such as p2_whale_sizes.
        const std::string intro = Defaults.LevelPrefix + "p1_whale_intro_1";
        Add({
            Checkpoint(" " + intro, true),
            LevelStart(intro, LevelIdForm::AsGiven),
            Do([this] {
                // The story opens without a fade, so the first view is set up in a plain step.
                ListenAt(Context.IntroWaterSurface, true);
                FadeSoundIn(Context.SeaSound, Context.SeaSoundVolume);
                CloudsAt(Context.IntroCloudsPoint);
                FishAt(Context.IntroFishPoint);
            }),
            EyesOnTheWhale(),
            WalkTo(Context.Whale, {4.4f, -3.9f}, AnimationWhale::Swim, NameOf(AnimationWhale::Swim),
                   {.Speed = 3, .NormalSpeed = 3}),
            // It says hello with its fountain, as whales at the surface do.
            Blow(),
            Say(KID_1, Idle_Surprise_Talk),
            Voice(MOM_2),
            Say(KID_3, Idle_Talk),
            Voice(MOM_4),
            Say(KID_5, Idle_Talk),
            Voice(MOM_6),
            Say(KID_7, Idle_Surprise_Talk),
            FadeOut(),
            // Under the water, beside the little fish.
            FadeInAt({37.02f, 0},
                     [this] {
                         Context.WhaleSpineListener->SetEnabled(false);
                         ResetWhaleBubble(true);
                         Context.CloudsParticle->SetActive(false);
                         FishAt(Context.Compare1FishPoint);
                         // The whale is put 3.92 to the right of the camera (40.94 - 37.02). The
                         // next view keeps it at the same height and nearly the same distance, 75
                         // - 71.45 = 3.55, so it seems to have swum along.
                         Place(Context.Whale, {40.94f, -2.94f});
                         FadeSoundOut(Context.SeaSound);
                     },
                     {.WaitForEnd = false}),
            Voice(MOM_8),
            Voice(KID_9),
            FadeOut(),
            // Beside the dolphins.
            FadeInAt({71.45f, 0},
                     [this] {
                         Context.CloudsParticle->SetActive(false);
                         FishAt(Context.Compare2FishPoint);
                         Place(Context.Whale, {75, -2.94f});
                     },
                     {.WaitForEnd = false}),
            Voice(MOM_10),
            LevelEnd(" " + intro, LevelIdForm::AsGiven),
            FadeOut(),
        });
    }

    void CompareTheSizes()
    {
        // The scale of -1 mirrors the whale, and it lasts until ASnailRidesOnIt sets 1 again.
        Add({
            Checkpoint(Defaults.LevelPrefix + "p2_whale_sizes"),
            ScaleSkeleton(Context.Whale, -1),
            FadeInAt({105.6f, 0},
                     [this] {
                         // Starts the bubbles that the dive had cleared; TheWhaleBlows clears them
                         // again.
                         ResetWhaleBubble(false);
                         Context.CloudsParticle->SetActive(false);
                         FishAt(Context.Compare3FishPoint);
                     },
                     {.WaitForEnd = false}),
            GameLevel("p2_whale_sizes", Play(Context.SizeComparison, {.FadeScreen = Context.FadeScreen})),
            FadeOut(),
        });
    }

    /// Back at the surface, a snail seen on the whale's back.
    void AtTheSurface(Vec2 whaleAt) const
    {
        // The camera and the whale's animation are left to the caller. The whale lies at -4.56 for
        // the Tail animation and at -3.9 when it swims, the height at which its first swim ended.
        SeaOn();
        CloudsAt(Context.IntroCloudsPoint);
        FishAt(Context.IntroFishPoint);
        Place(Context.Whale, whaleAt);
    }

    void ASnailRidesOnIt()
    {
        // The steps ahead of the fade run in the dark that CompareTheSizes ended with, so the
        // whale is not seen turning back or changing its animation.
        Add({
            Checkpoint(),
            ScaleSkeleton(Context.Whale, 1),
            EyesOnTheWhale(),
            Animate(Context.Whale, AnimationWhale::Tail),
            FadeInAt({0, 0},
                     [this] {
                         // Sets the surface only; it is TheWhaleBlows that switches the listener
                         // on again after the dive.
                         ListenAt(Context.IntroWaterSurface, false);
                         AtTheSurface({2.67f, -4.56f});
                         Context.WhaleSnail->SetEnable(true);
                     },
                     {.WaitForEnd = false}),
            Level("p3_whale_intro_2",
                  {
                      Say(KID_19, Idle_Surprise_Talk),
                      Voice(MOM_20),
                      Say(KID_21, Idle_Talk),
                      Voice(MOM_22),
                      Say(KID_23, Idle_Talk),
                      Voice(MOM_24),
                  }),
            FadeOut(),
        });
    }

    void CountTheSnails()
    {
        // WaitForEnd is not turned off for this fade, so the task is spoken on a clear view. The
        // tail is put away in a step after FadeOut, so that it does not vanish before the child's
        // eyes.
        Add({
            Checkpoint(),
            FadeInAt({0, -25.94f},
                     [this] {
                         SeaOn();
                         CloudsAt(Context.SnailsCloudsPoint);
                         FishAt(Context.SnailsFishPoint);
                         Context.Tail->SetEnabled(true);
                         Context.WhaleSnail->SetEnable(false);
                     }),
            TimedLevel("p4_whale_count", {Task(MOM_25), Play(Context.SnailsCount)}),
            FadeOut(),
            Do([this] { Context.Tail->SetEnabled(false); }),
        });
    }

    void TheWhaleBlows()
    {
        Add({
            Checkpoint(),
            Animate(Context.Whale, AnimationWhale::Swim),
            FadeInAt({0, 0},
                     [this] {
                         ResetWhaleBubble(true);
                         ListenAt(Context.IntroWaterSurface, true);
                         AtTheSurface({2.67f, -3.9f});
                         // Already off when the count came before; set again, so that this view
                         // does not depend on it.
                         Context.WhaleSnail->SetEnable(false);
                     }),
            Level("p5_whale_intro_3",
                  {
                      Blow(),
                      Say(KID_26, Idle_Talk),
                      Voice(MOM_27),
                      Say(KID_28, Idle_Talk),
                      Voice(MOM_29),
                  }),
            FadeOut(),
        });
    }

    void DrawTheFountain()
    {
        // The last scene: no fade out follows the game.
        Add({
            Checkpoint(Defaults.LevelPrefix + "p6_whale_fontanna"),
            Animate(Context.Whale, AnimationWhale::Swim),
            FadeInAt({38, -27},
                     [this] {
                         SeaOn();
                         CloudsAt(Context.FountainCloudsPoint);
                         FishAt(Context.FountainFishPoint);
                         // This view has a water surface of its own; without this call the
                         // listener would keep the one from the intro.
                         ListenAt(Context.DrawFountainWaterSurface, true);
                         Place(Context.Whale, {38.4f, -32.7f});
                     },
                     {.WaitForEnd = false}),
            TimedLevel("whale_played", {Animate(Context.Tumo, Idle), Play(Context.DrawFountain)}),
        });
    }
};

REGISTER_TYPE(WhaleGameScenario);

} // namespace content::whale
