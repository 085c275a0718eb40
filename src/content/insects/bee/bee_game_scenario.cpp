/*
 * Builds a story of eight chapters as scripts of steps, queued in the order in which they play.
 * Nearly all the work in the chapter methods is only describing steps; whatever must happen at its
 * own moment sits in a callback. Each chapter after the first opens with a checkpoint and sets its
 * own poses and places, so that it looks right when the story is resumed there. Three of the
 * chapters hand over to a hosted game and go on when it is done.
 */
#include "content/cast/ant.h"
#include "content/cast/grasshopper.h"
#include "content/insects/bee/audio_names.h"
#include "content/insects/bee/circle_game.h"
#include "content/insects/bee/flowers_game.h"
#include "content/insects/bee/honeycomb_game.h"
#include "templates/insect_host/insect_game_host.h"

namespace content::bee {

using namespace scenario;
using namespace minigame;

// What the scene supplies to the story. `Bees` is used by index: all six fly home, the first four
// dance for Tumo, and the first two stay for the circle and the last dance, so its order matters.
// The three game contexts go to the hosted games, and the `Placing` lists set out the actors of
// the last three chapters.
struct BeeGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Bee), (Node*, BeeHive),
            (SkeletonRenderer*, Ant), (SkeletonRenderer*, Grasshoper), (std::vector<SkeletonRenderer*>, Bees),
            (BeeGameAudio, GameAudio), (bee::FirstGameContext, FirstGame), (bee::SecondGameContext, SecondGame),
            (bee::ThirdGameContext, ThirdGame), (std::vector<VoiceRow<EnumMomAudioType>>, Phrases),
            (std::vector<Placing>, BeesDancePlaces), (std::vector<Placing>, CirclePlaces),
            (std::vector<Placing>, DanceTogetherPlaces))
};

/// Tumo hears a bee in the flowers. The child helps her find the yellow flowers, fill the honeycomb and fly round in a
/// circle; then the bees dance, and the ant and the grasshopper come to dance with them.
class BeeGameScenario : public InsectGameHost<BeeGameContext, EnumMomAudioType> {
    using enum AudioNames;
    using enum AnimationBee;
    using AnimationTumo::Idle, AnimationTumo::Idle_Back, AnimationTumo::Idle_Sit_Talk_Hand, AnimationTumo::Idle_Talk;

private:
    void Initialize() override
    {
        // The level names below leave this beginning out, while the checkpoints spell it in full:
        // `p2_Bee_intro_2` goes with `t2_c8_a3_p2_Bee_intro_2`.
        SetUp("t2_c8_a3_");
        // Checked before any chapter is built, because the chapters already look up bees 0 to 5
        // while their steps are put together. A shorter swarm is thus reported in plain words
        // instead of by the range error of `Swarm`.
        if (Context.Bees.size() < 6)
            throw ContentError("the bee's story needs six bees in its swarm");
        HearTheBee();
        MeetTheBee();
        FindTheYellowFlowers();
        HomeToTheHive();
        FillTheHoneycomb();
        TheBeesDance();
        RoundInACircle();
        DanceTogether();
    }

    SkeletonRenderer* Swarm(size_t k) const { return Context.Bees.at(k); }

    void HearTheBee()
    {
        // Held in a variable because two steps need the same sound: one starts it without waiting,
        // so that the bee sets off at once, and a later one stops it when she has sat down.
        PlaySoundScenario* buzz = Voice(BEE_BEE_5, {.WaitForEnd = false});
        Add({Level("p1_Bee_intro_1",
                   {
                       LookAt(Context.Tumo, Vec2(-6.36f, -0.48f), {.FadeIn = 0.3f, .FadeOut = 0.3f}),
                       Talk(Context.Tumo, BEE_KID_1, Idle_Talk, {.Idle = Idle}),
                       Voice(BEE_MOM_2),
                       Talk(Context.Tumo, BEE_KID_3, Idle_Talk, {.Idle = Idle}),
                       // She waits well beyond the view, so she sets off while the mother speaks.
                       Together({
                           Voice(BEE_MOM_4),
                           InTurn({Wait(1.9f), buzz,
                                   WalkTo(Context.Bee, {-2.1f, -2.73f}, Idle_Fly, NameOf(Sit_on_Flower),
                                          {.Speed = 3, .NormalSpeed = 3})}),
                       }),
                       Animate(Context.Bee, Sit_on_Flower),
                       StopSound(buzz),
                       Talk(Context.Tumo, BEE_KID_6, Idle_Sit_Talk_Hand, {.Idle = Idle}),
                       Together({
                           InTurn({AnimateOnce(Context.Tumo, Idle_Back), Animate(Context.Tumo, Idle)}),
                           Voice(BEE_MOM_8),
                       }),
                   }),
             FadeOut()});
    }

