/*
 * Builds the whole episode as one script: Initialize() calls a method for each scene, and each
 * adds its steps to the end. Values such as positions and camera sizes are fixed while the script
 * is built, whereas the bodies of Do() and Custom() read the scene when their step runs. Walks and
 * placements share the same position constants, so a scene can set everybody up again without a
 * visible jump. The characters, the cat's scale and the mouse's active state carry over from scene
 * to scene, and the helpers at the end restore them.
 */
#include "content/farm/mouse/catch_mouse_game.h"
#include "content/farm/mouse/clear_hole_game.h"
#include "content/farm/mouse/find_mouse_game.h"
#include "content/farm/mouse/food_game.h"
#include "content/farm/mouse/kid_parent_pair_game.h"
#include "minigame/story/game_scenario.h"
#include "toolkit/parallax/parallax.h"

namespace content::mouse {

// The story runs the games through these pointers, and also reaches into two of them directly: it
// hides the node of FindMouseGame and empties the dishes of FoodGame.
struct MouseGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Dog), (SkeletonRenderer*, Cat),
            (SkeletonRenderer*, Mouse),
            /// The young that come out of the hole, and the three babies of the last game.
            (std::vector<SkeletonRenderer*>, Mousekin), (std::vector<SkeletonRenderer*>, Childs),
            (toolkit::TrackingCameraParallax*, Dela), (mouse::FindMouseGame*, FindMouseGame),
            (mouse::CatchMouseGame*, CatchMouseGame), (mouse::FoodGame*, FoodGame),
            (mouse::ClearHoleGame*, ClearHoleGame), (mouse::KidParentPairGame*, KidParentPairGame),
            (MouseGameAudio, GameAudio))
};

/// Tumo, the cat and the dog find a mouse, play tag and eat with her, take her home and meet everybody's babies.
class MouseGameScenario : public GameScenario<MouseGameContext> {
    using enum AudioNames;

    // Tumo looks here both before the search in the garden and at the start of the walk to the
    // hole.
    static constexpr Vec2 AtTheGround{-4.82f, -0.46f};
    /// By how much the cat shrinks as it walks to the back.
    static constexpr float CatDistance = 0.05f;
    /// Her size in the garden; at the picnic she sits farther off, and so smaller.
    float _catScale = 1;
    /// By how much the camera's size shrinks for the game of tag.
    static constexpr float CloseUpZoom = 3;

    // Used twice over: as the goals of the walks into the garden and as the places that
    // StandInGarden() sets. Change them here only, so that both stay equal.
    static constexpr Vec2 GardenView{0, 0};
    static constexpr Vec2 DogInGarden{-5.6f, -1.09f};
    static constexpr Vec2 CatInGarden{-5.59f, -3.55f};
    static constexpr Vec2 TumoInGarden{-7.87f, -4.45f};
    static constexpr Vec2 MouseInGarden{2.71f, -3};

    // The same pairing for the picnic, between the walks in HaveAPicnic() and the placement in
    // StandAtPicnic().
    static constexpr Vec2 PicnicView{25.6f, 0};
    static constexpr Vec2 DogAtPicnic{27.94f, -0.21f};
    static constexpr Vec2 CatAtPicnic{31.28f, -0.25f};
    static constexpr Vec2 TumoAtPicnic{24.43f, -0.35f};
    static constexpr Vec2 MouseAtPicnic{20.871f, -0.2f};

    void Initialize() override
    {
        // Set before the scenes are added; the level names below are written without this prefix.
        Defaults.LevelPrefix = "t1_c1_a3_";
        // Taken before any step has resized the cat. Only x is read, so the scale is expected to
        // be uniform.
        _catScale = Context.Cat->GetNode()->LocalScale().x;
        Defaults.WalkSpeed = 3;
        Defaults.FingerScale = 0.6f;
        // The order of these calls is the order of the story, since each one appends to the same
        // script.
        HearASqueak();
        FindTheMouse();
        PlayTag();
        HaveAPicnic();
        GoToTheHole();
        ClearTheHole();
        FindTheBabies();
        Dance();
    }

    void HearASqueak()
    {
        // Tumo sits throughout, so his line names the sitting pose as its idle animation instead
        // of a standing one.
        Add({
            Checkpoint("t1_c1_a3_p3_mouse_find"),
            Level("p2_mouse_intro",
                  {
                      Do([this] { Context.Dela->SetEnabled(true); }),
                      Animate(Context.Tumo, AnimationTumo::Sit),
                      Voice(MOUSE_01),
                      Talk(Context.Tumo, KID_02, AnimationTumo::Sit_Talk, {.Idle = AnimationTumo::Sit}),
                      Animate(Context.Cat, AnimationCat::Sit_Talk),
                      Voice(CAT_03),
                      Voice(CAT_04),
                  }),
        });
    }

