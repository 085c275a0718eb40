/*
 * Tests three stores against real files: a JSON save of keyed values, whole records as XML, and
 * the preferences. Most tests damage, block or replace a file, save again, and compare the bytes
 * at its name and beside it, under .part, .damaged or .kept. Relaunch stands for a quit and a new
 * start, so it both gives failed saves their last try and makes the next read come from disk. Work
 * that might hang or must be killed runs in a forked child, whose results the parent sees through
 * files. The signals, limits and /proc paths tie the tests to Linux.
 */
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/preferences.h"
#include "engine/platform/wall_clock.h"
#include "foundation/dev_log.h"
#include "foundation/platform/environment_values.h"
#include "foundation/storage/savable_base.h"
#include "foundation/storage/save_data.h"
#include "foundation/storage/serializable_vector.h"
#include "foundation/storage/serialized_dictionary.h"
#include "foundation/storage/session_storage.h"
#include "support/engine_test.h"

#include <fmt/core.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace storage_test {

using namespace foundation;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::SizeIs;

// The gap before 5 leaves numbers such as 3 without a name, which the test of stored preference
// values relies on.
ENUM(Pet, Cat, Dog = 5);

// Saved as Shelf.xml, after the type's name. One test fills it by position, so the order of the
// fields matters there.
struct Shelf {
    int Count = 0;
    float Weight = 0;
    std::string Label;
    Pet Owner = Pet::Cat;
    std::vector<SerializableVector2Int> Places;
    std::map<std::string, bool> Seen;

    RECORD_FIELDS(Count, Weight, Label, Owner, Places, Seen)
};

class Storage : public tests::EngineTest {
protected:
    static std::string PathOf(const std::string& name) { return Folders::Data() + "/" + name; }
    static std::string Content(const std::string& name) { return Files::Read(PathOf(name)).value_or("no file"); }
};

TEST_F(Storage, WritesOneCompactObjectAndReadsItBack)
{
    const DateTime date({2020, 5, 1, 10, 0, 0});
    SavableBase store("Save");
    EXPECT_FALSE(store.HasFile());
    store.SetObject("b", 1.0f);
    store.SetObject("a", std::vector{1, 2});
    store.SetObject("when", date);
    // Setting a key again replaces its value where it stands, so b stays ahead of a in the file.
    // Each call has already saved by the time it returns, which is why the content can be compared
    // at once.
    store.SetObject("b", 2.0f);
    EXPECT_EQ(Content("Save"), R"({"b":2.0,"a":[1,2],"when":"2020-05-01T10:00:00"})");

    const SavableBase reopened("Save");
    EXPECT_EQ(reopened.GetObject<float>("b"), 2);
    EXPECT_THAT(reopened.GetObject<std::vector<int>>("a"), ElementsAre(1, 2));
    EXPECT_EQ(reopened.GetObject<DateTime>("when"), date);
    // An absent key gives the type's default value, not an error.
    EXPECT_EQ(reopened.GetObject<int>("absent"), 0);
}

TEST_F(Storage, RemovalsAndChangedRecordsWaitForTheNextSave)
{
    Files::Write(PathOf("Save"), R"({"old":1,"place":{"X":1,"Y":2}})");
    SavableBase store("Save");
    // Repeated calls give the same object, so the change to X below is made in the store itself.
    // Nothing is written for it until some later save, which then writes the record as it stands
    // at that time.
    const auto place = store.GetRecord<SerializableVector2Int>("place");
    EXPECT_EQ(place, store.GetRecord<SerializableVector2Int>("place"));
    place->X = 7;
    EXPECT_TRUE(store.RemoveObject("old"));

    std::string contentSeenByListener;
    // The listener runs before the file is written: it still finds the old key and X as 1,
    // although the removal and the change came earlier. A listener that needs the new content on
    // disk would be called too soon.
    store.OnObjectSet.Add(Owner::Process(), [&] { contentSeenByListener = Content("Save"); });
    store.SetObject("new", true);
    EXPECT_EQ(contentSeenByListener, R"({"old":1,"place":{"X":1,"Y":2}})");
    EXPECT_EQ(Content("Save"), R"({"place":{"X":7,"Y":2},"new":true})");
}

TEST_F(Storage, ACopySharesItsValuesButNotItsFile)
{
    SavableBase original("First");
    original.SetObject("a", 1);
    // Both objects hold one set of values, but each saves to its own file. Setting b through the
    // copy makes it readable through the original, while First keeps the content of its own last
    // save.
    SavableBase copy = original.CopyStorageWithNewFileName("Second");
    copy.SetObject("b", 2);
    EXPECT_EQ(original.GetObject<int>("b"), 2);
    EXPECT_EQ(Content("First"), R"({"a":1})");
    EXPECT_EQ(Content("Second"), R"({"a":1,"b":2})");

    // Deleting the file also empties the values, so a is gone from memory as well.
    copy.DeleteFile();
    EXPECT_FALSE(copy.HasFile());
    EXPECT_FALSE(copy.HasObject("a"));
    // A name that would lead out of the data folder is refused at construction.
    EXPECT_THROW(SavableBase("../outside"), FileError);
}

TEST_F(Storage, ADamagedFileIsKeptAsideAndOpensEmpty)
{
    std::vector<std::string> warnings;
    const LogSubscription log([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Warning)
            warnings.emplace_back(message);
    });
    // The s suffix keeps the bytes after the leading NUL, where a plain literal would end and give
    // an empty string. Valid JSON that is not an object, such as a list or null, counts as damaged
    // too. From the text that is cut short nothing is salvaged, although its a is complete.
    for (const std::string& damaged : {""s, R"({"a":1,"b)"s, "\0\xff\x89PNG"s, "[1,2]"s, "null"s}) {
        Files::Write(PathOf("Save"), damaged);
        SavableBase store("Save");
        EXPECT_FALSE(store.HasObject("a"));
        EXPECT_TRUE(store.SetObject("a", 2));
        EXPECT_EQ(Content("Save.damaged"), damaged);
        EXPECT_THAT(warnings, ElementsAre(testing::HasSubstr(PathOf("Save.damaged"))));
        // Both the heard warnings and the file set aside are cleared, so that the next round's
        // checks see its own results alone.
        warnings.clear();
        Files::Remove(PathOf("Save.damaged"));
    }
}

