#pragma once

#include "examples/example_story.h"
#include "minigame/progress_widgets.h"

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

/// For the games that go on until the child has done something often enough; the count is on the screen.
template <class Game>
class Counting : public Cheering<Game> {
protected:
    void OnStartScenario() override
    {
        Game::OnStartScenario();
        _counter.Show(0, _goal);
    }

    /// True when that was the last one.
    bool Count()
    {
        _counter.UpdateView(++_count, _goal);
        return _count == _goal;
    }

    void CountAndEndAtGoal()
    {
        if (Count())
            this->GameOver();
    }

private:
    MiniGameCounterUI _counter;
    int _goal = 4;
    int _count = 0;

    FIELDS(Game, _counter, _goal)
};

} // namespace examples
