#pragma once

#include "content/holidays/christmas/audio_names.h"
#include "templates/picture_puzzle/rotation_puzzle_game.h"

namespace content::christmas {

using namespace minigame;

struct FixChristmasCardGameData : templates::RotationPuzzleMiniGameGameData {};

/// The Christmas card for Santa lies in pieces, each turned a quarter or a half round. Each tap turns a piece; when
/// all stand upright the whole picture shines. The pieces can be turned while the mother explains, but a tap beside
/// them is only counted once she has.
class FixChristmasCard : public templates::RotationPuzzleMiniGame<FixChristmasCardGameData> {
private:
    static constexpr float EndAfter = 2;

    void OnStartScenario() override
    {
        BaseInput.IsLock = false;
        InitializeStep();
        RotationPuzzleMiniGame::OnStartScenario();
        StartRoutine([](FixChristmasCard* game) -> Routine {
            co_await Seconds(1);
            co_await game->Saying(AudioNames::MOM_17);
            co_await game->Saying(AudioNames::MOM_18);
            game->_isTutorialMade = true;
        }(this));
    }

    void InitializeSteps() override
    {
        for (templates::RotationPuzzleTask& task : _puzzleTasks)
            GameSteps.push_back(&task);
    }

    void InitializeStep() override
    {
        RotationPuzzleMiniGame::InitializeStep();
        if (_isTutorialMade)
            BaseInput.IsLock = false;
    }

    void MisTap() override
    {
        if (_isTutorialMade)
            RotationPuzzleMiniGame::MisTap();
    }

    /// The picture whole ends it with praise.
    void ToNextStep() override
    {
        BaseInput.IsLock = true;
        if (!GameSteps.empty())
            GameSteps.pop_front();
        End({.Seconds = EndAfter});
    }

    std::vector<templates::RotationPuzzleTask> _puzzleTasks;
    bool _isTutorialMade = false;

    FIELDS(RotationPuzzleMiniGame, Required(_puzzleTasks))
};

REGISTER_TYPE(FixChristmasCard);

} // namespace content::christmas
