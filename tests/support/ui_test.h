#pragma once

#include "engine/core/screen.h"
#include "support/engine_test.h"

namespace tests {

/// A runtime with the game's bundles, and a finger.
class UiTest : public EngineTest {
protected:
    static constexpr engine::Vec2 Middle{1218, 562.5f};

    UiTest() { MountBundles(); }

    /// Loads a scene with one canvas, "Screen", that has these children.
    static void LoadCanvas(std::string_view children);

    /// Finds inactive objects too.
    template <class T>
    static T* Find(std::string_view path)
    {
        const engine::Node* node = engine::FindNode(path, engine::Inactive::Include);
        T* component = node ? node->Attached<T>() : nullptr;
        if (!component)
            throw std::invalid_argument(fmt::format("Nothing of that type at '{}'", path));
        return component;
    }

    static void Tap(engine::Vec2 point);
    /// Fails the test when the object cannot be pressed.
    static void TapOn(std::string_view path);
    static void PressBack();
    /// Moves the same way in each frame, and lifts without stopping.
    static void Swipe(engine::Vec2 from, engine::Vec2 way, int frames = 10);
};

} // namespace tests
