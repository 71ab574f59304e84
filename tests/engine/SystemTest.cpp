#include "engine/Engine.h"
#include "engine/system/Files.h"
#include "engine/system/Md5.h"
#include "engine/system/Preferences.h"
#include "engine/system/WebRequest.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace engine {
namespace {

using testing::HasSubstr;

class FilesTest : public testing::Test {
protected:
    FilesTest() { EXPECT_TRUE(mkdtemp(folder.data())); }
    ~FilesTest() override { std::filesystem::remove_all(folder); }

    std::string folder = testing::TempDir() + "files-XXXXXX";
};

TEST_F(FilesTest, AWriteThatIsCutShortFailsAndLeavesTheOldFileWhole) {
    const std::string path = folder + "/new//folder/save.json";
    ASSERT_TRUE(Files::Write(path, "old"));

    // A limit on file size acts as a disk that fills up.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const Files::WriteResult result = Files::Write(path, std::string(1000, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_THAT(result.error, HasSubstr("save.json"));
    EXPECT_EQ(Files::Read(path).bytes, "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Files::FolderOf(path)), {}), 1)
        << "nothing is left over";
    EXPECT_FALSE(Files::Write(path + "/below-a-file", "x"));
}

TEST_F(FilesTest, MissingIsNotUnreadableAndNothingSetAsideIsLost) {
    const std::string path = folder + "/save.json";
    EXPECT_EQ(Files::Read(path).status, Files::ReadStatus::Missing);
    EXPECT_EQ(Files::Read(folder).status, Files::ReadStatus::Unreadable);
    EXPECT_TRUE(Files::Delete(path));

    ASSERT_TRUE(Files::Write(path, "first"));
    const std::string first = Files::SetAside(path).value();
    ASSERT_TRUE(Files::Write(path, "second"));
    const std::string second = Files::SetAside(path).value();
    EXPECT_EQ(Files::Read(first).bytes, "first");
    EXPECT_EQ(Files::Read(second).bytes, "second");
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_FALSE(Files::Move(first, second));
}

TEST_F(FilesTest, ALinkIsWrittenThroughAndKept) {
    namespace fs = std::filesystem;
    const std::string synced = folder + "/synced";
    ASSERT_TRUE(Files::CreateFolder(synced));
    const std::string path = folder + "/saves/save.json";
    ASSERT_TRUE(Files::CreateFolder(Files::FolderOf(path)));
    const auto link = [](const std::string& target, const std::string& at) {
        fs::remove(at);
        fs::create_symlink(target, at);
    };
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
        fs::remove(synced + "/a.json");
        makeLink();
        ASSERT_TRUE(Files::Write(path, "first")) << name << ", a link to nothing yet";
        ASSERT_TRUE(Files::Write(path, "second")) << name;
        EXPECT_TRUE(fs::is_symlink(path)) << name;
        EXPECT_EQ(Files::Read(synced + "/a.json").bytes, "second") << name;

        const std::string aside = synced + "/a.json.damaged";
        ASSERT_TRUE(Files::SetAside(path)) << name;
        EXPECT_TRUE(fs::is_symlink(path) && Files::Read(aside).bytes == "second") << name;
        fs::remove(aside);
        ASSERT_TRUE(Files::Write(path, "third")) << name;
        EXPECT_TRUE(Files::Delete(path) && fs::is_symlink(path)) << name;
        EXPECT_EQ(Files::Read(path).status, Files::ReadStatus::Missing) << name;
    }

    link("loop.json", folder + "/loop.json");
    EXPECT_THAT(Files::Write(folder + "/loop.json", "x").error, HasSubstr("circle"));
    for (const std::string& place : {synced, Files::FolderOf(path)})
        for (const auto& file : fs::directory_iterator(place))
            EXPECT_THAT(file.path().string(), testing::Not(HasSubstr(".tmp"))) << "nothing is left over";
}

TEST_F(FilesTest, AFileGetsTheModeOfANewFileAfterEveryWrite) {
    const std::string path = folder + "/save.json";
    for (const mode_t mask : {022, 077, 002}) {
        const mode_t usual = umask(mask);
        const bool written = Files::Write(path, "text") && Files::Write(path, "again");
        umask(usual);
        ASSERT_TRUE(written);
        struct stat status {};
        ASSERT_EQ(stat(path.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask) << std::oct << mask;
    }
}

TEST_F(FilesTest, WhatIsNoRegularFileIsUnreadableAtOnce) {
    const std::string pipe = folder + "/save.json";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    alarm(30); // A pipe without a writer used to stop the reader for good.
    EXPECT_EQ(Files::Read(pipe).status, Files::ReadStatus::Unreadable);
    EXPECT_EQ(Files::Read("/dev/zero").status, Files::ReadStatus::Unreadable);
    alarm(0);
}

TEST_F(FilesTest, OnlyTheLeftoversOfAFilesOwnWritesAreRemoved) {
    namespace fs = std::filesystem;
    const std::string path = folder + "/save.json";
    const char* ours[] = {"save.json.tmp-Ab12Cd", "save.json.tmp-XXXXXX", "synced/real.json.tmp-9zZ9zz"};
    const char* others[] = {"save.json.tmp-Ab12C",   "save.json.tmp-Ab12Cde", "save.json.tmp-Ab!2Cd",
                            "other.json.tmp-Ab12Cd", "save.jsontmp-Ab12Cd",   "synced/save.json.tmp-Ab12Cd",
                            "save.json.damaged"};
    ASSERT_TRUE(Files::CreateFolder(folder + "/synced"));
    for (const char* name : ours)
        ASSERT_TRUE(Files::Write(folder + "/" + name, "cut"));
    for (const char* name : others)
        ASSERT_TRUE(Files::Write(folder + "/" + name, "keep"));
    ASSERT_TRUE(Files::CreateFolder(folder + "/save.json.tmp-Folder"));
    fs::create_symlink(folder + "/other.json.tmp-Ab12Cd", folder + "/save.json.tmp-Link12");
    fs::create_symlink(folder + "/synced/real.json", path);

    EXPECT_EQ(Files::RemoveLeftovers(path), 3);
    for (const char* name : ours)
        EXPECT_FALSE(fs::exists(folder + "/" + name)) << name;
    for (const char* name : others)
        EXPECT_EQ(Files::Read(folder + "/" + name).bytes, "keep") << name;
    EXPECT_TRUE(fs::is_directory(folder + "/save.json.tmp-Folder"));
    EXPECT_TRUE(fs::is_symlink(folder + "/save.json.tmp-Link12"));
}

TEST_F(FilesTest, PreferencesOutliveADamagedFile) {
    Environment environment;
    environment.dataFolder = folder;
    const Engine engine(environment, {"test", "1", {[] {}}});
    ASSERT_TRUE(Files::Write(folder + "/preferences.json", "{cut"));

    EXPECT_EQ(Preferences::Get("a//key", "fallback"), "fallback");
    ASSERT_TRUE(Preferences::Set("a//key", "值") && Preferences::Set("other", ""));
    EXPECT_EQ(Preferences::Get("a//key"), "值");
    EXPECT_TRUE(Preferences::Delete("a//key"));
    EXPECT_TRUE(!Preferences::Has("a//key") && Preferences::Has("other"));
    EXPECT_EQ(Files::Read(folder + "/preferences.json.damaged").bytes, "{cut");
}

class WebTest : public testing::Test {
protected:
    WebTest() { Network::Attach(&network); }

    static void Finish(const WebRequest& request) {
        ASSERT_TRUE(PollUntil(Network::Update, [&] { return request.IsDone(); }));
    }

    Network network;
    LoopbackServer server;
};

TEST_F(WebTest, FollowsRedirectsOnlyOverHttp) {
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
        EXPECT_EQ(request.Body(), "") << path;
    }
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "127.0.0.1/data", "http:///json/", ""}) {
        const WebRequest request(url);
        EXPECT_TRUE(request.IsDone() && !request.Error().empty()) << url;
    }
}

TEST_F(WebTest, AServerThatNeverAnswersHoldsUpNothing) {
    server.Set("/silent", {.silent = true});
    server.Set("/data", {.body = "here"});
    const WebRequest silent(server.Url("/silent"));
    ASSERT_TRUE(PollUntil(Network::Update, [&] { return server.Requests("/silent") == 1; }));

    const WebRequest other(server.Url("/data"));
    Finish(other);
    EXPECT_EQ(other.Body(), "here");
    EXPECT_FALSE(silent.IsDone());
}

TEST(Md5, KeepsLeadingZeros) {
    EXPECT_EQ(Md5("a"), "0cc175b9c0f1b6a831c399e269772661");
}

} // namespace
} // namespace engine
