/*
 * Checks the development mode of the application from the outside: tapping a hidden button, giving
 * a password to a local server and running the options of the debug console that the mode brings.
 * The fixture launches with chosen settings and puts the button and the tools into the scene,
 * after which the tests act through taps, text fields and console options. The mode outlives a
 * restart, so a test that launches twice also checks what was stored. Bug reports, the cache
 * cleaner and the key and value list are tested here as well.
 */
#include "app/development/bug_reports.h"
#include "app/development/development.h"
#include "app/development/key_value_list_view.h"
#include "app/services_test.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/ui/ui.h"
#include "support/http_server.h"

#include <unistd.h>

namespace development_test {

using namespace app;
using namespace tests;
using testing::HasSubstr;
using testing::IsEmpty;

class DevelopmentMode : public ServicesTest {
protected:
    // By default there is no server to ask, and the one test device listed is not this one, so the
    // console stays closed until a test opens it.
    void Launch(const std::string& passwordAddress = "", const std::string& testDevice = "another")
    {
        const Json settings = Json::Object({
            {"TestDevices", Json::Array({Json::Object({{"UID", testDevice}})})},
            {"PasswordValidationEndpoint", Json::Object({{"Url", passwordAddress}})},
        });
        // The settings are read from the configuration, so they must be in it before `StartUp`.
        UseDefaultConfigs(Json::Object({{"DevelopmentSettings", settings}}).Write());
        StartUp();
        LoadCanvas("Unlock: {prefab: Development/Unlock, at: [900, 400]}");
        Instantiate(Assets::Load<Prefab>("Development/Tools"));
        Step();
    }

    static void TapHiddenButton(int times)
    {
        for (int tap = 0; tap < times; ++tap)
            TapOn("Unlock");
    }

    static void TryPassword(const std::string& password)
    {
        TapHiddenButton(20);
        Find<TextField>("Password/Window/Input")->SetText(password);
        TapOn("Continue");
        // "Loading" is shown while the request runs; once it has gone, the answer has been dealt
        // with.
        WaitFor([] { return !FindNode("Loading"); });
    }

    static void RunOption(std::string_view name)
    {
        // One list serves both the search and the check for its end, so that the iterators belong
        // together.
        const std::vector<ConsoleOption> options = DebugConsole::Options();
        const auto option = std::ranges::find(options, name, &ConsoleOption::Name);
        // A failed assertion leaves only this function: the missing option isn't run, but the
        // calling test goes on.
        ASSERT_NE(option, options.end()) << name;
        option->Run();
        Step(2);
    }

