#pragma once

#include "minigame/story/game_scenario.h"

namespace examples {

using namespace minigame;

template <class TGame>
struct ExampleContext : BaseContext {
    TGame* Game = nullptr;
    VoiceLines GameAudio;

    FIELDS(BaseContext, Required(Game), GameAudio)
};

/// The story of an example scene: the line `TASK` of its script, then its one game.
template <class TGame>
class ExampleStory : public GameScenario<ExampleContext<TGame>> {
protected:
    virtual typename TGame::GameData GameData() { return {}; }

    void Initialize() override
    {
        AudioClip* task = this->Context.GameAudio["TASK"];
        this->Add({this->Voice(task), this->GameLevel("example", this->Play(this->Context.Game, GameData(), task))});
    }
};

} // namespace examples