    void MeetTheBee()
    {
        // The mother's phrase is not waited for, so the bee's gestures run beneath it one after
        // another. The two seconds at the end leave her hovering before the dark.
        Add({
            Checkpoint("t2_c8_a3_p2_Bee_intro_2"),
            // Sitting as she sat on the flower, also in a story resumed here.
            Animate(Context.Bee, Sit_on_Flower),
            FadeInAt({40, 0},
                     [this] {
                         // Placed from a callback because all chapters are built together. Called
                         // directly, this would move the bee while the script is still being put
                         // together, and the places of later chapters would at once replace this
                         // one.
                         Place(Context.Bee, {40, -4}, 0.6f);
                     }),
            LevelStart("p2_Bee_intro_2"),
            AnimateOnce(Context.Bee, Idle_Fly),
            Voice(BEE_MOM_9, {.WaitForEnd = false}),
            AnimateOnce(Context.Bee, Dance_Wonder),
            AnimateOnce(Context.Bee, Idle_Fly),
            AnimateOnce(Context.Bee, Tap_Fly),
            Animate(Context.Bee, Idle_Fly),
            Wait(2),
            FadeOut(),
            LevelEnd("p2_Bee_intro_2"),
        });
    }

    void FindTheYellowFlowers()
    {
        Add({
            Checkpoint("t2_c8_a3_p3_Bee_flowers"),
            Animate(Context.Bee, Idle_Fly),
            FadeInAt({80, 0},
                     [this] {
                         Place(Context.Bee, {80, -4}, 0.3f);
                     }),
            Voice(BEE_MOM_10),
            GameLevel("p3_Bee_flowers", Hosted<FirstGameController>(Context.FirstGame, this, this, this, this)),
            FadeOut(),
        });
    }

    void HomeToTheHive()
    {
        // Gives one bee's flight at an even speed. The different speeds below keep the swarm from
        // moving as one block.
        const auto flyTo = [this](size_t k, Vec2 to, float speed) {
            return WalkTo(Swarm(k), to, Idle_Fly, NameOf(Idle_Fly), {.Speed = speed, .NormalSpeed = speed});
        };
        // Bees 0 and 5 make for the hive and are the two that are mirrored; bees 1 to 4 share the
        // flower.
        const Vec2 hive = {135.56f, -2.84f};
        const Vec2 flower = {116.95f, -2.84f};
        // Behind the dark: nobody waits for them.
        const Script sit = Each(0, 6, [this](size_t k) { return Animate(Swarm(k), Sit_on_Flower, {.Loop = false}); });
        Add({
            Checkpoint("t2_c8_a3_p4_Bee_intro_3"),
            Do([this] { Drip(true); }),
            ScaleSkeleton(Swarm(0), -1),
            ScaleSkeleton(Swarm(5), -1),
            FadeInAt({120, 0}),
            LevelStart("p4_Bee_intro_3"),
            Voice(BEE_MOM_11, {.WaitForEnd = false}),
            Together({flyTo(5, hive, 7), flyTo(0, hive, 5), flyTo(1, flower, 4), flyTo(2, flower, 5),
                      flyTo(3, flower, 6), flyTo(4, flower, 5)}),
            FadeOut(),
            sit,
            LevelEnd("p4_Bee_intro_3"),
        });
    }

    void FillTheHoneycomb()
    {
        Add({
            Checkpoint("t2_c8_a3_p5_Bee_sels"),
            Animate(Context.Bee, Sit_on_Flower),
            FadeInAt({160, 0},
                     [this] {
                         // Here the bee starts 20 units to the left of the point where the chapter
                         // fades in, while in the flowers and at the first meeting she shares its
                         // x.
                         Place(Context.Bee, {140, 0});
                     }),
            Voice(BEE_MOM_12),
            Wait(1),
            Voice(BEE_MOM_12_1),
            GameLevel("p5_Bee_sels", Hosted<SecondGameController>(Context.SecondGame, this, this, this, this)),
            FadeOut(),
        });
    }

