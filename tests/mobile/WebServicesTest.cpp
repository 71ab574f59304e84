/*
 * Tests what the game fetches over HTTP, against a server on the same machine whose replies each
 * test sets. The place lookups run as routines on ExampleVi and leave a name in its fields. The
 * picture cache delivers a texture through a callback and keeps a file for each picture in the
 * data folder. Finish steps the game until a routine has ended, so results are read only after it.
 */
#include "engine/system/Files.h"
#include "engine/system/Md5.h"
#include "mobile/ExampleVi.h"
#include "mobile/LoadImageMgr.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace {

using Reply = LoopbackServer::Reply;

class WebServicesTest : public GameTest {
protected:
    void SetUp() override {
        game.Launch();
        game.Step(5); // Past the lookups of start-up, which have no hosts to ask.
    }

    // A reply takes an unknown number of frames to arrive, so the game is stepped until the
    // routine stops, not for a fixed count. If it never stops, the assertion fails.
    void Finish(const RoutineHandle& routine) {
        ASSERT_TRUE(PollUntil([this] { game.Step(); }, [&] { return !routine.IsRunning(); }));
    }

    /// What the cache delivers for an address; null for no call.
    TexturePtr Load(LoadImageMgr& cache, const std::string& url) {
        // The callback writes to this local by reference, which holds because Finish waits for the
        // routine before the function returns. The check inside fails on a null texture and on a
        // second delivery.
        TexturePtr delivered;
        Finish(StartTask(cache.LoadImage(url, [&delivered](TexturePtr texture) {
            EXPECT_TRUE(texture && !delivered);
            delivered = std::move(texture);
        })));
        return delivered;
    }

    std::string CacheFile(const std::string& url) const { return game.DataFolder() + "/pics/" + Md5(url) + ".png"; }

    LoopbackServer server;
    const Bitmap picture{3, 2, Pixel{200, 10, 30, 255}};
};

TEST_F(WebServicesTest, TheFirstLookupNamesACityOrAMunicipality) {
    // The city is the answer unless the region is a municipality, as with "Shanghai Shi". A region
    // without a city gives an empty name. Without a region, without JSON or with status 503, the
    // field keeps what it held, here "xxx".
    const std::pair<Reply, std::string> cases[] = {
        {{.body = R"({"regionName": "Fujian", "city": "Xiamen", "lat": 24.5})"}, "Xiamen"},
        {{.body = R"({"regionName": "Shanghai Shi", "city": "Pudong"})"}, "Shanghai Shi"},
        {{.body = R"({"regionName": "SHANGHAI"})"}, ""},
        {{.body = R"({"city": "Xiamen"})"}, "xxx"},
        {{.body = "<html>"}, "xxx"},
        {{.status = 503, .body = R"({"regionName": "Fujian", "city": "Xiamen"})"}, "xxx"},
    };
    ExampleVi& bridge = *ExampleVi::_instance;
    bridge.lookupAddresses.first = server.Url("/json/?lang=en");
    for (const auto& [reply, region] : cases) {
        server.Set("/json/", reply);
        bridge.selfcityregionname0 = "xxx";
        Finish(bridge.StartRoutine(bridge.GetIpInfo()));
        EXPECT_EQ(bridge.selfcityregionname0, region) << reply.body;
    }
}

TEST_F(WebServicesTest, TheSecondLookupFallsBackWhenItLearnsNothing) {
    const std::tuple<Reply, Reply, std::string> cases[] = {
        {{.body = R"({"province": "福建", "city": "厦门"})"}, {.body = "unused"}, "厦门"},
        {{.body = R"({"province": "上海", "city": "上海市浦东"})"}, {.body = "unused"}, "上海"},
        {{.status = 404}, {.body = "1.2.3.4 北京市"}, "北京"},
        {{.body = "{\"city\":"}, {.body = "\r\n 成都 \n"}, "成都"},
        {{.body = "{}"}, {.status = 500, .body = "北京"}, "xxx"},
    };
    ExampleVi& bridge = *ExampleVi::_instance;
    bridge.lookupAddresses = {.first = "", .second = server.Url("/json"), .fallback = server.Url("/ip.jsp")};
    for (const auto& [second, fallback, region] : cases) {
        server.Set("/json", second);
        server.Set("/ip.jsp", fallback);
        // Reset for each case, so that a name left by the case before cannot pass for a result.
        bridge.selfcityregionname1 = "xxx";
        Finish(bridge.StartRoutine(bridge.GetIpInfo1()));
        EXPECT_EQ(bridge.selfcityregionname1, region) << second.body;
    }
    // Three of the five cases needed the fallback; the first two must not have asked it.
    EXPECT_EQ(server.Requests("/ip.jsp"), 3);
}

