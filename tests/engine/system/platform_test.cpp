#include "engine/platform/crash_log.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/gallery.h"
#include "engine/platform/preferences.h"
#include "engine/platform/single_copy.h"
#include "engine/platform/system_volume.h"
#include "support/engine_test.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <filesystem>

namespace platform_test {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using Platform = tests::EngineTest;
using namespace std::chrono_literals;
constexpr auto npos = std::string::npos;

TEST_F(Platform, AWriterKilledAtAnyMomentLeavesOldOrNewContent)
{
    const std::string path = Home() + "/saves/profile";
    const std::string contents[] = {std::string(300'000, 'a'), std::string(200'000, 'b')};
    Files::Write(path, contents[0]);
    for (int round = 0; round < 60; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        for (int turn = 0; writer == 0; ++turn)
            Files::Write(path, contents[turn % 2]);
        usleep(static_cast<useconds_t>(round * 150));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const std::optional<std::string> left = Files::Read(path);
        ASSERT_TRUE(left == contents[0] || left == contents[1]) << "in round " << round;
    }
    EXPECT_LE(Files::List(Home() + "/saves").size(), 2u);
}

TEST_F(Platform, PreferencesSurviveARelaunchAndClearingTheDataFolder)
{
    Preferences::SetInt("count", 3);
    Preferences::SetFloat("level", 1);
    Preferences::SetString("name", "Tumo");
    Preferences::SetInt("gone", 1);
    Step();
    EXPECT_THAT(Files::Read(Home() + "/preferences.json").value(), HasSubstr("Tumo"));
    Preferences::Remove("gone");
    Files::Remove(Folders::Data());

    Relaunch();
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetFloat("level"), 1);
    EXPECT_EQ(Preferences::GetString("name"), "Tumo");
    EXPECT_FALSE(Preferences::Has("gone"));
    EXPECT_EQ(Preferences::GetInt("level", -1), -1);
    EXPECT_EQ(Preferences::GetString("count", "none"), "none");
}

TEST_F(Platform, DamagedPreferencesAreKeptAsideAndOpenEmpty)
{
    const std::string path = Home() + "/preferences.json";
    const std::string damages[] = {"", R"({"count": 3)", std::string("\0\xff\x01", 3), "[3]"};
    for (const std::string& damage : damages) {
        Files::Write(path, damage);
        Relaunch();
        EXPECT_FALSE(Preferences::Has("count"));
    }
    EXPECT_EQ(Files::Read(path + ".damaged"), damages[0]);
    EXPECT_EQ(Files::Read(path + ".damaged-4"), damages[3]);
}

// What the full disk kept out was lost, though nothing changed it again before the quit.
TEST_F(Platform, AFullDiskIsLoggedLeavesTheOldPreferencesWholeAndTheQuitWritesThemOnceThereIsRoom)
{
    Preferences::SetString("name", "old");
    Preferences::Save();

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{8, roomy.rlim_max};
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Preferences::SetString("name", "new");
    Step(3);
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("preferences")));
    EXPECT_THAT(Files::List(Home()), ElementsAre("preferences.json"));
    EXPECT_THAT(Files::Read(Home() + "/preferences.json").value(), HasSubstr("old"));

    Relaunch();
    EXPECT_EQ(Preferences::GetString("name"), "new");
}

