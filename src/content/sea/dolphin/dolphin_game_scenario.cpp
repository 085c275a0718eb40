/*
 * Builds the dolphin story as a queue of steps: Initialize runs the five scene methods once, each
 * of which adds a checkpoint, a fade-in, its levels and, except for the last, a fade-out. The
 * lambdas inside the steps run later, when the story reaches them, and set up sound, particles and
 * positions for their view. The two dolphins, their bubble trails and the single fish particle
 * node are shared by several scenes. A scene therefore puts them in place itself and does not rely
 * on where the one before left them.
 */
#include "content/cast/fish.h"
#include "content/cast/jellyfish.h"
#include "content/sea/dolphin/jump_with_dolphin.h"
#include "content/sea/dolphin/ride_dolphin.h"
#include "content/sea/dolphin/select_fish_count.h"
#include "engine/tween/tweens.h"
#include "minigame/story/game_scenario.h"

namespace content::dolphin {

using namespace engine;
using namespace scenario;
using namespace minigame;

// JumpWithDolphin looks this listener up on a dancing dolphin's node to play its jump sound at the
// splash.
REGISTER_TYPE(DolphinSpineEventListener);

// Both counting games have the same type; what sets them apart is the step list and the animations
// that Fish() and Jellyfish() hand over. The two volumes are the levels to which the sounds are
// faded in.
struct DolphinGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (std::vector<SkeletonRenderer*>, Dolphins),
            (SkeletonRenderer*, Diver), (dolphin::JumpWithDolphin*, JumpWithDolphin),
            (dolphin::SelectFishCount*, SelectFishCount), (dolphin::SelectFishCount*, SelectJellyfishCount),
            (dolphin::RideDolphin*, RideDolphin), (float, SeaSoundVolume), (AudioSource*, SeaSound),
            (float, UnderwaterSoundVolume), (AudioSource*, UnderwaterSound), (ParticleSystem*, DiverParticle),
            (std::vector<ParticleSystem*>, DolphinParticles), (Node*, FishParticle), (Node*, IntroFishParticlePoint),
            (Node*, SelectionFishParticlePoint), (Node*, RideDolphinFishParticlePoint),
            (std::vector<FishSelectionStep>, FishSelectionSteps),
            (std::vector<FishSelectionStep>, JellyfishSelectionSteps), (DolphinGameAudio, GameAudio))
};

