/*
 * Puts files, preferences, web requests and a digest through awkward cases against the real
 * system, with scratch folders, links, resource limits, a forked child and a loopback server. A
 * file test brings a path into some state, makes a call, then checks both the result's fields and
 * what is left on disk. Limits, umask and folder permissions belong to more than the one call, so
 * they are put back as soon as the calls that need them are over. Web tests move transfers along
 * by polling Network::Update.
 */
#include "engine/Engine.h"
#include "engine/system/Files.h"
#include "engine/system/Md5.h"
#include "engine/system/Preferences.h"
#include "engine/system/WebRequest.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

using testing::HasSubstr;

/// The bytes that this process has read so far, as the system counts them; none where it does not.
std::optional<std::uintmax_t> BytesRead() {
    // The rchar line counts bytes handed over by read calls, from a disk or a cache alike. Reading
    // this file adds to the count too, so callers must allow for a small difference between two
    // calls.
    std::ifstream io("/proc/self/io");
    for (std::string line; std::getline(io, line);)
        if (line.starts_with("rchar:"))
            return std::stoull(line.substr(6));
    return std::nullopt;
}

/// Writes to `path` in a child that the system ends in the middle of the write, as a crash would.
void CutShortAWrite(const std::string& path) {
    // The limit and the signal's handling change in the child only, so the test's own process can
    // go on writing.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // An ignored signal stays ignored across fork, and another test ignores this one. With the
        // default restored, passing the limit ends the process instead of making the write fail.
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit tight{10, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &tight);
        (void)Files::Write(path, std::string(1000, 'x'));
        // Reached only when the write was not stopped. Leaving by _exit keeps the child from
        // running the rest of the tests or the fixture's cleanup, and the parent then sees a
        // normal exit and fails.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the write was not cut short";
}

class FilesTest : public testing::Test {
protected:
    // mkdtemp replaces the six X's inside the string itself, so from here on the member holds the
    // name of the folder that was made. The member is initialised before this body runs.
    FilesTest() { EXPECT_TRUE(mkdtemp(folder.data())); }
    ~FilesTest() override { std::filesystem::remove_all(folder); }

    std::string folder = testing::TempDir() + "files-XXXXXX";
};

TEST_F(FilesTest, AWriteThatIsCutShortFailsAndLeavesTheOldFileWhole) {
    // Neither folder exists yet and one slash is doubled; the write has to make the folders and
    // cope with the slash.
    const std::string path = folder + "/new//folder/save.json";
    ASSERT_TRUE(Files::Write(path, "old"));

    // A limit on file size acts as a disk that fills up.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The hard limit stays as it was, because a process without privileges could not raise it
    // again afterwards.
    const rlimit tight{100, usual.rlim_max};
    // Ignoring the signal turns passing the limit into an error from the write; otherwise it would
    // end the test process.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const Files::WriteResult result = Files::Write(path, std::string(1000, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_THAT(result.error, HasSubstr("save.json"));
    EXPECT_EQ(result.reason, "File too large");
    EXPECT_EQ(Files::Read(path).bytes, "old");
    // One entry means the old file alone: the unfinished new one has been cleared away after the
    // failure.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Files::FolderOf(path)), {}), 1)
        << "nothing is left over";
    // The path is a file, so it cannot serve as a folder for another.
    EXPECT_THAT(Files::Write(path + "/below-a-file", "x").reason, HasSubstr("its folder cannot be created: "));
}

