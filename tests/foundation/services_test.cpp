/*
 * Tests a service container keyed by static type, the log's switch and its listeners, what a
 * desktop does for phone features, and how a log line is decorated. The fixture listens to the log
 * for the length of each test, so the order of the messages it hears is part of what is checked.
 * Errors also reach TakeErrors, which a test calls where it expects one.
 */
#include "engine/platform/host.h"
#include "foundation/log_format.h"
#include "foundation/platform/platform_helpers.h"
#include "foundation/service_container.h"
#include "support/engine_test.h"

namespace services_test {

using namespace foundation;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct IClock {
    virtual ~IClock() = default;
    virtual int Hour() const = 0;
};

struct Clock : IClock {
    int Hour() const override { return 12; }
};

struct Broken {
    Broken() { throw std::runtime_error("no spring"); }
};

struct Bell : Component {};

class Services : public tests::EngineTest {
protected:
    ServiceContainer& Container = ServiceContainer::Instance();
    std::vector<std::string> Heard;
    // Declared after Heard, so Heard exists before the callback can append to it and outlives the
    // subscription. The message is a view and is copied into a string to be kept.
    LogSubscription Listener{[this](LogLevel, std::string_view message) { Heard.emplace_back(message); }};
};

TEST_F(Services, AreFoundOnlyUnderTheTypeTheyWereAddedAs)
{
    const IClock* added = Container.AddService<IClock>(std::make_shared<Clock>());
    EXPECT_THROW(Container.AddService<IClock>(std::make_shared<Clock>()), std::invalid_argument);
    EXPECT_EQ(Container.GetService<IClock>(), added);

    // A Clock is an IClock, but lookup goes by the exact type asked for: this builds a second
    // object, and the next request returns that same one.
    const Clock* built = Container.GetService<Clock>();
    EXPECT_NE(built, added);
    EXPECT_EQ(Container.GetService<Clock>(), built);

    // Instance gives the new container from here on, so the lookup goes through Instance again and
    // not through Container, which was bound before the switch.
    ServiceContainer::ContainerRegister(std::make_shared<ServiceContainer>());
    EXPECT_EQ(ServiceContainer::Instance().GetService<IClock>(), nullptr);
    EXPECT_EQ(added->Hour(), 12);
}

TEST_F(Services, ThatCannotBeBuiltWarnAndGiveNull)
{
    DevLog::SetEnabled(true);
    int callbacks = 0;
    const ServiceCreatorCallback count = [&](ServiceContainer&, const std::type_info&) { ++callbacks; };
    // An abstract type fails before the callback is reached, so the count stays 0. Broken gets as
    // far as the callback, then throws in its constructor, so the count is 1. Both end in null and
    // the same warning.
    EXPECT_EQ(Container.AddService<IClock>(count), nullptr);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(Container.AddService<Broken>(count), nullptr);
    EXPECT_EQ(callbacks, 1);
    EXPECT_THAT(Heard, ElementsAre("Cannot create Service", "Cannot create Service"));
}

TEST_F(Services, ThatAreComponentsGoWithTheirScene)
{
    EXPECT_EQ(Container.GetService<Bell>()->GetNode()->GetName(), "TService");
    LoadScene("Other: {}");
    // Once the scene is replaced the answer is null, not a newly built Bell.
    EXPECT_EQ(Container.GetService<Bell>(), nullptr);
}

TEST_F(Services, ASilentLogBuildsNoMessageButStillTellsOfErrors)
{
    int built = 0;
    // The text carries the number of times it was built, so "Tag: 1" at the end proves that the
    // two calls made while the log was off never ran it.
    const auto expensive = [&] { return std::to_string(++built); };
    DevLog::Log("Tag", expensive);
    DevLog::Warning(expensive);
    EXPECT_THAT(Heard, IsEmpty());

    testing::internal::CaptureStderr();
    DevLog::Error("Web", "lost");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(TakeErrors(), ElementsAre("Web: lost"));

    DevLog::SetEnabled(true);
    DevLog::Log("Tag", expensive);
    Relaunch();
    DevLog::Log("after a relaunch");
    EXPECT_THAT(Heard, ElementsAre("Web: lost", "Tag: 1"));
}

TEST_F(Services, ALogSwitchedOffAgainTellsOnlyOfErrors)
{
    DevLog::SetEnabled(true);
    // Switching on twice must neither deliver a message twice nor need two switches off.
    DevLog::SetEnabled(true);
    DevLog::Warning("heard");
    DevLog::SetEnabled(false);
    int built = 0;
    DevLog::Log([&] { return std::to_string(++built); });
    DevLog::Warning("dropped");
    DevLog::Error("Web", "lost");
    EXPECT_EQ(built, 0);
    EXPECT_THAT(Heard, ElementsAre("heard", "Web: lost"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Web: lost"));
}

TEST_F(Services, ANullLoggerWritesNothingWhateverItIsSetTo)
{
    NullLogger logger;
    logger.SetHandler([this](LogLevel, std::string_view line) { Heard.emplace_back(line); });
    logger.SetEnabled(true);
    logger.SetFilter(LogLevel::Info);
    for (const LogLevel level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
        EXPECT_FALSE(logger.IsAllowed(level));
        logger.Write(level, "dropped");
    }
    EXPECT_TRUE(logger.IsEnabled());
    EXPECT_THAT(Heard, IsEmpty());
}

TEST_F(Services, ADesktopHasNoNotificationPermissionButOpensTheStore)
{
    EXPECT_FALSE(AndroidUtils::GetNotificationsPermission());
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("AndroidUtils: ")));

    DefaultStoreReviewInvoker().RequestStoreReview();
    EXPECT_THAT(dynamic_cast<NullHost&>(Host::Current()).OpenedLinks, ElementsAre("market://details?id=org.tumo.game"));
}

TEST(LogFormat, AStatusOverridesAColourWhichOverridesACode)
{
    // A code without its # is ignored, and a style wraps outside the colour. A status drops the
    // style too: Fail with Blue and Bold gives red alone.
    const std::pair<LogFormatter, const char*> cases[] = {
        {{}, "Web"},
        {{.HexColor = "69F3BF"}, "Web"},
        {{.HexColor = "#69F3BF", .Style = LogStyle::Italic}, "<i><color=#69F3BF>Web</color></i>"},
        {{.Color = LogColor::Sienna, .HexColor = "#69F3BF"}, "<color=#A0522D>Web</color>"},
        {{.Status = LogStatus::Fail, .Color = LogColor::Blue, .Style = LogStyle::Bold}, "<color=#FF0000>Web</color>"},
    };
    for (const auto& [formatter, expected] : cases) {
        EXPECT_EQ(formatter.Format("Web"), expected);
        EXPECT_EQ(formatter.Format(""), "");
    }
}

} // namespace services_test
