/*
 * Builds the whole story as one list of steps: Initialize checks the context and then calls six
 * methods, each of which adds one scene. Each scene starts with a checkpoint, and those after the
 * first fade in at a point further along the x axis, from 40 up to 220. One squirrel skeleton
 * serves the scenes it appears in, so its place, scale and facing are set anew for them. The games
 * are played as steps between the spoken lines and receive their skeletons there.
 */
#include "content/cast/squirrel.h"
#include "content/forest/squirrel/call_squirrel_game.h"
#include "content/forest/squirrel/feed_squirrel_game.h"
#include "content/forest/squirrel/find_nuts_game.h"
#include "content/forest/squirrel/pick_nuts_game.h"
#include "content/forest/squirrel/squirrel_jumping_game.h"
#include "engine/collision/collider.h"
#include "minigame/story/game_scenario.h"
#include "scenario/companion/slot_setters.h"

namespace content::squirrel {

using namespace minigame;

// Squirrel_Little and Shell are read by index, so their order matters: the little ones get places
// of their own, and shell 0 is thrown before shell 1.
struct SquirrelGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Squirrel),
            (std::vector<SkeletonRenderer*>, Squirrel_Little), (std::vector<Node*>, Shell),
            (Collider2D*, SquirrelCollider), (squirrel::CallSquirrelGame*, CallSquirrelGame),
            (squirrel::PickNutsGame*, PickNutsGame), (squirrel::FindNutsGame*, FindNutsGame),
            (squirrel::SquirrelJumpingGame*, JumpingGame), (squirrel::FeedSquirrelGame*, FeedSquirrelGame),
            (SquirrelGameAudio, GameAudio))
};

