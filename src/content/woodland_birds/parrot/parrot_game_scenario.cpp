/*
 * Tells a story that is made only of steps, with no game among them. Initialize adds six chapters
 * in the order they play, and nothing moves until the steps run. The chapters lie side by side in
 * one scene, from x 25 in the first to 205 in the last, and the same big parrot is carried along;
 * callables put it in its new place when a view opens. The helpers at the end return steps or
 * lists of characters, and their coordinates depend on one another, above all those of the young
 * parrots' flights and of the berries.
 */
#include "content/cast/ant.h"
#include "content/cast/bear.h"
#include "content/cast/bee.h"
#include "content/cast/deer.h"
#include "content/cast/dove.h"
#include "content/cast/fox.h"
#include "content/cast/frog.h"
#include "content/cast/grasshopper.h"
#include "content/cast/hare.h"
#include "content/cast/hedgehog.h"
#include "content/cast/ladybug.h"
#include "content/cast/owl.h"
#include "content/cast/parrot.h"
#include "content/cast/squirrel.h"
#include "content/cast/wolf.h"
#include "content/woodland_birds/parrot/audio_names.h"
#include "minigame/story/game_scenario.h"

namespace content::parrot {

using namespace minigame;

struct ParrotGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, ParrotBig), (SkeletonRenderer*, ParrotL),
            (SkeletonRenderer*, ParrotM), (SkeletonRenderer*, ParrotS), (SkeletonRenderer*, ParrotXL),
            (SkeletonRenderer*, Fox), (SkeletonRenderer*, Wolf), (SkeletonRenderer*, Bear), (SkeletonRenderer*, Owl),
            (SkeletonRenderer*, Hare), (SkeletonRenderer*, Hedgehog), (SkeletonRenderer*, Squirrel),
            (SkeletonRenderer*, Deer), (SkeletonRenderer*, Frog), (SkeletonRenderer*, Ant),
            (SkeletonRenderer*, Grasshopper), (SkeletonRenderer*, Bee), (SkeletonRenderer*, Ladybug),
            (SkeletonRenderer*, Dove), (Node*, Grapes), (Node*, Berries), (Node*, Berries2), (Node*, Berries3),
            (Node*, Berries4), (ParrotGameAudio, GameAudio))
};

/// Tumo meets a big parrot in a fruit tree. It feeds its four young ones with the berries of a bunch of grapes, sits
/// with them in a row, shows where parrots like to be, and at the end dances with the animals of the forest. The child
/// only watches and listens.
class ParrotGameScenario : public GameScenario<ParrotGameContext> {
    using enum AudioNames;
    using AnimationTumo::Idle, AnimationTumo::Walk, AnimationTumo::Idle_Look_Top, AnimationTumo::Idle_Look_Top_Talk,
        AnimationTumo::Idle_Laugh;
    using Big = AnimationParrotBig;
    using Young = AnimationBabyParrot;

    /// Set in the scene for the width of the dance: the camera's size when the story is built.
    float _initialCameraSize = 0;

    void Initialize() override
    {
        // Read before any chapter is added, because the first one hands this number to ZoomCamera
        // while it is being built and would otherwise hand over 0. It must also be read before the
        // story plays, since the first step changes the camera's size.
        _initialCameraSize = Context.MainCamera->Size();
        // Each new view clears while the story goes on in it.
        Defaults.WaitForFadeIn = false;
        TumoMeetsTheParrot();
        FruitForParrots();
        TheYoungAreFed();
        TheFamily();
        WhereParrotsLive();
        TheDance();
    }

    void TumoMeetsTheParrot()
    {
        // The view starts at 0.8 of its size and widens back while the camera glides: a size of 5
        // starts at 4 and is 5 again after five seconds. Pan and zoom both take five seconds so
        // that they end together, and Tumo walks in meanwhile. The parrot is already eating when
        // the camera sets off.
        Add({
            Do([this] { Context.MainCamera->SetSize(_initialCameraSize * 0.8f); }),
            Animate(Context.ParrotBig, Big::Eat_Frut),
            Together({
                MoveCamera({25, 0}, {.Time = 5, .Ease = Ease::InOutSine}),
                ZoomCamera(_initialCameraSize, {.Time = 5}),
                WalkTo(Context.Tumo, {23, -4.5f}, Walk, Idle_Look_Top, {.Speed = 3, .NormalSpeed = 3}),
            }),
            Wait(1),
            Talk(Context.Tumo, PARROT_KID_1, Idle_Look_Top_Talk, {.Idle = Idle_Look_Top}),
            Talk(Context.ParrotBig, PARROT_2, Big::Talk, {.Idle = Big::Idle}),
            Talk(Context.Tumo, PARROT_KID_3, Idle_Laugh, {.Idle = Idle_Look_Top}),
            Talk(Context.ParrotBig, PARROT_4, Big::Talk, {.Idle = Big::Idle}),
            Voice(PARROT_MOM_5),
            Talk(Context.Tumo, PARROT_KID_6, Idle_Look_Top_Talk, {.Idle = Idle_Look_Top}),
            Voice(PARROT_MOM_7),
            Wait(1.5f),
            FadeOut(),
        });
    }

