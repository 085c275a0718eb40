/*
 * Drives the menu scene by taps, back presses and simulated time, and checks which window, popup,
 * store link or logged event comes of it. The fixture opens the menu before a test's body runs,
 * and its two helpers open the gate before the settings and answer it right or wrong. Answers and
 * slides take time, so tests let frames or seconds pass before they read such a result; a shorter
 * wait would read the state before the change.
 */
#include "menu/menu_test.h"
#include "support/http_server.h"

namespace windows_test {

using namespace menu;
using enum MenuWindowType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class MenuWindows : public tests::MenuTest {
protected:
    MenuWindows() { OpenMenu(); }

    // Needs an open gate, whose model holds the answer. `place` counts from 0 and the buttons from
    // 1, and a wrong tap takes the next variant, wrapping at the end: with three variants and the
    // answer last, right taps Number3 and wrong taps (2 + 1) % 3 + 1, Number1. With a single
    // variant both would tap the same button.
    static void TapNumber(bool right)
    {
        const ParentalGateModel& task = Find<ParentalGateView>("Gate")->Model;
        const auto place = std::ranges::find(task.Variants, task.Answer) - task.Variants.begin();
        TapOn(fmt::format("Number{}", (place + (right ? 0 : 1)) % task.Variants.size() + 1));
    }

    static void OpenGate()
    {
        TapOn("SettingsButton");
        Step(20);
    }
};

TEST_F(MenuWindows, OnlyTheLastTapAtTheGateAnswers)
{
    // The pass that ends wrong goes first, as it leaves LevelSelection showing for the next
    // OpenGate.
    for (const bool endsRight : {false, true}) {
        OpenGate();
        TapNumber(!endsRight);
        TapNumber(endsRight);
        RunFor(1.2f);
        EXPECT_FALSE(IsShown("Gate"));
        EXPECT_EQ(Window(), endsRight ? "Setting" : "LevelSelection");
    }
}

TEST_F(MenuWindows, TheGearTakesNoTapInTheMenusFirstMoment)
{
    // A tap meant for the start screen's Skip, in the gear's corner, as the screen moved on by itself.
    engine::Scenes::LoadNow("MenuScene");
    Step(3);
    TapOn("SettingsButton");
    Step(20);
    EXPECT_FALSE(IsShown("Gate"));
    RunFor(0.5f);
    OpenGate();
    EXPECT_TRUE(IsShown("Gate"));
}

TEST_F(MenuWindows, AnAnswerPendingWhenTheGateClosesOpensNothingAndAnswersNoLaterGate)
{
    OpenGate();
    TapNumber(true);
    PressBack();
    OpenGate();
    // Longer than the 1.2 s that an answer is given elsewhere, so the first gate's answer would
    // have shown its effect on the second by now.
    RunFor(2);
    EXPECT_EQ(Window(), "LevelSelection");
    EXPECT_TRUE(IsShown("Gate"));
}

TEST_F(MenuWindows, APromotionComesBackFromAClosedGateAndOpensTheStoreBehindAPassedOne)
{
    const app::CartoonCrossPromoItem item({.PopUpName = "PopUp", .PromotedAppId = "org.example"});
    app::CrossPromoProvider provider({}, std::make_unique<app::CrossPromoController>());
    provider.ShowCrossPromo(&item);
    RunFor(0.5f);
    TapOn("Window/Download");
    Step(20);
    PressBack();
    EXPECT_THAT(OpenedLinks(), IsEmpty());

    delivery::InternetChecker::Game().SetInternetReachable(true);
    // This tap needs the promotion still on show after the first gate was closed, so reaching the
    // store also proves that it came back.
    TapOn("Window/Download");
    Step(20);
    TapNumber(true);
    RunFor(1.2f);
    EXPECT_THAT(OpenedLinks(), ElementsAre("market://details?id=org.example"));
    EXPECT_EQ(Window(), "LevelSelection");
}

TEST_F(MenuWindows, TheSoundSliderStaysWhereItWasLeftFromVisitToVisit)
{
    Show(SoundSettings);
    Find<Slider>("Voices")->SetValue(0);
    for (int visit = 1; visit <= 3; ++visit) {
        OpenMenu();
        Show(SoundSettings);
        Find<Slider>("Tunes")->SetValue(0.1f * static_cast<float>(visit));
    }
    EXPECT_FLOAT_EQ(Find<Slider>("Voices")->Value(), 0);
    // The slider's 0 is a volume of 0.1. The two scales differ, so a window that put the stored
    // volume straight into the slider would show 0.1 at the next visit.
    EXPECT_FLOAT_EQ(Profile().GetAudioSettings().VoiceVolume(), 0.1f);
}

TEST_F(MenuWindows, TheSettingsOfferARatingOnlyWhereThereIsAStore)
{
    Show(Setting);
    EXPECT_FALSE(FindNode("Options/Rate"));

    PutIntoAStore();
    Show(Setting);
    TapOn("Options/Rate/Button");
    EXPECT_THAT(OpenedLinks(), ElementsAre("https://example.org/tumo"));
    TapOn("Options/Write/Button");
    EXPECT_TRUE(IsShown("Feedback"));
}

TEST_F(MenuWindows, TheBackKeyClosesOneThingAtATimeFromTheTopEvenWhatTheContextDoesNotKnow)
{
    Show(Setting);
    Show(SoundSettings);
    // Shown through a controller of the test's own and not through Show, so the back key has to
    // find it by another way than the windows below it.
    app::CrossPromoController promotion;
    promotion.Show(app::CartoonCrossPromoItem({app::Topic::Nature, false, 0, {"Icon"}, "PopUp", "org.example"}), {});
    RunFor(1);

    PressBack();
    EXPECT_FALSE(IsShown("PopUp"));
    EXPECT_TRUE(IsShown("SoundSettings"));
    PressBack();
    EXPECT_FALSE(IsShown("SoundSettings"));
    EXPECT_EQ(Window(), "Setting");
    PressBack();
    EXPECT_EQ(Window(), "LevelSelection");
}

TEST_F(MenuWindows, TheLegalTextsFollowTheirLinksAndKeepTheDocumentAskedFor)
{
    Show(Legals, {LegalType::TermsOfService});
    PressBack();
    Show(Legals);
    const auto firstParagraph = [] { return FindNode("Page/Text")->FindBelow<UiText>()->Text(); };
    EXPECT_THAT(firstParagraph(), HasSubstr("Playing"));

    const auto follow = [](const std::string& id) {
        Find<LargeTMPView>("Page/Text")->OnTextLinkClicked.Raise({.Id = id, .Text = ""});
        RunFor(0.5f);
    };
    follow("PrivacyPolicy");
    // No LegalType has this name: the privacy policy reached before stays on the page and one
    // error is logged.
    follow("Cookies");
    EXPECT_THAT(firstParagraph(), HasSubstr("In short"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("String \"Cookies\" cannot be converted to LegalType")));
}

TEST_F(MenuWindows, FeedbackIsSentOnceAndThankedForOnlyWhenItHasArrived)
{
    tests::HttpServer server;
    Configure(R"({"FeedbackSettings": {"Endpoint": {"Production": {"Key": "k", "Url": ")" + server.Address("/mail") +
              R"("}}}})");
    Show(FeedbackPopup);
    TextField* body = Find<TextField>("Form/Body");
    // The server's answer is set before the tap that asks for it. A failed ASSERT in here leaves
    // the lambda, not the test.
    const auto send = [&](std::string message, int status) {
        server.Answer("/mail", {.Status = status});
        body->SetText(std::move(message));
        TapOn("Form/Send");
        // A second send raised while the first is under way must be dropped; the count of two
        // requests at the end would otherwise be higher.
        if (TextOf("Form/Status") == "Sending...")
            Find<FeedbackView>("Feedback")->OnSend.Raise("", "Again");
        ASSERT_TRUE(tests::WaitFor([] { return TextOf("Form/Status") != "Sending..."; }));
    };

    // Blanks alone are refused before any request, so the two requests counted below are the
    // failed one and the one that arrived.
    send("  ", 200);
    EXPECT_THAT(TextOf("Form/Status"), HasSubstr("write a message"));
    send("More cows", 500);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Feedback sent failed")));
    EXPECT_EQ(body->Text(), "More cows");
    EXPECT_FALSE(IsShown("Thanks"));

    send("More cows", 200);
    EXPECT_TRUE(IsShown("Thanks"));
    EXPECT_EQ(body->Text(), "");
    EXPECT_EQ(server.CountOf("/mail"), 2);
    EXPECT_THAT(TakeEvents(), Contains("feedback_sent_popup_view").Times(1));
}