// Another program that keeps the folder locked keeps the write waiting, but not the frame; what changed meanwhile
// lands after it, once the lock is let go.
TEST(PreferencesOfTheGame, AFrameDoesNotWaitForTheirWriteAndTheNewestLandsLast)
{
    const TemporaryFolder home;
    const std::string path = home.Path() + "/preferences.json";
    {
        const Runtime runtime({.HomeFolder = home.Path(), .InlineBackgroundWork = false});
        const int folder = open(home.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_EQ(flock(folder, LOCK_EX), 0);
        Preferences::SetString("name", "first");
        const auto start = std::chrono::steady_clock::now();
        Runtime::Step();
        Preferences::SetString("name", "second");
        Runtime::Step();
        // The write waits up to 250 ms for the lock before it gives up.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
        EXPECT_FALSE(Files::Exists(path));
        close(folder);
    }
    EXPECT_THAT(Files::Read(path).value_or(""), HasSubstr("second"));
}

TEST_F(Platform, NamesAndLinksNeverLeadOutOfAFolder)
{
    for (const char* path : {"", "/etc/passwd", "..", "a/../../b", "a//b", "a/", "./a", "a\\b", "a\nb"})
        EXPECT_THROW(Files::PathInside(Home(), path), FileError) << path;
    EXPECT_EQ(Files::PathInside("home", "a..b/c d.png"), "home/a..b/c d.png");

    Files::Write(Home() + "/outside/precious", "");
    Files::MakeFolder(Folders::Data());
    ASSERT_EQ(symlink((Home() + "/outside").c_str(), (Folders::Data() + "/link").c_str()), 0);
    Files::Remove(Folders::Data());
    EXPECT_TRUE(Files::Exists(Home() + "/outside/precious"));
}

TEST_F(Platform, TheGalleryNeverOverwritesAnotherPicture)
{
    for (const char* picture : {"plain", "plain", "coloured in"})
        Gallery::SavePng("Album", "cat", picture);
    EXPECT_THAT(Files::List(Gallery::AlbumFolder("Album")), ElementsAre("cat (2).png", "cat.png"));
    EXPECT_THROW(Gallery::SavePng("Album", "../cat", "plain"), FileError);

    Files::Write(Gallery::AlbumFolder("Blocked"), "a file is in the way");
    EXPECT_FALSE(Gallery::RequestWriteAccess("Blocked"));
}

TEST_F(Platform, OnlyWebMailAndStoreLinksAreOpened)
{
    for (const char* link :
         {"file:///bin/sh", "/bin/sh", "--help", "https://a\nfile:///b", "https://example.org/a?b=$(c)"})
        Host::Current().OpenLink(link);
    EXPECT_THAT(dynamic_cast<NullHost&>(Host::Current()).OpenedLinks, ElementsAre("https://example.org/a?b=$(c)"));
}

TEST_F(Platform, EachChangeOfTheSystemVolumeIsReportedOnce)
{
    EXPECT_FALSE(SystemVolume::IsSupported());
    std::vector<VolumeLevel> reports;
    SystemVolume::OnChanged().Add(Owner::Process(), [&](VolumeLevel level) { reports.push_back(level); });
    dynamic_cast<NullHost&>(Host::Current()).Volume = {.Volume = 0.5f, .IsMuted = true};
    RunFor(2);
    EXPECT_THAT(reports, ElementsAre(VolumeLevel{0.5f, true}));
}

TEST_F(Platform, ACrashEndsUpInTheLog)
{
    const auto crash = [] {
        CrashLog::CatchCrashes();
        try {
            throw std::runtime_error("the roof fell in");
        } catch (...) {
            std::terminate();
        }
    };
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGABRT), "the roof fell in");
    EXPECT_THAT(Files::Read(CrashLog::Path()).value(),
                testing::ContainsRegex("the roof fell in\n.*crashed: Aborted\n.*engine-tests"));
}

