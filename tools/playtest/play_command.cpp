/*
 * Turns the options of two commands into work. For a play, it multiplies scenes, checkpoints,
 * players and seeds into a list of requests, hands the list to a process runner by index, and
 * prints one report for each play that runs through. The exit code tells whether any play failed.
 * Sandboxes are kept in narrow scopes, because the replays from checkpoints must start while no
 * runtime exists.
 */
#include "engine/assets/bundles.h"
#include "engine/platform/files.h"
#include "playtest/command.h"
#include "playtest/play.h"
#include "playtest/processes.h"
#include "playtest/sandbox.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fmt/ranges.h>
#include <fnmatch.h>
#include <thread>

namespace playtest {
namespace {

// Accepted for the scene, the player and the checkpoint alike. For a checkpoint it differs from an
// empty string, which means the beginning of the scene.
constexpr std::string_view All = "all";

struct PlayCommandOptions {
    std::string Scene;
    std::string Player = "patient";
    uint64_t FirstSeed = 1;
    uint64_t Seeds = 1;
    std::string Checkpoint;
    std::string ShotsFolder;
    std::string LogFile;
    // Read from a default request, so that the command and `PlayRequest` cannot disagree about the
    // limit.
    float StallSeconds = PlayRequest().StallSeconds;
    bool Untouched = false;
    // `hardware_concurrency` may return 0 when the number is unknown; then one play runs at a
    // time.
    int Jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
};

// Matches whole names with shell wildcards, so a plain name selects just itself. The result is
// never empty: a pattern that fits nothing throws.
std::vector<std::string> ScenesMatching(const std::string& pattern)
{
    const Sandbox sandbox;
    std::vector<std::string> scenes = Scenes::Names();
    if (pattern != All)
        std::erase_if(scenes, [&](const std::string& name) { return fnmatch(pattern.c_str(), name.c_str(), 0) != 0; });
    if (scenes.empty())
        throw std::runtime_error(fmt::format("there is no scene '{}'", pattern));
    return scenes;
}

std::vector<std::string> ListCheckpoints(const std::string& scene)
{
    // `CheckpointsOf` loads the scene in the runtime that exists, so the sandbox has to outlive
    // the call.
    const Sandbox sandbox;
    return CheckpointsOf(scene);
}

// Gives the plays ordered by scene, then checkpoint, then player, then seed. One request is reused
// as a template and copied into the list at each seed, so a field set in an outer loop holds for
// all the plays inside it.
std::vector<PlayRequest> PlanPlays(const PlayCommandOptions& options)
{
    std::vector<Temper> players = ValuesOf<Temper>();
    std::erase_if(players, [&](Temper each) {
        // Nobody plays what is left untouched, but the patient player where it must play a game on.
        return options.Untouched ? each != Temper::patient : options.Player != All && NameOf(each) != options.Player;
    });
    if (players.empty())
        throw std::runtime_error(fmt::format("there is no player '{}'", options.Player));

    PlayRequest play{.StallSeconds = options.StallSeconds, .ShotsFolder = options.ShotsFolder};
    // The other plays judge the views; this one only watches the games wait.
    play.LeavesGamesUntouched = options.Untouched;
    play.JudgesViews = !options.Untouched;
    // A failure gets its picture even when no folder for pictures was asked for.
    play.FailureFolder = options.ShotsFolder.empty() ? Bundles::ProgramFolder() + "/failures" : options.ShotsFolder;
    std::vector<PlayRequest> plays;
    for (const std::string& scene : ScenesMatching(options.Scene)) {
        play.Scene = scene;
        // Without "all" the list has exactly one entry, which may be the empty string and then
        // plays from the beginning. With "all", a scene that has no checkpoints adds no plays.
        for (const std::string& checkpoint :
             options.Checkpoint == All ? ListCheckpoints(scene) : std::vector{options.Checkpoint}) {
            play.Checkpoint = checkpoint;
            for (const Temper player : players) {
                play.Player = player;
                // Compares the distance from the first seed, not a last seed, which could
                // overflow. First seed 5 with 3 seeds plays 5, 6 and 7, and stops at 8 because 8 -
                // 5 is not below 3.
                for (play.Seed = options.FirstSeed; play.Seed - options.FirstSeed < options.Seeds; ++play.Seed)
                    plays.push_back(play);
            }
        }
    }
    if (plays.empty())
        throw std::runtime_error("there is no checkpoint to play from");
    return plays;
}

/// The arguments that repeat the play.
std::string ArgumentsOf(const PlayRequest& play)
{
    const std::string from = play.Checkpoint.empty() ? "" : fmt::format(" --from '{}'", play.Checkpoint);
    // An untouched play names no player, since `PlanPlays` picks the patient one for it by itself.
    const std::string player = play.LeavesGamesUntouched ? "--untouched" : "--player " + NameOf(play.Player);
    return fmt::format("{} {} --seed {}{}", play.Scene, player, play.Seed, from);
}

bool PlayAndReport(const PlayRequest& play, const std::string& logFile)
{
    // A story resumed at a checkpoint looks as it did when it got there.
    const bool checksResumes = play.Checkpoint.empty() && play.Player == Temper::patient && !play.LeavesGamesUntouched;
    // Declared outside the block so that it outlives the sandbox, which must be gone before
    // `ResumeDifferences` runs.
    PlayResult result;
    {
        const Sandbox sandbox(play.Seed);
        Log::SetPrinting(false);
        PlayRequest recorded = play;
        recorded.RecordViewsAfterCheckpoints = checksResumes;
        // The same play holds the story to its script.
        recorded.HoldsToScript = checksResumes;
        result = Play(recorded);
    }
    // Differences are looked for only after a clean play, and any that are found turn it into a
    // failure.
    if (result.Failure.empty() && checksResumes) {
        const std::vector<std::string> differences = ResumeDifferences(play, result);
        if (!differences.empty())
            result.Failure = fmt::format("{}", fmt::join(differences, "\n     "));
    }
    if (!logFile.empty())
        Files::Write(std::filesystem::absolute(logFile), result.Log);

    // Processor time of this process so far, with the replays from checkpoints included, and not
    // time on the clock. 600 seconds of game for 20 processor seconds print as "600 s at 30x".
    const float processorSeconds = static_cast<float>(std::clock()) / CLOCKS_PER_SEC;
    std::string report = fmt::format("{} {}: {:.0f} s at {:.0f}x", result.Failure.empty() ? "ok  " : "FAIL",
                                     ArgumentsOf(play), result.GameSeconds, result.GameSeconds / processorSeconds);
    if (!result.Failure.empty())
        report += ", " + result.Failure;
    else if (!result.LongestStep.empty())
        report += fmt::format(", longest {} ({:.0f} s)", result.LongestStep, result.LongestStepSeconds);
    if (result.Failure.empty())
        report += fmt::format(", dark at most {:.1f} s", result.LongestCoverSeconds);
    // Only the still player's silences are reported, and they are reported for a failed play too.
    if (play.Player == Temper::still) {
        for (const PlayResult::Silence& silence : result.LongestSilences)
            report +=
                fmt::format("\n     {}: at most {:.0f} s without a word or a finger", silence.Game, silence.Seconds);
    }
    if (result.Failure.empty() && play.LeavesGamesUntouched)
        report += fmt::format(", {} games waited untouched", result.GamesLeftUntouched);
    if (result.Failure.empty() && checksResumes && !result.ViewsAfterCheckpoints.empty())
        report += fmt::format(", resumes alike at {} checkpoints", result.ViewsAfterCheckpoints.size());
    for (const std::string& picture : result.Pictures)
        report += "\n     " + picture;
    fmt::print("{}\n", report);
    // Output to a pipe or a file is buffered in full, so the report is pushed out as soon as it is
    // complete.
    std::fflush(stdout);
    return result.Failure.empty();
}

int RunPlays(const PlayCommandOptions& options)
{
    const std::vector<PlayRequest> plays = PlanPlays(options);
    // Several plays would overwrite a single log, so each gets its name before the extension:
    // "out/run.jsonl" becomes "out/run-", the play's name, then ".jsonl". An empty path stays
    // empty, and no log is written.
    const auto logFileOf = [&](const PlayRequest& play) -> std::string {
        std::filesystem::path file = options.LogFile;
        if (!file.empty() && plays.size() > 1)
            file.replace_filename(file.stem().string() + "-" + play.Name() + file.extension().string());
        return file;
    };
    // Both callbacks find their play by its index, so the list must not change while this runs.
    // The first prints its own report; the second prints a line in the same style from the reason
    // it is given.
    const size_t failures = RunInProcesses(
        plays.size(), options.Jobs, [&](size_t index) { return PlayAndReport(plays[index], logFileOf(plays[index])); },
        [&](size_t index, std::string_view reason) { fmt::print("FAIL {}: {}\n", ArgumentsOf(plays[index]), reason); });
    if (plays.size() > 1)
        fmt::print("{} of {} plays failed\n", failures, plays.size());
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

CommandBody DeclarePlayCommand(CLI::App& command)
{
    // The parser keeps references to these fields and fills them after this function has returned.
    // The returned body shares ownership, so it must be kept until parsing is done.
    const auto options = std::make_shared<PlayCommandOptions>();
    command.add_option("scene", options->Scene, "A scene, a pattern such as 'Example*', or all")->required();
    command.add_option("--player", options->Player, "patient, masher, restless, still or all")->capture_default_str();
    command.add_option("--seed", options->FirstSeed, "The same seed gives the same play")->capture_default_str();
    command.add_option("--seeds", options->Seeds, "How many seeds to play, counting on")->check(CLI::PositiveNumber);
    command.add_option("--from", options->Checkpoint, "A checkpoint, or all for one play from each");
    command.add_option("--shots", options->ShotsFolder, "A folder for pictures and contact sheets");
    command.add_option("--log", options->LogFile, "A file for the analytics events and voice lines");
    command.add_flag("--untouched", options->Untouched,
                     "Touches no game, and fails where one ends or counts within two minutes");
    command.add_option("--stall", options->StallSeconds, "Seconds that a step may last")->capture_default_str();
    // The environment variable counts only when the option is not on the command line.
    command.add_option("-j,--jobs", options->Jobs, "Plays at a time")->check(CLI::PositiveNumber)->envname("TUMO_JOBS");
    return [options] { return RunPlays(*options); };
}

CommandBody DeclareListCommand(CLI::App& command)
{
    const auto scene = std::make_shared<std::string>();
    command.add_option("scene", *scene, "Prints this scene's checkpoints instead");
    return [scene] {
        // A scene given here is taken as an exact name, not as a pattern.
        for (const std::string& name : scene->empty() ? ScenesMatching("*") : ListCheckpoints(*scene))
            fmt::print("{}\n", name);
        return EXIT_SUCCESS;
    };
}

REGISTER_COMMAND("play", "Plays scenes to their end by touch, and fails on a stall or an error.", DeclarePlayCommand);
REGISTER_COMMAND("list", "Prints the scenes.", DeclareListCommand);

} // namespace
} // namespace playtest
