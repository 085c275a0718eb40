#pragma once

#include "playtest/player/hands.h"
#include "support/engine_test.h"

namespace tests {

/// Has the patient player play an episode, or its end from a checkpoint, and gives the levels that it reported, in
/// order. A level that came with its time, as a mini-game does, is followed by " (timed)"; one completed under another
/// name than it started with is given as "started -> completed". The test fails unless the
/// play is clean and each level is completed before the next one starts.
std::vector<std::string> LevelsOfAPlay(const std::string& scene, const std::string& checkpoint = {});

/// The words of the lines said in a play by the patient player from that checkpoint, in order, and its analytics
/// events but the launch's. The test fails unless the play is clean.
struct HeardInAPlay {
    std::vector<std::string> Words;
    std::vector<std::string> Events;
};
HeardInAPlay HeardFrom(const std::string& scene, const std::string& checkpoint);

/// In the order of the story.
std::vector<std::string> CheckpointsOfEpisode(const std::string& scene);

/// Resumes the episode at a checkpoint, and lets the story run until it has started the game on that node.
/// Loads the scene as the menu would with that checkpoint saved (none with an empty key).
void StartEpisodeAt(const std::string& scene, const std::string& checkpoint);
void RunToGameOf(const std::string& scene, const std::string& checkpoint, std::string_view gamePath);
bool IsGameOnNodeRunning(std::string_view gamePath);

/// An episode's own scene with one value put in place of what it holds at that path of keys, such as
/// `{"objects", "Berries", "content::thanksgiving::FindBerries", "maxShownObjects"}`: for building it with a fault.
engine::Data EpisodeSceneWith(const std::string& scene, const std::vector<std::string>& path, std::string_view yaml);

/// For playing a passage of a real episode by hand.
class EpisodeTest : public EngineTest {
protected:
    static void RunToGame(const std::string& scene, const std::string& checkpoint, std::string_view gamePath)
    {
        RunToGameOf(scene, checkpoint, gamePath);
    }
    static bool IsGameRunning(std::string_view gamePath) { return IsGameOnNodeRunning(gamePath); }

    static engine::Vec2 PlaceOf(std::string_view path);
    void TapAt(engine::Vec2 worldPoint);
    void Tap(std::string_view path) { TapAt(PlaceOf(path)); }

private:
    playtest::Hands _hands;
};

} // namespace tests