/// A save that another program wrote, of `count` short keys: 100,000 make a megabyte and a half.
std::string SaveOfManyKeys(int count)
{
    std::string save = "{";
    // The comma goes before each key but the first: a count of 2 gives {"k0":0,"k1":1}, and 0
    // gives {}.
    for (int key = 0; key < count; ++key)
        save += fmt::format("{}\"k{}\":{}", key == 0 ? "" : ",", key, key);
    return save + "}";
}

// Each key was looked up among all the others, and such a save kept the window from showing for many seconds, and the
// menu's first save froze the game again.
TEST_F(Storage, ASaveOfAHundredThousandKeysOpensAndSavesInAMoment)
{
    Files::Write(PathOf("Save"), SaveOfManyKeys(100'000));
    // The measured time covers opening the save, finding its last key, changing one key and adding
    // another. Each of the two sets writes the whole file, so a cost that grows with the square of
    // the number of keys would show in any of these steps.
    const auto start = std::chrono::steady_clock::now();
    SavableBase store("Save");
    EXPECT_EQ(store.GetObject<int>("k99999"), 99999);
    EXPECT_TRUE(store.SetObject("k5", -5));
    EXPECT_TRUE(store.SetObject("new", 1));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));

    const SavableBase reopened("Save");
    EXPECT_EQ(reopened.GetObject<int>("k5"), -5);
    EXPECT_EQ(reopened.GetObject<int>("new"), 1);
    // The changed key keeps its place between k4 and k6, so the quick lookup has not cost the
    // order of the file.
    EXPECT_TRUE(Content("Save").starts_with(R"({"k0":0,"k1":1,"k2":2,"k3":3,"k4":4,"k5":-5,"k6":6,)"));
}

// No save of the game's comes near it, and reading one such would keep the child waiting.
TEST_F(Storage, ASaveFarLargerThanAnyTheGameWritesIsSetAsideWithItsLine)
{
    DevLog::SetEnabled(false);
    // 9 << 20 is 9,437,184 characters. The text is otherwise valid JSON, so it is the size alone
    // that has it set aside.
    const std::string huge = R"({"a":")" + std::string(9 << 20, 'x') + R"("})";
    Files::Write(PathOf("Save"), huge);
    const std::string printed = PrintedWhile([] { EXPECT_FALSE(SavableBase("Save").HasObject("a")); });
    EXPECT_THAT(printed,
                testing::MatchesRegex("warning: [^\n]*more than any save[^\n]*" + PathOf("Save.damaged") + "\n"));
    // Comparing the sizes keeps a failure from printing megabytes of text.
    EXPECT_EQ(Content("Save.damaged").size(), huge.size());
}

// Outside development mode too, so that a parent or a maintainer can tell afterwards why progress started afresh.
TEST_F(Storage, WhatIsSetAsideSaysSoInOnePrintedLineEach)
{
    DevLog::SetEnabled(false);
    Files::Write(PathOf("Save"), R"({"a":1,"b)");
    // The pipe takes the name that the save is drafted under. Opening then sets the damaged save
    // aside and saving sets the pipe aside, which gives the two lines in this order. The pattern
    // must match the whole output, so a third line would fail it.
    mkfifo((PathOf("Save") + ".part").c_str(), 0600);
    const std::string printed = PrintedWhile([this] { SavableBase("Save").SetObject("a", 2); });
    EXPECT_THAT(printed, testing::MatchesRegex("warning: [^\n]*" + PathOf("Save.damaged") + "\nwarning: [^\n]*" +
                                               PathOf("Save.part.damaged") + "[^\n]*\n"));
}

TEST_F(Storage, AValueOfTheWrongTypeReadsAsAbsentAndIsKept)
{
    // The number in huge is beyond the 2,147,483,647 that an int holds and must read as absent,
    // not cut down. One wrong element spoils all of list. Text that itself holds JSON, as in
    // quoted, is read as that JSON.
    const std::string content = R"({"text":"many","huge":99999999999,"list":[1,"x"],"quoted":"[3]"})";
    Files::Write(PathOf("Save"), content);
    SavableBase store("Save");
    EXPECT_FALSE(store.TryGetObject<int>("text"));
    EXPECT_FALSE(store.TryGetObject<int>("huge"));
    EXPECT_FALSE(store.TryGetObject<std::vector<int>>("list"));
    EXPECT_FALSE(store.GetRecord<SerializableVector2>("text"));
    EXPECT_THAT(store.GetObject<std::vector<int>>("quoted"), ElementsAre(3));
    // Writes everything back. Values that could not be read must come out unchanged, and quoted
    // must still be text although it was read as a list.
    store.SaveProgress();
    EXPECT_EQ(Content("Save"), content);
}

TEST_F(Storage, AFullDiskIsLoggedOnceAlsoOutsideDevelopmentAndLeavesTheOldFile)
{
    DevLog::SetEnabled(false);
    SavableBase store("Save");
    store.SetObject("a", 1);
    ASSERT_TRUE(SaveData::Save(Shelf{.Count = 1}));
    const std::string shelf = Content("Shelf.xml");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Sixteen bytes leave room for {"a":1}, which takes seven, but not for the longer texts below.
    // Only the soft limit is lowered, since an ordinary process could not raise the hard one
    // again.
    const rlimit tiny{16, usual.rlim_max};
    // Passing the limit raises this signal, whose default action ends the process. Ignored, it
    // lets the write fail with an error that the code under test can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool saved = store.SetObject("b", std::string(100, 'x'));
    const bool shelfSaved = SaveData::Save(Shelf{.Count = 2, .Label = std::string(100, 'x')});
    store.SetObject("c", std::string(100, 'x'));
    SaveData::Save(Shelf{.Count = 3, .Label = std::string(100, 'x')});
    // The limit holds for the whole process, so it is lifted before the checks, which may write
    // output of their own.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_FALSE(shelfSaved);
    // Four saves fail, two to each file, and each file is logged once.
    EXPECT_THAT(TakeErrors(), SizeIs(2));
    EXPECT_EQ(Content("Save"), R"({"a":1})");
    EXPECT_EQ(Content("Shelf.xml"), shelf);
}

