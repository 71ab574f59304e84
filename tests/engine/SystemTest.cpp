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

    // A player's link that leads nowhere is no free name either.
    std::filesystem::create_symlink(folder + "/gone", path + ".damaged3");
    ASSERT_TRUE(Files::Write(path, "third"));
    EXPECT_EQ(Files::SetAside(path), path + ".damaged4");
    EXPECT_TRUE(std::filesystem::is_symlink(path + ".damaged3"));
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
    ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(bind(socketNumber, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    // Making a device takes a privilege that a test may lack; the device is then left out.
    const bool hasDevice = mknod((folder + "/device").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;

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
        const mode_t kind = lstat(each.target.c_str(), &status) == 0 ? status.st_mode & S_IFMT : 0;
        return std::tuple(kind, fs::exists(each.target + ".damaged"), Files::Read(letter).bytes,
                          std::distance(fs::directory_iterator(folder + "/Documents"), {}),
                          fs::exists(folder + "/nowhere"));
    };
    for (const Case& each : cases) {
        const auto before = lookAt(each);
        const auto relink = [&] {
            fs::remove(path);
            fs::remove(path + ".damaged");
            fs::create_symlink(each.target, path);
        };
        relink();
        EXPECT_THAT(Files::UnfollowedLink(path), HasSubstr(each.kind)) << each.name;
        EXPECT_EQ(Files::Read(path).status, std::string(each.kind) == "does not exist" ? Files::ReadStatus::Missing
                                                                                       : Files::ReadStatus::Unreadable)
            << each.name;
        EXPECT_EQ(Files::RemoveLeftovers(path), 0) << each.name;

        ASSERT_TRUE(Files::SetAside(path)) << each.name;
        EXPECT_TRUE(fs::is_symlink(path + ".damaged") && !fs::exists(fs::symlink_status(path))) << each.name;
        relink();
        ASSERT_TRUE(Files::Write(path, "saved")) << each.name;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)) && Files::Read(path).bytes == "saved") << each.name;
        relink();
        EXPECT_TRUE(Files::Delete(path) && !fs::exists(fs::symlink_status(path))) << each.name;
        if (each.target != path) {
            EXPECT_EQ(lookAt(each), before) << each.name;
        }
    }
    close(socketNumber);
    EXPECT_EQ(Files::UnfollowedLink(letter), "");
    EXPECT_EQ(Files::UnfollowedLink(folder + "/no-such-file"), "");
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
    const char* ours[] = {".save.json.unfinished-write-Ab12Cd", ".save.json.unfinished-write-XXXXXX",
                          "synced/.real.json.unfinished-write-9zZ9zz"};
    // Among them what a player may call a copy, and what an older build named its own.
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
    ASSERT_TRUE(Files::CreateFolder(folder + "/.save.json.unfinished-write-Folder"));
    fs::create_symlink(folder + "/.other.json.unfinished-write-Ab12Cd", folder + "/.save.json.unfinished-write-Link12");
    fs::create_symlink(folder + "/synced/real.json", path);

    EXPECT_EQ(Files::RemoveLeftovers(path), 3);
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
