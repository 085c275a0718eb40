#pragma once

#include "playtest/player/player.h"
#include "playtest/view_record.h"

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
    /// Records the views that follow each checkpoint, for `ResumeDifferences`.
    bool RecordViewsAfterCheckpoints = false;
    /// Ends the play once the view after its checkpoint is seen.
    bool UntilFirstView = false;
    /// Holds the story to its script: each voice line that a step of it says is heard once, in its step, to its end,
    /// and none is written twice.
    bool HoldsToScript = false;
    /// Nobody touches a game: each that the story starts is watched for two minutes, in which it must neither end nor
    /// count, and then left for the next checkpoint, or played to its end where another game comes before one.
    bool LeavesGamesUntouched = false;
    /// Whether its views are judged, in pictures, without a folder for them too, and what the hint finger shows. A
    /// measurement of frames leaves that out, since a picture of another size makes pictures be decoded again.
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
    struct Silence {
        /// The game's level and kind.
        std::string Game;
        /// The longest time in which nobody spoke, no finger showed, and the player did not touch the screen.
        float Seconds = 0;
    };
    /// For each game, in the order played.
    std::vector<Silence> LongestSilences;
    /// How many games were left untouched for their two minutes, and waited.
    int GamesLeftUntouched = 0;
    /// The longest time for which a cut left the view dark.
    float LongestCoverSeconds = 0;

    struct TimedView {
        /// Since the checkpoint's marker started.
        float Seconds = 0;
        ViewRecord View;
    };
    struct ViewsAfterCheckpoint {
        std::string Checkpoint;
        /// Every frame in which the view was clear, for a few seconds after the marker; or only the first.
        std::vector<TimedView> Views;
    };
    std::vector<ViewsAfterCheckpoint> ViewsAfterCheckpoints;
};

/// Plays a scene to its end or its first failure, in the runtime that exists.
PlayResult Play(const PlayRequest& request);

/// Plays `reached` again from each checkpoint that it passed, each time in a fresh sandbox and only until the first
/// view, and says where that view differs from the one that the whole play showed. Call it while there is no runtime.
std::vector<std::string> ResumeDifferences(const PlayRequest& reached, const PlayResult& result);

/// Loads a scene in the runtime that exists, and gives the checkpoints of its story in order.
std::vector<std::string> CheckpointsOf(const std::string& scene);

} // namespace playtest
