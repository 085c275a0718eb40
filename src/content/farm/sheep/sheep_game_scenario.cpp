/*
 * Strings two mini-games and four story scenes into one scenario. Initialize calls one method per
 * scene, and each adds its steps to the list in playing order, so the order of those calls is the
 * order of the story. Scenes meet on a faded-out picture: each but the last ends with a fade-out,
 * and each but the first opens with a checkpoint and fades in at its own view. Nodes, skeletons
 * and both games come from the shared context, which must be filled before the steps are built.
 */
#include "content/cast/cow.h"
#include "content/farm/sheep/audio_names.h"
#include "content/farm/sheep/make_sweater_game.h"
#include "content/farm/sheep/match_sheep_game.h"
#include "content/farm/sheep/wool_steps.h"
#include "minigame/story/game_scenario.h"

namespace content::sheep {

/// Where the views and their people are.
struct SheepGamePointsContext {
    Node* CameraIntro1 = nullptr;
    Node* CameraIntro2 = nullptr;
    Node* CameraIntro3 = nullptr;
    Node* MakeSweaterGamePoint = nullptr;
    Node* MatchSheepGamePoint = nullptr;
    Node* TumoIntro3 = nullptr;
    // Handed whole to each CutFur step, so both cuts follow the same path.
    std::vector<Node*> ScissorsPath;
    /// Where the shorn wool settles.
    std::vector<Node*> WoolCloudPositions;
    // Where the sweater's flight in PutOnSweater ends.
    Node* SweaterTargetPoint = nullptr;

    RECORD_FIELDS(Required(CameraIntro1), Required(CameraIntro2), Required(CameraIntro3),
                  Required(MakeSweaterGamePoint), Required(MatchSheepGamePoint), Required(TumoIntro3),
                  Required(ScissorsPath), Required(WoolCloudPositions), Required(SweaterTargetPoint))
};

// What the scenes act on. ShearTheSheep takes WoolClouds by index and needs at least three of
// them.
struct SheepGameContext : BaseContext {
    // The two game types are written with their namespace because the members bear the same names.
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Cow), (SkeletonRenderer*, Scissors),
            (std::vector<Node*>, WoolClouds), (Node*, Strings), (Node*, Scarf), (Node*, Hat), (Node*, Sweater),
            (Renderer*, TumoHand), (sheep::MakeSweaterGame*, MakeSweaterGame), (sheep::MatchSheepGame*, MatchSheepGame),
            (SheepGamePointsContext, PointsContext), (SheepGameAudio, GameAudio))
};