    void FindTheMouse()
    {
        // StandInGarden() comes after the walks and sets the positions they end on. It settles the
        // final picture before the game starts.
        Add({
            Level("p3_mouse_find_preview",
                  {
                      SortAt(Context.Cat, 0),
                      WithFootsteps({
                          WalkTo(Context.Dog, DogInGarden, AnimationDog::Walk),
                          WalkTo(Context.Cat, CatInGarden, AnimationCat::Walk),
                          WalkTo(Context.Tumo, TumoInGarden, AnimationTumo::Walk),
                          MoveCamera(GardenView, {.Time = 7, .Ease = Ease::InOutSine}),
                      }),
                      Wait(0),
                      StandInGarden(),
                  }),
            LookAt(Context.Tumo, AtTheGround, {.FadeIn = 1, .FadeOut = 1}),
            GameLevel("p3_mouse_find", Play(Context.FindMouseGame, Friends())),
        });
    }

    void PlayTag()
    {
        // Read while the script is built, before the zoom below can run, so it is the size to
        // return to. A size of 10 would become 10 - 3 = 7 for the game of tag and 10 again after
        // it.
        const float wideSize = Context.MainCamera->Size();
        // The camera moves do not wait for their end, so the cat already talks while the view
        // closes in.
        Add({
            Checkpoint(),
            Wait(0.1f),
            Animate(Context.Tumo, AnimationTumo::Idle),
            StandInGarden(),
            Do([this] {
                // She is placed while still hidden, if she has not been brought out yet, and so
                // appears in the right spot.
                Place(Context.Mouse, MouseInGarden);
                BringOutTheMouse();
            }),
            Level("p4_mouse_catch_preview",
                  {
                      Wait(0.1f),
                      Animate(Context.Mouse, AnimationMouse::Idle),
                      Wait(0.5f),
                      Voice(MOTHER_12),
                      MoveCamera({3, -3}, {.Time = 3, .WaitForEnd = false}),
                      ZoomCamera(wideSize - CloseUpZoom, {.Time = 3, .WaitForEnd = false}),
                      Talk(Context.Cat, CAT_13, AnimationCat::Idle_Talk),
                  }),
            GameLevel("p4_mouse_catch", Play(Context.CatchMouseGame, Friends())),
            // She comes back to where the story finds her next, wherever she was caught.
            Together({
                MoveCamera(GardenView, {.Time = 4}),
                ZoomCamera(wideSize, {.Time = 3}),
                InTurn({WalkTo(Context.Mouse, MouseInGarden, AnimationMouse::Run, AnimationMouse::Idle),
                        FaceLeft(Context.Mouse)}),
            }),
        });
    }

    void HaveAPicnic()
    {
        // The entries start together, and each InTurn() keeps one character's own steps in order.
        // The dog's first leg names the walk again as its closing animation, so he does not come
        // to rest at the corner. The cat shrinks by 0.05 during her walk.
        const Script walkThere{
            InTurn({
                WalkTo(Context.Dog, {14.22f, -1}, AnimationDog::Walk, AnimationDog::Walk),
                WalkTo(Context.Dog, DogAtPicnic, AnimationDog::Walk),
                FaceLeft(Context.Dog),
            }),
            InTurn({
                Together({WalkTo(Context.Cat, CatAtPicnic, AnimationCat::Walk), GrowCat(-CatDistance, 7)}),
                FaceLeft(Context.Cat),
            }),
            WalkTo(Context.Tumo, TumoAtPicnic, AnimationTumo::Walk),
            WalkTo(Context.Mouse, MouseAtPicnic, AnimationMouse::Run),
        };
        // Everybody is set up in the garden again before the walk, so the scene does not rely on
        // how the game of tag ended.
        Add({
            Checkpoint(),
            Level("p5_mouse_food_preview",
                  {
                      LookAway(Context.Tumo),
                      Do([this] {
                          // A mouse that is already out keeps her place; only a hidden one has to
                          // be put where the walk starts.
                          if (!Context.Mouse->GetNode()->IsActive())
                              Place(Context.Mouse, MouseInGarden);
                          BringOutTheMouse();
                      }),
                      FaceLeft(Context.Mouse),
                      Wait(0.4f),
                      Animate(Context.Tumo, AnimationTumo::Idle),
                      StandInGarden(),
                      Animate(Context.Mouse, AnimationMouse::Idle_talk),
                      Voice(MOUSE_14),
                      MoveCamera(PicnicView, {.Time = 7, .WaitForEnd = false}),
                      SortForThePicnic(),
                      FaceRight(Context.Mouse),
                      WithFootsteps(walkThere),
                  }),
            GameLevel("p5_mouse_food", Play(Context.FoodGame, Friends())),
        });
    }

