/*
 * Builds the script of the wolf episode as five parts, added by Initialize in the order they are
 * told. Each part hands Add a list of steps: poses, voices, walks and mini games, grouped into
 * named levels. The methods here build steps that run later, so changes of place are wrapped in
 * callbacks and actors are passed as pointers from Context. Small helpers such as Asks, Feed, Eats
 * and JumpsOver make up the patterns that recur for the cubs.
 */
#include "content/cast/wolf.h"
#include "content/forest/wolf/wolf_food_game.h"
#include "content/forest/wolf/wolf_jump_game.h"
#include "content/forest/wolf/wolf_run_game.h"
#include "minigame/story/game_scenario.h"
#include "templates/fox_select/fox_select.h"

namespace content::wolf {

using namespace minigame;

// Wolfing, Wolfing_2 and Wolfing_3 are the first, second and third cub in the methods below. The
// jump game receives the addresses of JumpLine and WalkLine, so the context has to outlive the
// steps built from it.
struct WolfGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Wolf), (SkeletonRenderer*, Wolf_2),
            (SkeletonRenderer*, Wolf_3), (SkeletonRenderer*, Wolf_4), (SkeletonRenderer*, Wolf_5),
            (SkeletonRenderer*, Wolfing), (SkeletonRenderer*, Wolfing_2), (SkeletonRenderer*, Wolfing_3),
            (templates::FoxSelect*, WolfTapGame), (wolf::WolfRunGame*, WolfRunGame),
            (wolf::WolfFoodGame*, WolfFoodGame), (wolf::WolfJumpGame*, WolfJumpGame), (templates::LineHelper, JumpLine),
            (templates::LineHelper, WalkLine), (WolfGameAudio, GameAudio))
};

