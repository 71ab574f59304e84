#include "engine/Engine.h"
#include "engine/system/Files.h"
#include "engine/system/Md5.h"
#include "engine/system/Preferences.h"
#include "engine/system/WebRequest.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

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
