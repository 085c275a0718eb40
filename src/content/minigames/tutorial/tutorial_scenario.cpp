/*
 * Builds the whole ball game as one script in Initialize, from small helpers that return a Step or
 * a Script. The cat and the dog go through the same round: the child taps the pet, it walks up,
 * the child taps the ball, the pet kicks it, Tumo catches it, and a traced line sets off his
 * throw. One more trace then sends the ball back to Tumo. The visibility of the ball's sprites is
 * shared state: Catch hides them and Throw shows them again, so the two have to alternate.
 */
#include "content/cast/cat.h"
#include "content/cast/dog.h"
#include "content/minigames/tutorial/audio_names.h"
#include "content/minigames/tutorial/tutorial_games.h"
#include "content/minigames/tutorial/tutorial_steps.h"
#include "foundation/dev_log.h"
#include "minigame/story/game_scenario.h"
#include "scenario/steps/animator_step.h"

namespace content::tutorial {

// The two LineHelper members are held by value, and the line steps and the trace data are given
// their addresses, so this context must outlive the script's steps.
struct TutorialContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Dog), (SkeletonRenderer*, Cat),
            (tutorial::SelectGame*, SelectGame), (tutorial::FingerInputGame*, FingerInputGame),
            (Animator*, BallAnimator), (templates::LineHelper, LineHelper), (templates::LineHelper, FromDog),
            (toolkit::CloudHelp*, CloudHelp), (TutorialGameAudio, GameAudio))
};

/// Tumo teaches the two gestures of the game in a ball game with the cat and the dog: tapping the one he names, and
/// drawing along the dots to throw the ball.
class TutorialScenario : public GameScenario<TutorialContext> {
public:
    /// For a skip control of the scene: it only leaves a note in the development log.
    static void SkipEvent() { foundation::DevLog::Log("tutorial_skiped"); }

private:
    using enum AudioNames;
    using Tumo = AnimationTumo;

    // CatAtTheBall and DogAtTheBall are only 0.01 apart, so the script walks the cat to CatAside
    // before the dog is called up.
    static constexpr Vec2 CatAtTheBall{-3.27f, -3.8f};
    static constexpr Vec2 CatAside{-8.07f, -1.78f};
    static constexpr Vec2 DogAtTheBall{-3.27f, -3.79f};
    static constexpr float PetWalkSpeed = 3;

    void Initialize() override
    {
        Context.LineHelper.Initialize();
        Context.FromDog.Initialize();
        // The lines that ask for a tap are kept in variables because each goes into the script and
        // also into Select as the repeated hint; askForTheBall serves both rounds. The flag is
        // true for the two throws, when Tumo holds the ball after a Catch.
        Step askForTheCat = TumoSay(OB_KID_1, false);
        Step askForTheBall = TumoSay(OB_KID_2, false);
        Step throwToTheCat = TumoSay(OB_KID_3, true);
        Step askForTheDog = TumoSay(OB_KID_4, false);
        Step throwToTheDog = TumoSay(OB_KID_5, true);
        Step throwBack = TumoSay(OB_KID_6, false);
        Node* cat = Context.Cat->GetNode();
        Node* dog = Context.Dog->GetNode();
        Node* ball = Context.BallAnimator->GetNode();

        Add({
            Bubble("Choose a cat"),
            askForTheCat,
            Select(cat, askForTheCat),
            Bubble(""),
            PetWalksTo(Context.Cat, CatAtTheBall),
            Bubble("Hit the ball"),
            askForTheBall,
            Select(ball, askForTheBall),
            Bubble(""),
            Kick(Context.Cat),
            Catch(),
            Bubble("Return the ball\nto the cat"),
            throwToTheCat,
            Line(Context.LineHelper, true),
            Trace(Context.LineHelper),
            Bubble(""),
            Line(Context.LineHelper, false),
            Throw(),
            FaceLeft(Context.Cat),
            PetWalksTo(Context.Cat, CatAside),
            FaceRight(Context.Cat),
            Bubble("Choose a dog"),
            askForTheDog,
            Select(dog, askForTheDog),
            Bubble(""),
            PetWalksTo(Context.Dog, DogAtTheBall),
            Bubble("Hit the ball"),
            askForTheBall,
            Select(ball, askForTheBall),
            Bubble(""),
            Kick(Context.Dog),
            Catch(),
            Bubble("Return the ball\u00a0\nto the dog."),
            throwToTheDog,
            Line(Context.LineHelper, true),
            Trace(Context.LineHelper),
            Line(Context.LineHelper, false),
            Bubble(""),
            Throw(),
            Bubble("Return the ball \nback to Tumo."),
            throwBack,
            Line(Context.FromDog, true),
            Trace(Context.FromDog),
            Line(Context.FromDog, false),
            Bubble(""),
            Ball("ToTumo"),
            Catch(true),
        });
    }