/// Runs `work` in a process of its own, which is killed should it still run after ten seconds. False then.
bool EndsInAMoment(const std::function<void()>& work)
{
    // The child works on a copy of the memory, so callers judge the outcome by the files it leaves
    // behind.
    const pid_t child = fork();
    if (child == 0) {
        work();
        // _exit skips exit handlers and the flushing of output buffers copied from the parent, and
        // keeps the child from running on through the remaining tests.
        _exit(0);
    }
    // A hundred looks with a tenth of a second between them make the ten seconds. WNOHANG returns
    // at once while the child still runs, so a hanging child cannot hang the test.
    for (int wait = 0; wait < 100; ++wait) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return true;
        usleep(100'000);
    }
    kill(child, SIGKILL);
    // Collects the killed child, so that it does not stay behind as a zombie.
    waitpid(child, nullptr, 0);
    return false;
}

// The first launch's questions came back at the next start: the preferences were written at the quit, the profile
// never.
TEST_F(Storage, WhatAFullDiskKeptOutIsWrittenOnceASaveSucceedsAgainAndAtTheLatestAtTheQuit)
{
    DevLog::SetEnabled(false);
    SavableBase store("Save");
    SavableBase other("Other");
    store.SetObject("a", 1);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{16, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    // The limit is low only while the given saves run, so what follows each call happens on a disk
    // with room again.
    const auto onAFullDisk = [&](const std::function<void()>& saves) {
        setrlimit(RLIMIT_FSIZE, &tiny);
        saves();
        setrlimit(RLIMIT_FSIZE, &usual);
    };

    onAFullDisk([&] {
        // The new content, {"a":1,"onboarded":true}, takes 24 bytes and passes the limit of 16.
        // The file on disk keeps its seven bytes, and the change stays pending in memory.
        EXPECT_FALSE(store.SetObject("onboarded", true));
        EXPECT_FALSE(other.SetObject("b", std::string(20, 'b')));
        EXPECT_FALSE(SaveData::Save(Shelf{.Label = std::string(20, 'c')}));
    });
    EXPECT_EQ(Content("Save"), R"({"a":1})");
    // A save to any file that succeeds has the pending ones of the others tried again. Third is a
    // different file, yet afterwards Save, Other and the shelf all hold what had failed.
    EXPECT_TRUE(SavableBase("Third").SetObject("c", 1));
    EXPECT_EQ(Content("Save"), R"({"a":1,"onboarded":true})");
    EXPECT_EQ(Content("Other"), R"({"b":"bbbbbbbbbbbbbbbbbbbb"})");
    EXPECT_EQ(SaveData::Load<Shelf>().value().Label, std::string(20, 'c'));

    // A newer save of the file comes first.
    onAFullDisk([&] { EXPECT_FALSE(store.SetObject("stars", 3)); });
    EXPECT_TRUE(store.SetObject("a", 2));
    // Fails after a newer save went through, so 3 is pending while the file says 2. No other save
    // follows, which leaves the quit in Relaunch as the one chance to write it.
    onAFullDisk([&] { EXPECT_FALSE(store.SetObject("a", 3)); });
    Relaunch();
    EXPECT_EQ(Content("Save"), R"({"a":3,"onboarded":true,"stars":3})");
    // Drops the errors gathered so far, so that the list checked at the end holds those of the
    // last failure alone.
    TakeErrors();

    // The disk is still full as the game quits: the log says that the progress is lost, and promises nothing more.
    onAFullDisk([&] {
        EXPECT_FALSE(store.SetObject("a", 4));
        Relaunch();
    });
    EXPECT_EQ(Content("Save"), R"({"a":3,"onboarded":true,"stars":3})");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(testing::HasSubstr("tried again after the next save that succeeds, and as the game quits"),
                            testing::HasSubstr(PathOf("Save") + " could not be written before it quit, and is lost")));
}

timespec ModifiedOf(const std::string& path)
{
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_mtim;
}