    // A view of its own with one voice over it; no character is placed or animated here.
    void FruitForParrots() { Add({FadeInAt({63, 0}), Voice(PARROT_MOM_8), FadeOut()}); }

    void TheYoungAreFed()
    {
        // The order carries the story: the parrot flies in and speaks, the young come down, and
        // only then does it take the grapes. The bunch is hidden 0.8 seconds after Ready_Grape
        // begins, by a wait of its own inside the group, so that it goes during the movement and
        // not ahead of it. The young take the Grape pose before the berries fall and Idle_Eat
        // after all of them are gone.
        Add({
            FadeInAt({100, 0},
                     [this] {
                         // Placed to the left of the view at 0.65 of its size; from there it flies
                         // right to x 93, so it is turned to the right first.
                         Place(Context.ParrotBig, {86.23f, 2.5f}, 0.65f);
                     }),
            Each(TheYoung(), [](SkeletonRenderer* young) { return Animate(young, Young::Idle); }),
            FaceRight(Context.ParrotBig),
            WalkTo(Context.ParrotBig, {93, -2}, Big::Fly, Big::Idle, {.Speed = 5, .NormalSpeed = 5}),
            Talk(Context.ParrotBig, PARROT_17, Big::Talk, {.Idle = Big::Idle}),
            PlayParrotsFly(),
            Voice(PARROT_MOM_18),
            Voice(PARROT_KID_19),
            Together({AnimateOnce(Context.ParrotBig, Big::Ready_Grape), InTurn({Wait(0.8f), Hide(Context.Grapes)})}),
            AnimateOnce(Context.ParrotBig, Big::Fly_Parrot_Grape),
            Each(Feeding(), [](SkeletonRenderer* young) { return Animate(young, Young::Grape); }),
            Animate(Context.ParrotBig, Big::Fly_Grape),
            Together({
                MoveAlong(Context.ParrotBig, {{97.88f, 0}, {103.6f, 0.32f}}, 2),
                BerryMoveScenario(Context.Berries, {96.75f, -0.51f}, 0.3f),
                BerryMoveScenario(Context.Berries2, {98.3f, -0.89f}, 0.5f),
                BerryMoveScenario(Context.Berries3, {99.54f, -0.66f}, 0.8f),
                BerryMoveScenario(Context.Berries4, {100.91f, -0.28f}, 1),
            }),
            Each(Feeding(), [](SkeletonRenderer* young) { return Animate(young, Young::Idle_Eat); }),
            Together({
                WalkTo(Context.ParrotBig, {113.55f, 0.53f}, Big::Fly_Grape, Big::Idle, {.Speed = 4, .NormalSpeed = 4}),
                Voice(PARROT_MOM_20),
            }),
            FadeOut(),
        });
    }

    void TheFamily()
    {
        // The row is closed by the two biggest moves of the story: all five parrots are taken from
        // where the feeding left them, while the screen changes. Their poses are set again too, as
        // the young were last seen in Idle_Eat.
        Add({
            FadeInAt({140, 0},
                     [this] {
                         // From left to right the row is ParrotBig, ParrotL, ParrotS, ParrotM and
                         // ParrotXL, at x 132.93, 137.08, 139.38, 141.85 and 144.79. The calls are
                         // in another order, so check the x values before moving anyone.
                         Place(Context.ParrotBig, {132.93f, -2.44f});
                         Place(Context.ParrotL, {137.08f, -2.49f});
                         Place(Context.ParrotXL, {144.79f, -2.38f});
                         Place(Context.ParrotM, {141.85f, -2.51f});
                         Place(Context.ParrotS, {139.38f, -2.45f});
                         // Brings all five to the same scale in x and y; the big parrot was at
                         // 0.65 while it fed the young.
                         for (SkeletonRenderer* parrot :
                              {Context.ParrotBig, Context.ParrotL, Context.ParrotXL, Context.ParrotM, Context.ParrotS})
                             parrot->GetNode()->SetLocalScale({1, 1, 0});
                     }),
            FaceRight(Context.ParrotBig),
            Animate(Context.ParrotBig, Big::Idle),
            Each(TheYoung(), [](SkeletonRenderer* young) { return Animate(young, Young::Idle); }),
            Voice(PARROT_KID_21),
            Voice(PARROT_MOM_22),
            Voice(PARROT_MOM_23),
            Voice(PARROT_MOM_27),
            FadeOut(),
        });
    }