    void GoToTheHole()
    {
        using enum AnimationMouse;
        // The mouse speaks as she goes: the walking and talking animation also closes her first
        // two legs, and only the last ends standing. Her line runs beside the walks, not after
        // them. The cat grows by the same 0.05 that she lost on the way to the picnic.
        const Script walkThere{
            InTurn({
                WalkTo(Context.Dog, {45.52f, -1}, AnimationDog::Walk),
                WalkTo(Context.Dog, {51.27f, -0.5f}, AnimationDog::Walk),
            }),
            WalkTo(Context.Tumo, {47.82f, -2.4f}, AnimationTumo::Walk),
            WalkTo(Context.Cat, {49.91f, -2}, AnimationCat::Walk),
            GrowCat(CatDistance, 6),
            InTurn({
                WalkTo(Context.Mouse, {34.9f, -0.7f}, Walk_talk, Walk_talk),
                WalkTo(Context.Mouse, {41.84f, -4}, Walk_talk, Walk_talk),
                WalkTo(Context.Mouse, {54.7f, -2.72f}, Walk_talk, Idle_talk),
            }),
            Voice(MOUSE_21),
        };
        // StandAtPicnic() restores the picture after the meal, facing included, so the dog and the
        // cat have to be turned right before they set off.
        Add({
            Checkpoint(),
            Level("p6_mouse_grass_preview",
                  {
                      LookAt(Context.Tumo, AtTheGround, {.FadeIn = 0, .FadeOut = 0}),
                      Wait(0.1f),
                      Animate(Context.Tumo, AnimationTumo::Idle),
                      StandAtPicnic(),
                      Wait(0.1f),
                      Animate(Context.Mouse, Idle),
                      Wait(0.4f),
                      Voice(MOTHER_19),
                      Animate(Context.Mouse, Idle_talk),
                      Voice(MOUSE_20),
                      FaceRight(Context.Dog),
                      FaceRight(Context.Cat),
                      SortAt(Context.Mouse, 4),
                      MoveCamera({55.5f, 0}, {.Time = 10, .WaitForEnd = false}),
                      WithFootsteps(walkThere),
                      Wait(2),
                      Talk(Context.Mouse, MOUSE_22, Idle_talk),
                  }),
        });
    }

    void ClearTheHole()
    {
        // Only makes a step and moves nobody yet. It is called at once, while the scene is being
        // added.
        const auto comeOut = [this](size_t mousekin, Vec2 point) {
            // The lookup with at() happens during building, so fewer than three young raise
            // std::out_of_range before the story starts. The steps do not wait for their end, so
            // the three walk out almost at the same moment.
            return WalkTo(Context.Mousekin.at(mousekin), point, AnimationMousekin::Mousekin_walk,
                          AnimationMousekin::Mousekin_Idle, {.Speed = 2, .NormalSpeed = 2, .WaitForEnd = false});
        };
        Add({
            GameLevel("p6_mouse_grass", Play(Context.ClearHoleGame, Friends())),
            comeOut(0, {58.69f, -2.78f}),
            comeOut(1, {60.14f, -3.38f}),
            comeOut(2, {59.23f, -3.15f}),
        });
    }

    void FindTheBabies()
    {
        // The view is faded out before the checkpoint, and the characters are moved to the last
        // place in the callback of the fade back in, so the change of scene is not seen as a jump.
        Add({
            Level("p7_mouse_babies_preview",
                  {
                      Talk(Context.Cat, CAT_23, AnimationCat::Idle_Talk),
                      Talk(Context.Dog, DOG_24, AnimationDog::Talk),
                      Voice(MOTHER_25),
                      FadeOut(),
                  }),
            Checkpoint(),
            Wait(0.1f),
            Animate(Context.Tumo, AnimationTumo::Idle),
            SortAt(Context.Dog, 3),
            SortAt(Context.Tumo, 3),
            SortAt(Context.Cat, 2),
            SortAt(Context.Mouse, 1),
            RestCatAndDog(),
            FaceRight(Context.Dog),
            FaceRight(Context.Mouse),
            FadeInAt({85.3f, -1.53f},
                     [this] {
                         // The animation starts 0.2 seconds later, when the next line has long
                         // made the mouse active.
                         Delay(this, 0.2f, [this] { LoopAnimation(Context.Mouse, AnimationMouse::Idle); });
                         BringOutTheMouse();
                         // These scales are absolute and replace whatever the earlier scenes left,
                         // including the cat's shrinking and growing.
                         Place(Context.Dog, {79.09f, -5.5f}, 0.8f);
                         Place(Context.Cat, {83.49f, -4.28f}, 0.65f);
                         Place(Context.Mouse, {82.3f, -0.76f}, 0.65f);
                     }),
            GameLevel("p7_mouse_babies", Play(Context.KidParentPairGame, Friends())),
        });
    }