TEST_F(FilesTest, MissingIsNotUnreadableAndNothingSetAsideIsLost) {
    const std::string path = folder + "/save.json";
    EXPECT_EQ(Files::Read(path).status, Files::ReadStatus::Missing);
    EXPECT_EQ(Files::Read(folder).status, Files::ReadStatus::Unreadable);
    // Deleting what is not there counts as success, while setting it aside does not, but the
    // result says that nothing was there.
    EXPECT_TRUE(Files::Delete(path));
    const Files::SetAsideResult nothing = Files::SetAside(path);
    EXPECT_TRUE(nothing.nothingThere && !nothing);

    ASSERT_TRUE(Files::Write(path, "first"));
    const std::string first = Files::SetAside(path).aside;
    ASSERT_TRUE(Files::Write(path, "second"));
    const std::string second = Files::SetAside(path).aside;
    EXPECT_EQ(Files::Read(first).bytes, "first");
    EXPECT_EQ(Files::Read(second).bytes, "second");
    EXPECT_FALSE(Files::Exists(path));
    // Both names exist at this point, so a move that replaced its destination would lose the
    // second file.
    EXPECT_FALSE(Files::Move(first, second));

    // A player's link that leads nowhere is no free name either.
    std::filesystem::create_symlink(folder + "/gone", path + ".damaged3");
    ASSERT_TRUE(Files::Write(path, "third"));
    // The first two files took .damaged and .damaged2, and the link holds .damaged3, so the next
    // free name is .damaged4. A test for existence that followed the link would wrongly find
    // .damaged3 free.
    EXPECT_EQ(Files::SetAside(path).aside, path + ".damaged4");
    EXPECT_TRUE(std::filesystem::is_symlink(path + ".damaged3"));
}

TEST_F(FilesTest, ALinkIsWrittenThroughAndKept) {
    namespace fs = std::filesystem;
    const std::string synced = folder + "/synced";
    ASSERT_TRUE(Files::CreateFolder(synced));
    const std::string path = folder + "/saves/save.json";
    ASSERT_TRUE(Files::CreateFolder(Files::FolderOf(path)));
    // An existing link must be removed first, since create_symlink fails on a name that is taken.
    const auto link = [](const std::string& target, const std::string& at) {
        fs::remove(at);
        fs::create_symlink(target, at);
    };
    // A relative target counts from the folder of the link that holds it. In the chain,
    // saves/save.json leads to synced/b.json, whose own target a.json is then looked for in
    // synced.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"absolute", [&] { link(synced + "/a.json", path); }},
        {"relative", [&] { link("../synced/a.json", path); }},
        {"a chain",
         [&] {
             link("../synced/b.json", path);
             link("a.json", synced + "/b.json");
         }},
    };
    for (const auto& [name, makeLink] : cases) {
        // Each case begins with a link to nothing, so the first write must create the target and
        // the second must replace it.
        fs::remove(synced + "/a.json");
        makeLink();
        ASSERT_TRUE(Files::Write(path, "first")) << name << ", a link to nothing yet";
        ASSERT_TRUE(Files::Write(path, "second")) << name;
        EXPECT_TRUE(fs::is_symlink(path)) << name;
        EXPECT_EQ(Files::Read(synced + "/a.json").bytes, "second") << name;

        // Setting aside through a link moves the target and names it in the target's own folder,
        // while the link stays where it is.
        const std::string aside = synced + "/a.json.damaged";
        ASSERT_TRUE(Files::SetAside(path)) << name;
        EXPECT_TRUE(fs::is_symlink(path) && Files::Read(aside).bytes == "second") << name;
        fs::remove(aside);
        // The target was just moved away, so it is written once more to give Delete something to
        // remove. Again only the target goes.
        ASSERT_TRUE(Files::Write(path, "third")) << name;
        EXPECT_TRUE(Files::Delete(path) && fs::is_symlink(path)) << name;
        EXPECT_EQ(Files::Read(path).status, Files::ReadStatus::Missing) << name;
    }

    // Both the link's folder and the target's are searched, as an unfinished file could have been
    // left in either.
    for (const std::string& place : {synced, Files::FolderOf(path)})
        for (const auto& file : fs::directory_iterator(place))
            EXPECT_THAT(file.path().string(), testing::Not(HasSubstr("unfinished"))) << "nothing is left over";
}