/// A squirrel cracks nuts by Tumo and runs up into its hollow; the child calls it out, helps it pick nuts into its
/// basket and find the ones it hid, throws it from branch to branch up to its home, and feeds its two little ones,
/// counting the nuts.
class SquirrelGameScenario : public GameScenario<SquirrelGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;
    using Squirrel = AnimationSquirrel;
    using Pup = AnimationSquirrel_Little;

    static constexpr float ShellSeconds = 1;

    void Initialize() override
    {
        Defaults.LevelPrefix = "t2_c6_a3_";
        // Comes before the scenes are built, because Little and ThrowShell read these lists with
        // at() while the steps are being put together, not when they are played.
        if (Context.Squirrel_Little.size() < 2 || Context.Shell.size() < 2)
            throw std::invalid_argument("the squirrel has two little ones, and throws two shells");
        // Read before the story plays; PickTheNuts sets the camera back to this size.
        _defaultCameraSize = Context.MainCamera->Size();
        // These calls only add steps, so their order is the order of the story.
        CallTheSquirrel();
        PickTheNuts();
        FindTheNuts();
        GetHome();
        TheLittleOnes();
        FeedTheLittleOnes();
    }

    SkeletonRenderer* Little(size_t index) const { return Context.Squirrel_Little.at(index); }

    static void SetShadow(SkeletonRenderer* who, bool visible)
    {
        // A skeleton without a shadow attachment is left as it is.
        if (auto* shadow = who->GetNode()->Attached<scenario::ShadowAttachmen>())
            shadow->SetVisible(visible);
    }

    static minigame::Step Masked(SkeletonRenderer* who, MaskInteraction interaction)
    {
        // Wrapped in Do, so the mask changes when the story reaches the step and not while the
        // list is being built.
        return Do([who, interaction] { who->SetMaskInteraction(interaction); });
    }

    // Acts at once, unlike the helpers that return a step, so it belongs in the callbacks of
    // FadeInAt. Called directly while a scene is being built, it would move the skeleton before
    // the story got there.
    static void Stand(SkeletonRenderer* who, Vec2 at, float scale) { Place(who, at, scale); }

    minigame::Step ThrowShell(size_t index, Vec2 to)
    {
        // The shell's move is not waited for, so the step can end with the throwing animation
        // while the shell is still bouncing.
        return Together({
            AnimateOnce(Context.Squirrel, Squirrel::Sit_throws_shell),
            Move(Context.Shell.at(index), to, {.Time = ShellSeconds, .Ease = Ease::OutBounce, .WaitForEnd = false}),
        });
    }

    /// The squirrel runs, and its shadow goes or comes back on the way.
    minigame::Step RunTo(Vec2 point, float shadowAfter, bool shadow)
    {
        SkeletonRenderer* squirrel = Context.Squirrel;
        // Run and wait start together, so shadowAfter is counted from the start of the run: the
        // shadow goes 0.7 seconds into the run to the hollow, and comes back 0.3 seconds into the
        // run out of it.
        return Together({
            WalkTo(squirrel, point, Squirrel::Run, NameOf(Squirrel::Sit), {.Speed = 3, .NormalSpeed = 3}),
            InTurn({Wait(shadowAfter), Do([squirrel, shadow] { SetShadow(squirrel, shadow); })}),
        });
    }

    minigame::Step Says(const Line& line, AnimationId talk, Squirrel idle)
    {
        return Talk(Context.Squirrel, line, std::move(talk), {.Idle = NameOf(idle)});
    }

    void CallTheSquirrel()
    {
        SkeletonRenderer* tumo = Context.Tumo;
        SkeletonRenderer* squirrel = Context.Squirrel;
        const GazeOptions gaze{.FadeIn = 0.3f, .FadeOut = 0.3f};
        // From its first steps the squirrel is drawn only outside the mask, which lets it
        // disappear on its run. The mask is lifted after the fade-out, so the change is not seen.
        // MOM_04 is both spoken just before the game and handed to it, since the game does not say
        // its task when it starts.
        Add({
            Checkpoint("t2_c6_a3_p1_Squirrel_intro_1", true),
            Level("p1_Squirrel_intro_1_preview",
                  {
                      Animate(tumo, Idle_Look_Top),
                      Masked(squirrel, MaskInteraction::VisibleOutsideMask),
                      ThrowShell(0, {-1.34f, -3.87f}),
                      LookAt(tumo, {-5.1f, -1.31f}, gaze),
                      Animate(squirrel, Squirrel::Sit_with_nut),
                      Talk(tumo, KID_01, Idle_Look_Bottom_Talk, {.Idle = Name(Idle)}),
                      ThrowShell(1, {-0.89f, -3.7f}),
                      Animate(squirrel, Squirrel::Sit),
                      Talk(tumo, KID_02, Idle_Sit_Talk_Hand, {.Idle = Name(Sit)}),
                      Animate(tumo, Idle_Look_Top),
                      Voice(MOM_03),
                      LookAt(tumo, {-5.1f, 2.31f}, gaze),
                      FaceLeft(squirrel),
                      RunTo({-7.65f, 2.22f}, 0.7f, false),
                      FaceRight(squirrel),
                      Voice(MOM_04),
                  }),
            GameLevel("p1_Squirrel_intro_1", Play(Context.CallSquirrelGame, {}, MOM_04)),
            RunTo({-3.8f, 2.29f}, 0.3f, true),
            Says(SQUIRREL_05, Squirrel::Sit_Talk, Squirrel::Sit),
            FadeOut(),
            Masked(squirrel, MaskInteraction::None),
        });
    }

    void PickTheNuts()
    {
        SkeletonRenderer* squirrel = Context.Squirrel;
        Add({
            Checkpoint(),
            FaceLeft(squirrel),
            FadeInAt({40, 0},
                     [this, squirrel] {
                         Context.MainCamera->SetSize(_defaultCameraSize);
                         // Stands to the right of the scene's point at 40 and faces left, towards
                         // it. The other scenes keep to this as well: at 73.37 for the point at
                         // 80, for example, the squirrel faces right.
                         Stand(squirrel, {48.12f, -2.07f}, 1.1f);
                         LoopAnimation(squirrel, Squirrel::Sit);
                         // Taps are found through 2D hits, so the squirrel needs its collider to
                         // be tapped. The later scenes leave it on.
                         Context.SquirrelCollider->SetEnabled(true);
                     }),
            Says(SQUIRREL_07, Squirrel::Sit_Talk, Squirrel::Sit),
            GameLevel("p2_Squirrel_nuts", Play(Context.PickNutsGame, {squirrel})),
            Says(SQUIRREL_08, Squirrel::Sit_Talk, Squirrel::Sit),
            FadeOut(),
        });
    }

    void FindTheNuts()
    {
        SkeletonRenderer* squirrel = Context.Squirrel;
        Add({
            Checkpoint(),
            FaceRight(squirrel),
            FadeInAt({80, 0},
                     [squirrel] {
                         // The place and the sitting loop are set here because the scene before
                         // left the squirrel at 48.12, far from this view.
                         Stand(squirrel, {73.37f, -4.57f}, 0.8f);
                         LoopAnimation(squirrel, Squirrel::Sit);
                     }),
            Says(SQUIRREL_09, Squirrel::Sit_Talk, Squirrel::Sit_Scary),
            Animate(squirrel, Squirrel::Sit),
            Voice(MOM_10),
            GameLevel("p3_Squirrel_find", Play(Context.FindNutsGame, {squirrel})),
            Says(SL_SQUIRREL_20, Squirrel::Sit_Talk, Squirrel::Sit),
            Voice(SL_MOM_21),
            FadeOut(),
        });
    }

    void GetHome()
    {
        SkeletonRenderer* squirrel = Context.Squirrel;
        Add({
            Checkpoint(),
            FaceRight(squirrel),
            Animate(squirrel, Squirrel::Sit_with_nut),
            FadeInAt({120, 2},
                     [squirrel] {
                         // Must be set before the game starts, as the jumping game works out its
                         // first throw zone from where the squirrel stands. The nut is put in its
                         // hands before the fade-in, and the animations after each leap keep it
                         // there.
                         Stand(squirrel, {115, 0.73f}, 0.8f);
                     }),
            GameLevel("p4_Squirrel_gethome", Play(Context.JumpingGame, {squirrel}, SL_MOM_22)),
            Says(SQUIRREL_14, Squirrel::Sit_Talk_with_Nut, Squirrel::Sit_with_nut),
            FadeOut({.Time = 0.5f}),
        });
    }

    void TheLittleOnes()
    {
        SkeletonRenderer* squirrel = Context.Squirrel;
        Add({
            Checkpoint(),
            Wait(0.1f),
            Animate(squirrel, Squirrel::Sit_with_nut),
            FaceLeft(squirrel),
            FadeInAt({170, 0},
                     [this, squirrel] {
                         Stand(squirrel, {172.01f, -3.93f}, 1.4f);
                         // The little ones are drawn only inside the mask in this scene, and their
                         // shadows are switched off separately. FeedTheLittleOnes reverses both
                         // settings, so a change to one loop needs its match in the other.
                         for (SkeletonRenderer* little : Context.Squirrel_Little) {
                             SetShadow(little, false);
                             little->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
                         }
                     }),
            Level("p5_Squirrel_intro_2", {Voice(KID_15), FadeOut({.Time = 0.5f})}),
        });
    }

    void FeedTheLittleOnes()
    {
        Add({
            Checkpoint(),
            FaceRight(Little(0)),
            FaceLeft(Little(1)),
            FadeInAt({220, 0},
                     [this] {
                         // Little 0 on the left faces right and little 1 on the right faces left,
                         // so the two look at each other.
                         Stand(Little(0), {221.06f, 1.32f}, 1.25f);
                         Stand(Little(1), {223.55f, 1.67f}, 1.2f);
                         // Both settings are given outright, so the feeding scene does not depend
                         // on how the scene before left them.
                         for (SkeletonRenderer* little : Context.Squirrel_Little) {
                             little->SetMaskInteraction(MaskInteraction::None);
                             SetShadow(little, true);
                         }
                     }),
            Wait(1),
            GameLevel("p6_Squirrel_feed", Play(Context.FeedSquirrelGame, {Context.Squirrel_Little})),
            Animate(Little(0), Pup::Jump),
            Animate(Little(1), Pup::Jump),
            Wait(4),
        });
    }

    // Holds the default only until Initialize reads the real size.
    float _defaultCameraSize = Camera::DefaultSize;
};

REGISTER_TYPE(SquirrelGameScenario);

} // namespace content::squirrel