/// Runs `work` in a process of its own, silent, which is killed should it still run after five seconds. Gives how it
/// ended, as `waitpid` tells, or none when it had to be killed.
std::optional<int> EndingOf(const std::function<void()>& work)
{
    const pid_t child = fork();
    if (child == 0) {
        // A crash's report on the standard error is of no use here.
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        work();
        _exit(0);
    }
    for (int wait = 0; wait < 50; ++wait) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            return status;
        usleep(100'000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return std::nullopt;
}

/// What another program or a careless script can leave at a name in the game's folder, and whether it is still that.
struct OddFile {
    const char* Kind;
    std::function<void(const std::string& path)> Place;
    std::function<bool(const std::string& path)> IsThere;
};

std::vector<OddFile> OddFiles(const std::string& usersFile)
{
    const auto isLink = [](const std::string& path) { return std::filesystem::is_symlink(path); };
    return {
        {"a hard link to a file of the user's",
         [usersFile](const std::string& path) { std::filesystem::create_hard_link(usersFile, path); },
         [usersFile](const std::string& path) {
             std::error_code error;
             return std::filesystem::equivalent(usersFile, path, error);
         }},
        {"a pipe", [](const std::string& path) { mkfifo(path.c_str(), 0600); },
         [](const std::string& path) { return std::filesystem::is_fifo(std::filesystem::symlink_status(path)); }},
        {"a link to a file of the user's",
         [usersFile](const std::string& path) { std::filesystem::create_symlink(usersFile, path); }, isLink},
        {"a link to nothing", [](const std::string& path) { std::filesystem::create_symlink(path + ".gone", path); },
         isLink},
    };
}

/// Removes whatever stands at the name, and all that was set aside from it.
void RemoveWithWhatWasSetAside(const std::string& path)
{
    const std::filesystem::path name(path);
    for (const std::string& other : Files::List(name.parent_path()))
        if (other.starts_with(name.filename().string()))
            Files::Remove(name.parent_path() / other);
}

// A crash, or an error that the game survives, while something odd stands at the log's name: the game neither waits
// on it for ever nor writes through it into a file of the user's.
TEST_F(Platform, ACrashOrASurvivedErrorNeitherWaitsOnNorWritesThroughWhatStandsAtTheLog)
{
    const std::string log = CrashLog::Path();
    const std::string letter = Home() + "/letter.txt";
    Files::Write(letter, "Dear grandma");
    const auto crash = [] {
        try {
            throw std::runtime_error("the roof fell in");
        } catch (...) {
            std::terminate();
        }
    };
    const auto crashed = [](std::optional<int> ending) {
        return ending && WIFSIGNALED(*ending) && WTERMSIG(*ending) == SIGABRT;
    };
    for (const OddFile& odd : OddFiles(letter)) {
        SCOPED_TRACE(odd.Kind);
        // What the launch finds there is set aside, and the log goes on in a file of its own.
        RemoveWithWhatWasSetAside(log);
        odd.Place(log);
        const std::optional<int> survived = EndingOf([] { CrashLog::Record("the bath ran over"); });
        ASSERT_TRUE(survived && WIFEXITED(*survived)) << "the error waits";
        Files::Rename(log, log + ".survived");
        odd.Place(log);
        ASSERT_TRUE(crashed(EndingOf([&] {
            CrashLog::CatchCrashes();
            crash();
        }))) << "the crash waits";
        EXPECT_THAT(Files::Read(log + ".survived").value(), HasSubstr("the bath ran over"));
        EXPECT_THAT(Files::Read(log).value(), testing::ContainsRegex("the roof fell in\n.*crashed: Aborted"));
        EXPECT_TRUE(odd.IsThere(log + ".damaged") && odd.IsThere(log + ".damaged-2"));

        // What comes there while the game plays is not written to; the crash goes to the standard error alone.
        Files::Remove(log);
        ASSERT_TRUE(crashed(EndingOf([&] {
            CrashLog::CatchCrashes();
            odd.Place(log);
            crash();
        }))) << "the crash waits";
        EXPECT_TRUE(odd.IsThere(log));
        EXPECT_EQ(Files::Read(letter), "Dear grandma");
    }
}

// Once the log has outgrown its room it becomes the old log; what stood at that name was replaced, and a folder there
// let the log grow without end.
TEST_F(Platform, WhateverStandsWhereTheOldCrashLogGoesIsSetAsideWithItsLine)
{
    const std::string log = CrashLog::Path();
    const std::string old = log + ".old";
    const std::string letter = Home() + "/letter.txt";
    Files::Write(letter, "Dear grandma");
    std::vector<OddFile> odds = OddFiles(letter);
    odds.push_back({"a folder", [](const std::string& path) { std::filesystem::create_directory(path); },
                    [](const std::string& path) { return std::filesystem::is_directory(path); }});
    for (const OddFile& odd : odds) {
        SCOPED_TRACE(odd.Kind);
        RemoveWithWhatWasSetAside(log);
        const std::string full((1 << 20) + 1, 'x');
        Files::Write(log, full);
        odd.Place(old);
        const std::string printed = PrintedWhile([] { CrashLog::Record("the bath ran over"); });
        EXPECT_THAT(printed, HasSubstr(old + ".damaged"));
        EXPECT_TRUE(odd.IsThere(old + ".damaged"));
        EXPECT_EQ(Files::Read(old), full);
        EXPECT_THAT(Files::Read(log).value(),
                    testing::AllOf(HasSubstr("the bath ran over"), testing::SizeIs(testing::Lt(200))));
        EXPECT_EQ(Files::Read(letter), "Dear grandma");
    }
}

// Copies that start together on a home with something odd at the lock's name each set it aside, and one moved the lock
// that another had just taken: both played on one home.
TEST_F(Platform, CopiesStartedTogetherLetOnlyOnePlayWhateverStoodAtTheLock)
{
    constexpr int Copies = 4;
    const std::string lock = Home() + "/running.lock";

    // One copy is held up in its turn, between looking at the name and setting aside what stands there; another starts.
    {
        mkfifo(lock.c_str(), 0600);
        const int home = open(Home().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_EQ(flock(home, LOCK_EX), 0);
        const pid_t other = fork();
        if (other == 0) {
            // Or its copy of the folder would keep the turn that the first holds.
            close(home);
            _exit(SingleCopy::Claim() ? 1 : 0);
        }
        usleep(300'000);
        Files::Rename(lock, lock + ".damaged");
        const std::optional<SingleCopy> first = SingleCopy::Claim();
        close(home);
        int ending = 0;
        waitpid(other, &ending, 0);
        EXPECT_TRUE(first);
        EXPECT_EQ(WEXITSTATUS(ending), 0) << "the second copy plays too";
    }

    for (int round = 0; round < 30; ++round) {
        RemoveWithWhatWasSetAside(lock);
        mkfifo(lock.c_str(), 0600);
        int start[2];
        int claims[2];
        int end[2];
        ASSERT_EQ(pipe(start) | pipe(claims) | pipe(end), 0);
        std::vector<pid_t> copies;
        for (int copy = 0; copy < Copies; ++copy) {
            const pid_t child = fork();
            if (child == 0) {
                char go = 0;
                close(start[1]);
                read(start[0], &go, 1);
                const std::optional<SingleCopy> claimed = SingleCopy::Claim();
                // 'w' for the one that plays, 'k' for one kept out; capitals where an error was logged.
                const char told = static_cast<char>((claimed ? 'w' : 'k') - (TakeErrors().empty() ? 0 : 32));
                write(claims[1], &told, 1);
                close(end[1]);
                read(end[0], &go, 1);
                _exit(0);
            }
            copies.push_back(child);
        }
        close(start[1]);
        std::string told(Copies, ' ');
        for (char& claim : told)
            read(claims[0], &claim, 1);
        close(end[1]);
        for (const pid_t copy : copies)
            waitpid(copy, nullptr, 0);
        for (const int descriptor : {start[0], claims[0], claims[1], end[0]})
            close(descriptor);
        std::ranges::sort(told);
        ASSERT_EQ(told, "kkkw") << "in round " << round;
    }
}

// Two windows of the game on one home write over each other's progress. A link, which a backup or a script may leave
// at the lock's name, or a pipe, must not let the second in.
TEST_F(Platform, ASecondCopyIsKeptOutWhateverStandsAtTheLock)
{
    const std::string lock = Home() + "/running.lock";
    const std::string letter = Home() + "/letter.txt";
    Files::Write(letter, "Dear grandma");
    for (const OddFile& odd : OddFiles(letter)) {
        SCOPED_TRACE(odd.Kind);
        RemoveWithWhatWasSetAside(lock);
        odd.Place(lock);
        const std::optional<SingleCopy> first = SingleCopy::Claim();
        ASSERT_TRUE(first);
        EXPECT_FALSE(SingleCopy::Claim());
        EXPECT_TRUE(odd.IsThere(lock + ".damaged"));
        EXPECT_EQ(Files::Read(letter), "Dear grandma");
    }
}

/// Runs `work` as an ordinary user would, whom a file's permissions hold: as nobody, where the tests run as the
/// system's administrator. Gives its exit status, or none when it had to be killed.
std::optional<int> AsOrdinaryUser(const std::string& home, const std::function<int()>& work)
{
    const bool isAdministrator = geteuid() == 0;
    if (isAdministrator)
        chmod(home.c_str(), 0777);
    const std::optional<int> ending = EndingOf([&] {
        if (isAdministrator && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(100);
        _exit(work());
    });
    return ending && WIFEXITED(*ending) ? std::optional(WEXITSTATUS(*ending)) : std::nullopt;
}

// A clean-up removed the lock of a copy that played, or moved the game's folder away, and the next copy played beside
// it: both write their saves by the same paths.
TEST_F(Platform, ACopyKeepsItsClaimWhenItsLockIsRemovedOrItsFolderMoved)
{
    const std::string moved = Home() + ".moved";
    {
        const std::optional<SingleCopy> first = SingleCopy::Claim();
        ASSERT_TRUE(first);
        Files::Remove(Home() + "/running.lock");
        EXPECT_FALSE(SingleCopy::Claim());
        std::filesystem::rename(Home(), moved);
        EXPECT_FALSE(SingleCopy::Claim());
    }
    EXPECT_TRUE(SingleCopy::Claim());
    std::filesystem::remove_all(Home());
    std::filesystem::rename(moved, Home());
}

// Where the home folder took no lock file but its data folder took saves, each copy played on without a lock, and one's
// progress was lost to the other's. Where nothing at all can be written, there is nothing to lose.
TEST_F(Platform, ACopyThatCannotMakeItsLockWhereItCouldSaveIsKeptOut)
{
    const std::string data = Folders::Data();
    // Whether it plays, or 2 where it is kept out without a word.
    const auto claimsAsUser = [&] {
        chmod(Home().c_str(), 0555);
        const std::optional<int> outcome = AsOrdinaryUser(data, [&] {
            bool isClaimed = false;
            const std::string printed = PrintedWhile([&] { isClaimed = SingleCopy::Claim().has_value(); });
            const bool isExplained = printed.find("running.lock cannot be made (Permission denied)") != npos;
            return isClaimed ? 1 : isExplained ? 0 : 2;
        });
        chmod(Home().c_str(), 0755);
        return outcome;
    };
    Files::MakeFolder(data);
    EXPECT_EQ(claimsAsUser(), 0);
    Files::Remove(data);
    EXPECT_EQ(claimsAsUser(), 1);
}

// Where what stands at the lock's name could not be set aside, each copy waited ten seconds, SIGTERM waiting too, and
// then all of them played on one home.
TEST_F(Platform, ACopyThatCannotClaimTheLockIsKeptOutWithinAMoment)
{
    const std::string lock = Home() + "/running.lock";
    const auto claimsWithin = [](std::chrono::seconds most) {
        const auto start = std::chrono::steady_clock::now();
        const bool isClaimed = SingleCopy::Claim().has_value();
        return std::chrono::steady_clock::now() - start < most ? std::optional(isClaimed) : std::nullopt;
    };
    const auto byAnotherProgram = [&](const std::function<void()>& work) {
        const int home = open(Home().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        flock(home, LOCK_EX);
        work();
        close(home);
    };

    // Something odd, while another program keeps the folder locked.
    mkfifo(lock.c_str(), 0600);
    std::optional<bool> claimed;
    const std::string printed = PrintedWhile([&] { byAnotherProgram([&] { claimed = claimsWithin(3s); }); });
    EXPECT_EQ(claimed, false);
    EXPECT_THAT(printed, HasSubstr(lock + " is no file of the game's own"));
    EXPECT_EQ(claimsWithin(3s), true);

    // A lock that the user may not open.
    RemoveWithWhatWasSetAside(lock);
    Files::Write(lock, "");
    chmod(lock.c_str(), 0);
    const auto claimsAsUser = [&] {
        return AsOrdinaryUser(Home(), [&] {
            const std::optional<bool> isClaimed = claimsWithin(3s);
            return isClaimed ? static_cast<int>(*isClaimed) : 2;
        });
    };
    byAnotherProgram([&] { EXPECT_EQ(claimsAsUser(), 0); });
    EXPECT_EQ(claimsAsUser(), 1);
    EXPECT_TRUE(Files::Exists(lock + ".damaged"));
}

// Cut short at the system's longest path, the crash log's name was that of another file, outside the game's folder.
TEST(CrashLogPath, AHomeTooLongForTheLogsPathLeavesNoFile)
{
    const TemporaryFolder root;
    std::string home = root.Path();
    while (home.size() < 4080)
        home += "/" + std::string(std::min<size_t>(200, 4080 - home.size() - 1), 'h');
    // As any desktop's home has it.
    std::filesystem::create_directories(home + "/.local/share");
    const std::optional<int> ending = EndingOf([&] {
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_DATA_HOME");
        const Runtime runtime(RuntimeOptions{});
        CrashLog::CatchCrashes();
        CrashLog::Record("the bath ran over");
        raise(SIGSEGV);
    });
    EXPECT_TRUE(ending && WIFSIGNALED(*ending) && WTERMSIG(*ending) == SIGSEGV);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.Path()))
        EXPECT_TRUE(entry.is_directory()) << entry.path().string().substr(home.size());
}

TEST(UserFolders, ARelativeHomeCountsAsNone)
{
    const std::optional<int> ending = EndingOf([] {
        setenv("HOME", "tumo-home", 1);
        unsetenv("XDG_DATA_HOME");
        const Runtime runtime(RuntimeOptions{});
        _exit(Folders::Home().starts_with('/') && Folders::Gallery().starts_with('/') ? 0 : 1);
    });
    EXPECT_TRUE(ending && WIFEXITED(*ending) && WEXITSTATUS(*ending) == 0);
}

// A link to a file of the system's that says that it is empty and never ends.
TEST(UserFolders, AnEndlessFileOfTheUsersFoldersIsReadNoFurtherThanAnySuch)
{
    const TemporaryFolder config;
    std::filesystem::create_symlink("/proc/self/pagemap", config / "user-dirs.dirs");
    const std::optional<int> ending = EndingOf([&] {
        setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
        const Runtime runtime(RuntimeOptions{});
        _exit(Folders::Gallery().empty() ? 1 : 0);
    });
    EXPECT_TRUE(ending && WIFEXITED(*ending) && WEXITSTATUS(*ending) == 0) << "it reads on";
}

} // namespace platform_test
