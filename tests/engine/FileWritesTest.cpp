#include "engine/system/Files.h"
#include "engine/system/FilesForTests.h"
#include "support/Traced.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Files::ForTests::WriteStep;
using testing::HasSubstr;

constexpr const char* kOurs = R"({"run": 1})";
constexpr const char* kNew = R"({"run": 2})";
constexpr const char* kTheirs = R"({"run": 7})";

/// Writes at a path in place, as a program does that opens the file and writes it again.
void WriteInPlace(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::in | std::ios::out | std::ios::trunc) << bytes;
}

/// Puts another file at a path in one step, as a syncing tool does.
void ReplaceAtOnce(const std::string& path, std::string_view bytes) {
    const std::string beside = path + ".synced";
    std::ofstream(beside) << bytes;
    fs::rename(beside, path);
}

class FileWrites : public testing::Test {
protected:
    FileWrites() {
        EXPECT_TRUE(mkdtemp(folder.data()));
        path = folder + "/save.json";
    }
    ~FileWrites() override {
        Files::ForTests::ActBetweenSteps({});
        fs::remove_all(folder);
    }

    /// Acts once, at that step of the next write.
    void AtStep(WriteStep at, std::function<void(const std::string& place)> act) {
        Files::ForTests::ActBetweenSteps(
            [at, act = std::move(act), done = false](WriteStep step, const std::string& place) mutable {
                if (step == at && !done) {
                    done = true;
                    act(place);
                }
            });
    }

    /// Every file in the folder, by its name, with what it holds.
    std::map<std::string, std::string> Everything() const {
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file() && !entry.is_symlink())
                found[entry.path().filename().string()] = Files::Read(entry.path().string()).bytes;
        return found;
    }

    /// How many files in the folder hold these bytes.
    int Holding(std::string_view bytes) const {
        const auto all = Everything();
        return static_cast<int>(std::ranges::count_if(all, [&](const auto& each) { return each.second == bytes; }));
    }

    std::string Listing() const {
        std::string text;
        for (const auto& [name, bytes] : Everything())
            text += name + " = " + bytes + "; ";
        return text;
    }

    std::string folder = testing::TempDir() + "file-writes-XXXXXX";
    std::string path;
};

// Another program puts its file at the path between the write's last look and the moment the new file takes its
// place: the new file takes it all the same, and the other file is kept beside, not replaced unseen. So too where the
// write had already kept a copy of a file that changed before its last look.
TEST_F(FileWrites, AFileChangedInTheLastInstantIsKept) {
    struct Case {
        const char* name;
        void (*change)(const std::string& place);
        bool changedBeforeTheLastLook;
    };
    const Case cases[] = {
        {"another file put in its place", [](const std::string& place) { ReplaceAtOnce(place, kTheirs); }, false},
        {"the file written again in place", [](const std::string& place) { WriteInPlace(place, kTheirs); }, false},
        {"after a copy was kept of an earlier change", [](const std::string& place) { ReplaceAtOnce(place, kTheirs); },
         true},
    };
    for (const Case& each : cases) {
        fs::remove_all(folder);
        fs::create_directory(folder);
        const Files::WriteResult first = Files::Write(path, kOurs);
        ASSERT_TRUE(first);
        if (each.changedBeforeTheLastLook)
            AtStep(WriteStep::LastLook, [](const std::string& place) { WriteInPlace(place, "an earlier change"); });
        else
            AtStep(WriteStep::Exchange, each.change);
        Files::WriteResult written = Files::Write(path, kNew, {.expected = &first.stamp});
        if (each.changedBeforeTheLastLook) {
            AtStep(WriteStep::Exchange, each.change);
            const Files::Stamp expected = first.stamp;
            WriteInPlace(path, kOurs);
            written = Files::Write(path, kNew, {.expected = &expected});
        }
        ASSERT_TRUE(written) << each.name << ": " << written.error;
        EXPECT_EQ(Files::Read(path).bytes, kNew) << each.name;
        EXPECT_EQ(Holding(kTheirs), 1) << each.name << ": " << Listing();
        EXPECT_THAT(written.setAside, HasSubstr(".damaged")) << each.name;
        EXPECT_FALSE(written.changed.empty()) << each.name;
    }
}

