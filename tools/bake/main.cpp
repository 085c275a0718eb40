/*
 * Parses the command line and then either bakes every source into bundles or draws a preview PNG.
 * RunCommand picks the way: the preview subcommand goes to Preview, anything else to BakeAll.
 * Errors that a bake collects come back in its report and are printed by BakeAll, while exceptions
 * from anywhere below travel up to main. Both end in a failing exit status.
 */
#include "bake/framework/bake.h"
#include "bake/framework/files.h"
#include "bake/preview.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>

namespace {

/// On a terminal one line counts up; a log gets a line for each tenth of a long run.
void ShowProgress(size_t done, size_t total, const bake::Job& job)
{
    constexpr size_t LoggedSteps = 10;
    // With at least 100 jobs the step, total / LoggedSteps, is 10 or more, so the remainder never
    // divides by zero. A run of 250 logs at 25, 50 and so on.
    constexpr size_t FewestJobsLogged = 100;
    if (isatty(STDOUT_FILENO))
        fmt::print("\r\033[K[{}/{}] {} {}{}", done, total, job.Source->Name, job.Name, done == total ? "\n" : "");
    else if (total >= FewestJobsLogged && done % (total / LoggedSteps) == 0)
        fmt::print("[{}/{}] baking\n", done, total);
    // The counting line ends without a newline until the last job, so it would stay in the buffer
    // unflushed.
    std::fflush(stdout);
}

int BakeAll(bake::BakeOptions options)
{
    options.CacheFolder = bake::UserCacheFolder() + "/bake";
    options.OnProgress = ShowProgress;
    const bake::BakeReport report = bake::Bake(options, bake::MakeRegisteredBakers());

    for (const std::string& path : report.Unclaimed)
        fmt::print(stderr, "{}: warning: nothing bakes this kind of file\n", path);
    for (const std::string& error : report.Errors)
        fmt::print(stderr, "{}\n", error);
    // Unclaimed files only warn; a single error makes the whole run fail.
    if (!report.Errors.empty())
        return EXIT_FAILURE;
    if (report.JobsRun > 0)
        fmt::print("Baked {}, took {} from the cache\n", report.JobsRun, report.JobsCached);
    return EXIT_SUCCESS;
}

int Preview(const std::string& repository, std::vector<std::string> paths)
{
    // The parser demands at least two names, so one picture is left after the PNG is taken off.
    const std::string png = paths.back();
    paths.pop_back();
    if (!png.ends_with(".png"))
        throw std::runtime_error("the last name must be that of the PNG file to write");
    bake::WriteFile(png, bake::PreviewPictures(paths, bake::Sources(repository)).EncodePng());
    return EXIT_SUCCESS;
}

int RunCommand(int argc, char** argv)
{
    bake::BakeOptions options;
    options.Repository = ".";
    options.OutFolder = "build";
    std::vector<std::string> previewPaths;

    CLI::App app("Turns the sources under assets/ into the game's bundles.");
    // Must come before add_subcommand, as a subcommand inherits this setting when it is created.
    // It lets --source stand after "preview".
    app.fallthrough();
    app.add_option("--source", options.Repository, "The repository")->check(CLI::ExistingDirectory);
    app.add_option("--out", options.OutFolder, "The build folder");
    app.add_option("-j,--jobs", options.Threads, "How many jobs run at once")->envname("TUMO_JOBS");
    CLI::App* preview = app.add_subcommand("preview", "Draws pictures, with pivots and sizes, into a PNG file");
    preview->add_option("paths", previewPaths, "SVG files or noto:<name>, then the PNG file")
        ->required()
        ->expected(2, -1);
    // This macro returns from RunCommand by itself, for --help as well as for a wrong argument.
    CLI11_PARSE(app, argc, argv);

    if (preview->parsed())
        return Preview(options.Repository, previewPaths);
    if (!std::filesystem::is_directory(options.Repository + "/assets"))
        throw std::runtime_error(options.Repository + " has no assets folder; name the repository with --source");
    return BakeAll(options);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return RunCommand(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