void SetModified(const std::string& path, timespec modified)
{
    // The first entry is the time of access and the second that of modification. UTIME_OMIT leaves
    // the first as it is.
    const timespec times[2] = {{.tv_sec = 0, .tv_nsec = UTIME_OMIT}, modified};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// A backup that keeps a snapshot by a hard link, a program that reads the file, and a permission set again change
// the file's change time, and left every later save refused and the progress dropped at the quit. So did a restore of
// the very same bytes as a new file, or with another modification time.
TEST_F(Storage, WhatLeavesASavesContentAsItWasKeepsNoLaterSaveOut)
{
    const std::string preferences = Folders::Home() + "/preferences.json";
    const std::string backup = Folders::Home() + "/backup";
    Files::MakeFolder(backup);
    // The prefix keeps the plain copies apart from the hard links in the same folder. Without it a
    // plain copy would be written under the snapshot's name, and the snapshot is checked at the
    // very end.
    const auto backupOf = [&](const std::string& path) {
        return backup + "/plain-" + std::filesystem::path(path).filename().string();
    };
    const std::pair<const char*, std::function<void(const std::string& path)>> touches[] = {
        {"a backup's hard link",
         [&](const std::string& path) {
             const std::string snapshot = backup + "/" + std::filesystem::path(path).filename().string();
             // create_hard_link throws when the new name is already taken.
             Files::Remove(snapshot);
             std::filesystem::create_hard_link(path, snapshot);
         }},
        {"a read's time",
         [](const std::string& path) {
             // Only the access time is set, to now. The content and the time of modification stay,
             // but the system renews the file's change time, as it does for any such call.
             const timespec times[2] = {{.tv_sec = 0, .tv_nsec = UTIME_NOW}, {.tv_sec = 0, .tv_nsec = UTIME_OMIT}};
             utimensat(AT_FDCWD, path.c_str(), times, 0);
         }},
        {"the same permission",
         [](const std::string& path) {
             struct stat status {};
             stat(path.c_str(), &status);
             // The mask keeps the permission bits and drops those for the kind of file. Setting
             // the same mode again still renews the change time.
             chmod(path.c_str(), status.st_mode & 07777);
         }},
        {"a copy-back that renames a new file over it, with the time kept",
         [](const std::string& path) {
             const timespec modified = ModifiedOf(path);
             const std::string restored = std::filesystem::path(path).parent_path() / ".restored";
             Files::Write(restored, Files::Read(path).value());
             SetModified(restored, modified);
             // The name now leads to another file with equal bytes and an equal modification time,
             // so the file's identity alone differs.
             std::filesystem::rename(restored, path);
         }},
        {"a restore that makes it anew, its time cut to whole seconds",
         [](const std::string& path) {
             const timespec modified = ModifiedOf(path);
             const std::string bytes = Files::Read(path).value();
             std::filesystem::remove(path);
             Files::Write(path, bytes);
             SetModified(path, {.tv_sec = modified.tv_sec, .tv_nsec = 0});
         }},
        {"a copy back in place from a plain copy, with the copy's time",
         [&](const std::string& path) {
             const std::string bytes = Files::Read(path).value();
             Files::Write(backupOf(path), bytes);
             // Emptied and filled in place, the file stays the same one, with new times for the
             // same bytes.
             const int file = open(path.c_str(), O_WRONLY | O_TRUNC);
             ASSERT_EQ(write(file, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
             close(file);
             SetModified(path, ModifiedOf(backupOf(path)));
         }},
        {"its time set to the same second",
         [](const std::string& path) { SetModified(path, {.tv_sec = ModifiedOf(path).tv_sec, .tv_nsec = 0}); }},
        {"its time set to an older one",
         [](const std::string& path) { SetModified(path, {.tv_sec = ModifiedOf(path).tv_sec - 3600, .tv_nsec = 0}); }},
    };
    SavableBase store("Save");
    // Rounds run from 1 to 8, and the second save of each writes 11 to 18. No content from before
    // a touch can therefore pass for that of the save after it.
    int round = 0;
    for (const auto& [kind, touch] : touches) {
        SCOPED_TRACE(kind);
        ++round;
        ASSERT_TRUE(store.SetObject("round", round));
        ASSERT_TRUE(SaveData::Save(Shelf{.Count = round}));
        Preferences::SetInt("round", round);
        Preferences::Save();
        // The system's clock for files ticks in milliseconds.
        usleep(20'000);
        for (const std::string& path : {PathOf("Save"), PathOf("Shelf.xml"), preferences})
            touch(path);

        // Each touch left the bytes as they were, so all three stores must take the file for their
        // own and write it, not refuse it as changed by another program.
        EXPECT_TRUE(store.SetObject("round", round + 10));
        EXPECT_TRUE(SaveData::Save(Shelf{.Count = round + 10}));
        Preferences::SetInt("round", round + 10);
        Preferences::Save();
        EXPECT_EQ(Content("Save"), fmt::format(R"({{"round":{}}})", round + 10));
        EXPECT_EQ(SaveData::Load<Shelf>().value().Count, round + 10);
        EXPECT_THAT(Files::Read(preferences).value(), testing::HasSubstr(fmt::format(R"("round": {})", round + 10)));
    }
    // The link made in the first round still holds that round's bytes. Saves therefore put a new
    // file at the name and do not write through the one that the link shares, which would show a
    // later number here.
    EXPECT_EQ(Files::Read(backup + "/Save"), R"({"round":1})");
}

// A link to a file of the system's that says that it is empty and never ends kept the window black, and SIGTERM
// waiting, while the game read gigabytes.
TEST_F(Storage, AnEndlessFileBehindASavesNameIsReadNoFurtherThanAnySave)
{
    DevLog::SetEnabled(false);
    const std::string preferences = Folders::Home() + "/preferences.json";
    Files::MakeFolder(Folders::Data());
    for (const std::string& path : {PathOf("Save"), preferences})
        std::filesystem::create_symlink("/proc/self/pagemap", path);
    // Opening, saving and the preferences are all tried in the child, so that reading without end
    // costs ten seconds at most and the parent can go on to look at the files.
    EXPECT_TRUE(EndsInAMoment([] {
        SavableBase store("Save");
        EXPECT_TRUE(store.SetObject("a", 1));
        Preferences::SetInt("a", 1);
        Preferences::Save();
    })) << "the game reads on";
    for (const std::string& path : {PathOf("Save"), preferences}) {
        // is_symlink looks at the name itself and does not follow it. The link has been moved
        // aside as a link, and a new file stands in its place.
        EXPECT_TRUE(std::filesystem::is_symlink(path + ".damaged")) << path;
        EXPECT_TRUE(Files::Exists(path)) << path;
    }
}

// A save would be written that the next launch sets aside: preferences of 8 MB written with indents.
TEST_F(Storage, ASaveIsWrittenInAFormThatTheGameReadsBack)
{
    const std::string preferences = Folders::Home() + "/preferences.json";
    // Twelve bytes a key written compactly, sixteen with indents.
    Json many = Json::Object();
    // Six digits in the key and one in the value keep every entry the same length: "k000007":7 and
    // its comma are twelve bytes. That makes 8,160,001 bytes in all when compact, and over 10.8
    // million with indents.
    for (int key = 0; key < 680'000; ++key)
        many.Set(fmt::format("k{:06}", key), key % 10);
    // The premise of the test: the compact form must be within what the game reads, or the first
    // launch would already set it aside.
    ASSERT_LT(many.Write().size(), Files::LargestSave);
    Files::Write(preferences, many.Write());
    Relaunch();
    Preferences::SetInt("new", 1);
    Preferences::Save();
    // The second relaunch reads what the game itself wrote. Had it used indents for this many
    // keys, the file would have been set aside here and both values lost.
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("new"), 1);
    EXPECT_EQ(Preferences::GetInt("k000007"), 7);
    EXPECT_FALSE(Files::Exists(preferences + ".damaged"));

    DevLog::SetEnabled(false);
    SavableBase store("Save");
    EXPECT_TRUE(store.SetObject("a", 1));
    // The value alone is as long as the largest save, so with its key and braces the file would be
    // too long. The save is refused and the earlier content stays on disk.
    EXPECT_FALSE(store.SetObject("b", std::string(Files::LargestSave, 'b')));
    EXPECT_EQ(Content("Save"), R"({"a":1})");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("more than the game reads back")));
}

// Such a file may hold a child's progress that another program, or a wrong permission, keeps from the game for now.
TEST_F(Storage, AFileThatCannotBeReadIsLeftAsItIsAndNeverWrittenOver)
{
    // Make puts the obstacle at a path, and IsStill tells afterwards whether it is untouched.
    struct Unreadable {
        std::string Kind;
        std::function<void(const std::string& path)> Make;
        std::function<bool(const std::string& path)> IsStill;
    };
    // Stays empty for the administrator, for whom the loop below then has no round to run.
    std::vector<Unreadable> kinds;
    // The system's administrator reads every file.
    if (geteuid() != 0)
        kinds.push_back({"locked",
                         [](const std::string& path) {
                             Files::Write(path, R"({"a":1})");
                             chmod(path.c_str(), 0);
                         },
                         [](const std::string& path) {
                             // The permission is given back so that the content can be read, which
                             // means that this check must come after all the saves it is about.
                             chmod(path.c_str(), 0600);
                             return Files::Read(path) == R"({"a":1})";
                         }});

    for (const Unreadable& kind : kinds) {
        const std::string preferences = Folders::Home() + "/preferences.json";
        Files::MakeFolder(Folders::Data());
        kind.Make(PathOf("Save"));
        kind.Make(PathOf("Shelf.xml"));
        kind.Make(preferences);
        // Has the preferences start over with the locked file in place, instead of going on with
        // what was read before it.
        Relaunch();

        SavableBase store("Save");
        EXPECT_FALSE(store.HasObject("a")) << kind.Kind;
        EXPECT_FALSE(store.SetObject("a", 2)) << kind.Kind;
        EXPECT_FALSE(SaveData::Load<Shelf>().has_value()) << kind.Kind;
        EXPECT_FALSE(SaveData::Save(Shelf{.Count = 2})) << kind.Kind;
        Preferences::SetInt("a", 2);
        Preferences::Save();
        // The value counts for the running game although it could not be written.
        EXPECT_EQ(Preferences::GetInt("a"), 2) << kind.Kind;

        for (const std::string& path : {PathOf("Save"), PathOf("Shelf.xml"), preferences}) {
            EXPECT_TRUE(kind.IsStill(path)) << kind.Kind << " " << path;
            EXPECT_FALSE(Files::Exists(path + ".damaged")) << kind.Kind << " " << path;
        }
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(PathOf("Save")))) << kind.Kind;
        for (const std::string& path : {PathOf("Save"), PathOf("Shelf.xml"), preferences})
            Files::Remove(path);
    }
}

