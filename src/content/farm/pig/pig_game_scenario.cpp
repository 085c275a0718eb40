/*
 * Builds the pig story as one row of steps: a talk, the snout, tail and piglet games, and a
 * farewell by the animals. Initialize calls one method per chapter, and each appends its steps
 * with Add, so the order of the calls is the order of the story. Building comes before playing:
 * whatever has to happen when a step is reached, such as placing an animal, sits in a lambda. The
 * chapters lie side by side in one scene along x, and the same pig is moved from place to place.
 */
#include "content/cast/cow.h"
#include "content/cast/horse.h"
#include "content/cast/pig.h"
#include "content/farm/pig/nose_game.h"
#include "content/farm/pig/parent_game.h"
#include "content/farm/pig/tail_game.h"
#include "minigame/story/game_scenario.h"

namespace content::pig {

// The dog, the cat and the mouse may be absent, as no step of the story uses them. The others are
// used without a null check.
struct PigGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Dog, optional),
            (SkeletonRenderer*, Cat, optional), (SkeletonRenderer*, Mouse, optional), (SkeletonRenderer*, Cow),
            (SkeletonRenderer*, Horse), (SkeletonRenderer*, PigPink), (pig::NoseGame*, NoseGame),
            (pig::TailGame*, TailGame), (pig::ParentGame*, ParentGame), (PigGameAudio, GameAudio))
};

/// Tumo meets a pig, and the child learns about her snout, her tail and her piglets.
class PigGameScenario : public GameScenario<PigGameContext> {
    using enum AudioNames;

    // Shared by both changes, so the farm sound returns for the tails as gradually as it left for
    // the snout.
    static constexpr float AmbienceFadeSeconds = 2;

    void Initialize() override
    {
        // Set ahead of the chapters, which name their levels without this part.
        Defaults.LevelPrefix = "t1_c2_a3_";
        MeetThePig();
        DrawTheSnout();
        HandOutTheTails();
        FindTheMothers();
        SayGoodbye();
    }

    // Voice takes no character, so Tumo is put into the talking pose by hand before the three KID
    // lines and back to idle after them.
    void MeetThePig()
    {
        Add({
            Level("p2_pig_intro",
                  {
                      LookAt(Context.Tumo, {-5.1f, 0.6f}),
                      Animate(Context.Tumo, AnimationTumo::Idle),
                      Voice(Mother_01),
                      Talk(Context.PigPink, PIG_02, AnimationPigPink::Idle_Grunts),
                      Animate(Context.Tumo, AnimationTumo::Idle_Talk),
                      Voice(KID_03),
                      Voice(KID_04),
                      Voice(KID_05),
                      Animate(Context.Tumo, AnimationTumo::Idle),
                      Voice(Mother_06),
                  }),
            FadeOut(),
        });
    }

    void DrawTheSnout()
    {
        Add(View({42.7f, 0}, {Ambience(EnvironmentSoundType::None, AmbienceFadeSeconds)}, {},
                 {Voice(Mother_07), GameLevel("p3_pig_snout", Play(Context.NoseGame))}));
    }

    void HandOutTheTails()
    {
        Add(View({85.6f, 0}, {Ambience(EnvironmentSoundType::Farm, AmbienceFadeSeconds)},
                 [this] {
                     // The game would take the tail away only when it starts, so it is hidden
                     // here, while the pig is being placed. HidePigTail acts on the current step,
                     // which has to be the pig's.
                     Place(Context.PigPink, {85.6f, -2.79f}, 1.1f);
                     Context.TailGame->HidePigTail();
                 },
                 {GameLevel("p4_pig_tail", Play(Context.TailGame))}));
    }

    void FindTheMothers()
    {
        Add(View({124.12f, 0},
                 [this] {
                     // A little right of the view's centre at 124.12, and smaller than in the tail
                     // chapter.
                     Place(Context.PigPink, {126.16f, -1.11f}, 0.9f);
                 },
                 {
                     Level("p5_pig_piglet_preview",
                           {Voice(Mother_10), Voice(Mother_11), Voice(Mother_12), Voice(Mother_13), Voice(Mother_14)}),
                     GameLevel("p5_pig_piglet", Play(Context.ParentGame)),
                 }));
    }

    void SayGoodbye()
    {
        Add({
            Checkpoint("pig_animals"),
            SortAt(Context.PigPink, 5),
            FadeInAt({160.5f, 0},
                     [this] {
                         // Everyone is placed here rather than left over from earlier chapters, so
                         // the group also stands right when the story is resumed at the
                         // checkpoint.
                         Place(Context.Horse, {154.89f, -3.06f});
                         Place(Context.Cow, {161.94f, -3.08f});
                         // Set on the node itself because a depth is needed too; the next line
                         // undoes the 0.9 scale of the piglet chapter.
                         Context.PigPink->GetNode()->SetPosition(Vec3(168.09f, -3, 1));
                         Context.PigPink->GetNode()->SetLocalScale(Vec3(1, 1, 0));
                     }),
            Level("pig_final_intro",
                  {
                      Talk(Context.Horse, HORSE_21, AnimationHorse::Talk),
                      Talk(Context.Cow, COW_22, AnimationCow::Idle_Talk),
                      Talk(Context.Horse, HORSE_23, AnimationHorse::Talk),
                      Talk(Context.PigPink, PIG_24, AnimationPigPink::Idle_Talk),
                      Animate(Context.Cow, AnimationCow::Idle_Talk),
                      Voice(COW_25),
                      Animate(Context.Horse, AnimationHorse::Talk),
                      Animate(Context.PigPink, AnimationPigPink::Idle_Talk),
                      Chorus({COW_26, PIG_26, HORSE_26}),
                      Animate(Context.Horse, AnimationHorse::Idle),
                      Animate(Context.Cow, AnimationCow::Idle),
                      Animate(Context.PigPink, AnimationPigPink::Idle),
                  }),
        });
    }
};

REGISTER_TYPE(PigGameScenario);

} // namespace content::pig