    HttpServer _server;
};

TEST_F(DevelopmentMode, OnlyTwentyQuickTapsOpenTheDialog)
{
    Launch();
    TapHiddenButton(19);
    // The pause makes the count start again: 19 and 19 taps are 38, yet no dialog opens. One more
    // quick tap then makes the twentieth.
    RunFor(0.3f);
    TapHiddenButton(19);
    EXPECT_FALSE(FindNode("Password"));
    TapHiddenButton(1);
    EXPECT_TRUE(FindNode("Password"));

    // As the game ships, no server can be asked.
    TapOn("Continue");
    EXPECT_TRUE(FindNode("SomethingWrong"));
    EXPECT_FALSE(Development::Enabled());
}

TEST_F(DevelopmentMode, TheServerDecidesOnThePasswordAndTheModeLastsUntilTheNextTwentyTaps)
{
    Launch(_server.Address("/password"));
    _server.Answer("/password", {.Status = 403});
    TryPassword("wrong");
    TapOn("SomethingWrong/Back");
    EXPECT_FALSE(Development::Enabled());
    EXPECT_THAT(DebugConsole::Options(), IsEmpty());

    _server.Answer("/password", {});
    TryPassword("open sesame");
    EXPECT_FALSE(FindNode("Password"));
    const Json body = Json::Parse(_server.Requests().back().Body);
    // The members are taken by position, so the test also fixes their order in the body.
    EXPECT_EQ(body.Members().at(0).Key, "device_data");
    EXPECT_EQ(body.Members().at(1), (JsonMember{"secretString", "open sesame"}));

    Restart();
    // Launched without a server, so the mode can only be on because it was stored.
    Launch();
    EXPECT_THAT(DebugConsole::Options(), testing::Not(IsEmpty()));
    // While the mode is on, twenty taps switch it off and don't ask for a password.
    TapHiddenButton(20);
    EXPECT_THAT(DebugConsole::Options(), IsEmpty());
    Restart();
    EXPECT_FALSE(Development::Enabled());
}

TEST_F(DevelopmentMode, ThePasswordStaysOutOfTheLog)
{
    Launch(_server.Address("/password"));
    std::string log;
    const LogSubscription listener([&](LogLevel, std::string_view message) { log += message; });
    TapHiddenButton(20);
    // Switched on only now that the dialog is open, since in this mode the twenty taps would have
    // switched it off.
    Development::SetEnabled(true);
    Find<TextField>("Password/Window/Input")->SetText("open sesame");
    TapOn("Continue");
    ASSERT_TRUE(WaitFor([] { return FindNode("SomethingWrong"); }));
    // The member's name must be in the log: this shows that the request was logged and only its
    // value left out. An empty log would pass the second check alone.
    EXPECT_THAT(log, testing::AllOf(HasSubstr("secretString"), testing::Not(HasSubstr("sesame"))));
}

TEST_F(DevelopmentMode, ATestDeviceGetsTheConsoleWhichMakesWayForAPanel)
{
    const std::string userId = DeviceDataFactory::GetDeviceData()->UserIdentifier();
    // The device's own identifier is on the list of test devices, so the tools open without a
    // password.
    Launch("", userId);
    TapOn("OpenTools");
    TapOn("OpenConsole");
    ASSERT_TRUE(DebugConsole::IsPanelShown());

    // The option hides the panel, which would cover what it shows; closing the device information
    // brings the panel back.
    RunOption("Device info");
    EXPECT_FALSE(DebugConsole::IsPanelShown());
    EXPECT_EQ(FindComponent<KeyValueListView>()->Get()["UserIdentifier"], userId);
    TapOn("CloseDeviceInfo");
    EXPECT_TRUE(DebugConsole::IsPanelShown());

    // The same event is written in two forms: as lines of name and value in the console, and as
    // JSON in the text over the scene.
    Statistic::Send("game_started", {{"game_name", "Cat"}});
    EXPECT_THAT(DebugConsole::Entries().back().Message, HasSubstr("game_name : Cat"));
    EXPECT_THAT(Find<UiText>("Events/Text")->Text(), HasSubstr(R"({"game_name":"Cat"})"));

    Development::SetEnabled(false);
    EXPECT_FALSE(DebugConsole::IsPanelShown());
    EXPECT_THAT(Statistic::GetServices(), IsEmpty());
}

TEST_F(DevelopmentMode, TheCacheCleanerFollowsNoLinks)
{
    Development::SetEnabled(true);
    Launch();
    const TemporaryFolder elsewhere;
    Files::Write(elsewhere.Path() + "/photo", "precious");
    // Also creates the folder in which the second link is placed.
    Files::Write(Folders::Data() + "/folder/save", "old");
    // One link lies at the top and one in a folder, since the cleaner meets them at different
    // depths. It has to delete the links themselves and leave the folder they lead to.
    for (const char* link : {"/link", "/folder/link"})
        ASSERT_EQ(symlink(elsewhere.Path().c_str(), (Folders::Data() + link).c_str()), 0);

    RunOption("Clear saves and downloads");
    EXPECT_THAT(Files::List(Folders::Data()), IsEmpty());
    EXPECT_EQ(Files::Read(elsewhere.Path() + "/photo"), "precious");
}

TEST_F(DevelopmentMode, BugReportsGoOneAtATime)
{
    EndpointBugReportService service(delivery::Endpoint(_server.Address("/bugs")), *DeviceDataFactory::GetDeviceData());
    const BugReport report{.UserDescription = "It froze",
                           .ConsoleLog = {{ConsoleLogType::Log, "once"}, {ConsoleLogType::Error, "thrice", 3}},
                           .ScreenshotData = "PNG"};
    std::vector<std::string> outcomes;
    const auto note = [&](const BugReportSubmitResult& result) {
        outcomes.push_back(result.IsSuccessful ? "sent" : result.ErrorMessage);
    };

    _server.Answer("/bugs", {"full", 500});
    service.Submit(report, note, {});
    // Sent while the first is still on its way, this one is refused at once, so its outcome is
    // noted before the "full" of the first.
    service.Submit(report, note, {});
    ASSERT_TRUE(WaitFor([&] { return outcomes.size() == 2; }));
    _server.Answer("/bugs", {});
    // The service is free again after a failure, or this report would be refused as well.
    service.Submit(report, note, {});
    ASSERT_TRUE(WaitFor([&] { return outcomes.size() == 3; }));

    EXPECT_THAT(outcomes, testing::ElementsAre(HasSubstr("already sending"), "full", "sent"));
    const Json document = Json::Parse(_server.Requests().back().Body);
    // An entry is its index, type, message and an empty text, followed by the count if it occurred
    // more than once, here 3.
    EXPECT_EQ(document["console"].Write(), R"([["0","Log","once",""],["1","Error","thrice","","3"]])");
    // Base64 turns the three bytes of "PNG" into these four characters.
    EXPECT_EQ(document["screenshot"], "UE5H");
    EXPECT_TRUE(document.Find("services_information"));
}

TEST_F(DevelopmentMode, TheConsolesFormSendsAReportThatTheNextOneDoesNotCarryAlong)
{
    // The console's widgets are no nodes, so they are found by where they lie.
    constexpr Vec2 BugReportTab{700, 1060};
    constexpr Vec2 DescriptionField{700, 700};
    constexpr Vec2 SendButton{400, 435};
    const auto tapQuickly = [](Vec2 point) {
        InputFeed::Press(point);
        InputFeed::Lift();
        Step(4);
    };
    const auto sendReport = [&](int number) {
        tapQuickly(SendButton);
        // For the second report the last entry may still be the result of the first, so the number
        // of requests is checked with it.
        EXPECT_TRUE(WaitFor([&] {
            const bool isAnswered = DebugConsole::Entries().back().Message.find("with result") != std::string::npos;
            return isAnswered && _server.CountOf("/bugs") == number;
        }));
        Step();
        return Json::Parse(_server.Requests().at(number - 1).Body);
    };

    _server.Answer("/bugs", {});
    Development::SetEnabled(true);
    Development::SetBugReporterHandler(std::make_shared<EndpointBugReportService>(
        delivery::Endpoint(_server.Address("/bugs")), *DeviceDataFactory::GetDeviceData()));
    LoadCanvas("Picture: {image: Intro/art/logo}");
    DebugConsole::ShowPanel();
    Step(4);
    tapQuickly(BugReportTab);
    tapQuickly(DescriptionField);
    InputFeed::TypeText("It froze");
    Step(2);

    const Json first = sendReport(1);
    EXPECT_EQ(first["user_description"], "It froze");
    const Json second = sendReport(2);
    // A second report that carried the first one along would hold its screenshot too, and its
    // console part would be longer than that.
    EXPECT_LT(second["console"].Write().size(), first["screenshot"].AsText().size());
}

TEST_F(DevelopmentMode, AKeyValueListFollowsItsEdits)
{
    LoadCanvas("List: {app::KeyValueListView: {row: Development/KeyValueRow, content: .}}");
    auto* list = Find<KeyValueListView>("List");
    for (const KeyValuePair& pair : {KeyValuePair{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}, {"A", "5"}})
        list->Add(pair, false);
    const auto row = [list](int index) { return list->GetNode()->Child(index)->Attached<KeyValueView>(); };
    // Row 1 loses its key and drops out of the result, row 2 changes from "C" to "E", and "D" is
    // removed by its key. "A" keeps the value added last.
    row(1)->SetKey("");
    row(2)->Set("E", "6");
    list->Remove("D");
    EXPECT_EQ(list->Get(), (std::map<std::string, std::string>{{"A", "5"}, {"E", "6"}}));
}

} // namespace development_test
