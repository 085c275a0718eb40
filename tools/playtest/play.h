#pragma once

#include "playtest/player/player.h"

namespace playtest {

struct PlayRequest {
    std::string Scene;
    Temper Player = Temper::patient;
    /// For the player; give the runtime the same.
    uint64_t Seed = 1;
    /// Empty for the beginning.
    std::string Checkpoint;
    /// A step of the story that lasts longer than this, in seconds of the game, has stalled.
    float StallSeconds = 900;
    /// No pictures are taken unless there is a folder for them.
    std::string ShotsFolder;
    /// Where the picture of a failure goes.
    std::string FailureFolder;
    /// Whether its views are judged, in pictures, without a folder for them too. A measurement of frames leaves that
    /// out, since a picture of another size makes pictures be decoded again.
    bool JudgesViews = true;

    /// Loads `Scene` from the bundles unless given.
    Action LoadScene;
    Action RunFrame = Runtime::Step;

    /// Tells plays apart in the names of files.
    std::string Name() const;
};

struct PlayResult {
    /// Empty after a clean play; otherwise what went wrong, and at which step.
    std::string Failure;
    float GameSeconds = 0;
    /// The step of the story that took longest, and how long.
    std::string LongestStep;
    float LongestStepSeconds = 0;
    /// JSON lines.
    std::string Log;
    /// The contact sheets, and the picture of a failure.
    std::vector<std::string> Pictures;
};

/// Plays a scene to its end or its first failure, in the runtime that exists.
PlayResult Play(const PlayRequest& request);

/// Loads a scene in the runtime that exists, and gives the checkpoints of its story in order.
std::vector<std::string> CheckpointsOf(const std::string& scene);

} // namespace playtest
