#pragma once

#include "engine/platform/temporary_folder.h"
#include "engine/scene/scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tests {

using engine::TemporaryFolder;

/// A fresh runtime with a home folder of its own. An error in the log fails the test unless the test takes it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    static void Step(int frames = 1);
    static void RunFor(float seconds);
    /// False when the time ran out first.
    static bool RunUntil(const std::function<bool()>& condition, float maxSeconds = 60);

    /// Loads a scene of these objects, written as in a scene file.
    static void LoadScene(std::string_view objects);
    /// Builds one object, written as in a prefab file.
    static engine::Node* Build(std::string_view object);
    /// Mounts the game's baked bundles, and that of tests/examples.
    static void MountBundles();

    /// Quits and launches again with the same home folder.
    void Relaunch();
    const std::string& Home() const { return _home.Path(); }
    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();
    /// What the log prints while `action` runs, as it prints outside the tests, where a parent can read it.
    static std::string PrintedWhile(const std::function<void()>& action);

private:
    TemporaryFolder _home;
    std::vector<std::string> _errors;
    engine::LogSubscription _log;
    std::optional<engine::Runtime> _runtime;
};

} // namespace tests