/// The cow shows Tumo the sheep, the child matches sheep to clouds of wool, the sheep's wool is cut and turns into
/// yarn, a scarf and a hat, and the child knits Tumo a sweater.
class SheepGameScenario : public GameScenario<SheepGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;
    using Cow = AnimationCow;

    static constexpr Vec2 LookingUp{-5.1f, 1.31f};
    static constexpr float SittingTumo = 0.975f;
    /// The sweater passes in front of Tumo's hands while it flies on, and behind them once it is on.
    static constexpr int HandsBehindTheSweater = 2;
    // The larger order draws the hands over the sweater, the smaller one behind it; PutOnSweater
    // switches from one to the other.
    static constexpr int HandsOverTheSweater = 7;

    // The defaults are set before any scene is added.
    void Initialize() override
    {
        Defaults.LevelPrefix = "t1_c3_a2_";
        Defaults.FadeInDelay = 1;
        MeetTheCow();
        MatchTheSheep();
        ShearTheSheep();
        WonderAboutASweater();
        KnitTheSweater();
        PutItOn();
    }

    const SheepGamePointsContext& Points() const { return Context.PointsContext; }
    // Reads the position at the moment of the call. Used as a step's argument it is fixed while
    // the scene is being built; inside a lambda it is read when the step runs.
    Vec2 At(const Node* point) const { return point->Position(); }

    // The one scene without a checkpoint or a fade-in, so it places the camera itself in a Do
    // step. The cow moos once and returns to idling while the voice speaks over both.
    void MeetTheCow()
    {
        Add({
            LevelStart("p2_sheep_intro"),
            LookAt(Context.Tumo, LookingUp, {.FadeIn = 0.3f, .FadeOut = 0.3f}),
            Animate(Context.Tumo, Idle_Look_Bottom),
            Do([this] { PlaceCamera(At(Points().CameraIntro1)); }),
            Talk(Context.Cow, COW_01, Cow::Idle_Talk),
            Together(
                {Voice(MOTHER_03), InTurn({AnimateOnce(Context.Cow, Cow::Idle_Moo), Animate(Context.Cow, Cow::Idle)})}),
            Ambience(EnvironmentSoundType::Sky, 2),
            FadeOut(),
            LevelEnd("p2_sheep_intro"),
        });
    }

    // The spoken task comes before the level, so the child has heard what to do when the first
    // sheep trots in.
    void MatchTheSheep()
    {
        Add({
            Checkpoint(),
            FadeInAt(At(Points().MatchSheepGamePoint)),
            Task(MOTHER_04),
            GameLevel("p3_sheep_cloud", Play(Context.MatchSheepGame)),
            Ambience(EnvironmentSoundType::Farm, 2),
            FadeOut(),
        });
    }

    // The arguments are evaluated while the scene is being built, so the scissors, the path and
    // the effect source must already be in the context.
    minigame::Step CutFur(Node* cloud, Node* settlesAt)
    {
        return Make<CutFurScenario>(CutFurScenarioData{Context.Scissors, Points().ScissorsPath, cloud, settlesAt,
                                                       ClipOf(SCISSORS_CUT),
                                                       Context.EffectSource()->DefaultAudioSource()});
    }

    // Used once for each of the three items; the cloud it is given is the one the item comes from.
    minigame::Step Produce(Node* cloud, Node* item)
    {
        return Make<ProduceWoolItemScenario>(ProduceWoolItemScenarioData{cloud, item, Context.EffectSource()});
    }

    // Clouds 0 and 2 are cut here and settle at positions 0 and 1, so the two indices differ for
    // the second cut. All three clouds then yield an item, cloud 1 the scarf. Lists that are too
    // short make at() throw while the scene is being built.
    void ShearTheSheep()
    {
        const std::vector<Node*>& clouds = Context.WoolClouds;
        Add({
            Checkpoint(),
            FadeInAt(At(Points().CameraIntro2), [this] { Context.Scissors->SetAlpha(0); }),
            Level("p4_sheep_wool_1",
                  {
                      Voice(MOTHER_05),
                      Fade(Context.Scissors, 1, {.Time = 0.5f}),
                      CutFur(clouds.at(0), Points().WoolCloudPositions.at(0)),
                      CutFur(clouds.at(2), Points().WoolCloudPositions.at(1)),
                      Fade(Context.Scissors, 0, {.Time = 0.5f}),
                      Voice(MOTHER_06),
                      Produce(clouds.at(0), Context.Strings),
                      Produce(clouds.at(1), Context.Scarf),
                      Produce(clouds.at(2), Context.Hat),
                      Wait(2),
                  }),
            Ambience(EnvironmentSoundType::None, 2),
            FadeOut(),
        });
    }

    // Shared by the two scenes at the third view. Each calls it for itself, so neither relies on
    // the other having run, as when play starts from a checkpoint.
    void PlaceSittingTumo() { Place(Context.Tumo, At(Points().TumoIntro3), SittingTumo); }

    void WonderAboutASweater()
    {
        Add({
            Checkpoint(),
            Animate(Context.Tumo, Sit_Confused, {.Immediate = true}),
            FadeInAt(At(Points().CameraIntro3), [this] { PlaceSittingTumo(); }),
            LevelStart("p4_sheep_wool_2"),
            Talk(Context.Tumo, KID_07, Sit_Confused_Talk, {.Idle = Sit_Confused, .HoldPrevious = true}),
            Voice(MOTHER_08),
            Voice(MOTHER_09),
            FadeOut(),
            LevelEnd("p4_sheep_wool_2"),
        });
    }

    // Has the same shape as the matching scene, but with a shorter fade-out before the story's
    // end.
    void KnitTheSweater()
    {
        Add({
            Checkpoint(),
            FadeInAt(At(Points().MakeSweaterGamePoint)),
            Task(MOTHER_10),
            GameLevel("p5_sheep_sweater", Play(Context.MakeSweaterGame)),
            FadeOut({.Time = 0.4f}),
        });
    }

    // A custom step is over only when next is called, so the call sits in the callback that ends
    // the flight; without it the scenario would stop here.
    minigame::Step PutOnSweater()
    {
        return Custom([this](Action next) {
            // Set before the sweater is shown, so it is in front of the hands from its first
            // frame.
            Context.TumoHand->SetSortingOrder(HandsBehindTheSweater);
            Node* sweater = Context.Sweater;
            sweater->SetActive(true);
            Sequence(sweater)
                .Append(TweenMove(sweater, At(Points().SweaterTargetPoint), 0.7f).SetDelay(0.5f))
                .Join(TweenScale(sweater, 1.5f, 0.2f).SetDelay(0.5f))
                .OnComplete([this, sweater, next] {
                    // On arrival the hands come back on top and the flying sweater is hidden;
                    // Tumo's own sweater animations carry on from there.
                    Context.TumoHand->SetSortingOrder(HandsOverTheSweater);
                    sweater->SetActive(false);
                    next();
                });
        });
    }

    // The pose, view and seat are set again, since this scene has its own checkpoint and the
    // knitting came in between. Tumo's animation and the sweater's flight run side by side, and no
    // fade-out follows the last words.
    void PutItOn()
    {
        Add({
            Checkpoint("sheep_final_intro"),
            Animate(Context.Tumo, Sit_Confused),
            FadeInAt(At(Points().CameraIntro3), [this] { PlaceSittingTumo(); }),
            // The last level goes by its own name, without the prefix, as its checkpoint does.
            LevelStart("sheep_final_intro", LevelIdForm::AsGiven),
            Together({AnimateOnce(Context.Tumo, AnimationTumo::Sweater), PutOnSweater()}),
            AnimateOnce(Context.Tumo, Sweater_Hugs),
            Talk(Context.Tumo, KID_11, Sweater_Talk, {.Idle = Sweater_Hugs}),
            LevelEnd("sheep_final_intro", LevelIdForm::AsGiven),
        });
    }
};

REGISTER_TYPE(SheepGameScenario);

} // namespace content::sheep