    void WhereParrotsLive()
    {
        // The places lie one below another: the camera keeps x 172 while y goes from -2 down to
        // -132, and each new place is held for two seconds. In the first four the parrot stands at
        // x 179.48, to the right of the camera, and faces left into the view. In the last it is at
        // 171.47, close to the middle, and is turned to the right.
        Add({
            FadeInAt({172, -2},
                     [this] {
                         Place(Context.ParrotBig, {179.48f, -2.23f}, 0.65f);
                     }),
            FaceLeft(Context.ParrotBig),
            Voice(PARROT_MOM_33),
            Animate(Context.Tumo, Idle),
            CutTo({172, -31.23f}, {179.48f, -31.3f}),
            Wait(2),
            CutTo({172, -62.3f}, {179.48f, -61.95f}),
            Wait(2),
            CutTo({172, -95.6f}, {179.48f, -95.17f}),
            Wait(2),
            CutTo({172, -132}, {171.47f, -135.29f}),
            FaceRight(Context.ParrotBig),
            Wait(2),
            FaceRight(Context.ParrotBig),
            FadeOut(),
        });
    }

    /// Everyone dances: first those who face right are turned, then each begins its dance.
    void TheDance()
    {
        // The last chapter has no fade out: the wait of seven seconds at the end is the time the
        // dance is given. The turns come before the dances, so nobody is seen turning in the
        // middle of one.
        Add({
            FadeInAt({205, 0},
                     [this] {
                         // The names are bound by position, so they follow the order of the fields
                         // in Dancer. The list is made when the view opens, and the vector that
                         // Dancers returns lives until the loop is over.
                         for (const auto& [dancer, place, scale] : Dancers())
                             Place(dancer, place, scale);
                     }),
            Each({Context.Owl, Context.Bee, Context.Hare, Context.Squirrel, Context.Frog, Context.Bear, Context.Dove,
                  Context.Hedgehog},
                 [](SkeletonRenderer* dancer) { return FaceRight(dancer); }),
            Animate(Context.Owl, AnimationOwl::Dance),
            Animate(Context.Dove, AnimationDove::Dance),
            Animate(Context.Bear, AnimationBear::Dance),
            Animate(Context.Ant, AnimationAnt::Dance),
            Animate(Context.Fox, AnimationFox::Dance),
            Animate(Context.ParrotBig, Big::Dance),
            Animate(Context.Deer, AnimationDeer::Dance),
            Animate(Context.Wolf, AnimationWolf::Dance),
            Animate(Context.Hedgehog, AnimationHedgehog::Dance),
            Animate(Context.Grasshopper, AnimationGrasshopper::Dance),
            Animate(Context.Squirrel, AnimationSquirrel::Dance),
            Animate(Context.Hare, AnimationHare::Dance),
            Animate(Context.Frog, AnimationFrog::Dance),
            Animate(Context.Ladybug, AnimationLadybug::Dance),
            Animate(Context.Bee, AnimationBee::Dance_Circle),
            Wait(7),
        });
    }

    // Filled by position in Dancers and taken apart by position in TheDance, so a change in the
    // order of the fields has to be made in both.
    struct Dancer {
        SkeletonRenderer* Who;
        Vec2 Place;
        /// Chosen for how big each drawing is: the bear stays big and the ant and the ladybug small, yet each can be
        /// told at a glance and none hides another.
        float Scale;
    };