TEST_F(FilesTest, ALinkToWhatIsNoFileStandsForItselfAndLeavesThatAsItIs) {
    namespace fs = std::filesystem;
    const std::string path = folder + "/save.json";
    const std::string letter = folder + "/Documents/letter.txt";
    ASSERT_TRUE(Files::Write(letter, "Dear"));
    ASSERT_EQ(mkfifo((folder + "/pipe").c_str(), 0600), 0);
    const int socketNumber = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = folder + "/socket";
    // The address has a short fixed array for the path. A strictly smaller size leaves room for
    // the closing zero, which the zeroed struct already holds.
    ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
    socketPath.copy(address.sun_path, socketPath.size());
    // Binding is what makes the socket's file appear in the folder; nothing needs to listen on it.
    ASSERT_EQ(bind(socketNumber, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    // Making a device takes a privilege that a test may lack; the device is then left out.
    const bool hasDevice = mknod((folder + "/device").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;

    // The kind is a piece of the text expected in unfollowedLink, not the whole of it.
    struct Case {
        const char* name;
        std::string target;
        const char* kind;
    };
    std::vector<Case> cases = {
        {"a folder", folder + "/Documents", "folder"},
        {"a pipe", folder + "/pipe", "named pipe"},
        {"a socket", socketPath, "socket"},
        {"nothing in a folder that does not exist", folder + "/nowhere/save.json", "does not exist"},
        {"itself", path, "circle"},
    };
    if (hasDevice)
        cases.push_back({"a device", folder + "/device", "device"});
    // What stands at a target, by its kind of file: nothing that is done through the link may change it.
    const auto lookAt = [&](const Case& each) {
        struct stat status {};
        // lstat describes the target itself and follows no link; 0 stands for nothing there.
        const mode_t kind = lstat(each.target.c_str(), &status) == 0 ? status.st_mode & S_IFMT : 0;
        return std::tuple(kind, fs::exists(each.target + ".damaged"), Files::Read(letter).bytes,
                          std::distance(fs::directory_iterator(folder + "/Documents"), {}),
                          fs::exists(folder + "/nowhere"));
    };
    for (const Case& each : cases) {
        const auto before = lookAt(each);
        // Each of the three actions below starts from the same state: the link in place and the
        // name for setting it aside free. Removing a link leaves its target alone.
        const auto relink = [&] {
            fs::remove(path);
            fs::remove(path + ".damaged");
            fs::create_symlink(each.target, path);
        };
        relink();
        const Files::ReadResult read = Files::Read(path);
        EXPECT_EQ(read.status, Files::ReadStatus::Unreadable) << each.name;
        EXPECT_THAT(read.unfollowedLink, HasSubstr(each.kind)) << each.name;
        // Nothing may be removed, neither beside the link nor at a target that is not followed.
        EXPECT_EQ(Files::RemoveLeftovers(path).removed, 0) << each.name;

        const Files::SetAsideResult aside = Files::SetAside(path);
        EXPECT_EQ(aside.aside, path + ".damaged") << each.name;
        EXPECT_THAT(aside.unfollowedLink, HasSubstr(each.kind)) << each.name;
        // symlink_status looks at the name itself. A plain exists would look through a link and
        // report a dangling one as absent.
        EXPECT_TRUE(fs::is_symlink(path + ".damaged") && !fs::exists(fs::symlink_status(path))) << each.name;

        relink();
        // A write does not go through such a link. The link is set aside under .damaged and a
        // regular file takes its place, so the save succeeds.
        const Files::WriteResult written = Files::Write(path, "saved");
        ASSERT_TRUE(written) << each.name;
        EXPECT_THAT(written.unfollowedLink, HasSubstr(each.kind)) << each.name;
        EXPECT_EQ(written.setAside, path + ".damaged") << each.name;
        EXPECT_EQ(fs::read_symlink(path + ".damaged"), each.target) << each.name << ", the link is kept aside";
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)) && Files::Read(path).bytes == "saved") << each.name;

        relink();
        const Files::DeleteResult deleted = Files::Delete(path);
        EXPECT_TRUE(deleted && !fs::exists(fs::symlink_status(path))) << each.name;
        EXPECT_THAT(deleted.unfollowedLink, HasSubstr(each.kind)) << each.name;
        // The link to itself is left out because its target is the very path that these calls
        // change.
        if (each.target != path) {
            // Equal tuples mean that the target is still of its kind, that nothing was set aside
            // next to it, that the letter and the number of files beside it are the same, and that
            // the missing folder was not made.
            EXPECT_EQ(lookAt(each), before) << each.name;
        }
    }
    close(socketNumber);
    fs::create_symlink(letter, path + ".letter");
    // The text stays empty when a link was followed to a regular file, and also when there is no
    // link at all.
    EXPECT_EQ(Files::Read(path + ".letter").unfollowedLink, "");
    EXPECT_EQ(Files::Read(folder + "/no-such-file").unfollowedLink, "");
}

