#include "engine/assets/bundles.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/platform/files.h"
#include "robustness/process.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

// The game's own program, on a display of its own, as a family meets it.
namespace program_test {

using namespace engine;
using namespace tests;
using namespace std::chrono_literals;
constexpr auto npos = std::string::npos;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

int Occurrences(std::string_view text, std::string_view part)
{
    int count = 0;
    for (size_t at = text.find(part); at != npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

std::string Built(std::string_view name)
{
    return fmt::format("{}/{}", Bundles::ProgramFolder(), name);
}

/// Nothing here depends on how fast the machine is: each step is repeated until its effect shows.
bool Eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + 4min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

class Program : public testing::Test {
protected:
    void SetUp() override
    {
        const auto hasDisplay = [this] { return _server.Output().find('\n') != std::string::npos; };
        ASSERT_TRUE(Eventually([&] { return Files::Exists(FrameBuffer()) && hasDisplay(); })) << _server.Output();
        _display = fmt::format("DISPLAY=:{}", std::stoi(_server.Output()));
    }

    void TearDown() override
    {
        // Killing it outright would leave its socket behind.
        _server.Send(SIGTERM);
        _server.Wait();
    }

    /// Without a sound device. The graphics driver keeps its memory to the end, which the leak checker would report.
    void Launch(const std::string& program = Built("tumo")) { Launch(std::vector{program}); }

    void Launch(std::vector<std::string> command) { Launch(std::move(command), Game); }

    void Launch(std::vector<std::string> command, std::optional<Process>& game)
    {
        // The graphics driver's cache follows HOME, as everything of the game's does.
        const Process::Options options{{_display, "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "HOME=" + Home(),
                                        "XDG_DATA_HOME=" + Home(), "XDG_RUNTIME_DIR=" + Home(), "XDG_CACHE_HOME",
                                        "MESA_SHADER_CACHE_DIR", "ALSOFT_DRIVERS=none", "ASAN_OPTIONS=detect_leaks=0"}};
        game.emplace(std::move(command), options);
    }

    /// The game's own folder, with a file system of its own mounted there for the game alone.
    void LaunchOnFileSystem(const std::string& mountOptions)
    {
        const std::string folder = Home() + "/tumo";
        std::filesystem::create_directories(folder);
        // A user namespace lets anyone mount; the filler fills what space there is.
        Launch(
            {"unshare", "--map-root-user", "--mount", "sh", "-c",
             R"(mount -t tmpfs -o "$1" tumo "$2" || exit 3; head -c 1M /dev/zero > "$2/filler" 2>/dev/null; exec "$0")",
             Built("tumo"), mountOptions, folder});
    }

    void UnplugDisplay() { _display = "DISPLAY"; }

    testing::AssertionResult PlayUntil(const std::function<bool()>& condition)
    {
        if (Eventually([&] { return !Game->IsRunning() || condition(); }) && Game->IsRunning())
            return testing::AssertionSuccess();
        Game->Send(SIGKILL);
        return testing::AssertionFailure() << "the game ended with " << Game->Wait() << ": " << Game->Output();
    }

    /// Gives xdotool the game's window, or another by its title, and a chain of commands for it.
    std::string WithWindow(std::vector<std::string> commands, const std::string& title = "^Tumo$") const
    {
        commands.insert(commands.begin(), {"xdotool", "search", "--onlyvisible", "--name", title});
        Process xdotool(commands, {.Environment = {_display}, .MayUseNetwork = true});
        xdotool.Wait();
        return xdotool.Output();
    }

    bool HasWindowOf(Int2 size) const
    {
        return WithWindow({"getwindowgeometry"}).find(fmt::format("Geometry: {}x{}\n", size.x, size.y)) !=
               std::string::npos;
    }

    void Click(Int2 point) const
    {
        WithWindow({"mousemove", "--window", "%1", std::to_string(point.x), std::to_string(point.y), "click", "1"});
    }

    /// Red, green and blue on the screen at this point of the window. The screen's file has a header of big-endian
    /// numbers, a colour map, and then rows of four-byte pixels in the machine's order.
    glm::ivec3 ColourAt(Int2 point) const
    {
        const std::string pixels = Files::Read(FrameBuffer()).value();
        const auto number = [&](size_t field) {
            std::uint32_t value = 0;
            for (size_t byte = 0; byte < 4; ++byte)
                value = value << 8 | static_cast<std::uint8_t>(pixels[field * 4 + byte]);
            return value;
        };
        constexpr size_t HeaderSize = 0, BytesPerLine = 12, ColourCount = 19, ColourBytes = 12;
        int x = 0, y = 0;
        const std::string geometry = WithWindow({"getwindowgeometry"});
        if (const size_t place = geometry.find("Position: "); place != npos)
            std::sscanf(geometry.c_str() + place, "Position: %d,%d", &x, &y);
        const size_t at = number(HeaderSize) + number(ColourCount) * ColourBytes +
                          static_cast<size_t>(y + point.y) * number(BytesPerLine) +
                          static_cast<size_t>(x + point.x) * 4;
        if (at + 3 > pixels.size())
            return {};
        const auto byte = [&](size_t offset) {
            return static_cast<int>(static_cast<std::uint8_t>(pixels[at + offset]));
        };
        return {byte(2), byte(1), byte(0)};
    }

    /// The orange button of the printables, beside the settings in the menu's upper right corner, and nowhere near
    /// there before: the intro's and the onboarding's Skip are purple.
    bool ShowsMenu() const
    {
        int orange = 0;
        for (int dy = -20; dy <= 20; dy += 10) {
            for (int dx = -20; dx <= 20; dx += 10) {
                const glm::ivec3 colour = ColourAt(PrintablesButton + Int2(dx, dy));
                orange += colour.r > 220 && colour.g > 120 && colour.g < 200 && colour.b < 110;
            }
        }
        return orange >= 5;
    }

    /// In a window of 1280 x 720, in which the menu has the whole height and more of its world at the sides.
    static constexpr Int2 PrintablesButton{1110, 58};

    /// A blank or broken display has only a few colours.
    bool ShowsPicture() const
    {
        constexpr size_t ColoursOfAPicture = 2000;
        constexpr size_t PixelBytes = 4;

        const std::string pixels = Files::Read(FrameBuffer()).value();
        std::set<std::string_view> colours;
        for (size_t at = pixels.size() / 4; at < pixels.size(); at += 7 * PixelBytes)
            colours.insert(std::string_view(pixels).substr(at, PixelBytes));
        return colours.size() > ColoursOfAPicture;
    }

    Json Saved(const std::string& store) const
    {
        return Json::Parse(Files::Read(Home() + "/tumo/data/" + store).value_or("{}"));
    }

    void ExpectOneMessage(const std::string& words)
    {
        ASSERT_TRUE(Eventually([this] { return !Game->IsRunning(); })) << "it plays on";
        EXPECT_EQ(Game->Wait(), EXIT_FAILURE);
        EXPECT_THAT(Game->Output(), AllOf(StartsWith("Tumo cannot "), HasSubstr(words)));
        EXPECT_EQ(std::ranges::count(Game->Output(), '\n'), 1) << Game->Output();
    }

    const std::string& Home() const { return _home.Path(); }

    std::optional<Process> Game;

private:
    std::string FrameBuffer() const { return Home() + "/Xvfb_screen0"; }

    TemporaryFolder _home;
    Process _server{
        {"sh", "-c", R"(exec Xvfb -displayfd 1 -screen 0 1400x900x24 -noreset -fbdir "$0" 2>/dev/null)", Home()},
        {.MayUseNetwork = true}};
    std::string _display;
};

TEST_F(Program, IsPlayedByMouseWithoutSoundOrNetworkAndRemembersThroughAKill)
{
    // The window keeps its shape whether the game stands upright or not.
    constexpr Int2 Wide{1280, 720};
    constexpr Int2 FourToThree{1024, 768};
    // The intro and the onboarding have theirs in the window's upper right corner, whatever its shape.
    constexpr Int2 SkipButton{965, 42};
    constexpr Int2 FirstEpisode{480, 284};

    Launch();
    ASSERT_TRUE(PlayUntil([&] { return HasWindowOf(Wide) && ShowsPicture(); }));
    WithWindow({"windowmove", "%1", "0", "0", "windowsize", "%1", "1024", "768"});
    ASSERT_TRUE(PlayUntil([&] {
        Click(SkipButton);
        return Saved("ProfileProfile")["IsLoggedIn"] == true;
    }));
    EXPECT_TRUE(HasWindowOf(FourToThree));
    Game.reset();

    Launch();
    ASSERT_TRUE(PlayUntil([&] { return HasWindowOf(Wide) && ShowsMenu(); }));
    ASSERT_TRUE(PlayUntil([&] {
        Click(FirstEpisode);
        return !Saved("FeatureStruct").Members().empty();
    }));
    Game->Send(SIGTERM);
    EXPECT_EQ(Game->Wait(), EXIT_SUCCESS);
    EXPECT_THAT(Game->Output(), Not(HasSubstr("error")));
    // Not in the account's home, which the driver would take by itself.
    EXPECT_FALSE(Files::List(Home() + "/.cache/mesa_shader_cache").empty());
}

TEST_F(Program, ShowsItsWholePictureAfterTwoQuickResizes)
{
    Files::Write(Home() + "/tumo/data/ProfileProfile", R"({"IsLoggedIn":true})");
    Launch();
    ASSERT_TRUE(PlayUntil([&] { return ShowsMenu(); }));
    WithWindow({"windowmove", "%1", "0", "0", "windowsize", "%1", "900", "700"});
    ASSERT_TRUE(PlayUntil([&] { return HasWindowOf({900, 700}); }));
    std::this_thread::sleep_for(1s);
    // Wider than the menu's world, which ends at either side in the sky's colour, where the menu at rest changes
    // nothing.
    WithWindow({"windowsize", "%1", "1380", "500"});
    ASSERT_TRUE(PlayUntil([&] { return HasWindowOf({1380, 500}); }));
    // Its first pictures at that size.
    std::this_thread::sleep_for(2s);
    const auto isSky = [&](Int2 point) { return ColourAt(point).b > 200; };
    EXPECT_TRUE(PlayUntil([&] { return isSky({5, 5}) && isSky({1375, 5}) && isSky({5, 150}) && isSky({1375, 150}); }));
}

// A parent opens the game again while it plays, and the child's progress must not be lost to the copy that ends last.
// The second copy's window goes with its OK, and with a logout, a script or Ctrl+C in a terminal, as the game does.
TEST_F(Program, ASecondLaunchSaysThatTheGameIsOpenAndQuitsWithoutTouchingTheSaves)
{
    const std::string title = "^Tumo is already open$";
    const std::pair<std::string, std::function<void(Process&)>> closings[] = {
        {"Return",
         [&](Process&) {
             WithWindow({"key", "--window", "%1", "Return"}, title);
         }},
        {"SIGTERM", [](Process& second) { second.Send(SIGTERM); }},
        {"SIGINT", [](Process& second) { second.Send(SIGINT); }},
    };
    Launch();
    ASSERT_TRUE(PlayUntil([&] { return ShowsPicture(); }));
    for (const auto& [closing, close] : closings) {
        std::optional<Process> second;
        Launch({Built("tumo")}, second);
        const auto isShown = [&] { return WithWindow({"getwindowname"}, title).find("open") != npos; };
        ASSERT_TRUE(Eventually([&] { return isShown() || !second->IsRunning(); }) && isShown()) << second->Output();
        EXPECT_THAT(second->Output(), HasSubstr("Tumo is already open"));

        const std::string saves = Home() + "/tumo/data";
        const auto savesBefore = Files::List(saves);
        close(*second);
        ASSERT_TRUE(Eventually([&] { return !second->IsRunning(); })) << "it waits after " << closing;
        EXPECT_EQ(second->Wait(), EXIT_SUCCESS) << closing;
        EXPECT_EQ(Files::List(saves), savesBefore) << closing;
    }
    EXPECT_TRUE(Game->IsRunning() && ShowsPicture());
}

// Another program that locks the game's folders, for as long as it likes.
TEST_F(Program, OpensItsWindowWhileAnotherProgramLocksItsFolders)
{
    std::vector<int> folders;
    for (const std::string& folder : {Home() + "/tumo", Home() + "/tumo/data"}) {
        std::filesystem::create_directories(folder);
        folders.push_back(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        ASSERT_EQ(flock(folders.back(), LOCK_EX), 0);
    }
    Launch();
    const bool isShown = Eventually([&] { return !Game->IsRunning() || ShowsPicture(); }) && Game->IsRunning();
    for (const int folder : folders)
        close(folder);
    ASSERT_TRUE(isShown) << Game->Output();
    Game->Send(SIGTERM);
    EXPECT_EQ(Game->Wait(), EXIT_SUCCESS);
    EXPECT_THAT(Game->Output(), HasSubstr("another program keeps its folder locked"));
}

TEST_F(Program, SaysThatItNeedsADisplay)
{
    UnplugDisplay();
    Launch();
    ExpectOneMessage("no display was found");
}

TEST_F(Program, LoadsTheNetworkLibraryBesideItsStartNotBeforeIt)
{
    // Linked with the program, the dynamic linker would load it, and all that it needs, before anything else. Under the
    // address sanitizer its runtime is named as the loader, for it stands in for the game's call.
    Launch({"env", "LD_DEBUG=files", Built("tumo")});
    ASSERT_TRUE(PlayUntil([&] { return ShowsPicture(); }));
    Game->Send(SIGTERM);
    EXPECT_EQ(Game->Wait(), EXIT_SUCCESS);
    const std::string loaded = Game->Output();
    EXPECT_THAT(loaded, testing::ContainsRegex("file=libcurl[^ ]* \\[0\\]; +dynamically loaded by "));
    EXPECT_THAT(loaded, Not(testing::ContainsRegex("file=libcurl[^ ]* \\[0\\]; +needed by")));
}

TEST_F(Program, NamesTheBundleThatIsMissingOrDamaged)
{
    const std::string copy = Home() + "/tumo-copy";
    const std::string bundle = Home() + "/bundles/cat.bundle";
    std::filesystem::copy(Built("tumo"), copy);
    Launch(copy);
    ExpectOneMessage("no bundles in " + Home());

    std::filesystem::copy(Built("bundles"), Home() + "/bundles", std::filesystem::copy_options::recursive);
    std::string bytes = Files::Read(bundle).value();
    bytes[bytes.find("OpusHead") + 100] ^= 1;
    for (const std::string& damaged : {bytes, bytes.substr(0, bytes.size() / 2)}) {
        Files::Write(bundle, damaged);
        Launch(copy);
        ExpectOneMessage(bundle);
    }

    Files::Remove(bundle);
    Launch(copy);
    ExpectOneMessage(bundle);
}

TEST_F(Program, PlaysOnWhenItsFolderIsFullOrReadOnly)
{
    constexpr Int2 SkipButton{1215, 45};
    constexpr Int2 FirstEpisode{480, 284};

    // Debian lets anyone make a user namespace; a machine that does not cannot give the game a disk of its own.
    Process probe({"unshare", "--map-root-user", "--mount", "true"}, {});
    ASSERT_EQ(probe.Wait(), EXIT_SUCCESS) << "this needs user namespaces (unshare --map-root-user): " << probe.Output();

    for (const std::string mountOptions : {"size=64k", "ro"}) {
        LaunchOnFileSystem(mountOptions);
        // Onboarding ends, though nothing can note that it did.
        ASSERT_TRUE(PlayUntil([&] {
            Click(SkipButton);
            return ShowsMenu();
        })) << mountOptions;
        // The episode opens, and plays.
        ASSERT_TRUE(PlayUntil([&] {
            Click(FirstEpisode);
            return !ShowsMenu();
        })) << mountOptions;
        ASSERT_TRUE(PlayUntil([&] { return !ShowsMenu() && ShowsPicture(); })) << mountOptions;
        Game->Send(SIGTERM);
        EXPECT_EQ(Game->Wait(), EXIT_SUCCESS) << mountOptions;
        EXPECT_THAT(Game->Output(), HasSubstr(mountOptions == "ro" ? "Read-only file system" : "No space left"));
        // A disk where no file can be made lets no lock file be made either, and the log says so.
        if (mountOptions == "ro") {
            EXPECT_THAT(Game->Output(), HasSubstr("running.lock: Read-only file system; nothing can be saved there"));
        }
        // The visit's progress is lost at the quit, which the log says once, also outside development.
        const std::string profile = Home() + (mountOptions == "ro" ? "/tumo/data:" : "/tumo/data/ProfileProfile:");
        EXPECT_EQ(Occurrences(Game->Output(), profile), 1) << Game->Output();
    }
}

// With no inodes left on its disk, each copy played on without a lock, though a save could be written again as soon as
// a file was removed, and one copy's progress would be lost to the other's.
TEST_F(Program, ACopyThatCannotMakeItsLockWhereItCouldSaveClosesAsASecondCopyDoes)
{
    LaunchOnFileSystem("nr_inodes=2");
    ASSERT_TRUE(Eventually([&] { return !Game->IsRunning() || Game->Output().find("is already open") != npos; }));
    Game->Send(SIGTERM);
    EXPECT_EQ(Game->Wait(), EXIT_SUCCESS);
    EXPECT_THAT(Game->Output(), HasSubstr("running.lock cannot be made (No space left on device)"));
}

TEST_F(Program, AKillAtAnyMomentSpoilsNoSave)
{
    constexpr int Kills = 8;
    RandomSource random(7);
    const auto spoiltFiles = [this] {
        std::vector<std::string> spoilt;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Home() + "/tumo")) {
            const std::string path = entry.path();
            const bool isSave = entry.is_regular_file() &&
                                (!path.ends_with(".part") && (path.ends_with(".json") || path.find("/data/") != npos));
            // A draft that a kill left behind is no save: the next write replaces it.
            if (path.find(".damaged") != npos ||
                (isSave && !Json::TryParse(Files::Read(path).value_or("")).value_or(Json()).IsObject()))
                spoilt.push_back(path);
        }
        return spoilt;
    };

    for (int kill = 0; kill < Kills; ++kill) {
        Launch();
        ASSERT_TRUE(PlayUntil([&] { return ShowsPicture(); }));
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(random.Next() % 6000);
        while (std::chrono::steady_clock::now() < end && Game->IsRunning())
            Click({static_cast<int>(random.Next() % 1280), static_cast<int>(random.Next() % 720)});
        Game->Send(SIGKILL);
        EXPECT_EQ(Game->Wait(), -SIGKILL) << Game->Output();
        EXPECT_THAT(spoiltFiles(), testing::IsEmpty()) << "after kill " << kill;
    }
    Launch();
    EXPECT_TRUE(PlayUntil([&] { return ShowsPicture(); }));
    EXPECT_THAT(Game->Output(), Not(HasSubstr("error")));
}

TEST(ShippedSettings, OpenNoInternetSocketInAWholeVisit)
{
    Process offender({"bash", "-c", "ulimit -c 0; echo > /dev/tcp/127.0.0.1/9"}, {});
    ASSERT_EQ(offender.Wait(), -SIGSYS) << "a connection would go unnoticed: " << offender.Output();

    // From the launch through onboarding, every window, feedback and a printable, to the end of an episode.
    Process visit({Built("tumo-playtest"), "play", "StartScene"}, {});
    EXPECT_EQ(visit.Wait(), EXIT_SUCCESS) << visit.Output();
}

} // namespace program_test