/// Tumo finds a sad wolf in the wood; the child makes him leap the logs on his run; the pack growls; the child
/// throws bones to the three hungry cubs; and the cubs play at jumping over the lying wolf.
class WolfGameScenario : public GameScenario<WolfGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;
    using Cub = AnimationWolfing;

    // Shared by the wolf's walk in MeetTheWolf and the cubs' walks in PlayWithTheCubs, so a change
    // here alters both.
    static constexpr WalkOptions Pace{.Speed = 3, .NormalSpeed = 3};

    void Initialize() override
    {
        Defaults.LevelPrefix = "";
        MeetTheWolf();
        TheRun();
        ThePack();
        FeedTheCubs();
        PlayWithTheCubs();
    }

    void MeetTheWolf()
    {
        // MOM_03 is handed to the game and also voiced at the end of the preview, so the two have
        // to be changed together.
        const templates::SelectGameData findTheWolf(Context.GetMiniGameData(), Context.Wolf->GetNode(), Voice(MOM_03),
                                                    Context.Tumo);
        // Speech is bracketed by poses: Tumo goes to Idle_Talk, his KID line plays, and he is put
        // back to Idle. Without the closing pose he would keep talking under the next voice.
        Add({
            Checkpoint("t2_c5_a2_p2_wolf_intro", true),
            Level("t2_c5_a2_p2_wolf_intro_preview",
                  {
                      Animate(Context.Tumo, Idle_Talk),
                      Voice(KID_01),
                      Animate(Context.Tumo, Idle),
                      Voice(MOM_02),
                      Animate(Context.Tumo, Idle_Sit),
                      Wait(1.5f),
                      Voice(MOM_03),
                      Animate(Context.Tumo, Idle),
                  }),
            GameLevel("t2_c5_a2_p2_wolf_intro", Start(Context.WolfTapGame, findTheWolf)),
            Level("t2_c5_a2_p2_wolf_intro_epilog",
                  {
                      Animate(Context.Tumo, Idle),
                      WalkTo(Context.Wolf, {0.33f, -3.97f}, AnimationWolf::Walk, NameOf(AnimationWolf::Idle), Pace),
                      Animate(Context.Wolf, AnimationWolf::Sad),
                      Voice(MOM_04),
                      Animate(Context.Tumo, Idle_Talk),
                      Voice(KID_05),
                      Animate(Context.Tumo, Idle),
                      Voice(MOM_06),
                  }),
        });
    }

    void TheRun()
    {
        // The wolf's pose, facing and place are set after the checkpoint, so a start from there
        // does not depend on how the part before left him.
        Add({
            FadeOut(),
            Checkpoint("t2_c5_a2_p3_wolf_run"),
            Animate(Context.Wolf, AnimationWolf::Idle),
            FaceRight(Context.Wolf),
            FadeInAt({45, -0.63f},
                     [this] {
                         Place(Context.Wolf, {45, -4}, 0.6f);
                     }),
            Level("t2_c5_a2_p3_wolf_run_preview",
                  {
                      Animate(Context.Wolf, AnimationWolf::Howl),
                      Voice(WOLF_07),
                      Animate(Context.Wolf, AnimationWolf::Idle),
                      Voice(MOM_08),
                  }),
            GameLevel("t2_c5_a2_p3_wolf_run", Play(Context.WolfRunGame, {Context.Wolf})),
        });
    }

    void ThePack()
    {
        // The five growls are set one after another without a wait between them, so the whole pack
        // growls while WOLF_14 plays.
        Add({
            FadeOut(),
            Checkpoint("t2_c5_a2_p4_wolf_pack"),
            Animate(Context.Wolf, AnimationWolf::Idle),
            FaceRight(Context.Tumo),
            FaceRight(Context.Wolf),
            FadeInAt({-1, -26.5f},
                     [this] {
                         Place(Context.Wolf, {-5, -27}, 0.6f);
                         Place(Context.Tumo, {-2, -28}, 0.5f);
                     }),
            Level("t2_c5_a2_p4_wolf_pack",
                  {
                      Animate(Context.Tumo, Idle),
                      Voice(MOM_11),
                      Animate(Context.Tumo, Idle_Talk),
                      Voice(KID_12),
                      Animate(Context.Tumo, Idle),
                      Voice(MOM_13),
                      Animate(Context.Wolf, AnimationWolf::Growl),
                      Animate(Context.Wolf_2, AnimationWolf::Growl),
                      Animate(Context.Wolf_3, AnimationWolf::Growl),
                      Animate(Context.Wolf_4, AnimationWolf::Growl),
                      Animate(Context.Wolf_5, AnimationWolf::Growl),
                      Voice(WOLF_14),
                      Voice(MOM_16),
                  }),
        });
    }

    // With waitForEnd false the script moves on while the cub is still speaking, so the child can
    // throw during the request. With true the step lasts as long as the line.
    minigame::Step Asks(SkeletonRenderer* cub, AudioNames line, bool waitForEnd)
    {
        return Talk(cub, line, Cub::Talk, {.Idle = NameOf(Cub::Idle), .WaitForEnd = waitForEnd});
    }

    minigame::Step Feed(SkeletonRenderer* cub, AudioNames request)
    {
        // The request travels with the turn as its Quest, which RepeatQuest starts as a hint. It
        // waits for its end because that end clears the flag against a second repeat; otherwise
        // hints could overlap the line.
        return Play(Context.WolfFoodGame, {cub, Asks(cub, request, true)});
    }

    Script Eats(SkeletonRenderer* cub, AudioNames thanks)
    {
        // The cub finishes eating before it speaks, and the closing Idle stops the talking loop
        // once the thanks are over.
        return {AnimateOnce(cub, Cub::Eat), Animate(cub, Cub::Talk), Voice(thanks), Animate(cub, Cub::Idle)};
    }

    void FeedTheCubs()
    {
        // Plain pointers, copied into the placing callback by its [=]. That callback runs after
        // this method has returned, so capturing these locals by reference would leave it
        // dangling.
        SkeletonRenderer* first = Context.Wolfing;
        SkeletonRenderer* second = Context.Wolfing_2;
        SkeletonRenderer* third = Context.Wolfing_3;
        // The cubs take one, two and three throws in turn, and each eats after its last. Every
        // Feed names the same line as the Asks before it, or the hint would repeat a different
        // request; the first cub's Asks closes the preview.
        Add({
            FadeOut(),
            Checkpoint("t2_c5_a2_p5_wolf_food"),
            FaceLeft(third),
            FadeInAt({25, -26.5f},
                     [=] {
                         // Side by side, the smallest furthest back, so that each is seen whole and a throw
                         // reaches one of them.
                         Place(first, {25.6f, -28}, 1);
                         // With a tolerance of 1.5 to either side, the landing ranges are 24.1 to
                         // 27.1, 27.2 to 30.2 and 30.5 to 33.5, so they do not overlap. Moving a
                         // cub closer to its neighbour would let one landing point suit both. As
                         // arcs measure 7 to 17, the food has to stay between x 13.5 and 20.1 for
                         // all three ranges to be reachable.
                         Place(second, {28.7f, -29}, 1.2f);
                         Place(third, {32, -30}, 1.3f);
                     }),
            Level("t2_c5_a2_p5_wolf_food_preview",
                  {
                      Voice(WOLF_MOM_23),
                      Together({AnimateOnce(first, Cub::Sniffs), AnimateOnce(second, Cub::Sniffs),
                                AnimateOnce(third, Cub::Sniffs)}),
                      Animate(first, Cub::Idle),
                      Animate(second, Cub::Idle),
                      Animate(third, Cub::Idle),
                      Voice(WOLF_MOM_24),
                      Voice(WOLF_MOM_25),
                      Asks(first, wolfling_26, false),
                  }),
            TimedLevel("t2_c5_a2_p5_wolf_food",
                       {
                           Feed(first, wolfling_26),
                           Eats(first, wolfling_27),
                           Asks(second, wolfling_28, false),
                           Feed(second, wolfling_28),
                           Asks(second, _wolfling_29, false),
                           Feed(second, _wolfling_29),
                           Eats(second, wolfling_27),
                           Asks(third, wolfling_31, false),
                           Feed(third, wolfling_31),
                           Asks(third, wolfling_32, false),
                           Feed(third, wolfling_32),
                           Asks(third, wolfling_33, false),
                           Feed(third, wolfling_33),
                       }),
            Eats(third, wolfling_34),
        });
    }

    /// The cub leaps over the lying wolf along a curve, and comes down in front of or behind him.
    Script JumpsOver(SkeletonRenderer* cub, std::vector<Vec2> path, float seconds, float takeOff, float land, int order)
    {
        // Three tracks start together: the animation, the move after takeOff, and the change of
        // drawing order after land. With 1.12, 0.23 and 0.8 the cub moves from 0.23 to 1.35
        // seconds and changes order at 0.8, in mid-leap. Keep land between takeOff and takeOff +
        // seconds, or the cub changes layer while on the ground.
        return Together({
            AnimateOnce(cub, Cub::Jump_Wolf),
            InTurn({Wait(takeOff), MoveAlong(cub, std::move(path), seconds)}),
            InTurn({Wait(land), SortAt(cub, order)}),
        });
    }

    void PlayWithTheCubs()
    {
        SkeletonRenderer* first = Context.Wolfing;
        SkeletonRenderer* second = Context.Wolfing_2;
        SkeletonRenderer* third = Context.Wolfing_3;
        // Both curves peak at x 48.71, close above the wolf at 48.45. The leaps over add their own
        // last point, at x 46, 45 and 44, so the cubs land side by side; back runs the same points
        // in reverse and ends at {52, -29}, where the leaps over are begun.
        const std::vector<Vec2> over{{50.66f, -27.72f}, {48.71f, -27.09f}, {47.16f, -28.08f}};
        const std::vector<Vec2> back{{47.16f, -28.08f}, {48.71f, -27.09f}, {50.66f, -27.72f}, {52, -29}};
        // The last argument is the animation the walk ends in. Jump_Wolf leads straight into the
        // leap that JumpsOver plays.
        const auto walks = [this](SkeletonRenderer* cub, Vec2 to, AnimationWolfing then) {
            return WalkTo(cub, to, Cub::Walk, NameOf(then), Pace);
        };
        const auto together = [](SkeletonRenderer* a, SkeletonRenderer* b, SkeletonRenderer* c, AnimationWolfing it) {
            return Together({AnimateOnce(a, it), AnimateOnce(b, it), AnimateOnce(c, it)});
        };
        // Cubs that land below the wolf's y of -29.5 get order 7 or 8, and those that leap back to
        // -29 get 3 or 4, which keeps them in front of him or behind him. The second cub drops
        // from 8 to 4 before walking up to its leap. A new landing point needs an order to match.
        Add({
            FadeOut(),
            Checkpoint("gameplay_wolf_playwithkids"),
            SortAt(second, 8),
            FaceLeft(third),
            FaceLeft(second),
            FaceLeft(first),
            FaceRight(Context.Wolf),
            Animate(Context.Wolf, AnimationWolf::Lie),
            Animate(third, Cub::Lie_Tail),
            Animate(first, Cub::Lie_Tail),
            Animate(second, Cub::Lie_Tail),
            FadeInAt({50, -26.5f},
                     [=, this] {
                         Place(first, {55, -28}, 1);
                         Place(third, {54, -29}, 1);
                         Place(Context.Wolf, {48.45f, -29.5f}, 1);
                         Place(second, {55, -30}, 0.9f);
                     }),
            Level("gameplay_wolf_playwithkids_preview",
                  {
                      Wait(1),
                      Voice(MOM_17),
                      walks(first, {52, -29}, Cub::Jump_Wolf),
                      JumpsOver(first, {over[0], over[1], over[2], {46, -30}}, 1.12f, 0.23f, 0.8f, 7),
                      FaceRight(first),
                      Animate(first, Cub::Idle),
                      walks(third, {52, -29}, Cub::Jump_Wolf),
                      JumpsOver(third, {over[0], over[1], over[2], {45, -30.5f}}, 1.4f, 0.28f, 1, 8),
                      FaceRight(third),
                      Animate(third, Cub::Idle),
                      SortAt(second, 4),
                      walks(second, {52, -29}, Cub::Jump_Ready),
                      Voice(MOM_18),
                  }),
            TimedLevel("t2_c5_a2_p6_wolf_jump",
                       {
                           Play(Context.WolfJumpGame, {second, &Context.JumpLine, MOM_18}),
                           JumpsOver(second, {{52, -29}, over[1], over[2], {44, -31}}, 1.4f, 0.28f, 1, 8),
                           Do([second] {
                               // Repeats the end point of the leap just made, with the 0.9 the cub
                               // was given when the scene opened.
                               Place(second, {44, -31}, 0.9f);
                           }),
                           FaceRight(second),
                           together(first, second, third, Cub::Jump),
                           together(first, second, third, Cub::Jump),
                           Animate(first, Cub::Idle),
                           Animate(second, Cub::Idle),
                           Animate(third, Cub::Idle),
                           Animate(second, Cub::Idle),
                           Voice(MOM_19),
                           JumpsOver(first, back, 1.12f, 0.23f, 0.8f, 3),
                           walks(first, {55, -28}, Cub::Jump_Wolf),
                           FaceLeft(first),
                           Animate(first, Cub::Idle),
                           JumpsOver(third, back, 1.4f, 0.28f, 1, 4),
                           walks(third, {54, -29}, Cub::Jump_Wolf),
                           FaceLeft(third),
                           Animate(third, Cub::Idle),
                           Animate(second, Cub::Jump_Ready),
                           Voice(MOM_20),
                           Play(Context.WolfJumpGame, {second, &Context.WalkLine, MOM_20}),
                           walks(second, {55, -30}, Cub::Idle),
                           FaceLeft(second),
                           SortAt(first, 7),
                           SortAt(third, 8),
                           Wait(0.5f),
                       }),
            Together({walks(first, {51.46f, -29.69f}, Cub::Lie), walks(second, {50.05f, -30.03f}, Cub::Lie),
                      walks(third, {48.78f, -29.85f}, Cub::Lie)}),
            Voice(MOM_21),
            Animate(first, Cub::Lie_Talk),
            Animate(second, Cub::Lie_Talk),
            Animate(third, Cub::Lie_Talk),
            Voice(WOLFLING_22),
        });
    }
};

REGISTER_TYPE(WolfGameScenario);

} // namespace content::wolf