TEST_F(MenuWindows, RatingLeadsToTheStoreOnlyThroughTheGateUnlessItIsNative)
{
    PutIntoAStore();
    Show(RateMePopup);
    for (const bool right : {false, true}) {
        EXPECT_THAT(OpenedLinks(), IsEmpty());
        // Empties the log at the start of each pass, so the events compared after the loop are
        // those of the right answer alone.
        TakeEvents();
        TapOn("Review");
        Step(20);
        TapNumber(right);
        RunFor(1.5f);
    }
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(rate_me_popup_submit{"from":"LevelSelection"})",
                                          R"(rate_me_native_view{"from":"rate_me_popup_view"})"));

    const auto condition = RatingPopupConditionData::FromJson(
        Json::Parse(R"({"windowKey": 9, "windowParameters": {"popupType": 1, "nativePopupDelay": 2.0}})"));
    Show(condition.WindowKey, {condition.WindowParameters});
    // No gate is passed here. The count stands at 2 at once, while the second link waits for the
    // two seconds of `nativePopupDelay`.
    EXPECT_EQ(RateMeController::RateCount(), 2);
    EXPECT_EQ(OpenedLinks().size(), 1u);
    RunFor(2);
    EXPECT_EQ(OpenedLinks().size(), 2u);
    EXPECT_FALSE(IsShown("RateMe"));
}