// Such a thing at a save's name kept every save of it out: the first launch's questions came back at every start, and
// nothing of the child's progress was kept.
TEST_F(Storage, WhatCanHoldNoSaveAtASavesNameIsSetAsideWithItsLineAndTheGameSavesThere)
{
    namespace fs = std::filesystem;
    const std::string preferences = Folders::Home() + "/preferences.json";
    // Kind is more than a label: the warning must contain "it is" followed by this very text, so
    // the two wordings have to change together.
    struct Odd {
        const char* Kind;
        std::function<void(const std::string& path)> Place;
        std::function<bool(const std::string& path)> IsStill;
    };
    const Odd odds[] = {
        {"a pipe", [](const std::string& path) { mkfifo(path.c_str(), 0600); },
         [](const std::string& path) { return fs::is_fifo(fs::symlink_status(path)); }},
        {"a socket",
         [](const std::string& path) {
             sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
             // A socket's address holds its path in a small fixed array. The path must fit with
             // its closing NUL, which comes from the zeroed array, as copy writes none.
             ASSERT_LT(path.size(), sizeof address.sun_path);
             path.copy(address.sun_path, sizeof address.sun_path - 1);
             const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
             // Binding creates the socket's file, which stays at the path after the socket is
             // closed.
             bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
             close(socket);
         },
         [](const std::string& path) { return fs::is_socket(fs::symlink_status(path)); }},
        {"a device", [](const std::string& path) { fs::create_symlink("/dev/zero", path); },
         [](const std::string& path) { return fs::is_symlink(path) && fs::read_symlink(path) == "/dev/zero"; }},
        {"a folder", [](const std::string& path) { Files::Write(path + "/inside", "Dear grandma"); },
         [](const std::string& path) { return Files::Read(path + "/inside") == "Dear grandma"; }},
    };
    for (const Odd& odd : odds) {
        SCOPED_TRACE(odd.Kind);
        Files::MakeFolder(Folders::Data());
        const std::string saves[] = {PathOf("Save"), PathOf("Shelf.xml"), preferences};
        for (const std::string& path : saves)
            odd.Place(path);
        Relaunch();
        DevLog::SetEnabled(false);
        // What the child prints is handed over in a file, since strings set in the child never
        // reach the parent.
        const std::string printed = Home() + "/printed";
        // In a process of its own, which is ended should it wait on what it opens.
        EXPECT_TRUE(EndsInAMoment([&] {
            Files::Write(printed, PrintedWhile([] {
                             SavableBase("Save").SetObject("a", 1);
                             SaveData::Save(Shelf{.Count = 1});
                             Preferences::SetInt("a", 1);
                             Preferences::Save();
                         }));
        })) << "opening waits";

        // The child's values died with it, so the parent starts anew and must find all three on
        // disk.
        Relaunch();
        EXPECT_EQ(SavableBase("Save").GetObject<int>("a"), 1);
        EXPECT_EQ(SaveData::Load<Shelf>().value_or(Shelf{}).Count, 1);
        EXPECT_EQ(Preferences::GetInt("a"), 1);
        const std::string lines = Files::Read(printed).value_or("");
        for (const std::string& path : saves) {
            // The thing itself was moved, not opened or replaced: the folder still has its letter,
            // and the link still leads to the device.
            EXPECT_TRUE(odd.IsStill(path + ".damaged")) << path;
            EXPECT_THAT(lines, testing::ContainsRegex(fmt::format("warning: {} [^\n]*it is {}[^\n]*kept as {}.damaged",
                                                                  path, odd.Kind, path)));
            // Clears both names in all three places, since the next round puts a different thing
            // there.
            Files::Remove(path);
            Files::Remove(path + ".damaged");
        }
    }
    // Only the link to the device may be moved or removed, never the device it leads to.
    EXPECT_TRUE(fs::is_character_file("/dev/zero"));
}