    void Dance()
    {
        // Collected beforehand because the number of babies comes from the scene; with none the
        // list is empty and adds no step.
        std::vector<Step> babiesRejoice;
        for (SkeletonRenderer* baby : Context.Childs)
            babiesRejoice.push_back(Animate(baby, AnimationMousekin::Happy));

        // The squeak and the meow are each given an effect source of their own, so that neither
        // has to cut off the other when the three voices sound together.
        Add(Level("p8_mouse_final", {
                                        babiesRejoice,
                                        Animate(Context.Cat, AnimationCat::Dance_Talk),
                                        Animate(Context.Dog, AnimationDog::Dance_Sings),
                                        Animate(Context.Mouse, AnimationMouse::Dance_talk_2),
                                        Voice(FINAL_29),
                                        Together({
                                            Voice(DogBark),
                                            Voice(Squeak, {.Source = Context.EffectSource()->DefaultAudioSource()}),
                                            Voice(Meow, {.Source = Context.EffectSource()->MainAudioSource()}),
                                        }),
                                    }));
    }

    // Filled by position, so the order must match the fields of MouseGameData: mouse, dog, cat,
    // Tumo. All four have the same type, and the compiler would accept a swap.
    MouseGameData Friends() { return {Context.Mouse, Context.Dog, Context.Cat, Context.Tumo}; }

    /// Runs the steps together, to the sound of footsteps.
    Script WithFootsteps(const Script& walks) { return Looping(Walk, Together(walks)); }

    Step GrowCat(float by, float seconds)
    {
        // The goal is worked out when the step runs, from the scale of that moment: 1 with -0.05
        // gives 0.95, and a later +0.05 gives 1 again. Being relative, a step that ran twice would
        // count twice. The script goes on when the tween completes.
        return Custom([cat = Context.Cat->GetNode(), by, seconds](const Action& next) {
            TweenScale(cat, cat->LocalScale() + by, seconds).OnComplete(next);
        });
    }

    /// In place of her double, which hides under the firewood.
    void BringOutTheMouse()
    {
        // Switches off the whole node of the search game, so this must not run while that game is
        // still being played. Repeating it changes nothing, which lets several scenes call it.
        Context.FindMouseGame->GetNode()->SetActive(false);
        Context.Mouse->GetNode()->SetActive(true);
    }

    Script RestCatAndDog()
    {
        // Tumo is not covered; scenes that need him at rest animate him separately.
        return {Animate(Context.Dog, AnimationDog::Idle), Animate(Context.Cat, AnimationCat::Idle)};
    }

    Script StandInGarden()
    {
        // Leaves the mouse out, as she may still be hidden at this point; scenes that need her
        // place her themselves.
        return {
            SortAt(Context.Cat, 0),
            RestCatAndDog(),
            Do([this] {
                PlaceCamera(GardenView);
                Place(Context.Dog, DogInGarden);
                Place(Context.Cat, CatInGarden);
                Place(Context.Tumo, TumoInGarden);
            }),
        };
    }

    Script SortForThePicnic()
    {
        // Four different numbers, so no two friends share a place in the drawing order. The walk
        // to the picnic and the scene after it both use this list and therefore agree.
        return {SortAt(Context.Dog, 1), SortAt(Context.Tumo, 3), SortAt(Context.Cat, 2), SortAt(Context.Mouse, 0)};
    }

    Script StandAtPicnic()
    {
        // Rebuilds the state after the meal from constants alone, so the next scene can start
        // without the picnic having been played.
        return {
            SortForThePicnic(),
            RestCatAndDog(),
            FaceLeft(Context.Dog),
            FaceLeft(Context.Cat),
            FaceRight(Context.Mouse),
            Do([this] {
                BringOutTheMouse();
                // The food has been eaten by now, so a dish must neither show its item nor hand it
                // out.
                Context.FoodGame->EmptyTheDishes();
                PlaceCamera(PicnicView);
                Place(Context.Dog, DogAtPicnic);
                // An absolute scale, not another shrinking step: with a starting scale of 1 the
                // cat is at 0.95 here however often this runs. The growth on the way to the hole
                // then brings her back to exactly the scale she started with.
                Place(Context.Cat, CatAtPicnic, _catScale - CatDistance);
                Place(Context.Tumo, TumoAtPicnic);
                Place(Context.Mouse, MouseAtPicnic);
            }),
        };
    }
};

REGISTER_TYPE(MouseGameScenario);

} // namespace content::mouse