TEST_F(FilesTest, ALinkIntoAFolderThatMayNotBeEnteredStandsForItself) {
    namespace fs = std::filesystem;
    // Root may enter a folder whatever its permission bits, so the case could not arise.
    if (geteuid() == 0)
        GTEST_SKIP() << "No folder is closed to root";
    const std::string closed = folder + "/closed";
    ASSERT_TRUE(Files::Write(closed + "/save.json", "theirs"));
    const std::string path = folder + "/save.json";
    fs::create_symlink(closed + "/save.json", path);
    // Without the right to enter the folder, nobody can tell what the link leads to, so it must be
    // treated like a link to something that is no file.
    fs::permissions(closed, fs::perms::none);

    EXPECT_THAT(Files::Read(path).unfollowedLink, HasSubstr("cannot be looked at"));
    const Files::WriteResult written = Files::Write(path, "ours");
    // The folder is opened again before the checks below read the file in it, and so that the
    // fixture can delete it at the end.
    fs::permissions(closed, fs::perms::owner_all);
    EXPECT_THAT(written.unfollowedLink, HasSubstr("cannot be looked at"));
    EXPECT_EQ(fs::read_symlink(path + ".damaged"), closed + "/save.json");
    EXPECT_EQ(Files::Read(path).bytes, "ours");
    EXPECT_EQ(Files::Read(closed + "/save.json").bytes, "theirs");
}

TEST_F(FilesTest, ANewFileGetsTheModeOfANewFileAndAReplacementTheModeOfWhatItReplaces) {
    namespace fs = std::filesystem;
    const std::string path = folder + "/save.json";
    const std::string target = folder + "/synced/save.json";
    fs::create_directory(folder + "/synced");
    fs::create_symlink(target, folder + "/link.json");
    const auto mode = [](const std::string& file) {
        struct stat status {};
        EXPECT_EQ(stat(file.c_str(), &status), 0) << file;
        // The mask leaves the permission bits and drops those for the kind of file. stat follows
        // links, though both paths asked about here are real files.
        return status.st_mode & 0777;
    };
    // A new file gets 0666 without the mask's bits: 022 gives 0644, 077 gives 0600 and 002 gives
    // 0664.
    for (const mode_t mask : {022, 077, 002}) {
        fs::remove(path);
        fs::remove(target);
        const mode_t usual = umask(mask);
        const bool written = Files::Write(path, "new") && Files::Write(folder + "/link.json", "new");
        // Put back before the assertion, which may leave the test early.
        umask(usual);
        ASSERT_TRUE(written);
        EXPECT_EQ(mode(path), 0666 & ~mask) << std::oct << mask;
        EXPECT_EQ(mode(target), 0666 & ~mask) << std::oct << mask;

        // These modes differ from what the masks would give a new file. With mask 077, for
        // example, 0640 would shrink to 0600 if it passed through the mask. 0444 lets not even the
        // owner write, yet the file has to be replaced and stay 0444.
        for (const mode_t kept : {0600, 0444, 0640, 0604}) {
            ASSERT_EQ(chmod(path.c_str(), kept), 0);
            ASSERT_EQ(chmod(target.c_str(), kept), 0);
            umask(mask);
            const bool replaced = Files::Write(path, "again") && Files::Write(folder + "/link.json", "again");
            umask(usual);
            ASSERT_TRUE(replaced);
            EXPECT_EQ(mode(path), kept) << std::oct << mask << " " << kept;
            EXPECT_EQ(mode(target), kept) << std::oct << mask << " " << kept << ", through a link";
            EXPECT_TRUE(fs::is_symlink(folder + "/link.json"));
        }
    }
}

