/*
 * Builds the whole episode as one queue of scripted steps: Initialize calls the five scene methods
 * in story order, and each one appends its steps with Add. Nothing is played while the queue is
 * being built, so whatever must happen at its moment in the story sits in a step or a callback.
 * The scenes share the one hare from Context, which each cut places and turns anew. The games also
 * come from Context and get their data through Play.
 */
#include "content/cast/hare.h"
#include "content/forest/hare/hare_food_game.h"
#include "content/forest/hare/lead_hare_game.h"
#include "content/forest/hare/swipe_jump_game.h"
#include "content/forest/hare/tap_jump_game.h"
#include "minigame/story/game_scenario.h"

namespace content::hare {

// RockLineHelpers needs at least two entries: JumpOverTheRocks takes 0 and 1 with at(), which
// throws on a shorter list.
struct HareGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Hare), (hare::LeadHareGame*, LeadHareGame),
            (hare::TapJumpGame*, TapJumpGame), (hare::SwipeJumpGame*, SwipeJumpGame),
            (hare::HareFoodGame*, HareFoodGame), (std::vector<templates::LineHelper>, RockLineHelpers),
            (HareGameAudio, GameAudio))
};

/// Tumo meets a hare that jumps out of the grass. The child leads it along the path, makes it leap over the stream
/// and back, draws its leaps over the rocks, and feeds it.
class HareGameScenario : public GameScenario<HareGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;
    using Hare = AnimationHare;

    /// Where Tumo looks while the story talks to the child.
    static constexpr Vec2 AtTheChild{-5.1f, -1.31f};
    /// The hare's leap over the stream, from bank to bank.
    static constexpr std::array<Vec2, 3> OverTheStream{Vec2{73.12f, -1.24f}, {78.69f, 1.78f}, {85.27f, -1.12f}};

    void Initialize() override
    {
        // The prefix has to be set before the first scene is built and cleared only after the
        // rocks, so the order of these calls matters.
        Defaults.LevelPrefix = "t2_c6_a1_";
        MeetTheHare();
        RunAlongThePath();
        JumpOverTheStream();
        JumpOverTheRocks();
        // The meal's level has an id of its own, without the episode's prefix.
        Defaults.LevelPrefix.clear();
        FeedTheHare();
    }

    void MeetTheHare()
    {
        SkeletonRenderer* hare = Context.Hare;
        // In the scare, three things start together: Tumo's fright, the hare's jump animation and
        // a wait of 0.33. The hare's body moves only after that wait and takes 0.39, so it lands
        // 0.72 after the start, and the sitting loop follows once the whole group is over.
        Add(Level("p1_Hare_intro_1",
                  {
                      Talk(Context.Tumo, KID_01, Idle_Sit_Talk_Hand, {.Idle = Idle}),
                      Voice(MOM_02),
                      Talk(Context.Tumo, KID_03, Idle_Talk, {.Idle = Idle}),
                      Voice(MOM_04),
                      WalkTo(Context.Tumo, {-3.29f, -3.27f}, Walk, Name(Idle_Sit), {.Speed = 3, .NormalSpeed = 3}),
                      LookAt(Context.Tumo, AtTheChild),
                      Together({
                          AnimateOnce(Context.Tumo, Scare),
                          AnimateOnce(hare, Hare::Jump),
                          InTurn({Wait(0.33f), MoveAlong(hare, {{2.81f, -2.16f}, {0.55f, -3.29f}}, 0.39f)}),
                      }),
                      Animate(hare, Hare::Sit),
                      Voice(MOM_05),
                      Talk(Context.Tumo, KID_06, Idle_Surprise_Talk, {.Idle = Idle}),
                      Voice(MOM_07),
                      Talk(Context.Tumo, KID_08, Idle_Show_Talk, {.Idle = Idle_Rub_Head}),
                      Voice(MOM_09),
                  }));
        Add({FadeOut()});
    }

    /// The hare faces right, and the view cuts to the next place.
    Script CutTo(float cameraX, Vec2 hareAt)
    {
        SkeletonRenderer* hare = Context.Hare;
        // The hare is moved inside the callback, because a direct call would place it while the
        // script is still being built. The places lie 40 apart along x, from 40 to 160, and the
        // hare starts left of the camera: at 31 for camera 40, and at 150.81 for camera 160.
        return {FaceRight(hare), FadeInAt({cameraX, 0}, [this, hare, hareAt] { Place(hare, hareAt); })};
    }

    void RunAlongThePath()
    {
        Add({
            Checkpoint(),
            CutTo(40, {31, 1.13f}),
            Task(MOM_10),
            GameLevel("p2_Hare_run", Play(Context.LeadHareGame)),
            FadeOut(),
        });
    }

    /// The hare leaps along the points, with its shadow left behind.
    minigame::Step Leap(std::vector<Vec2> points)
    {
        SkeletonRenderer* hare = Context.Hare;
        // The animation and the movement run side by side. The shadow goes at 0.23, when the body
        // starts to move, and returns 0.8 later, at about 1.03. The lambdas copy the hare's
        // pointer, since they run long after this method has returned.
        return Together({
            AnimateOnce(hare, Hare::Jump),
            InTurn({
                Wait(0.23f),
                Do([hare] { hare->GetSlot("shadow").SetAlpha(0); }),
                MoveAlong(hare, std::move(points), 0.8f),
                Do([hare] { hare->GetSlot("shadow").SetAlpha(1); }),
            }),
        });
    }

    /// Asks for the jump with a line of its own, which the game may say again.
    templates::SelectGameData JumpRequest(AudioNames line)
    {
        return {Context.GetMiniGameData(), Context.Hare->GetNode(), Voice(line)};
    }

    minigame::Step Praise()
    {
        Line praise;
        // The key is asked for while the script is built, not when the praise is spoken. Each call
        // of Praise asks for its own, so the two leaps over the stream don't share one.
        praise.Id = Context.GameAudio.GetCorrectKey();
        return Voice(praise);
    }

    void JumpOverTheStream()
    {
        SkeletonRenderer* hare = Context.Hare;
        // The way back is the same three points in reverse, so the second leap starts at x 85.27,
        // where the first one ended, and returns to 73.12.
        std::vector<Vec2> there(OverTheStream.begin(), OverTheStream.end());
        std::vector<Vec2> back(OverTheStream.rbegin(), OverTheStream.rend());
        // Each round is a game that waits for the child, and then a leap that the script plays
        // itself. The hare turns left between the rounds so that it faces the way it leaps back,
        // and it turns right again once it is home.
        Add({
            Checkpoint(),
            CutTo(80, OverTheStream.front()),
            Voice(MOM_11),
            GameLevel("p3_Hare_jump", InTurn({
                                          Play(Context.TapJumpGame, JumpRequest(MOM_11), MOM_11),
                                          Leap(there),
                                          FaceLeft(hare),
                                          Animate(hare, Hare::Sit),
                                          Praise(),
                                          Voice(MOM_12),
                                          Play(Context.TapJumpGame, JumpRequest(MOM_12), MOM_12),
                                          Leap(back),
                                          FaceRight(hare),
                                          Together({
                                              Praise(),
                                              InTurn({AnimateOnce(hare, Hare::Jump_Top),
                                                      AnimateOnce(hare, Hare::Jump_Top), Animate(hare, Hare::Sit)}),
                                          }),
                                      })),
            FadeOut(),
        });
    }

    void JumpOverTheRocks()
    {
        const IMiniGameData services = Context.GetMiniGameData();
        // Each game gets the address of an element of RockLineHelpers, so that list must keep its
        // size until both are over. SwipeJumpGame starts the hare's leap and ends without waiting
        // for it; the waits of 2 leave time for the leap before the next game or the joy.
        Add({
            Checkpoint(),
            CutTo(120, {111.83f, 0.49f}),
            Talk(Context.Hare, HARE_13, Hare::Sit_Talk, {.Idle = NameOf(Hare::Sit)}),
            GameLevel("p4_Hare_stumb",
                      InTurn({
                          Play(Context.SwipeJumpGame, {services, &Context.RockLineHelpers.at(0)}, HARE_13),
                          Wait(2),
                          Play(Context.SwipeJumpGame, {services, &Context.RockLineHelpers.at(1)}, HARE_13),
                          Wait(2),
                      })),
            AnimateOnce(Context.Hare, Hare::Joy, NameOf(Hare::Sit)),
            FadeOut(),
        });
    }

    void FeedTheHare()
    {
        SkeletonRenderer* hare = Context.Hare;
        // This one request serves every round of the meal: the game starts it again each time it
        // needs the hare to ask. The first round has the mother's task instead.
        const auto request = Talk(hare, HARE_16, Hare::Sit_Talk, {.Idle = NameOf(Hare::Sit)});
        Add({
            Checkpoint("gameplay_Hare_eat"),
            CutTo(160, {150.81f, -1.48f}),
            Task(MOM_15),
            GameLevel("gameplay_Hare_eat", InTurn({
                                               Play(Context.HareFoodGame, {.Hare = hare, .HareQuest = request}),
                                               Talk(hare, HARE_17, Hare::Sit_Talk, {.Idle = NameOf(Hare::Sit_Talk)}),
                                           })),
        });
    }
};

REGISTER_TYPE(HareGameScenario);

} // namespace content::hare