// A program that opened the old file for writing before the new file took its place, and writes after the write has
// looked at what it replaced: what it writes is kept, not written into a file that is then removed.
TEST_F(FileWrites, WhatIsWrittenIntoTheReplacedFileAfterTheLookIsKept) {
    const Files::WriteResult first = Files::Write(path, kOurs);
    ASSERT_TRUE(first);
    int other = -1;
    AtStep(WriteStep::Exchange, [&](const std::string& place) {
        other = open(place.c_str(), O_WRONLY | O_CLOEXEC);
        Files::ForTests::ActBetweenSteps([&](WriteStep step, const std::string&) {
            if (step == WriteStep::AfterReplaced && other >= 0) {
                const std::string_view bytes = kTheirs;
                EXPECT_EQ(pwrite(other, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
                close(other);
                other = -1;
            }
        });
    });
    const Files::WriteResult written = Files::Write(path, kNew, {.expected = &first.stamp});
    ASSERT_TRUE(written) << written.error;
    EXPECT_EQ(Files::Read(path).bytes, kNew);
    EXPECT_EQ(Holding(kTheirs), 1) << Listing();
    EXPECT_EQ(Holding(kOurs), 0) << "the old file was the write's own, and goes: " << Listing();
}

// A followed link is pointed at another file while the new file is written: the write does not land at the old end,
// where the path no longer leads, while it says it saved.
TEST_F(FileWrites, ALinkPointedElsewhereDuringTheWriteTakesNoSaveAtItsOldEnd) {
    ASSERT_TRUE(Files::Write(folder + "/a.json", kOurs) && Files::Write(folder + "/b.json", kTheirs));
    fs::create_symlink(folder + "/a.json", path);
    const Files::ReadResult read = Files::Read(path);
    Files::Stamp expected = read.stamp;
    expected.digest = Files::Digest(read.bytes);
    AtStep(WriteStep::LastLook, [&](const std::string&) {
        fs::remove(path);
        fs::create_symlink(folder + "/b.json", path);
    });
    const Files::WriteResult written = Files::Write(path, kNew, {.expected = &expected});
    if (written) {
        EXPECT_EQ(Files::Read(path).bytes, kNew) << "saved where the path does not lead: " << Listing();
    }
    EXPECT_EQ(Holding(kTheirs), 1) << Listing();
}

// A stamp without a digest, as a look gives, tells a file written again in place with as many bytes by its time.
TEST_F(FileWrites, AFileOfTheSameSizeWrittenAgainLaterIsAnotherByItsTime) {
    ASSERT_TRUE(Files::Write(path, kOurs));
    const Files::Stamp looked = Files::Look(path);
    WriteInPlace(path, kTheirs);
    const timespec later[] = {{looked.modifiedSeconds + 60, 0}, {looked.modifiedSeconds + 60, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), later, 0), 0);
    ASSERT_EQ(Files::Look(path).inode, looked.inode);
    const Files::WriteResult written = Files::Write(path, kNew, {.expected = &looked});
    ASSERT_TRUE(written) << written.error;
    EXPECT_EQ(Holding(kTheirs), 1) << Listing();
    EXPECT_EQ(Files::Read(path).bytes, kNew);
}

// A file that holds more than its size says, as one that grows while it is read does: the read stops at the bound.
TEST_F(FileWrites, AFileThatHoldsMoreThanItsSizeSaidIsCutAtTheBound) {
    struct stat status {};
    ASSERT_EQ(stat("/proc/self/maps", &status), 0);
    if (status.st_size != 0)
        GTEST_SKIP() << "The system gives this file a size";
    const Files::ReadResult read = Files::Read("/proc/self/maps", 16);
    EXPECT_EQ(read.status, Files::ReadStatus::TooLarge) << read.bytes.size() << " bytes read";
    EXPECT_TRUE(Files::Read("/proc/self/maps"));
}

// What reads to the same as the caller's own file, here the same bytes with other line ends, is replaced without a
// copy at the first look, at the last and after the new file took its place; anything else is kept; and a file far
// larger than the caller's is not even read.
TEST_F(FileWrites, WhatMeansTheSameIsReplacedAndAnythingElseKept) {
    const auto withoutReturns = [](std::string_view bytes) {
        std::string kept(bytes);
        std::erase(kept, '\r');
        return kept == "{\n  \"run\": 1\n}\n";
    };
    const std::string ours = "{\n  \"run\": 1\n}\n", rewritten = "{\r\n  \"run\": 1\r\n}\r\n";
    const std::string other = "{\r\n  \"run\": 7\r\n}\r\n";
    enum When { FirstLook, LastLook, AfterTheLastLook };
    for (const When when : {FirstLook, LastLook, AfterTheLastLook})
        for (const std::string& bytes : {rewritten, other})
            for (const bool asked : {true, false}) {
                const std::string name =
                    fmt::format("at {}, {}, {}", static_cast<int>(when),
                                bytes == other ? "another run" : "the same run", asked ? "asked" : "not asked");
                fs::remove_all(folder);
                fs::create_directory(folder);
                const Files::WriteResult first = Files::Write(path, ours);
                ASSERT_TRUE(first);
                if (when == FirstLook)
                    WriteInPlace(path, bytes);
                else
                    AtStep(when == LastLook ? WriteStep::LastLook : WriteStep::Exchange,
                           [&](const std::string& place) { WriteInPlace(place, bytes); });
                Files::WriteOptions options{.expected = &first.stamp};
                if (asked)
                    options.sameMeaning = withoutReturns;
                const Files::WriteResult written = Files::Write(path, kNew, options);
                ASSERT_TRUE(written) << name << ": " << written.error;
                EXPECT_EQ(Files::Read(path).bytes, kNew) << name;
                const bool mine = asked && bytes == rewritten;
                EXPECT_EQ(written.setAside.empty(), mine) << name << ": " << written.setAside;
                EXPECT_EQ(Holding(bytes), mine ? 0 : 1) << name << ": " << Listing();
            }

    const Files::WriteResult first = Files::Write(path, ours);
    ASSERT_TRUE(first);
    fs::resize_file(path, 3'000'000'000);
    std::uintmax_t askedBytes = 0;
    const Files::WriteResult written =
        Files::Write(path, kNew, {.expected = &first.stamp, .sameMeaning = [&](std::string_view bytes) {
                                      askedBytes += bytes.size();
                                      return true;
                                  }});
    ASSERT_TRUE(written) << written.error;
    EXPECT_EQ(askedBytes, 0u);
    EXPECT_FALSE(written.setAside.empty());
}

// Where nothing stands at the path, a leftover that holds a whole file is put there, not removed; one cut short is.
// Where a file stands, a whole leftover is removed only where it holds the same bytes, or the same by the caller's
// test; any other is set aside, since it may be the only copy of what another program wrote.
TEST_F(FileWrites, ALeftoverThatHoldsTheOnlyWholeFileIsPutInPlaceAndAnotherWholeOneKept) {
    const auto whole = [](std::string_view bytes) { return bytes.ends_with("}"); };
    ASSERT_TRUE(Files::Write(folder + "/.save.json.unfinished-write-aaaaaa", kTheirs));
    ASSERT_TRUE(Files::Write(folder + "/.save.json.unfinished-write-bbbbbb", "{\"cut"));
    Files::LeftoversResult settled = Files::RemoveLeftovers(path, whole);
    EXPECT_EQ(settled.removed, 1);
    EXPECT_THAT(settled.putInPlace, HasSubstr("aaaaaa"));
    EXPECT_EQ(Files::Read(path).bytes, kTheirs);
    EXPECT_EQ(Everything().size(), 1u) << Listing();

    ASSERT_TRUE(Files::Write(folder + "/.save.json.unfinished-write-cccccc", kNew));
    ASSERT_TRUE(Files::Write(folder + "/.save.json.unfinished-write-dddddd", kTheirs));
    ASSERT_TRUE(Files::Write(folder + "/.save.json.unfinished-write-eeeeee", " {\"run\": 7}"));
    settled = Files::RemoveLeftovers(path, whole, 1000, [](std::string_view leftover, std::string_view standing) {
        return leftover.substr(leftover.find_first_not_of(' ')) == standing;
    });
    EXPECT_EQ(settled.removed, 2) << "the same bytes, and the same by the caller's test";
    EXPECT_EQ(settled.setAside, std::vector<std::string>{path + ".damaged"});
    EXPECT_EQ(Files::Read(path).bytes, kTheirs);
    EXPECT_EQ(Files::Read(path + ".damaged").bytes, kNew);
    EXPECT_EQ(Everything().size(), 2u) << Listing();
}

// Where the changed file that the new file replaced can be neither set aside nor put back, it stays under the
// temporary name: the failed write does not remove a name that now holds another program's file.
TEST_F(FileWrites, AReplacedFileThatCanBeNeitherSetAsideNorPutBackStays) {
    if (!CanTrace())
        GTEST_SKIP() << "No strace here";
    const Files::WriteResult first = Files::Write(path, kOurs);
    ASSERT_TRUE(first);
    AtStep(WriteStep::Exchange, [](const std::string& place) { ReplaceAtOnce(place, kTheirs); });
    // The first call is the exchange, the second sets aside, the third puts back.
    const TracedEnd end =
        RunTraced({"-o", "/dev/null", "-e", "trace=renameat2", "-e", "inject=renameat2:error=EPERM:when=2..3"},
                  [&] { return Files::Write(path, kNew, {.expected = &first.stamp}) ? 1 : 0; });
    if (!end.attached)
        GTEST_SKIP() << "No tracer can attach here";
    EXPECT_EQ(end.ExitCode(), 0) << "the write failed";
    EXPECT_EQ(Files::Read(path).bytes, kNew) << Listing();
    EXPECT_EQ(Holding(kTheirs), 1) << Listing();
}

// Where the file system refuses second names, another program's file at the path is kept as a copy written in full,
// but one larger than the caller would ever read, here a sparse one, is set aside by its name instead: the write
// neither stalls nor fills the disk with a copy, and the new file lands.
TEST_F(FileWrites, WithoutSecondNamesAFileTooLargeToReadIsSetAsideNotCopied) {
    if (!CanTrace())
        GTEST_SKIP() << "No strace here";
    for (const bool large : {false, true}) {
        fs::remove_all(folder);
        fs::create_directory(folder);
        const Files::WriteResult first = Files::Write(path, kOurs);
        ASSERT_TRUE(first);
        ReplaceAtOnce(path, kTheirs);
        if (large)
            fs::resize_file(path, 1 << 30);
        const auto inode = Files::Look(path).inode;
        const TracedEnd end =
            RunTraced({"-o", "/dev/null", "-e", "trace=link,linkat", "-e", "inject=link,linkat:error=EPERM"}, [&] {
                const Files::WriteResult written = Files::Write(path, kNew, {.expected = &first.stamp});
                return written ? 0 : 1;
            });
        if (!end.attached)
            GTEST_SKIP() << "No tracer can attach here";
        const std::string name = large ? "large" : "small";
        EXPECT_EQ(end.ExitCode(), 0) << name;
        EXPECT_EQ(Files::Read(path).bytes, kNew) << name;
        const Files::Stamp kept = Files::Look(path + ".damaged");
        EXPECT_EQ(kept.size, large ? 1u << 30 : std::string_view(kTheirs).size()) << name << ": " << Listing();
        EXPECT_EQ(kept.inode == inode, large) << name << ": renamed where it is large, copied where it is small";
    }

    // Killed at each of its renames, the write leaves the large file kept, and the next start finds a whole file.
    for (int kill = 1; kill <= 3; ++kill) {
        fs::remove_all(folder);
        fs::create_directory(folder);
        const Files::WriteResult first = Files::Write(path, kOurs);
        ASSERT_TRUE(first);
        ReplaceAtOnce(path, kTheirs);
        fs::resize_file(path, 1 << 30);
        const auto inode = Files::Look(path).inode;
        const TracedEnd end = RunTraced({"-o", "/dev/null", "-e", "inject=link,linkat:error=EPERM", "-e",
                                         fmt::format("inject=renameat2:signal=SIGKILL:when={}", kill)},
                                        [&] { return Files::Write(path, kNew, {.expected = &first.stamp}) ? 0 : 1; });
        ASSERT_TRUE(end.attached);
        EXPECT_TRUE(end.Killed()) << "rename " << kill;
        Files::RemoveLeftovers(
            path, [](std::string_view bytes) { return bytes.starts_with("{"); }, 1 << 20);
        int found = 0;
        for (const auto& entry : fs::directory_iterator(folder))
            found += Files::Look(entry.path().string()).inode == inode ? 1 : 0;
        EXPECT_EQ(found, 1) << "killed at rename " << kill << ": " << Listing();
        const std::string standing = Files::Read(path, 1 << 20).bytes;
        EXPECT_TRUE(standing == kNew || Files::Look(path).inode == inode)
            << "killed at rename " << kill << ": " << Listing();
    }
}

} // namespace
} // namespace engine