TEST_F(FilesTest, AFileLargerThanTheReaderTakesIsRefusedUnread) {
    const std::string path = folder + "/save.json";
    ASSERT_TRUE(Files::Write(path, "{}"));
    // Sparse, so that reading it whole would take long and all the memory a test may have.
    std::filesystem::resize_file(path, 3'000'000'000);
    // Taken after the file is set up, so that the difference covers little more than the read
    // under test.
    const std::optional<std::uintmax_t> before = BytesRead();
    EXPECT_EQ(Files::Read(path, 1'000'000).status, Files::ReadStatus::TooLarge);
    if (before) {
        // The 4096 bytes leave room for what BytesRead itself reads from the system's counters; a
        // file of three billion bytes would far exceed them.
        EXPECT_LT(*BytesRead() - *before, 4096u) << "it is not read";
    }

    ASSERT_TRUE(Files::Write(path, std::string(100, 'x')));
    // The limit is inclusive: 100 bytes are too many for 99 but fit 100.
    EXPECT_EQ(Files::Read(path, 99).status, Files::ReadStatus::TooLarge);
    EXPECT_EQ(Files::Read(path, 100).bytes, std::string(100, 'x'));
    EXPECT_EQ(Files::Read(path).bytes, std::string(100, 'x'));
}

TEST_F(FilesTest, AReadThatMayWorkAtAnotherTrySaysSoAndWhy) {
    const std::string path = folder + "/save.json";
    ASSERT_TRUE(Files::Write(path, "{}"));
    rlimit usual{};
    getrlimit(RLIMIT_NOFILE, &usual);
    // dup gives the lowest number that is free, and closing it at once frees it again, so all
    // numbers below it are in use.
    const int lowestFree = dup(0);
    close(lowestFree);
    // No descriptor left to open a file with.
    const rlimit none{static_cast<rlim_t>(lowestFree), usual.rlim_max};
    // The limit is one above the highest number allowed. If 3 is the lowest free number, a limit
    // of 3 allows 0 to 2, which are all taken, and any open must fail.
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    const Files::ReadResult read = Files::Read(path);
    // Lifted before the checks, since reporting a failure or reading again may need a descriptor.
    setrlimit(RLIMIT_NOFILE, &usual);
    EXPECT_EQ(read.status, Files::ReadStatus::Unreadable);
    EXPECT_EQ(read.reason, "Too many open files");
    // A shortage of descriptors can pass, so another try may work. That the path is a folder will
    // not change by itself, so the next read must not claim the same.
    EXPECT_TRUE(read.passing);

    const Files::ReadResult folderRead = Files::Read(folder);
    EXPECT_EQ(folderRead.reason, "it is a folder");
    EXPECT_FALSE(folderRead.passing);
    EXPECT_TRUE(Files::Read(path) && !Files::Read(path).passing);
}

TEST_F(FilesTest, ALongNameSavesThroughALinkAndItsLeftoversAreKnownFromAnyOthers) {
    namespace fs = std::filesystem;
    // Each accented letter takes two bytes, so 127 of them and the final c make 255 bytes. That is
    // the usual limit for one file name, counted in bytes, and a name cut at a fixed byte could
    // split a letter.
    std::string accented;
    for (int i = 0; i < 127; ++i)
        accented += "\xC3\xA9";
    const std::string names[] = {std::string(240, 'a'), std::string(255, 'b'), accented + "c", std::string(254, 'b')};
    ASSERT_TRUE(Files::CreateFolder(folder + "/synced"));
    for (const std::string& name : names) {
        // The links have short names made of the target's first byte and its length, such as
        // save-a240.json. The long names stand only in the folder they lead to.
        const std::string path = folder + "/save-" + name.substr(0, 1) + std::to_string(name.size()) + ".json";
        fs::create_symlink(folder + "/synced/" + name, path);
        ASSERT_TRUE(Files::Write(path, "first")) << name.size();
        const Files::WriteResult second = Files::Write(path, "second");
        ASSERT_TRUE(second) << second.error;
        EXPECT_TRUE(fs::is_symlink(path));
        EXPECT_EQ(Files::Read(folder + "/synced/" + name).bytes, "second");
        // Leaves an unfinished file behind on purpose, since the child is killed before it can
        // clean up.
        CutShortAWrite(path);
    }
    // Four names make eight entries: each has its saved file and one leftover.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder + "/synced"), {}), 2 * std::size(names))
        << "each name left one leftover";
    // The 254 b's and the 255 b's share the start that their leftovers' names can hold.
    for (const std::string& name : names) {
        const std::string path = folder + "/save-" + name.substr(0, 1) + std::to_string(name.size()) + ".json";
        // Exactly one each time: a name that also claimed its neighbour's leftover would count 2
        // here and leave 0 for the other.
        EXPECT_EQ(Files::RemoveLeftovers(path).removed, 1) << name.size();
        EXPECT_EQ(Files::Read(folder + "/synced/" + name).bytes, "second");
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder + "/synced"), {}), std::size(names));

    const std::string longest = folder + "/save-b255.json";
    // The target's name already has 255 bytes, so .damaged cannot simply be added to it; the name
    // for the copy has to be made to fit.
    const Files::SetAsideResult kept = Files::SetAside(longest);
    ASSERT_TRUE(kept) << kept.reason;
    EXPECT_EQ(Files::Read(kept.aside).bytes, "second");
    // The shortened name is taken by now, so the second copy needs another one or it would replace
    // the first.
    EXPECT_TRUE(Files::Write(longest, "third") && Files::SetAside(longest).aside != kept.aside);
}