    // Fifteen dancers around a camera at x 205, from 195.95 to 213.61. The list goes along the
    // upper row from left to right, back along the lower one, and ends with small ones in between.
    // A new dancer needs an entry here and its own Animate step in TheDance, and a place in the
    // FaceRight list if it is to be turned.
    std::vector<Dancer> Dancers() const
    {
        return {
            {Context.Owl, {196.12f, 1.55f}, 1},           {Context.Dove, {198.58f, 0.21f}, 1.2f},
            {Context.Bear, {202.55f, 0.1f}, 0.9f},        {Context.Ant, {206.12f, 0.86f}, 1.3f},
            {Context.Fox, {209.37f, 1.1f}, 0.9f},         {Context.ParrotBig, {213.61f, 1.57f}, 1.3f},
            {Context.Deer, {212.86f, -4.13f}, 0.8f},      {Context.Wolf, {208.21f, -4.5f}, 0.9f},
            {Context.Hedgehog, {203.84f, -2.44f}, 0.85f}, {Context.Grasshopper, {203.95f, -4.32f}, 1},
            {Context.Squirrel, {199.72f, -4.33f}, 1},     {Context.Hare, {196.02f, -4.35f}, 0.9f},
            {Context.Frog, {200.16f, -2}, 1.3f},          {Context.Ladybug, {208.19f, -0.44f}, 0.6f},
            {Context.Bee, {195.95f, -0.36f}, 0.9f},
        };
    }

    /// The four young ones fly down from the branch one after another, each along its own curve to below a berry.
    Step PlayParrotsFly()
    {
        // One young parrot's way down: how long it waits on the branch, and then how long it takes
        // for the whole path.
        struct Flight {
            SkeletonRenderer* Parrot;
            std::vector<Vec2> Path;
            float Seconds;
            float Delay;
        };
        // The flights overlap: ParrotL lands after 1.5 seconds, ParrotS after 1 + 2 = 3, ParrotM
        // after 4 and ParrotXL after 4.2. The last points, at x 96.75, 98.3, 99.54 and 100.91, are
        // the same x values as the berries' targets in TheYoungAreFed, with the berries 1 to 1.7
        // higher. If a landing place moves, its berry has to move with it.
        const Flight flights[] = {
            {Context.ParrotL,
             {{104.15f, -0.19f}, {102.98f, 0.37f}, {100.97f, 0.23f}, {99, 0.28f}, {97.56f, -0.74f}, {96.75f, -1.96f}},
             1.5f,
             0},
            {Context.ParrotS, {{103.64f, 0.61f}, {101.73f, 1.73f}, {99.63f, 0}, {98.3f, -1.89f}}, 2, 1},
            {Context.ParrotM, {{104.94f, 0.89f}, {102.72f, 1.93f}, {100.47f, 0.46f}, {99.54f, -1.91f}}, 2.5f, 1.5f},
            {Context.ParrotXL, {{105.8f, 0.84f}, {103.84f, 2.08f}, {102.1f, 0.25f}, {100.91f, -1.98f}}, 2, 2.2f},
        };
        // A wait of 0 adds no time, so the length of the group is set by the flights.
        std::vector<Step> group{Wait(0)};
        // Each wait sits inside its parrot's own sequence, so it holds back that parrot and none
        // of the others.
        for (const Flight& flight : flights)
            group.push_back(InTurn({
                Wait(flight.Delay),
                Animate(flight.Parrot, Young::Fly),
                MoveAlong(flight.Parrot, flight.Path, flight.Seconds),
                Animate(flight.Parrot, Young::Idle),
            }));
        return Together(group);
    }

    /// A berry drops from the bunch after a moment, falls for a second, and is gone into a beak.
    static Step BerryMoveScenario(Node* berry, Vec2 target, float delay)
    {
        // Only the target is given, so a berry falls from where it stands in the scene, faster and
        // faster with InQuad. With the delays of 0.3, 0.5, 0.8 and 1 the falls end after 1.3, 1.5,
        // 1.8 and 2 seconds, the last of them together with the big parrot's flight of 2 seconds.
        return InTurn({Wait(delay), Show(berry), Move(berry, target, {.Time = 1, .Ease = Ease::InQuad}), Hide(berry)});
    }

    Step CutTo(Vec2 camera, Vec2 parrot)
    {
        // Camera and parrot move in a single step, so the new place is not shown without the
        // parrot. Both positions are captured by value, because the step runs long after CutTo has
        // returned.
        return Do([this, camera, parrot] {
            PlaceCamera(camera);
            Place(Context.ParrotBig, parrot);
        });
    }

    std::vector<SkeletonRenderer*> TheYoung() const
    {
        // This is also their order from left to right after PlayParrotsFly, though not in the row
        // of TheFamily, where ParrotXL and the others get places of their own.
        return {Context.ParrotL, Context.ParrotS, Context.ParrotM, Context.ParrotXL};
    }

    /// The order in which the young are given their berries.
    std::vector<SkeletonRenderer*> Feeding() const
    {
        return {Context.ParrotL, Context.ParrotXL, Context.ParrotS, Context.ParrotM};
    }
};

REGISTER_TYPE(ParrotGameScenario);

} // namespace content::parrot
