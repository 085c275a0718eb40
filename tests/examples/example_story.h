#pragma once

#include "minigame/story/game_scenario.h"

namespace examples {

using namespace minigame;

template <class TGame>
struct ExampleContext : BaseContext {
    CONTEXT(BaseContext, (TGame*, Game), (VoiceLines, GameAudio))
};

/// The story of an example scene: the line `TASK` of its script, then its one game.
template <class TGame>
class ExampleStory : public GameScenario<ExampleContext<TGame>> {
protected:
    virtual typename TGame::GameData GameData() { return {}; }

    void Initialize() override
    {
        this->Add({this->Task(this->Context.GameAudio["TASK"]),
                   this->GameLevel("example", this->Play(this->Context.Game, GameData()))});
    }
};

} // namespace examples