TEST_F(FilesTest, WhatIsNoRegularFileIsUnreadableAtOnce) {
    const std::string pipe = folder + "/save.json";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    alarm(30); // Opening a pipe that has no writer waits for one, for ever.
    // Should the read block after all, the alarm's signal ends the process after 30 seconds, and
    // the test fails instead of hanging.
    EXPECT_EQ(Files::Read(pipe).status, Files::ReadStatus::Unreadable);
    // This device delivers zeros without end, so a reader that went on to the end of the file
    // would never return.
    EXPECT_EQ(Files::Read("/dev/zero").status, Files::ReadStatus::Unreadable);
    // Cancels the alarm, which would otherwise strike during a later test.
    alarm(0);
}

TEST_F(FilesTest, OnlyTheLeftoversOfAFilesOwnWritesAreRemoved) {
    namespace fs = std::filesystem;
    const std::string path = folder + "/save.json";
    // The path will be a link to synced/real.json, so leftovers may lie beside the link under the
    // link's name or beside the target under the target's name. Each name ends in exactly six
    // letters or digits.
    const char* ours[] = {".save.json.unfinished-write-Ab12Cd", ".save.json.unfinished-write-XXXXXX",
                          "synced/.real.json.unfinished-write-9zZ9zz"};
    // Among them what a player may call a copy, and names that come near those of the leftovers without being one.
    const char* others[] = {".save.json.unfinished-write-Ab12C",
                            ".save.json.unfinished-write-Ab12Cde",
                            ".save.json.unfinished-write-Ab!2Cd",
                            ".other.json.unfinished-write-Ab12Cd",
                            "save.json.unfinished-write-Ab12Cd",
                            "synced/.save.json.unfinished-write-Ab12Cd",
                            "save.json.tmp-backup",
                            "save.json.tmp-Ab12Cd",
                            "save.json.damaged"};
    ASSERT_TRUE(Files::CreateFolder(folder + "/synced"));
    for (const char* name : ours)
        ASSERT_TRUE(Files::Write(folder + "/" + name, "cut"));
    for (const char* name : others)
        ASSERT_TRUE(Files::Write(folder + "/" + name, "keep"));
    // This name and the link's on the next line fit the pattern exactly, with six letters or
    // digits at the end. Only their kind, a folder and a link, tells them from a leftover.
    ASSERT_TRUE(Files::CreateFolder(folder + "/.save.json.unfinished-write-Folder"));
    fs::create_symlink(folder + "/.other.json.unfinished-write-Ab12Cd", folder + "/.save.json.unfinished-write-Link12");
    fs::create_symlink(folder + "/synced/real.json", path);
    ASSERT_TRUE(Files::Write(folder + "/synced/real.json", "whole"));

    // Three are the names in ours: two beside the link and one beside its target.
    EXPECT_EQ(Files::RemoveLeftovers(path).removed, 3);
    for (const char* name : ours)
        EXPECT_FALSE(fs::exists(folder + "/" + name)) << name;
    for (const char* name : others)
        EXPECT_EQ(Files::Read(folder + "/" + name).bytes, "keep") << name;
    EXPECT_TRUE(fs::is_directory(folder + "/.save.json.unfinished-write-Folder"));
    EXPECT_TRUE(fs::is_symlink(folder + "/.save.json.unfinished-write-Link12"));
}

