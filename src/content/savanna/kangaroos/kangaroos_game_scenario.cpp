/*
 * Queues a spoken story as one list of steps, in six scenes that lie along the x axis about 50
 * units apart, from x -1.54 to 252.8. Initialize calls one method per scene, and each method adds
 * its steps behind those of the scene before. From the second scene on, a Do step cuts the camera
 * to the next place, and voice lines carry the scene. The scenes share one cast, so where an
 * animal stands and which way it faces carries over from one scene to the next until a later step
 * changes it.
 */
#include "content/cast/kangaroo.h"
#include "content/savanna/kangaroos/audio_names.h"
#include "minigame/story/game_scenario.h"

namespace content::kangaroos {

using namespace engine;
using namespace scenario;
using namespace minigame;

// The same Kangaroos_Mom plays in the opening, the reunion, the close-up and the row of mothers.
// Placing her for one scene therefore takes her out of the last one.
struct KangaroosGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Kangaroos_Dad),
            (SkeletonRenderer*, Kangaroos_Mom), (SkeletonRenderer*, Kangaroos_Mom_2),
            (SkeletonRenderer*, Kangaroos_Mom_3), (SkeletonRenderer*, Kangaroos_Midl),
            (SkeletonRenderer*, Kangaroos_Small), (SkeletonRenderer*, Kangaroos_Small_2),
            (SkeletonRenderer*, Kangaroos_Small_3), (KangaroosGameAudio, GameAudio))
};

/// Tumo meets a kangaroo family on the grassland: the father, the mother and their young one hop up, hop away and are
/// found again; then a mother with her joey in the pouch, and three mothers in a row. The child only watches and
/// listens; the views change by plain cuts.
class KangaroosGameScenario : public GameScenario<KangaroosGameContext> {
    using enum AudioNames;
    using AnimationTumo::Idle, AnimationTumo::Idle_Talk, AnimationTumo::Idle_Look_Top, AnimationTumo::Jump,
        AnimationTumo::Sad, AnimationTumo::Sad_Talk, AnimationTumo::Walk, AnimationTumo::Walk_Talk, AnimationTumo::Win;
    using Dad = AnimationKangaroos_Dad;
    using Mom = AnimationKangaroos_Mom;
    using Midl = AnimationKangaroos_Midl;

    // With WaitForEnd false a hop does not hold up the steps after it, so the family can still be
    // hopping while the talk goes on.
    static constexpr WalkOptions Hop{.Speed = 6, .NormalSpeed = 6, .WaitForEnd = false};

    // Builds the list only. Code that must act during the story, such as PlaceCamera, sits in a Do
    // lambda; called directly here, it would run while the list is being built. The order of the
    // calls matters, as later scenes rely on the facing that earlier ones set.
    void Initialize() override
    {
        TheFamilyHopsUp();
        WhereKangaroosLive();
        TheFamilyFound();
        TheYoungOneStaysClose();
        TheJoey();
        ThreeMothers();
    }

    // The three leave over nearly equal distances at one speed, so they stay a group: the father
    // hops from 1.26 to 19.5, which is 18.24 units, the mother 17.71 and the young one 18.19.
    // Tumo's last walk is not waited for, so KG_KID_7 sounds while he is on his way.
    void TheFamilyHopsUp()
    {
        Add({
            MoveCamera({-1.54f, -2.12f}, {.Time = 5, .Ease = Ease::InOutSine, .WaitForEnd = false}),
            Together({
                Talk(Context.Tumo, KG_KID_1, Idle_Talk, {.Idle = Idle}),
                WalkTo(Context.Kangaroos_Dad, {1.26f, -4.66f}, Dad::Jump_Walk, Dad::Idle, Hop),
                WalkTo(Context.Kangaroos_Mom, {5.79f, -5.61f}, Mom::Jump_Walk, Mom::Idle, Hop),
                WalkTo(Context.Kangaroos_Midl, {-2.19f, -5}, Midl::Jump_Walk, Midl::Idle, Hop),
            }),
            Talk(Context.Tumo, KG_MOM_2, Idle_Look_Top, {.Idle = Idle}),
            Talk(Context.Tumo, KG_KID_3, Idle_Talk, {.Idle = Idle}),
            Talk(Context.Tumo, KG_MOM_4, Jump, {.Idle = Idle}),
            Together({
                WalkTo(Context.Tumo, {-3.82f, -4.29f}, Walk, Idle, {.Speed = 6, .NormalSpeed = 6}),
                // They hop on beyond every window, and the view stays with Tumo.
                FaceRight(Context.Kangaroos_Midl),
                WalkTo(Context.Kangaroos_Midl, {16, -5}, Midl::Jump_Walk, Midl::Idle, Hop),
                FaceRight(Context.Kangaroos_Dad),
                WalkTo(Context.Kangaroos_Dad, {19.5f, -4.66f}, Dad::Jump_Walk, Dad::Idle, Hop),
                FaceRight(Context.Kangaroos_Mom),
                WalkTo(Context.Kangaroos_Mom, {23.5f, -5.61f}, Mom::Jump_Walk, Mom::Idle, Hop),
            }),
            Talk(Context.Tumo, KG_KID_5, Sad_Talk, {.Idle = Sad}),
            Voice(KG_MOM_6),
            WalkTo(Context.Tumo, {10.83f, -4.29f}, Walk_Talk, Idle,
                   {.Speed = 3, .NormalSpeed = 3, .WaitForEnd = false}),
            Voice(KG_KID_7),
        });
    }

