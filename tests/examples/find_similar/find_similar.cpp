/*
 * Has the child pick fruits that belong together, two to a task. A picked fruit tilts to show
 * right or wrong, and a finished pair jumps. The finger help reads the selection and the open
 * tasks to point at a fruit that helps, and is hidden when its timer is reset.
 */
#include "examples/example_story.h"
#include "minigame/find_similar_objects.h"

namespace examples::find_similar {

class Fruit : public SimilarMinigameObject {
public:
    void SetInteractable(bool interactable) override { Attached<Collider2D>()->SetEnabled(interactable); }
    void ResetObject() override { ResetSelection(); }
    void ResetSelection() override { TweenLocalRotate(this, 0, TiltSeconds); }
    void OnAllSimilarObjectsFound() override { TweenJump(this, GetNode()->Position(), 0.8f, {.Count = 2}); }

    void Select(Action onComplete, bool isRight) override
    {
        // A right pick tilts by 20 degrees and a wrong one by -20. The caller goes on when the
        // tilt is done.
        TweenLocalRotate(this, isRight ? Tilt : -Tilt, TiltSeconds).OnComplete(std::move(onComplete));
    }

private:
    static constexpr float Tilt = 20;
    static constexpr float TiltSeconds = 0.2f;
};

class PairsGame : public FindSimilarObjectsMinigame<NoGameData> {
    void OnInitializeHelpers() override
    {
        TimeHelpInvoker.OnReset.Add(this, [this] { HideFinger(); });
    }
    void FingerHelp() override { PointAtNextFruit(); }

    void OnStartScenario() override
    {
        InitializeTasks();
        FindSimilarObjectsMinigame::OnStartScenario();
        SetObjectsPoints();
    }

    void OnAllTasksComplete() override { CelebrateAndEnd(); }

    void PointAtNextFruit()
    {
        const SimilarMinigameObject* picked = SelectionStack.empty() ? nullptr : SelectionStack.back();
        for (const MatchTask& task : MatchTasks) {
            // With a fruit picked, tasks other than its own are skipped, so the finger shows its
            // partner.
            if (task.IsCompleted() || (picked && picked->TaskIndex() != task.TaskIndex()))
                continue;
            const auto& pair = task.TaskObjects();
            // If the picked fruit is the front one, this gives the back one. With nothing picked
            // it gives the front one of the first open task.
            return ShowFingerAtPoint((pair.front() == picked ? pair.back() : pair.front())->GetNode()->Position());
        }
    }
};

struct Story : ExampleStory<PairsGame> {};

REGISTER_TYPE(Fruit);
REGISTER_TYPE(PairsGame);
REGISTER_TYPE(Story);

} // namespace examples::find_similar