TEST_F(FilesTest, PreferencesOutliveADamagedFile) {
    Environment environment;
    environment.dataFolder = folder;
    const Engine engine(environment, {"test", "1", {[] {}}});
    // Text that is cut off and does not parse as JSON. It is put there before the first preference
    // is asked for.
    ASSERT_TRUE(Files::Write(folder + "/preferences.json", "{cut"));

    // A damaged file reads as one without entries, so the fallback is returned.
    EXPECT_EQ(Preferences::Get("a//key", "fallback"), "fallback");
    // The doubled slash, the text outside ASCII and the empty value must all be kept as given. Has
    // still finds the key with the empty value below.
    ASSERT_TRUE(Preferences::Set("a//key", "值") && Preferences::Set("other", ""));
    EXPECT_EQ(Preferences::Get("a//key"), "值");
    EXPECT_TRUE(Preferences::Delete("a//key"));
    EXPECT_TRUE(!Preferences::Has("a//key") && Preferences::Has("other"));
    // The damaged text is kept under another name, so saving new preferences does not lose it.
    EXPECT_EQ(Files::Read(folder + "/preferences.json.damaged").bytes, "{cut");

    std::vector<std::string> warnings;
    // The listener refers to a local list, so it must be removed before the test ends; it is
    // registered under nullptr and RemoveAll takes the same key.
    Log::onMessage.Add(nullptr, [&warnings](Log::Severity, std::string_view text) { warnings.emplace_back(text); });
    namespace fs = std::filesystem;
    const std::string path = folder + "/preferences.json";
    ASSERT_TRUE(Files::Write(folder + "/Documents/letter.txt", "Dear"));
    fs::remove(path);
    fs::create_symlink(folder + "/Documents", path);
    EXPECT_TRUE(Preferences::Set("other", "again"));
    // .damaged holds the cut file from before, so the link goes to .damaged2 with its target
    // unchanged.
    EXPECT_EQ(fs::read_symlink(path + ".damaged2"), folder + "/Documents");
    EXPECT_THAT(warnings, testing::Contains(testing::AllOf(HasSubstr("it is a link to a folder"),
                                                           HasSubstr("kept as " + path + ".damaged2"))));

    // Far larger than any texts kept there, and sparse.
    fs::resize_file(path, 3'000'000'000);
    // Measured around a single Get, to show that the size alone decides and the content is not
    // loaded.
    const std::optional<std::uintmax_t> before = BytesRead();
    EXPECT_EQ(Preferences::Get("other", "fallback"), "fallback");
    if (before) {
        EXPECT_LT(*BytesRead() - *before, 4096u) << "it is not read";
    }
    EXPECT_TRUE(Preferences::Set("other", "once more"));
    // The huge file is moved aside whole, at its full size, and not copied or cut.
    EXPECT_EQ(fs::file_size(path + ".damaged3"), 3'000'000'000u);
    EXPECT_THAT(warnings, testing::Contains(HasSubstr("(it is larger than")));
    Log::onMessage.RemoveAll(nullptr);
}

class WebTest : public testing::Test {
protected:
    WebTest() { Network::Attach(&network); }

    static void Finish(const WebRequest& request) {
        // A failed assertion here ends only this helper; the calling test goes on to its own
        // checks.
        ASSERT_TRUE(PollUntil(Network::Update, [&] { return request.IsDone(); }));
    }

    Network network;
    LoopbackServer server;
};

TEST_F(WebTest, FollowsRedirectsOnlyOverHttp) {
    // The length is given because the text holds a zero byte. Without it the string would stop
    // after the a, and the test could not show that bodies are kept whole.
    const std::string binary("a\0b", 3);
    server.Set("/data", {.body = binary});
    server.Set("/moved", {.status = 302, .location = "/data"});
    server.Set("/escape", {.status = 302, .location = "file:///etc/passwd"});
    server.Set("/broken", {.status = 500, .body = "sorry"});

    const WebRequest moved(server.Url("/moved"));
    Finish(moved);
    EXPECT_EQ(moved.Error(), "");
    EXPECT_EQ(moved.Body(), binary);

    for (const char* path : {"/escape", "/broken"}) {
        const WebRequest request(server.Url(path));
        Finish(request);
        EXPECT_NE(request.Error(), "") << path;
        // The server does send a text with its status 500, but a failed request must not offer it
        // as a body.
        EXPECT_EQ(request.Body(), "") << path;
    }
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "127.0.0.1/data", "http:///json/", ""}) {
        const WebRequest request(url);
        // There is no polling here: an address without a usable scheme or host must be refused by
        // the constructor, with the request already done.
        EXPECT_TRUE(request.IsDone() && !request.Error().empty()) << url;
    }
}

