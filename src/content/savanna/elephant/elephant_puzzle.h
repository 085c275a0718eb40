#pragma once

#include "content/savanna/elephant/audio_names.h"
#include "templates/picture_puzzle/image_puzzle_game.h"

namespace content::elephant {

using namespace minigame;

class ElephantPuzzleTask : public templates::PuzzleTask {
public:
    AudioNames TaskAudioName() const { return _taskAudioName; }
    /// Said after the task, and the task sound from then on.
    AudioNames HelperAudioName() const { return _helperAudioName; }

private:
    AudioNames _taskAudioName{};
    AudioNames _helperAudioName{};

    FIELDS(PuzzleTask, _taskAudioName, _helperAudioName)
};

/// A picture of the elephant family, cut into pieces that the child drags into place. Its two lines are said
/// before the first touch.
class ElephantPuzzle : public templates::ImagePuzzleGame<templates::ImagePuzzleGameData, ElephantPuzzleTask> {
    void InitializeSteps() override
    {
        for (const ElephantPuzzleTask& task : _puzzleTasks)
            GameSteps.push_back(&PuzzleTasks.emplace_back(task));
    }

    void OnStartScenario() override
    {
        constexpr float quietBeforeTheTask = 1.5f;

        ImagePuzzleGame::OnStartScenario();
        BaseInput.IsLock = true;
        Delay(this, quietBeforeTheTask, [this] {
            const ElephantPuzzleTask* task = CurrentStep();
            CurrentTaskSound = ClipOf(task->TaskAudioName());
            PlayTaskSound(true, [this, task] {
                CurrentTaskSound = ClipOf(task->HelperAudioName());
                PlayTaskSound(true, [this] {
                    BaseInput.IsLock = false;
                    TimeHelpInvoker.Reset();
                });
            });
        });
    }

    void OnImageAssembled() override
    {
        ShowAssembledPuzzle();
        // Each picture is a start of its own, which ends with the praise; the last one with confetti too.
        Delay(this, BeginEnd({.Confetti = GameSteps.size() == 1}), [this] { ToNextStep(); });
    }

    std::vector<ElephantPuzzleTask> _puzzleTasks;

    FIELDS(ImagePuzzleGame, Required(_puzzleTasks))
};

REGISTER_TYPE(ElephantPuzzle);

} // namespace content::elephant