    void TheBeesDance()
    {
        const Script sit = Each(0, 4, [this](size_t k) { return Animate(Swarm(k), Sit_on_Flower, {.Loop = false}); });
        // `Drip` is wrapped in a step so that the honey stops when this chapter begins, not while
        // the script is built. The zoom and the camera's move take 12 seconds but are not waited
        // for: the chapter goes on after the mother's phrase and Tumo's answer, and can reach its
        // end while they still run. `SettleCamera` in the chapters that follow takes care of that.
        Add({
            Checkpoint("t2_c8_a3_p6_Bee_intro_4"),
            ScaleSkeleton(Context.Tumo, 1, 1),
            LookAt(Context.Tumo, Swarm(0)->GetNode(), {.FadeIn = 0.3f, .FadeOut = 0.3f}),
            Animate(Context.Tumo, Idle),
            ScaleSkeleton(Swarm(0), -1),
            ScaleSkeleton(Swarm(1), -1),
            Do([this] { Drip(false); }),
            Animate(Swarm(0), Dance_Circle),
            Animate(Swarm(1), Dance_Wonder),
            Animate(Swarm(2), Dance_Happy),
            Animate(Swarm(3), Dance_Circle),
            FadeInAt({200, 0}, [this] { PlaceAll(Context.BeesDancePlaces); }),
            LevelStart("p6_Bee_intro_4"),
            Together({
                ZoomCamera(_size * 0.8f, {.Time = 12, .WaitForEnd = false}),
                MoveCamera({203, -1}, {.Time = 12, .Ease = Ease::InOutSine, .WaitForEnd = false}),
                Voice(BEE_MOM_20),
            }),
            Talk(Context.Tumo, BEE_KID_21, Idle_Talk, {.Idle = Idle}),
            FadeOut(),
            sit,
            LevelEnd("p6_Bee_intro_4"),
        });
    }

    void RoundInACircle()
    {
        Add({
            Checkpoint("t2_c8_a3_p7_Bee_circle"),
            ScaleSkeleton(Swarm(1), -1),
            ScaleSkeleton(Swarm(0), 1),
            Animate(Swarm(0), Idle_Fly),
            Animate(Swarm(1), Idle_Fly),
            FadeInAt({240, 0},
                     [this] {
                         // Comes before the placing, so that no leftover move from the dance
                         // carries the camera on.
                         SettleCamera();
                         PlaceAll(Context.CirclePlaces);
                         // Has to follow `PlaceAll`, since it shifts the bee from wherever she
                         // stands at that moment.
                         SitOnTheRing(Swarm(0));
                     }),
            Voice(BEE_MOM_22),
            Wait(1),
            Voice(BEE_MOM_22_1),
            GameLevel("p7_Bee_circle", Hosted<ThirdGameController>(Context.ThirdGame, this, this, this, this)),
            AnimateOnce(Swarm(0), Dance_Circle),
            Animate(Swarm(0), Idle_Fly),
            AnimateOnce(Swarm(1), Dance_Circle),
            Animate(Swarm(1), Idle_Fly),
            FadeOut(),
        });
    }

