#pragma once

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "minigame/mini_game.h"
#include "minigame/story/base_context.h"
#include "support/engine_test.h"

namespace tests {

/// Plays an example scene by hand. Points are those of the world.
class ExampleTest : public EngineTest {
protected:
    /// Runs the scene until its game has started.
    static void Open(std::string_view scene)
    {
        MountBundles();
        engine::Scenes::LoadNow(scene);
        ASSERT_TRUE(RunUntil([] { return Game()->IsEnabled(); }));
        Step();
    }

    static minigame::MiniGameBase* Game() { return engine::FindComponent<minigame::MiniGameBase>(); }

    /// The scene's game of type `TGame`, given what a story would give it and started, a frame on; `ended` hears its
    /// end.
    template <class TGame>
    static TGame* StartGame(typename TGame::GameData data = {}, engine::Action ended = {})
    {
        minigame::BaseContext context;
        context.Validate();
        auto* game = engine::FindComponent<TGame>();
        game->Initialize(std::move(data), context.GetMiniGameData())->StartScenario(std::move(ended));
        Step();
        return game;
    }

    static void Press(engine::Vec2 point)
    {
        engine::InputFeed::Press(engine::Camera::Main()->WorldToScreen(point));
        Step();
    }

    static void MoveTo(engine::Vec2 point)
    {
        engine::InputFeed::Move(engine::Camera::Main()->WorldToScreen(point));
        Step();
    }

    static void Tap(engine::Vec2 point)
    {
        Press(point);
        engine::InputFeed::Lift();
        Step(2);
    }
};

} // namespace tests