TEST_F(Storage, AKilledProcessLeavesTheOldContentOrTheNew)
{
    // The versions differ in letter and in length, so content that is cut short or mixed equals
    // neither.
    const std::string versions[] = {std::string(50'000, 'a'), std::string(70'000, 'b')};
    SavableBase("Save").SetObject("text", versions[0]);

    for (int round = 0; round < 60; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            SavableBase store("Save");
            // Has no end but the kill, so the child never returns into the test runner.
            for (unsigned i = 0;; ++i)
                store.SetObject("text", versions[i % 2]);
        }
        // Half a millisecond to eight, drawn anew each round, so that the kill falls at different
        // points of a save. Whatever draft one round leaves behind is there for the next to cope
        // with.
        usleep(static_cast<useconds_t>(Random::Range(500, 8000)));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        const auto text = SavableBase("Save").GetObject<std::string>("text");
        ASSERT_TRUE(text == versions[0] || text == versions[1]) << "round " << round;
    }
}

// A second copy of the game on the same home, which the launch keeps out, or any other program: one plays with the
// cat, the other with the dog. The game's progress was kept in memory alone, and lost at the quit.
TEST_F(Storage, ProgressThatAnotherProgramSavedMeanwhileIsNotWrittenOverAndTheGamesOwnIsKeptBeside)
{
    const std::string preferences = Folders::Home() + "/preferences.json";
    // Each change turns cat into dog in all three files behind the game's back, while the game
    // still holds cat in memory.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"another copy of the game",
         [] {
             const pid_t other = fork();
             if (other == 0) {
                 SavableBase("Save").SetObject("pet", "dog"s);
                 SaveData::Save(Shelf{.Label = "dog"});
                 Preferences::SetString("pet", "dog");
                 Preferences::Save();
                 _exit(0);
             }
             waitpid(other, nullptr, 0);
         }},
        // Of the same size, in place and with the old time.
        {"an editor that keeps the file's time",
         [&] {
             for (const std::string& path : {PathOf("Save"), PathOf("Shelf.xml"), preferences}) {
                 const timespec modified = ModifiedOf(path);
                 std::string bytes = Files::Read(path).value();
                 // Both words have three letters, so the size stays the same, and the old time is
                 // set again afterwards. Neither can give the change away, and the saves below
                 // must still be refused. Were cat missing, replace would throw.
                 bytes.replace(bytes.find("cat"), 3, "dog");
                 const int file = open(path.c_str(), O_WRONLY);
                 ASSERT_EQ(write(file, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
                 close(file);
                 SetModified(path, modified);
             }
         }},
    };
    for (const auto& [kind, change] : changes) {
        SCOPED_TRACE(kind);
        for (const std::string& path : {PathOf("Save"), PathOf("Shelf.xml"), preferences}) {
            Files::Remove(path);
            Files::Remove(path + ".kept");
        }
        // Starts over after the files are gone, so that the saves of cat below begin from no file
        // and nothing remembered from the round before.
        Relaunch();
        SavableBase store("Save");
        ASSERT_TRUE(store.SetObject("pet", "cat"s));
        ASSERT_TRUE(SaveData::Save(Shelf{.Label = "cat"}));
        Preferences::SetString("pet", "cat");
        Preferences::Save();

        change();
        // The game last wrote cat and now finds dog, so it refuses to write over it, and goes on
        // refusing for the second value of stars.
        EXPECT_FALSE(store.SetObject("stars", 3));
        EXPECT_FALSE(SaveData::Save(Shelf{.Count = 3, .Label = "cat"}));
        Preferences::SetInt("stars", 3);
        Preferences::Save();
        EXPECT_FALSE(store.SetObject("stars", 4));
        // The quit tries what is still unsaved once more, and must not write over the other
        // program's file either.
        Relaunch();

        EXPECT_EQ(Content("Save"), R"({"pet":"dog"})");
        EXPECT_EQ(SaveData::Load<Shelf>().value().Label, "dog");
        EXPECT_THAT(Files::Read(preferences).value(),
                    testing::AllOf(testing::HasSubstr("dog"), testing::Not(testing::HasSubstr("stars"))));
        // The file beside holds the game's whole state with the latest value, 4, and not only what
        // changed first.
        EXPECT_EQ(Content("Save.kept"), R"({"pet":"cat","stars":4})");
        EXPECT_THAT(Content("Shelf.xml.kept"), testing::HasSubstr("<Count>3</Count>"));
        EXPECT_THAT(Files::Read(preferences + ".kept").value_or(""),
                    testing::AllOf(testing::HasSubstr("cat"), testing::HasSubstr("stars")));
        const std::vector<std::string> errors = TakeErrors();
        for (const std::string& path : {PathOf("Save"), PathOf("Shelf.xml"), preferences}) {
            EXPECT_THAT(errors,
                        testing::Contains(testing::AllOf(testing::HasSubstr(path + ": another program changed it"),
                                                         testing::HasSubstr("saved as " + path + ".kept"))));
        }
        EXPECT_THAT(errors, testing::Each(testing::Not(testing::HasSubstr("until the game quits"))));
    }
}