TEST_F(WebServicesTest, APictureIsDownloadedOnceUnlessItsFileIsDamaged) {
    server.Set("/a", {.body = picture.EncodePng()});
    const std::string url = server.Url("/a");
    // Each manager stands for a new start of the game: its memory is empty, but the files on disk
    // are shared. The second load by firstRun returns the same texture, and secondRun finds the
    // file, so the server is asked once.
    LoadImageMgr firstRun, secondRun, thirdRun;

    const TexturePtr downloaded = Load(firstRun, url);
    ASSERT_TRUE(downloaded);
    EXPECT_EQ(downloaded->Pixels().pixels, picture.pixels);
    EXPECT_EQ(Load(firstRun, url), downloaded);
    EXPECT_TRUE(Load(secondRun, url));
    EXPECT_EQ(server.Requests("/a"), 1);

    ASSERT_TRUE(Files::Write(CacheFile(url), "no picture"));
    EXPECT_TRUE(Load(thirdRun, url));
    EXPECT_EQ(server.Requests("/a"), 2);
    EXPECT_TRUE(Bitmap::Decode(Files::Read(CacheFile(url)).bytes));
}

TEST_F(WebServicesTest, FailuresAndFilesOutsideTheCacheDeliverNothing) {
    // A valid picture, so that a refusal can only come from where it lies. It is reached by a
    // redirect, by file addresses in either case, and by a path that starts in the cache folder
    // and climbs out.
    const std::string outside = game.DataFolder() + "/" + Md5("private") + ".png";
    ASSERT_TRUE(Files::Write(outside, picture.EncodePng()));
    server.Set("/text", {.body = "no picture"});
    server.Set("/escape", {.status = 302, .location = "file://" + outside});

    LoadImageMgr cache;
    for (const std::string& url :
         {server.Url("/missing"), server.Url("/text"), server.Url("/escape"), "file://" + outside, "FILE://" + outside,
          "file://" + game.DataFolder() + "/pics/../" + Md5("private") + ".png"}) {
        EXPECT_FALSE(Load(cache, url)) << url;
        EXPECT_FALSE(Files::Exists(CacheFile(url))) << url;
    }
}

TEST_F(WebServicesTest, APictureLargerThanATextureCanBeIsRefusedFromItsHeader) {
    using namespace std::string_literals;
    // Headers alone, of pictures that would take a gigabyte to decode: the size is read from them all the same.
    const std::string hugePng = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x40\0\0\0\x40\0\x08\x06\0\0\0\0\0\0\0"s;
    const std::string hugeJpeg = "\xff\xd8\xff\xc0\0\x11\x08\x40\0\x40\0\x03\x01\x22\0\x02\x11\x01\x03\x11\x01"s;
    for (const std::string& header : {hugePng, hugeJpeg}) {
        EXPECT_EQ(Bitmap::DeclaredSize(header), std::pair(16384, 16384));
        EXPECT_FALSE(Bitmap::Decode(header));
    }

    // The limit is 2048 on each side: 2049 is refused as a width and as a height, and 2048 is
    // accepted below.
    const std::pair<std::string, std::string> refused[] = {{"/wide", Bitmap(2049, 1).EncodePng()},
                                                           {"/tall", Bitmap(1, 2049).EncodePng()},
                                                           {"/png", hugePng},
                                                           {"/jpeg", hugeJpeg}};
    LoadImageMgr cache;
    for (const auto& [path, body] : refused) {
        server.Set(path, {.body = body});
        // Starts as true, so that a callback that never comes fails the test too.
        bool succeeded = true;
        Finish(
            StartTask(LoadImageMgr::DownloadImage(server.Url(path), [&](bool done, TexturePtr) { succeeded = done; })));
        EXPECT_FALSE(succeeded) << path;
        EXPECT_FALSE(Load(cache, server.Url(path))) << path;
        EXPECT_FALSE(Files::Exists(CacheFile(server.Url(path)))) << path;
    }

    server.Set("/widest", {.body = Bitmap(2048, 1).EncodePng()});
    const TexturePtr widest = Load(cache, server.Url("/widest"));
    ASSERT_TRUE(widest);
    EXPECT_EQ(widest->Pixels().width, 2048);
}

} // namespace