    // The family is turned left here, out of the story's sight, for the next scene, where Tumo
    // comes to them from the left.
    void WhereKangaroosLive()
    {
        Add({
            FaceLeft(Context.Kangaroos_Mom),
            FaceLeft(Context.Kangaroos_Dad),
            FaceLeft(Context.Kangaroos_Midl),
            Do([this] {
                PlaceCamera({49.2f, -2.12f});
            }),
            Voice(KG_MOM_8),
            Voice(KG_MOM_9),
            Voice(KG_MOM_10),
            Voice(KG_MOM_11),
        });
    }

    void TheFamilyFound()
    {
        Add({
            Do([this] {
                PlaceCamera({99, -3});
                // Tumo starts 12.38 units left of the camera and walks to 7.43 left of it, short
                // of the young one at 96.68.
                Place(Context.Tumo, {86.62f, -5.68f});
                Place(Context.Kangaroos_Dad, {100.86f, -5.61f}, 1);
                Place(Context.Kangaroos_Mom, {105.34f, -6.84f}, 1);
                Place(Context.Kangaroos_Midl, {96.68f, -6.17f}, 1);
            }),
            Animate(Context.Kangaroos_Dad, Dad::Idle),
            Animate(Context.Kangaroos_Mom, Mom::Idle),
            Animate(Context.Kangaroos_Midl, Midl::Idle),
            WalkTo(Context.Tumo, {91.57f, -5.68f}, Walk, Idle, {.Speed = 3, .NormalSpeed = 3}),
            Talk(Context.Tumo, KG_MOM_12, Win, {.Idle = Idle}),
            Voice(KG_MOM_13),
        });
    }

    // The father and the young one turn right towards the mother, who stands at 159.78 and still
    // faces left from WhereKangaroosLive.
    void TheYoungOneStaysClose()
    {
        Add({
            Do([this] {
                PlaceCamera({153.4f, -3});
                Place(Context.Kangaroos_Dad, {146.53f, -5.07f}, 1);
                Place(Context.Kangaroos_Mom, {159.78f, -5.59f}, 1);
                Place(Context.Kangaroos_Midl, {149.18f, -6.17f}, 1);
            }),
            FaceRight(Context.Kangaroos_Dad),
            FaceRight(Context.Kangaroos_Midl),
            Voice(KG_MOM_18_1),
        });
    }

    void TheJoey()
    {
        Add({
            Do([this] {
                PlaceCamera({205.7f, -3});
                // Close up, the joey in her pouch.
                Place(Context.Kangaroos_Mom, {207.4f, -6.6f}, 1.5f);
                // The joey is placed on its own, 0.6 left of its mother's point and 1.73 above it.
                // Change her position or size and this point must change with it.
                Place(Context.Kangaroos_Small, {206.8f, -4.87f}, 1.38f);
            }),
            Voice(KG_MOM_22),
        });
    }

    void ThreeMothers()
    {
        Add({
            FaceLeft(Context.Kangaroos_Mom),
            Do([this] {
                // The mothers stand 5.8 right, 0.2 left and 7.1 left of the camera's x, at one
                // height and with the same last value, 1.352, so that they match as a row.
                PlaceCamera({252.8f, -3});
                Place(Context.Kangaroos_Mom, {258.6f, -7.2f}, 1.352f);
                Place(Context.Kangaroos_Mom_2, {252.6f, -7.2f}, 1.352f);
                Place(Context.Kangaroos_Mom_3, {245.7f, -7.2f}, 1.352f);
            }),
            Voice(KG_MOM_25),
        });
    }
};

REGISTER_TYPE(KangaroosGameScenario);

} // namespace content::kangaroos