// Another program, or one that was killed, can leave anything at the name that a save is drafted under.
TEST_F(Storage, APipeWhereASaveIsDraftedIsSetAsideAndTheSaveGoesOn)
{
    const std::string preferences = Folders::Home() + "/preferences.json";
    Files::MakeFolder(Folders::Data());
    // Opening a pipe to write waits until someone reads from it, so a save that simply opened its
    // draft would never return.
    for (const std::string& path : {PathOf("Save"), PathOf("Shelf.xml"), preferences})
        mkfifo((path + ".part").c_str(), 0600);

    // In a process of its own, which is ended should it wait on a pipe.
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
        SavableBase("Save").SetObject("a", 1);
        SaveData::Save(Shelf{.Count = 1});
        Preferences::SetInt("a", 1);
        Preferences::Save();
        _exit(0);
    }
    bool hasEnded = false;
    for (int wait = 0; wait < 100 && !hasEnded; ++wait) {
        usleep(100'000);
        hasEnded = waitpid(saver, nullptr, WNOHANG) == saver;
    }
    if (!hasEnded) {
        // The kill comes first, as the wait after it would otherwise last as long as the save
        // does.
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        // Ends the test here, since the checks below count on a saver that has finished.
        FAIL() << "a save waits on the pipe";
    }

    EXPECT_EQ(Content("Save"), R"({"a":1})");
    EXPECT_EQ(SaveData::Load<Shelf>().value().Count, 1);
    EXPECT_THAT(Files::Read(preferences).value(), testing::HasSubstr(R"("a": 1)"));
    for (const std::string& path : {PathOf("Save"), PathOf("Shelf.xml"), preferences}) {
        EXPECT_TRUE(std::filesystem::is_fifo(path + ".part.damaged")) << path;
        // The draft's name is free again, as the finished draft became the save.
        EXPECT_FALSE(Files::Exists(path + ".part")) << path;
    }
}

// The draft was emptied and written through, and the user's file became the save.
TEST_F(Storage, AHardLinkWhereASaveIsDraftedIsSetAsideAndTheUsersFileIsLeftAlone)
{
    const std::string letter = Folders::Home() + "/letter.txt";
    Files::Write(letter, "Dear grandma");
    Files::MakeFolder(Folders::Data());
    // The letter and the draft are now two names of one file, so anything written to the draft
    // would change the letter.
    ASSERT_EQ(link(letter.c_str(), (PathOf("Save") + ".part").c_str()), 0);
    EXPECT_TRUE(SavableBase("Save").SetObject("a", 1));
    EXPECT_EQ(Content("Save"), R"({"a":1})");
    EXPECT_EQ(Files::Read(letter), "Dear grandma");
    // The second name was moved aside with its content, and both names still lead to the letter.
    EXPECT_EQ(Content("Save.part.damaged"), "Dear grandma");
}

// Such a thing kept every save out, and the first launch's questions came back at every start. A link to a folder had
// the game read and replace the files of another.
TEST_F(Storage, WhateverStandsWhereTheSavesFolderBelongsIsSetAsideAndTheGameSavesAgain)
{
    const std::string data = Folders::Data();
    // Holds a file named Save of its own, so that following the link to this folder would read or
    // replace the letter.
    const std::string elsewhere = Home() + "/letters";
    Files::Write(elsewhere + "/Save", "Dear grandma");
    const std::pair<const char*, std::function<void()>> odds[] = {
        {"a link to a folder", [&] { std::filesystem::create_directory_symlink(elsewhere, data); }},
        {"a pipe", [&] { mkfifo(data.c_str(), 0600); }},
        {"a file", [&] { Files::Write(data, "notes"); }},
        {"a socket",
         [&] {
             sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
             data.copy(address.sun_path, sizeof address.sun_path - 1);
             const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
             bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
             close(socket);
         }},
    };
    for (const auto& [kind, place] : odds) {
        SCOPED_TRACE(kind);
        // Clears the folder that the round before ended with, so that the next thing can take its
        // name.
        Files::Remove(data);
        Files::Remove(data + ".damaged");
        place();
        EXPECT_TRUE(SavableBase("Save").SetObject("a", 1));
        // A second object reads the value back from disk, which shows that a real folder now
        // stands at the name.
        EXPECT_EQ(SavableBase("Save").GetObject<int>("a"), 1);
        // symlink_status describes the link itself. Followed, the link set aside would look like
        // the folder it leads to and fail this check.
        EXPECT_FALSE(std::filesystem::is_directory(std::filesystem::symlink_status(data + ".damaged")));
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(data + ".damaged")));
        EXPECT_EQ(Files::Read(elsewhere + "/Save"), "Dear grandma");
    }
}

TEST_F(Storage, ARecordComesBackFromXml)
{
    EXPECT_FALSE(SaveData::Load<Shelf>());
    // The label needs escaping in XML, and 0.1 has no exact binary form, so its text must be
    // precise enough to give the same float back.
    SaveData::Save(Shelf{3, 0.1f, "<jam> & tea", Pet::Dog, {{1, 2}, {3, 4}}, {{"cat", true}}});

    const Shelf shelf = SaveData::Load<Shelf>().value();
    EXPECT_EQ(std::tie(shelf.Count, shelf.Weight, shelf.Label, shelf.Owner),
              std::tuple(3, 0.1f, "<jam> & tea", Pet::Dog));
    EXPECT_EQ(shelf.Places.at(1).ToString(), "[3, 4");
    EXPECT_TRUE(shelf.Seen.at("cat"));

    // Text cut short, another root element and a count that is no number each spoil the whole
    // record. Nothing of it is returned, and the file no longer stands at its name.
    for (const char* damaged : {"<Shelf><Count>", "<Other/>", "<Shelf><Count>many</Count></Shelf>"}) {
        Files::Write(PathOf("Shelf.xml"), damaged);
        EXPECT_FALSE(SaveData::Load<Shelf>()) << damaged;
        EXPECT_FALSE(Files::Exists(PathOf("Shelf.xml")));
    }
}