/// Tumo watches two dolphins leap over the waves. The child helps one jump, counts fish and jellyfish with them under
/// the water, watches a diver come to play, and gives him rides on a dolphin.
class DolphinGameScenario : public GameScenario<DolphinGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;
    using Dolphin = AnimationDolphin;

    // The order of the calls is the order of the story, since each method appends its steps to the
    // same queue.
    void Initialize() override
    {
        // Checked before a step is built, because First() and Second() index the list unchecked
        // while the scenes are being put together, and the counting scene later uses trails 2 and
        // 3.
        if (Context.Dolphins.size() < 2 || Context.DolphinParticles.size() < 4)
            throw ContentError("the dolphin's story needs its two dolphins and their four bubble trails");
        // Has to be set before the scenes are added. Their levels are named without it, while the
        // first checkpoint spells it out in full.
        Defaults.LevelPrefix = "t4_c14_a2_";
        DolphinsJumpByTheBoat();
        HelpTheDolphinJump();
        CountUnderTheWater();
        TheDiverComes();
        RideWithTheDiver();
    }

    SkeletonRenderer* First() const { return Context.Dolphins[0]; }
    SkeletonRenderer* Second() const { return Context.Dolphins[1]; }

    // Fixes Idle as the pose between lines, so a caller chooses only the talking animation.
    minigame::Step Say(AudioNames line, AnimationTumo talk)
    {
        return Talk(Context.Tumo, line, talk, {.Idle = NameOf(Idle)});
    }

    void SeaOn() const { FadeSoundIn(Context.SeaSound, Context.SeaSoundVolume); }
    void UnderwaterOn() const { FadeSoundIn(Context.UnderwaterSound, Context.UnderwaterSoundVolume); }

    // There is one fish particle node for the whole story, moved from view to view. It is switched
    // on here as well, because the jumping scene switches it off.
    void FishAt(const Node* point) const
    {
        Context.FishParticle->SetActive(true);
        Context.FishParticle->SetPosition(point->Position());
    }

    // Clearing first drops the bubbles still alive from an earlier run, so that none of them
    // linger in the new view.
    static void Restart(ParticleSystem* particles)
    {
        particles->Clear();
        particles->Play();
    }

    // The talk and both swims start together and the step lasts as long as the longest of them, at
    // least the 7 seconds of the second dolphin. Only then do the leaps give way to swimming.
    void DolphinsJumpByTheBoat()
    {
        Add({
            Checkpoint("t4_c14_a2_p1_dolphin_intro_1", true),
            Level("p1_dolphin_intro_1",
                  {
                      Do([this] {
                          First()->PlayLooped(NameOf(Dolphin::Jump));
                          // The second leaps out of step with the first.
                          Second()->Play(NameOf(Dolphin::Jump)).TrackTime = 0.8f;
                          // The offset start is a single play, so the looping leap is queued
                          // behind it to keep the dolphin going.
                          Second()->Queue(NameOf(Dolphin::Jump), {.Loop = true});
                          SeaOn();
                          FishAt(Context.IntroFishParticlePoint);
                      }),
                      Together({
                          InTurn({Say(KID_1, Idle_Surprise_Talk), Say(KID_8, Idle_Talk), Voice(MOM_2)}),
                          Move(First(), {14.44f, -2.68f}, {.Time = 5, .Ease = Ease::InOutSine}),
                          Move(Second(), {14.62f, -3.45f}, {.Time = 7, .Ease = Ease::InOutSine}),
                      }),
                      Animate(First(), Dolphin::Swim),
                      Animate(Second(), Dolphin::Swim),
                  }),
            FadeOut(),
        });
    }

    // The game starts while the view is still fading in; JumpWithDolphin itself waits a second
    // before it gives the task.
    void HelpTheDolphinJump()
    {
        Add({
            Checkpoint(),
            FadeInAt({59, 0},
                     [this] {
                         // Coming from the first scene the sea is already sounding and must not be
                         // faded in anew; when the story is resumed at this checkpoint it is
                         // silent and has to be started.
                         if (!Context.SeaSound->IsPlaying())
                             SeaOn();
                         Context.FishParticle->SetActive(false);
                     },
                     {.WaitForEnd = false}),
            GameLevel("p2_dolphin_jump", Play(Context.JumpWithDolphin)),
            FadeOut([this] { FadeSoundOut(Context.SeaSound); }),
        });
    }

    // Runs while the story is being built and passes the address of the list in Context, so that
    // list must outlive the game step.
    SelectFishCountGameData Fish()
    {
        const Name swim = NameOf(AnimationFish::Swin);
        return {&Context.FishSelectionSteps, swim, swim, NameOf(AnimationFish::Tap)};
    }

    SelectFishCountGameData Jellyfish()
    {
        const Name swim = NameOf(AnimationJellyfish::Swim);
        return {&Context.JellyfishSelectionSteps, swim, swim, NameOf(AnimationJellyfish::Swim2)};
    }

    /// The big dolphin close by rushes past with a call.
    minigame::Step RushPast(float from, float seconds)
    {
        // The call is not waited for and so sounds during the dash. From 28.2 to -29.6 in 1 second
        // is about 58 units a second; the later rush, from 30.9 in 1.5 seconds, is slower at about
        // 40.
        return InTurn({
            Do([this, from] {
                // Placed when the step runs, not when it is built, since the previous rush has
                // left the dolphin at the far left end.
                Place(Second(), {from, -36.9f});
            }),
            Voice(DOLPHIN_CRYA, {.WaitForEnd = false}),
            Move(Second(), {-29.6f, -36.9f}, {.Time = seconds}),
        });
    }

    void CountUnderTheWater()
    {
        // The lambdas below run after this method has returned. Capturing this reference is still
        // valid, because it refers to the list in Context and not to a local copy.
        std::vector<ParticleSystem*>& trails = Context.DolphinParticles;
        Add({
            Checkpoint(),
            Animate(First(), Dolphin::Swim),
            Animate(Second(), Dolphin::Swim_Funny),
            FaceLeft(Second()),
            FadeInAt({1.51f, -33.65f},
                     [this] {
                         UnderwaterOn();
                         FishAt(Context.SelectionFishParticlePoint);
                         // The same point from which the first rush starts, so the dolphin does
                         // not jump when RushPast places it again.
                         Place(Second(), {28.2f, -36.9f}, 3);
                         Place(First(), {-5, -35.04f}, 1);
                     }),
            Level("p3_dolphin_quantity_preview",
                  {
                      Together({Move(First(), {23.9f, -35.04f}, {.Time = 3, .Ease = Ease::InOutSine}), Voice(MOM_14)}),
                      RushPast(28.2f, 1),
                      Do([&trails] {
                          // These two trails rest while the fish are counted, and only after the
                          // rush has ended.
                          trails[2]->Stop();
                          trails[3]->Stop();
                      }),
                  }),
            TimedLevel("p3_dolphin_quantity",
                       {
                           Play(Context.SelectFishCount, Fish()),
                           Do([&trails] {
                               // Started again a second ahead of the next rush, which the wait
                               // below provides.
                               Restart(trails[2]);
                               Restart(trails[3]);
                           }),
                           Wait(1),
                           RushPast(30.9f, 1.5f),
                           Voice(MOM_18),
                           Play(Context.SelectJellyfishCount, Jellyfish()),
                       }),
            Do([this] { Context.ParticlePlayer->PlayWinParticles(Context.MainCamera); }),
            Wait(1),
            FadeOut([this] { FadeSoundOut(Context.UnderwaterSound); }),
        });
    }

    // The second dolphin's four moves take 5 + 5 + 4.7 + 1.3 = 16 seconds and end at x -7.49, one
    // unit left of where the diver arrives after 17. Changing one of these times or end points
    // means adjusting the others, or the two no longer meet. The diver's move is not waited for.
    void TheDiverComes()
    {
        // Plain pointers, captured by value in the fade-in below, which runs after these locals
        // are gone.
        SkeletonRenderer* first = First();
        SkeletonRenderer* second = Second();
        Add({
            Checkpoint(),
            FaceLeft(second),
            Animate(first, Dolphin::Jump),
            Animate(second, Dolphin::Swim_Funny),
            FadeInAt({0, 0},
                     [this, first, second] {
                         Restart(Context.DiverParticle);
                         for (ParticleSystem* trail : Context.DolphinParticles)
                             Restart(trail);
                         // Needs no check for a sea already playing, as the jumping scene fades it
                         // out at its end.
                         SeaOn();
                         FishAt(Context.IntroFishParticlePoint);
                         Place(first, {-14.62f, -2.43f}, 0.8f);
                         Place(second, {16.1f, -4.7f}, 0.8f);
                     },
                     {.WaitForEnd = false}),
            Level("p4_dolphin_intro_2",
                  {
                      Together({
                          InTurn({
                              Say(KID_22, Idle_Talk),
                              Voice(MOM_23),
                              Together({Say(KID_24, Wow_Talk), Animate(first, Dolphin::Swim),
                                        Animate(second, Dolphin::Swim)}),
                              Voice(MOM_25),
                          }),
                          Together({
                              Move(first, {17.5f, -2.43f}, {.Time = 4}),
                              Move(Context.Diver, {-6.49f, -4}, {.Time = 17, .WaitForEnd = false}),
                          }),
                          // Across, back the other way over the diver's head, and round behind him to come in
                          // under him his way: he lies along it, his head over its head, and never over its tail.
                          InTurn({
                              Move(second, {-15, -4}, {.Time = 5}),
                              Together({Move(second, {15, -4}, {.Time = 5}), FaceRight(second)}),
                              Together({Move(second, {-9.8f, -2.5f}, {.Time = 4.7f}), FaceLeft(second)}),
                              Together({Move(second, {-7.49f, -4}, {.Time = 1.3f}), FaceRight(second)}),
                          }),
                      }),
                  }),
            FadeOut([this] { FadeSoundOut(Context.SeaSound); }),
        });
    }

    // The last scene: it adds no fade-out, and the story ends with the riding game. The underwater
    // sound is started afresh because the counting scene has faded it out.
    void RideWithTheDiver()
    {
        Add({
            Checkpoint(),
            FadeInAt({33, -33.4f},
                     [this] {
                         UnderwaterOn();
                         FishAt(Context.RideDolphinFishParticlePoint);
                     },
                     {.WaitForEnd = false}),
            GameLevel("p5_dolphin_riding", Play(Context.RideDolphin)),
        });
    }
};

REGISTER_TYPE(DolphinGameScenario);

} // namespace content::dolphin
