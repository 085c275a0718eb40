#pragma once

#include "examples/example_story.h"

namespace examples {

/// Puts confetti and praise between a game's win and its end.
template <class Game>
class Cheering : public Game {
protected:
    virtual void OnWon() {}

    void GameOver() override
    {
        constexpr float cheerSeconds = 2.5f;
        if (this->HasEnded())
            return Game::GameOver();
        this->CelebrateAndEnd(cheerSeconds);
        OnWon();
    }
};

/// For the games that go on until the child has done something often enough (`goal`); the count is `Moves`, on the
/// counter that the scene gives it (`moves: /Counter`).
template <class Game>
class Counting : public Cheering<Game> {
protected:
    void OnInitialize() override
    {
        this->Moves.Needed = _goal;
        Game::OnInitialize();
    }

    /// True when that was the last one.
    bool Count() { return this->Moves.Count(); }

    void CountAndEndAtGoal()
    {
        if (Count())
            this->GameOver();
    }

private:
    int _goal = 4;

    FIELDS(Game, _goal)
};

} // namespace examples