TEST_F(MenuWindows, AMessageOffersTheButtonsThatHaveActionsAndForgetsAnEarlierOnes)
{
    using enum PopupModel::ButtonType;
    std::string pressed;
    Show(UniversalPopup, {PopupModel{.ButtonActions = {{Yes, [&] { pressed += "old"; }}, {Ok, [] {}}}}});
    Show(UniversalPopup, {PopupModel{.ButtonActions = {{Yes, [&] { pressed += "new"; }}, {No}}}});
    // Ok belonged to the earlier message and No has no action, so neither has a button.
    EXPECT_FALSE(FindNode("OkButton") || FindNode("NoButton"));
    TapOn("YesButton");
    EXPECT_EQ(pressed, "new");

    Show(UniversalPopup, {"no model"});
    EXPECT_FALSE(IsShown("Message"));
}

TEST_F(MenuWindows, TheSpinnerGoesWithItsOwnWorkAndNotWithAnEarlierOnes)
{
    bool firstIsDone = false;
    bool secondIsDone = false;
    Show(GameProcessingPopup, {GameProcessingModel{"First", [&] { return firstIsDone; }}});
    Show(GameProcessingPopup, {GameProcessingModel{"Second", [&] { return secondIsDone; }}});
    firstIsDone = true;
    Step(2);
    EXPECT_TRUE(IsShown("Processing"));
    secondIsDone = true;
    Step(2);
    EXPECT_FALSE(IsShown("Processing"));
}

TEST_F(MenuWindows, TheCarouselGoesRoundAllSkinsBothWaysAndChoosesTheOneArriving)
{
    // Each turn starts from the skin chosen before it. The names fit a ring of five: to the right
    // of Robot come Alien, Dragon, Turnip and the skin worn at first. Four to the right of Alien
    // is therefore Robot again.
    const std::pair<std::string, std::string> turns[] = {{"R", "Robot"},    {"RRR", "Turnip"}, {"LL", "Alien"},
                                                         {"RRRR", "Robot"}, {"LLL", "Dragon"}, {"", "Dragon"}};
    for (const auto& [arrows, skin] : turns) {
        Show(SkinSelection);
        for (const char arrow : arrows) {
            // The wait comes before an arrow and not after the last one, so Choose is tapped while
            // the last figure is still sliding in.
            RunFor(0.4f);
            TapOn(arrow == 'L' ? "SlideLeft" : "SlideRight");
        }
        TapOn("Choose");
        RunFor(1.2f);
        EXPECT_EQ(Profile().PlayerSkin(), skin) << arrows;
        EXPECT_EQ(Window(), "LevelSelection");
        EXPECT_THAT(Find<SkeletonRenderer>("Companion/Tumo")->Skins(), ElementsAre(skin));
    }
}

TEST_F(MenuWindows, TappingASideFigureBringsItToTheCentreAndTappingItThereChoosesIt)
{
    Show(SkinSelection);
    TapOn("Figure2");
    RunFor(0.5f);
    EXPECT_NE(Profile().PlayerSkin(), "Turnip");
    TapOn("Figure2");
    EXPECT_EQ(Profile().PlayerSkin(), "Turnip");

    Show(Setting);
    // A choice leads back to LevelSelection after a while; that must not replace a window opened
    // in the meantime.
    RunFor(2);
    EXPECT_EQ(Window(), "Setting");
}

} // namespace windows_test