    /// Tumo says a line, with the ball in his hands or without; the select game says it again as its hint.
    Step TumoSay(AudioNames line, bool isWithBall)
    {
        return Talk(Context.Tumo, line, isWithBall ? Tumo::Idle_Ball_Talk : Tumo::Idle_Talk,
                    {.Idle = isWithBall ? Tumo::Idle_Ball : Tumo::Idle});
    }

    Step Bubble(std::string text) { return Make<CloudHelpScenario>(CloudHelpScenarioData{Context.CloudHelp, text}); }
    static Step Line(templates::LineHelper& line, bool isShow)
    {
        return Make<DrawLineScenario>(DrawLineScenarioData{&line, isShow});
    }

    Step Select(Node* target, Step repeatedTask)
    {
        return Start(Context.SelectGame, templates::SelectGameData(Context.GetMiniGameData(), target, repeatedTask));
    }

    Step Trace(templates::LineHelper& line)
    {
        // Three traces share the one FingerInputGame. Each gets its own data, pointing at the line
        // that the Line step before it has shown.
        return Play(Context.FingerInputGame, templates::FollowLineGameData(Context.GetMiniGameData(), &line));
    }

    Step PetWalksTo(SkeletonRenderer* pet, Vec2 point)
    {
        return WalkTo(pet, point, "Walk", "Idle", {.Speed = PetWalkSpeed, .NormalSpeed = PetWalkSpeed});
    }

    /// The ball's state machine flies it and says when the flight is over.
    Step Ball(std::string flight)
    {
        // WaitForEnd keeps the step open until the flight is over, so a step that follows in turn
        // finds the ball landed.
        return Make<AnimationScenario>(AnimationScenarioData{
            .AnimationController = Context.BallAnimator, .AnimationName = std::move(flight), .WaitForEnd = true});
    }

    /// The flying ball hides in Tumo's hands, where his own takes its place.
    Step ShowBall(bool isShown)
    {
        // The body runs when the story reaches the step, not while the script is built. Only the
        // sprite renderers are switched, so the node stays active for its animator. Without the
        // call to next() the story would stop here.
        return Custom([this, isShown](Action next) {
            for (SpriteRenderer* sprite : Context.BallAnimator->GetNode()->FindAllBelow<SpriteRenderer>())
                sprite->SetEnabled(isShown);
            next();
        });
    }

    Script Kick(SkeletonRenderer* pet)
    {
        // The ball sets off 0.8 seconds into the pet's kick, and the pet goes back to Idle after
        // both.
        return {Together({AnimateOnce(pet, "Ball"), InTurn({Wait(0.8f), Ball("ToTumo")})}), Animate(pet, "Idle")};
    }

    Script Catch(bool isLast = false)
    {
        // The sprites vanish 0.35 seconds into the catch and a further 0.3 pass before the next
        // clip, so the catching clip has at least 0.65 seconds.
        std::vector<Step> steps{Together({Animate(Context.Tumo, Tumo::Ball), InTurn({Wait(0.35f), ShowBall(false)})}),
                                Wait(0.3f)};
        if (isLast)
            steps.push_back(AnimateOnce(Context.Tumo, Tumo::Ball_Happy));
        steps.push_back(Animate(Context.Tumo, Tumo::Idle_Ball));
        return steps;
    }

    Step Throw()
    {
        // The ball appears as its flight starts, half a second into the throw. Without
        // ShowBall(true) it would fly unseen, as the Catch before has hidden it.
        return Together({Animate(Context.Tumo, Tumo::Ball_Throw),
                         InTurn({Wait(0.5f), Together({Ball("FromTumo"), ShowBall(true)})})});
    }
};

REGISTER_TYPE(TutorialScenario);

} // namespace content::tutorial