TEST_F(Storage, PreferenceValuesKeepTheirStoredForms)
{
    // With LeaveAbsent the default is given but not stored. Without it the default is stored at
    // once, which is why flag is still true when it is opened again with false as its default.
    EXPECT_TRUE(PlayerPrefsBool("lazy", true, WhenAbsent::LeaveAbsent).Value());
    EXPECT_FALSE(Preferences::Has("lazy"));
    PlayerPrefsBool("flag", true);
    EXPECT_TRUE(PlayerPrefsBool("flag", false).Value());
    // A stored 2 reads as false, although it is not zero and the default is true.
    Preferences::SetInt("flag", 2);
    EXPECT_FALSE(PlayerPrefsBool("flag", true).Value());

    PlayerPrefsEnum<Pet>("pet", Pet::Cat).SetValue(Pet::Dog);
    EXPECT_EQ(Preferences::GetString("pet"), "Dog");
    EXPECT_EQ(PlayerPrefsEnum<Pet>("nameless", Pet{3}).Value(), Pet{3});
    // Names are matched with their case: dog is not Dog, and it throws instead of falling back to
    // the default.
    Preferences::SetString("pet", "dog");
    EXPECT_THROW(PlayerPrefsEnum<Pet>("pet", Pet::Cat), std::invalid_argument);

    const DateTime date({2020, 5, 1, 10, 0, 7});
    // Stored in whole seconds, so the half second is dropped and 10:00:07.5 comes back as
    // 10:00:07.
    EXPECT_EQ(PlayerPrefsDateTime("date", date + TimeSpan::FromSeconds(0.5)).Value(), date);
    // The stored text dog is no date. It gives the empty DateTime and not the default passed in.
    EXPECT_EQ(PlayerPrefsDateTime("pet", date).Value(), DateTime());
}

TEST_F(Storage, PreferenceValuesOverDamagedPreferencesStartFromTheirDefaults)
{
    std::vector<std::string> warnings;
    const LogSubscription log([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Warning)
            warnings.emplace_back(message);
    });
    const std::string path = Home() + "/preferences.json";
    // Two of the texts contain a count of 3, so the 7 shows that nothing is salvaged from damaged
    // preferences.
    for (const std::string& damaged : {""s, R"({"count": 3)"s, "\0\xff\x89PNG"s, R"(["count", 3])"s}) {
        Files::Write(path, damaged);
        // Has the preferences read again, now from the damaged file.
        Relaunch();
        // Left absent, so that no save at the next quit covers the next damage.
        EXPECT_EQ(PlayerPrefsInt("count", 7, WhenAbsent::LeaveAbsent).Value(), 7);
        EXPECT_TRUE(PlayerPrefsBool("flag", true, WhenAbsent::LeaveAbsent).Value());
        EXPECT_THAT(warnings, ElementsAre(testing::HasSubstr(path + ".damaged"))) << damaged;
        warnings.clear();
        Files::Remove(path + ".damaged");
    }
}

TEST_F(Storage, LaunchesAreCountedAndTheFirstIsDated)
{
    const DateTime firstLaunch({2020, 5, 1, 10, 0, 0}, TimeZone::Local);
    WallClock::Simulate(firstLaunch);
    SessionStorage().SetFirstLaunch(false);
    EXPECT_EQ(LocalSession::Number(), 1);
    // Asking twice gives the same number: it counts launches, not calls.
    EXPECT_EQ(LocalSession::Number(), 1);
    EXPECT_EQ(IdFactory::NextId(), 1);

    Relaunch();
    // 2.9 days later counts as 2, since only whole days are counted.
    WallClock::Simulate(firstLaunch + TimeSpan::FromDays(2.9));
    EXPECT_FALSE(SessionStorage().IsFirstLaunch());
    EXPECT_EQ(SessionStorage().DaysSinceFirstLaunch(), 2);
    EXPECT_EQ(LocalSession::Number(), 2);
    // Ids go on from the last one given before the relaunch.
    EXPECT_EQ(IdFactory::NextId(), 2);
}

TEST_F(Storage, ParallelListsBecomeADictionary)
{
    // Pairs are made by position. The second a replaces the first, so a becomes 3, and c is
    // dropped as there is no fourth value for it.
    const auto read = Read<IntDictionary>(Data::ParseYaml("{keyData: [a, b, a, c], valueData: [1, 2, 3]}", "test"));
    EXPECT_EQ(read, IntDictionary({{"a", 3}, {"b", 2}}));
}

TEST(EnvironmentValues, PickProductionAndTheRunningPlatform)
{
    const auto environment = Json::Parse(R"({"Development":"dev","Production":"prod"})");
    EXPECT_EQ(FromJson<EnvironmentString>(environment).Data(), "prod");
    // An entry for another platform is passed over, which leaves the first number, 1. An entry for
    // the running platform wins with its 2, and the 3 is taken in neither case.
    EXPECT_EQ(EnvironmentInt(1, {{PlatformKind::Android, 2}}, 3).Data(), 1);
    EXPECT_EQ(EnvironmentInt(1, {{Device::Platform, 2}}, 3).Data(), 2);

    // The expected values hold for Linux. In the last case the first Linux entry decides although
    // it has no value, so the default is given and the later one is not looked at.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"Platform":"Android","Value":"phone"}])", "default"},
        {R"([{"Platform":"Android","Value":"phone"},{"Platform":"Linux","Value":"desk"}])", "desk"},
        {R"([{"Platform":"Linux"},{"Platform":"Linux","Value":"later"}])", "default"},
    };
    for (const auto& [entries, expected] : cases) {
        const Json json = Json::Object({{"PlatformValues", Json::Parse(entries)}, {"Default", "default"}});
        // Reading, writing and reading again shows that the JSON form keeps what the choice
        // depends on.
        EXPECT_EQ(FromJson<PlatformString>(ToJson(FromJson<PlatformString>(json))).Data(), expected) << entries;
    }
}

TEST_F(Storage, VectorsComeBackAsTheEnginesOwn)
{
    // Each line uses an object of its own, so the vector has to come back through the file. Both
    // numbers are exact in binary and can be compared with ==.
    SavableBase("places").SetObject("home", SerializableVector2(Vec2(1.5f, -2)));
    const Vec2 home = SavableBase("places").GetObject<SerializableVector2>("home");
    EXPECT_EQ(home, Vec2(1.5f, -2));
}

} // namespace storage_test
