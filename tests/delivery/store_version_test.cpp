/*
 * Checks how a store's reply becomes a version and how two versions are ordered. The fixture
 * points both store hosts at one local server, a test sets that server's reply, and the provider
 * or handler then asks it. A reply that gives no usable version has to reach the caller as
 * nullopt.
 */
#include "delivery/delivery_test.h"
#include "delivery/store/store_version.h"

namespace store_version_test {

using namespace delivery;
using namespace engine;
using namespace tests;
using testing::ElementsAre;

class Store : public DeliveryTest {
protected:
    Store()
    {
        Certificate.Trust();
        DeliverySettings::Current().AppStoreHost = DeliverySettings::Current().PlayStoreHost = Shop.Host();
    }

    static StoreVersion Ask(IStoreVersionProvider&& provider)
    {
        // The callback sets its own copy and this function reads the original, so the two have to
        // share one result.
        const Future<StoreVersion> answer;
        provider.LoadVersion([answer](const StoreVersion& version) { answer.Set(version); });
        WaitFor([&] { return answer.IsReady(); });
        return answer.Get();
    }

    // Shop takes this address when it is built, so the certificate has to be declared first; it is
    // then also destroyed last.
    TestCertificate Certificate;
    HttpServer Shop{&Certificate};
};

TEST_F(Store, TheAppStoreAnswersItsFirstResultOrNothing)
{
    // The first row has two results and yields 2.1, not 9. The others lack the count, the result,
    // the JSON or a good status: the last body alone would give 2.1, but its 500 rules it out.
    const std::pair<HttpReply, StoreVersion> cases[] = {
        {{R"({"resultCount":2,"results":[{"version":"2.1"},{"version":"9"}]})"}, "2.1"},
        {{R"({"results":[{"version":"2.1"}]})"}, std::nullopt},
        {{R"({"resultCount":1,"results":[]})"}, std::nullopt},
        {{"<html>"}, std::nullopt},
        {{R"({"resultCount":1,"results":[{"version":"2.1"}]})", 500}, std::nullopt},
    };
    for (const auto& [reply, version] : cases) {
        Shop.Answer("/lookup", reply);
        EXPECT_EQ(Ask(AppStoreVersionProvider(WebClient::Library)), version) << reply.Body;
        EXPECT_EQ(Ask(AppStoreVersionProvider(WebClient::Game)), version) << reply.Body;
    }
    EXPECT_EQ(Shop.Requests().at(0).Target, "/lookup?bundleId=org.tumo.game");
}

TEST_F(Store, CallersShareALookupAndAPageWithoutAVersionIsAskedAgain)
{
    StoreVersionResultHandler handler(std::make_unique<PlayStoreVersionProvider>());
    std::vector<std::string> heard;
    const auto ask = [&](std::string caller) {
        handler.Request(Owner::Process(), [&heard, caller](const StoreVersion& version) {
            heard.push_back(caller + version.value_or("-"));
        });
    };
    Shop.Answer("/store/apps/details", {"<span>Varies with device</span>"});
    ask("a");
    ask("b");
    ASSERT_TRUE(WaitFor([&] { return !handler.InProgress(); }));

    Shop.Answer("/store/apps/details", {R"(<span class="htlgb">1.12.3</span>)"});
    ask("c");
    ASSERT_TRUE(WaitFor([&] { return !handler.InProgress(); }));
    // No wait follows, so d has to be answered inside Request from the version that c's lookup
    // brought.
    ask("d");
    // A caller that heard "-" stays registered: a and b are called again when c's lookup finds
    // 1.12.3.
    EXPECT_THAT(heard, ElementsAre("a-", "b-", "a1.12.3", "b1.12.3", "c1.12.3", "d1.12.3"));
    EXPECT_EQ(Shop.Requests().size(), 2u);
}

TEST(VersionComparer, OnlyTheSameTextIsEqual)
{
    for (const char* newer : {"1.2.4", "1.3", "2", "1.2.3.0", "1.10.0"})
        EXPECT_EQ(VersionComparer::Compare(newer, "1.2.3"), 1) << newer;
    // 1.02.3 has the same numbers but another text, which gives -1 and not 0.
    for (const char* other : {"1.2", "1.1.9", "0.9.9", "1.02.3"})
        EXPECT_EQ(VersionComparer::Compare(other, "1.2.3"), -1) << other;
    EXPECT_EQ(VersionComparer::Compare("1.2.3", "1.2.3"), 0);
    for (const char* garbage : {"Unknown", "1..2", "1.", "", "1.99999999999"})
        EXPECT_THROW(VersionComparer::Compare(garbage, "1.2.3"), std::invalid_argument) << garbage;
}

} // namespace store_version_test