    void DanceTogether()
    {
        // The flight ends in the landing animation, and only then does the bee change to sitting.
        const auto land = [this](size_t k, Vec2 on) {
            return InTurn({WalkTo(Swarm(k), on, Idle_Fly, NameOf(Finish_Fly), {.Speed = 5, .NormalSpeed = 5}),
                           Animate(Swarm(k), Sit_on_Flower)});
        };
        // Both bees start together, dance for 6 seconds and sit down again. The result is a
        // script, so it can stand among the steps as it is or be wrapped in `InTurn` to run beside
        // something else.
        const auto dance = [this](AnimationBee how) {
            return Script{Animate(Swarm(0), how), Animate(Swarm(1), how), Wait(6), Animate(Swarm(0), Sit_on_Flower),
                          Animate(Swarm(1), Sit_on_Flower)};
        };
        // The last dance lasts 6 seconds and the ant leaves after 5, so it is already walking for
        // a second before the bees sit down. The group ends when both are done, and the
        // grasshopper jumps only then. The wait after the level's end lets the ant and the
        // grasshopper dance on for 4 seconds.
        Add({
            Checkpoint("t2_c8_a3_p8_Bee_dancing"),
            ScaleSkeleton(Swarm(1), -1),
            ScaleSkeleton(Swarm(0), 1),
            ScaleSkeleton(Context.Ant, -1),
            Animate(Swarm(0), Idle_Fly),
            Animate(Swarm(1), Idle_Fly),
            FadeInAt({280, 0},
                     [this] {
                         SettleCamera();
                         PlaceAll(Context.DanceTogetherPlaces);
                     }),
            LevelStart("p8_Bee_dancing"),
            Together({land(1, {277.01f, -0.49f}), land(0, {281.97f, -1.67f})}),
            Voice(BEE_MOM_24),
            dance(Dance_Wonder),
            Voice(BEE_MOM_25),
            dance(Dance_Sad),
            Voice(BEE_MOM_26),
            // The ant waits beyond every window, so it sets off as the last dance ends. Near enough to the bees to be
            // in view on a narrow screen too.
            Together({
                InTurn(dance(Dance_Happy)),
                InTurn({Wait(5), WalkTo(Context.Ant, {275.6f, -3.77f}, AnimationAnt::Walk, NameOf(AnimationAnt::Dance),
                                        {.Speed = 3, .NormalSpeed = 3})}),
            }),
            Together({
                AnimateOnce(Context.Grasshoper, AnimationGrasshoper::Jump_2),
                // Carried along while it sails.
                InTurn({Wait(0.76f), MoveAlong(Context.Grasshoper, {{285.8f, -3.93f}}, 0.7f)}),
            }),
            Animate(Context.Grasshoper, AnimationGrasshoper::Dance),
            LevelEnd("p8_Bee_dancing"),
            Wait(4),
        });
    }

    /// After the dance the view stays as near as the camera came: its moves, long as they are, end with the cut, so
    /// that none takes the camera away from the next place. A story resumed here looks the same.
    void SettleCamera()
    {
        Camera* camera = Context.MainCamera;
        // Tweens are cleared on both the camera and its node, and before the size is set, since
        // one still running would overwrite it. The factor is the one the zoom aims at: a `_size`
        // of 5 gives 4, whether the zoom was finished, cut short or never played.
        KillTweens(camera);
        KillTweens(camera->GetNode());
        camera->SetSize(_size * 0.8f);
    }

    /// Her body on the ring's first dot, where taking her round begins.
    void SitOnTheRing(SkeletonRenderer* bee) const
    {
        // The ring's first dot lies straight to the right of the centre: with a centre at (240, 0)
        // and a distance of 3 it is (243, 0).
        const Vec2 start = Vec2(Context.ThirdGame.CentralPoint->Position()) + Vec2(ThirdGameController::Distance, 0);
        Node* node = bee->GetNode();
        // Lines up the middle of the collider, not the node's own origin, which may lie elsewhere
        // on the picture. With the node at (10, 2), the collider's middle at (10, 3) and the dot
        // at (12, 3), the shift is (2, 0) and the node ends at (12, 2). Its depth is kept.
        node->SetPosition(node->Position() + Vec3(start - node->Attached<Collider>()->Bounds().Center(), 0));
    }

    /// Honey drips from the hive, or the hive stands still.
    void Drip(bool dripping) const
    {
        Node* drops = Context.BeeHive->Find("Drops");
        // A hive without such a child simply has no dripping honey.
        if (!drops)
            return;
        drops->SetActive(dripping);
        // The fall repeats endlessly, so this is what ends it. It comes before the drops go back
        // to zero, so that the old fall cannot move them again and a new one starts from the top.
        KillTweens(drops);
        drops->SetLocalPosition(Vec3(0));
        if (dripping)
            TweenLocalMoveY(drops, -0.5f, 1.4f).SetEase(Ease::InQuad).SetLoops(Endless);
    }
};

REGISTER_TYPE(BeeGameScenario);

} // namespace content::bee
