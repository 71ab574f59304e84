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

    void Finish(const RoutineHandle& routine) {
        ASSERT_TRUE(PollUntil([this] { game.Step(); }, [&] { return !routine.IsRunning(); }));
    }

    /// What the cache delivers for an address; null for no call.
    TexturePtr Load(LoadImageMgr& cache, const std::string& url) {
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
        bridge.selfcityregionname1 = "xxx";
        Finish(bridge.StartRoutine(bridge.GetIpInfo1()));
        EXPECT_EQ(bridge.selfcityregionname1, region) << second.body;
    }
    EXPECT_EQ(server.Requests("/ip.jsp"), 3);
}

TEST_F(WebServicesTest, APictureIsDownloadedOnceUnlessItsFileIsDamaged) {
    server.Set("/a", {.body = picture.EncodePng()});
    const std::string url = server.Url("/a");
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

} // namespace