TEST_F(WebTest, AServerThatNeverAnswersHoldsUpNothing) {
    server.Set("/silent", {.silent = true});
    server.Set("/data", {.body = "here"});
    const WebRequest silent(server.Url("/silent"));
    // Waits until the server has received the first request, so that the second one truly runs
    // beside one that is under way.
    ASSERT_TRUE(PollUntil(Network::Update, [&] { return server.Requests("/silent") == 1; }));

    const WebRequest other(server.Url("/data"));
    Finish(other);
    EXPECT_EQ(other.Body(), "here");
    // The silent request must still be open, which shows that the other one neither waited for it
    // nor ended it.
    EXPECT_FALSE(silent.IsDone());
}

TEST(Md5, KeepsLeadingZeros) {
    // The first byte of this digest is 0c. Printed without padding to two digits it would lose its
    // zero and the text would be one character short.
    EXPECT_EQ(Md5("a"), "0cc175b9c0f1b6a831c399e269772661");
}

} // namespace
} // namespace engine

namespace engine {
namespace {

TEST(UserDataFolder, IgnoresAFolderForDataThatIsEmptyOrRelative) {
    // Never made: the folder for a relative or empty setting is not asked of the system, which would make it.
    setenv("HOME", "/nonexistent/player", 1);
    // An empty or relative setting is passed over, and the folder is built from HOME instead. A
    // relative one would depend on where the program was started.
    for (const char* data : {"", "data", "./data"}) {
        setenv("XDG_DATA_HOME", data, 1);
        EXPECT_EQ(Files::UserDataFolder("Gravemint"), "/nonexistent/player/.local/share/Gravemint") << data;
    }
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Files::UserDataFolder("Gravemint"), "/nonexistent/player/.local/share/Gravemint");
    // With HOME empty or relative as well, no absolute folder can be formed, and the answer is an
    // empty string.
    for (const char* home : {"", "player"}) {
        setenv("HOME", home, 1);
        EXPECT_EQ(Files::UserDataFolder("Gravemint"), "") << "HOME=" << home;
    }
    // An array and not a pointer to a literal, because mkdtemp writes the final name into it.
    char made[] = "/tmp/gravemint-data-XXXXXX";
    ASSERT_NE(mkdtemp(made), nullptr);
    setenv("XDG_DATA_HOME", made, 1);
    // An absolute setting wins even though HOME is still unusable from the loop above.
    EXPECT_EQ(Files::UserDataFolder("Gravemint"), std::string(made) + "/Gravemint");
    std::filesystem::remove_all(made);
}

} // namespace
} // namespace engine
