/*
 * Plays sorting games by carrying pencils into a box and checks which step accepts them.
 * PencilGame shows that a game can use its own step, task and object types and choose the open
 * step itself, while the other two games differ only in the OnlyCurrentStepIsOpen flag. Scenes are
 * YAML that names the registered types, and the tests start a game, carry the pencils and read the
 * results from it or from the pencils.
 */
#include "templates/example_test.h"
#include "templates/sorting/sorting_game.h"

namespace sorting_test {

using namespace templates;

class Pencil : public SortableObject {};

struct BoxTask : SortingTask<Pencil> {
    std::string Colour;
    Pencil* Model = nullptr;

    void Initialize() override
    {
        // A task may name its pencil as model instead of listing taskObjects. The list has to be
        // filled before the base Initialize runs, since that is where the base works with the
        // task.
        if (TaskObjects().empty())
            TaskObjects().push_back(Model);
        SortingTask::Initialize();
    }

    FIELDS(SortingTask, Colour, Model)
};

struct Question : SortingStep<BoxTask> {
    std::string Speech;
    FIELDS(SortingStep, Speech)
};

/// Has records of its own at every level, and takes only the pencil that it has asked for.
class PencilGame : public SortingMiniGame<NoGameData, Question, BoxTask, Pencil> {
public:
    std::vector<std::string> Sorted;

private:
    void OnStartScenario() override
    {
        SortingMiniGame::OnStartScenario();
        // Comes after the base start, so that the input is open for the carries that follow.
        BaseInput.IsLock = false;
    }

    Question* GetSortingStep(SortableObject* pencil) override
    {
        // A pencil of another step gets null, which refuses it: while the first step is current,
        // Pencil2 has no step to go to.
        return CurrentStep()->TaskWith(pencil) ? CurrentStep() : nullptr;
    }

    void RightDecision(Pencil* pencil, Question* step, BoxTask* task, Vec2 touch) override
    {
        // Noted before the base handles the decision, while the step and task are still as they
        // were when the pencil was dropped.
        Sorted.push_back(step->Speech + " " + task->Colour);
        SortingMiniGame::RightDecision(pencil, step, task, touch);
    }
};

/// Takes a thing only in the step that it has come to.
class StepByStepGame : public SortingMiniGame<> {
public:
    StepByStepGame() { OnlyCurrentStepIsOpen = true; }

private:
    void OnStartScenario() override
    {
        SortingMiniGame::OnStartScenario();
        BaseInput.IsLock = false;
    }
};

/// Takes a thing of any step that is still open.
class AnyStepGame : public StepByStepGame {
public:
    // The base constructor runs first and sets the flag to true, so this value is the one that
    // stays.
    AnyStepGame() { OnlyCurrentStepIsOpen = false; }
};

// The scenes below name these types in their YAML, with the namespace in front.
REGISTER_TYPE(Pencil);
REGISTER_TYPE(PencilGame);
REGISTER_TYPE(StepByStepGame);
REGISTER_TYPE(AnyStepGame);

class SortingTest : public tests::ExampleTest {
protected:
    // The time after the lift lets a refused pencil travel back to its place before a test looks
    // at it.
    static void Carry(Vec2 from, Vec2 to)
    {
        Press(from);
        MoveTo(to);
        InputFeed::Lift();
        RunFor(1.5f);
    }
};

TEST_F(SortingTest, ADerivedGameGetsItsOwnRecordsAndDecidesWhichStepIsOpen)
{
    MountBundles();
    LoadScene(R"(
        Stage: {prefab: prefabs/stage}
        Box: {at: [5, 0], HitBox2D: {size: [2, 2]}}
        Pencil: {HitBox2D: {size: 1}, toolkit::DraggableSpriteObject: , sorting_test::Pencil: , each: [[-3, 0], [0, 0]]}
        Game:
          sorting_test::PencilGame:
            sortingSteps:
              - {speech: first, stepTasks: [{colour: red, taskObjects: Pencil1, sortingArea: Box}]}
              - {speech: then, stepTasks: [{colour: blue, model: Pencil2, sortingArea: Box}]}
    )");
    int completions = 0;
    auto* game = StartGame<PencilGame>({}, [&] { ++completions; });

    // Pencil2 belongs to the second step, so it is refused here and is back at the origin; the
    // same carry is accepted once Pencil1 has finished the first step.
    Carry({0, 0}, {5, 0});
    EXPECT_EQ(FindNode("Pencil2")->Position(), Vec3(0));
    Carry({-3, 0}, {5, 0});
    EXPECT_EQ(completions, 0);
    Carry({0, 0}, {5, 0});
    EXPECT_THAT(game->Sorted, testing::ElementsAre("first red", "then blue"));
    EXPECT_EQ(completions, 1);
}

TEST_F(SortingTest, AThingOfALaterStepIsTakenEarlyUnlessOnlyTheCurrentStepIsOpen)
{
    for (const auto& [game, takenEarly] : {std::pair{"AnyStepGame", true}, {"StepByStepGame", false}}) {
        SCOPED_TRACE(game);
        MountBundles();
        // Braces are doubled because the text goes through fmt::format; the single pair takes the
        // name of the game.
        LoadScene(fmt::format(R"(
            Stage: {{prefab: prefabs/stage}}
            Box: {{at: [5, 0], HitBox2D: {{size: [2, 2]}}}}
            Pencil: {{HitBox2D: {{size: 1}}, toolkit::DraggableSpriteObject: , sorting_test::Pencil: , each: [[-3, 0], [0, 0]]}}
            Game:
              sorting_test::{}:
                sortingSteps:
                  - {{stepTasks: [{{taskObjects: Pencil1, sortingArea: Box}}]}}
                  - {{stepTasks: [{{taskObjects: Pencil2, sortingArea: Box}}]}}
        )",
                              game));
        // AnyStepGame derives from StepByStepGame, so this type finds the game in both passes.
        StartGame<StepByStepGame>();
        Node* later = FindNode("Pencil2");

        Carry({0, 0}, {5, 0});
        EXPECT_EQ(later->Attached<Pencil>()->IsSorted, takenEarly);
        EXPECT_EQ(later->Position() == Vec3(0), !takenEarly);
    }
}

} // namespace sorting_test
