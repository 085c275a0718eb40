/*
 * Builds the rooster story in three chapters: the crowing, the meeting with the family, and the
 * game of leading the chicks. Initialize sets the defaults, checks the number of chicks and then
 * calls the chapters in story order. Each of them only appends steps, and the lambdas inside run
 * when the story reaches them. The last two chapters share one view and one grouping, which
 * GatherTheFamily sets up for both.
 */
#include "content/cast/hen.h"
#include "content/farm/rooster/lead_chickens_game.h"
#include "minigame/story/game_scenario.h"

namespace content::rooster {

// The chicks come as a list of any length, which Initialize limits to the number of places there
// are.
struct RoosterGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Rooster), (SkeletonRenderer*, Hen),
            (std::vector<SkeletonRenderer*>, Chickens), (rooster::LeadChickensGame*, LeadChickensGame),
            (RoosterGameAudio, GameAudio))
};

/// The rooster crows the farm awake, and the child takes the hen and her chicks to their breakfast.
class RoosterGameScenario : public GameScenario<RoosterGameContext> {
    using enum AudioNames;

    static constexpr Vec2 CameraIntro1{0, 0.2f};
    static constexpr Vec2 RoosterIntro1_1{-3.4f, -2.9f};
    static constexpr Vec2 CameraIntro2{30, 0.2f};
    // The same point as CameraIntro2: the family stands in the same places in both chapters, so if
    // one point moves, the other has to follow.
    static constexpr Vec2 LeadChickenGameCameraPoint{30, 0.2f};
    static constexpr Vec2 RoosterIntro2{22.6f, -2.2f};
    static constexpr Vec2 HenIntro2{28.8f, -3.3f};
    /// In the order of the chicks.
    static constexpr Vec2 ChickensIntro2[]{{25.2f, -3.8f}, {26.5f, -2.7f}, {27, -4.1f}};

    void Initialize() override
    {
        // The defaults are set before the first step is added.
        Defaults.LevelPrefix = "t1_c4_a2_";
        Defaults.FadeInDelay = 1;
        Defaults.FingerScale = 0.6f;
        // GatherTheFamily uses a chick's index to find its place, so a fourth chick would read
        // past the end of the three. With fewer chicks, the last places stay empty.
        if (Context.Chickens.size() > std::size(ChickensIntro2))
            throw std::invalid_argument("each chick needs its place beside the hen");
        HearTheRooster();
        MeetTheFamily();
        LeadTheChickens();
    }

    void HearTheRooster()
    {
        // The camera is placed in a step of its own, as a direct call would move it while the
        // story is still being built. The chicks start listening just before the crow, and that
        // step does not hold the crow up.
        Add(Level("p2_rooster_intro_1", {
                                            Do([this] { PlaceCamera(CameraIntro1); }),
                                            WalkTo(Context.Rooster, RoosterIntro1_1, AnimationRooster::Walk, {},
                                                   {.Speed = 3, .NormalSpeed = 1.5f}),
                                            PlayChickenAnimation(AnimationChicken::Listen),
                                            Talk(Context.Rooster, ROOSTER_01, AnimationRooster::Kykyriky),
                                            Wait(1),
                                            Voice(MOTHER_02),
                                            Ambience(EnvironmentSoundType::Barn, 2),
                                            FadeOut(),
                                        }));
    }

    void MeetTheFamily()
    {
        // The family is placed as part of the fade in, after the fade out that ended the chapter
        // before, so nobody is seen jumping to a new place.
        Add({
            FadeInAt(CameraIntro2, [this] { GatherTheFamily(); }),
            Level("p3_rooster_intro_2",
                  {
                      Voice(MOTHER_03),
                      Talk(Context.Rooster, ROOSTER_04, AnimationRooster::Kykyriky),
                      Wait(2),
                      Ambience(EnvironmentSoundType::Farm, 2),
                      FadeOut(),
                  }),
        });
    }

    void LeadTheChickens()
    {
        Add({
            Checkpoint(),
            // Gathered again, for a story that is resumed here.
            FadeInAt(LeadChickenGameCameraPoint,
                     [this] {
                         GatherTheFamily();
                         // They have been listening since the first chapter, but a story resumed
                         // at the checkpoint has skipped the step that started it.
                         for (SkeletonRenderer* chick : Context.Chickens)
                             chick->PlayLooped(AnimationChicken::Listen);
                     }),
            GameLevel("p4_rooster_chickens", Play(Context.LeadChickensGame, {}, MOTHER_05)),
            Voice(MOTHER_07),
            Wait(2),
        });
    }

    /// The rooster faces the hen and the chicks.
    void GatherTheFamily()
    {
        Place(Context.Rooster, RoosterIntro2);
        // He stands at x 22.6, with the chicks from 25.2 and the hen at 28.8, so he is mirrored to
        // look right.
        Context.Rooster->SetSkeletonScaleX(-1);
        Place(Context.Hen, HenIntro2);
        for (size_t i = 0; i < Context.Chickens.size(); ++i)
            Place(Context.Chickens[i], ChickensIntro2[i]);
    }

    /// Every chick plays it, looped, and the story goes on at once.
    minigame::Step PlayChickenAnimation(AnimationChicken animation)
    {
        // The animation is captured by value, since the step runs long after this method has
        // returned. The chicks are also read only then.
        return Do([this, animation] {
            for (SkeletonRenderer* chick : Context.Chickens)
                chick->PlayLooped(NameOf(animation));
        });
    }
};

REGISTER_TYPE(RoosterGameScenario);

} // namespace content::rooster
