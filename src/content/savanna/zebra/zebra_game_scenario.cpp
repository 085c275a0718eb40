/*
 * Plays a story in three views, as steps handed to Add in order: a herd and its foals meeting
 * Tumo, a single zebra, and the herd at another place. With no fades, each change of view is made
 * by hiding or showing characters and then moving the camera and the zebras inside one Do step.
 * What is hidden stays hidden until a later scene shows it, so the scenes depend on their order.
 */
#include "content/savanna/zebra/audio_names.h"
#include "minigame/story/game_scenario.h"

namespace content::zebra {

using namespace engine;
using namespace scenario;
using namespace minigame;

struct ZebraGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Zebra_1), (SkeletonRenderer*, Zebra_2),
            (SkeletonRenderer*, Zebra_3), (SkeletonRenderer*, Zebra_4), (SkeletonRenderer*, Zebra_Kid_1),
            (SkeletonRenderer*, Zebra_Kid_2), (SkeletonRenderer*, Zebra_Kid_3), (ZebraGameAudio, GameAudio))
};

/// Tumo meets a herd of zebras, and three foals walk up to him; then one zebra close up, and the herd in another
/// place. The child only watches and listens; the views change by plain cuts.
class ZebraGameScenario : public GameScenario<ZebraGameContext> {
    using enum AudioNames;
    using AnimationTumo::Idle, AnimationTumo::Idle_Talk, AnimationTumo::Idle_Laugh, AnimationTumo::Walk;

    /// The zebras play Tumo's names as their own rig's animations, not through his mixer.
    static AnimationId Own(AnimationTumo animation) { return {Name(NameOf(animation))}; }

    // Shared by Tumo and the foals, so all of them move at 2 units per second.
    static constexpr WalkOptions Stroll{.Speed = 2, .NormalSpeed = 1.5f};

    void Initialize() override
    {
        MeetingTheHerd();
        OneZebraAlone();
        TheHerdElsewhere();
    }

    // Zebra_4 is left out on purpose of use: hiding the herd must not hide the zebra that has the
    // second view to itself.
    std::vector<SkeletonRenderer*> Herd() const { return {Context.Zebra_1, Context.Zebra_2, Context.Zebra_3}; }

    void MeetingTheHerd()
    {
        Add({
            Each(Herd(), [](SkeletonRenderer* zebra) { return Animate(zebra, Own(Idle)); }),
            Together({
                WalkTo(Context.Tumo, {-7.92f, -2.63f}, Walk, Idle, Stroll),
                MoveCamera({0.16f, 0}, {.Time = 7, .Ease = Ease::InOutQuad, .WaitForEnd = false}),
            }),
            Voice(ZEBRA_MOM_1),
            Talk(Context.Tumo, ZEBRA_KID_2, Idle_Talk, {.Idle = Idle}),
            Voice(ZEBRA_MOM_3),
            Talk(Context.Tumo, ZEBRA_KID_4, Idle_Talk, {.Idle = Idle}),
            Talk(Context.Tumo, ZEBRA_KID_4_1, Idle_Laugh, {.Idle = Idle}),
            Do([this] {
                // The third foal starts far to the left and walks about 17.7 units to x = -1.3,
                // nearly 9 seconds at speed 2. It is mirrored only after arriving, since it comes
                // from the opposite side to the one it then faces.
                Place(Context.Zebra_Kid_3, {-19, -4.45f});
            }),
            Together({
                WalkTo(Context.Zebra_Kid_1, {4.6f, -4.4f}, Own(Walk), Name("Idle"), Stroll),
                WalkTo(Context.Zebra_Kid_2, {9.0f, -4.35f}, Own(Walk), Name("Idle"), Stroll),
                WalkTo(Context.Zebra_Kid_3, {-1.3f, -4.45f}, Own(Walk), Name("Idle"), Stroll),
            }),
            ScaleSkeleton(Context.Zebra_Kid_3, -1, 1),
            Talk(Context.Tumo, ZEBRA_KID_5, Idle_Talk, {.Idle = Idle}),
            Voice(ZEBRA_MOM_6),
            Voice(ZEBRA_MOM_7),
            Voice(ZEBRA_MOM_8),
            Talk(Context.Tumo, ZEBRA_KID_9, Idle_Talk, {.Idle = Idle}),
            Voice(ZEBRA_MOM_10),
        });
    }

    void OneZebraAlone()
    {
        // Everyone from the first view is hidden before the camera moves, because the new view
        // lies at almost the same spot, x = 0.15 against 0.16.
        Add({
            Hide(Context.Tumo),
            Each(Herd(), [](SkeletonRenderer* zebra) { return Hide(zebra); }),
            Hide(Context.Zebra_Kid_1),
            Hide(Context.Zebra_Kid_2),
            Hide(Context.Zebra_Kid_3),
            Do([this] {
                // Camera and zebra change in the same step, so the cut is not seen as two separate
                // jumps.
                PlaceCamera({0.15f, 0});
                // Close up, filling the view.
                Place(Context.Zebra_4, {0.9f, -4.3f});
            }),
            Voice(ZEBRA_MOM_11),
            Voice(ZEBRA_MOM_12),
        });
    }

    void TheHerdElsewhere()
    {
        // Only the three herd zebras come back. Tumo and the foals stay hidden, and Zebra_4 is
        // simply left behind, some 39 units from the new view.
        Add({
            Each(Herd(), [](SkeletonRenderer* zebra) { return Show(zebra); }),
            Do([this] {
                PlaceCamera({39.95f, 0});
                // The three stand about 7 units apart around the camera's 39.95, with Zebra_1 on
                // the right and Zebra_3 on the left.
                Place(Context.Zebra_1, {47.085f, -3.39f});
                Place(Context.Zebra_2, {40.254f, -3.39f});
                Place(Context.Zebra_3, {33.1f, -3.34f});
                // Sets the scale outright, so whatever size or mirroring a zebra had before is
                // replaced and all three match.
                for (SkeletonRenderer* zebra : Herd())
                    zebra->GetNode()->SetLocalScale({1.07632f, 1.07632f, 0});
            }),
            Voice(ZEBRA_MOM_13),
        });
    }
};

REGISTER_TYPE(ZebraGameScenario);

} // namespace content::zebra
