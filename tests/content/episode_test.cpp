/*
 * Runs whole plays in a sandbox and reads their logs, one JSON object to a line, into words,
 * events and levels. It also lists checkpoints, alters a scene's data, and drives the live engine
 * frame by frame until a given game runs, so that a test can then tap in it by hand.
 */
#include "content/episode_test.h"

#include "app/profile/profile_manager.h"
#include "engine/assets/bundles.h"
#include "engine/formats/json.h"
#include "minigame/mini_game.h"
#include "playtest/play.h"
#include "playtest/sandbox.h"
#include "templates/insect_host/hosted_game.h"

#include <sstream>

namespace tests {

using namespace engine;

HeardInAPlay HeardFrom(const std::string& scene, const std::string& checkpoint)
{
    const playtest::Sandbox sandbox;
    const playtest::PlayResult play = playtest::Play({.Scene = scene, .Checkpoint = checkpoint});
    // A failed play does not stop here: the log is still read, so the caller's comparison shows
    // how far it came.
    EXPECT_EQ(play.Failure, "");
    HeardInAPlay heard;
    std::istringstream log(play.Log);
    for (std::string line; std::getline(log, line);) {
        const Json entry = Json::Parse(line);
        // A line with words counts as speech alone; its event, if it has one, is not listed.
        if (entry.Find("words"))
            heard.Words.push_back(entry["words"].AsText());
        else if (entry["event"].AsText() != "app_first_launch")
            heard.Events.push_back(entry["event"].AsText());
    }
    return heard;
}

std::vector<std::string> LevelsOfAPlay(const std::string& scene, const std::string& checkpoint)
{
    const playtest::Sandbox sandbox;
    const playtest::PlayResult play = playtest::Play({.Scene = scene, .Checkpoint = checkpoint});
    EXPECT_EQ(play.Failure, "");

    std::vector<std::string> levels;
    // The level started but not yet completed; empty between levels.
    std::string open;
    std::istringstream log(play.Log);
    for (std::string line; std::getline(log, line);) {
        const Json entry = Json::Parse(line);
        const Json& parameters = entry["parameters"];
        if (entry["event"] == "level_started") {
            EXPECT_EQ(open, "") << "was never completed";
            open = parameters["level_name"].AsText();
        } else if (entry["event"] == "level_completed") {
            const std::string completed = parameters["level_name"].AsText();
            // A level started as "a" and completed as "b" gives "a -> b". One completed without a
            // start gives " -> b", which matches no proper name.
            const std::string level = completed == open ? completed : open + " -> " + completed;
            // It is the presence of a time that counts, so a time of zero is still timed.
            levels.push_back(level + (parameters.Find("time") ? " (timed)" : ""));
            open.clear();
        }
    }
    EXPECT_EQ(open, "") << "was never completed";
    return levels;
}

std::vector<std::string> CheckpointsOfEpisode(const std::string& scene)
{
    const playtest::Sandbox sandbox;
    return playtest::CheckpointsOf(scene);
}

engine::Data EpisodeSceneWith(const std::string& scene, const std::vector<std::string>& path, std::string_view yaml)
{
    using engine::Data;
    Data description = Data::Deserialize(engine::Bundles::Read(engine::Scenes::EntryOf(scene)));
    Data* holder = &description;
    // Stops at the holder of the last key: for the keys a, b, c it steps into a, then b, and c is
    // set there. The path needs at least one key.
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        holder = holder->Find(path[i]);
        if (!holder)
            throw std::invalid_argument(fmt::format("the scene {} has no '{}'", scene, path[i]));
    }
    holder->Set(path.back(), Data::ParseYaml(yaml, "tests/test.yaml"));
    return description;
}

void StartEpisodeAt(const std::string& scene, const std::string& checkpoint)
{
    Bundles::MountFolder(Bundles::ProgramFolder() + "/bundles");
    Bundles::MountFolder(Bundles::ProgramFolder() + "/test-bundles");
    // Must come before the load, so that the story finds the checkpoint when the scene starts.
    app::ProfileManager::CurrentProfile()->SetCheckpointKey(scene, checkpoint);
    Scenes::LoadNow(scene);
}

void RunToGameOf(const std::string& scene, const std::string& checkpoint, std::string_view gamePath)
{
    StartEpisodeAt(scene, checkpoint);
    constexpr float LongestWay = 60;
    // The limit is in game time, not real time: with frames of 1/50 s it would be 3000 steps.
    for (int left = RoundToInt(LongestWay / Time::FrameLength); left > 0 && !IsGameOnNodeRunning(gamePath); --left)
        Runtime::Step();
    // A fatal failure leaves only this function; the calling test runs on unless it checks for it.
    ASSERT_TRUE(IsGameOnNodeRunning(gamePath)) << "the story did not start the game on " << gamePath;
}

bool IsGameOnNodeRunning(std::string_view gamePath)
{
    // Inactive nodes are included, so a game whose node is still switched off is found and can be
    // reported as not running.
    const Node* node = FindNode(gamePath, Inactive::Include);
    // Gone with its scene, once the story has moved on.
    if (!node)
        return false;
    // A story that hosts a game of its own is the game's node while it runs.
    if (const auto* host = node->Attached<templates::insect_host::IGameHost>())
        return host->IsHosting();
    return node->Attached<minigame::MiniGameBase>()->IsEnabled();
}

Vec2 EpisodeTest::PlaceOf(std::string_view path)
{
    return FindNode(path, Inactive::Include)->Position();
}

void EpisodeTest::TapAt(Vec2 worldPoint)
{
    // Uses the main camera as it stands now, so the scene must be loaded first.
    _hands.Tap(Camera::Main()->WorldToScreen(worldPoint));
}

} // namespace tests
