/*
 * Walks through the menu in the fixed order that MenuVisit::Run sets out, from onboarding to an
 * episode and back, or lets a masher make random gestures instead. The steps lean on a few
 * helpers: Tap waits for its target, Close checks that it has gone, Look takes a picture and
 * checks that the texts fit, and WaitFor gives up after a time. Each of these throws when the
 * screen is not as expected, which ends the tour. A step starts from the screen that the one
 * before it left, so their order matters.
 */
#include "app/scene_loading/scene_loader.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "menu/content.h"
#include "playtest/player/eyes.h"
#include "playtest/tour.h"
#include "scenario/abstract_game_scenario.h"

#include <cstdio>

// A family's first visit. The patient player closes popups by their buttons and the restless one by the back key;
// the masher is a toddler who has been left alone with the menu.

namespace playtest {
namespace {

using menu::MenuWindowType;

// Waited after each tap or close, and before each picture, so that what the gesture set moving can
// come to rest.
constexpr float SettlingSeconds = 0.6f;
constexpr float PatienceSeconds = 30;

Node* NodeAt(std::string_view path)
{
    Node* node = FindNode(path);
    if (!node)
        throw std::runtime_error(fmt::format("{} is not there", path));
    return node;
}

const std::string& TextAt(std::string_view path)
{
    return NodeAt(path)->Attached<UiText>()->Text();
}

/// Read off the screen, as a parent would.
std::string SumAtTheGate()
{
    int first = 0;
    int second = 0;
    // Two numbers must be read: "3+4=" gives 3 and 4, and so "7". The result is text because it is
    // compared with the labels of the number buttons.
    if (std::sscanf(TextAt("Gate/Panel/Question").c_str(), "%d+%d=", &first, &second) != 2)
        throw std::runtime_error("the gate shows no sum");
    return std::to_string(first + second);
}

bool IsInMenu()
{
    return FindComponent<menu::Content>() && !Eyes::IsViewFading();
}

// Looked up afresh on each call, as the menu's objects do not last through an episode. It needs
// the menu to be there.
menu::Context& MenuContext()
{
    return *FindComponent<menu::Content>()->MainContext();
}

// Presses and releases without letting a frame pass; the caller has to wait for the effect.
void PressBackKey()
{
    InputFeed::PressKey(Key::Escape);
    InputFeed::ReleaseKey(Key::Escape);
}

class MenuVisit {
public:
    explicit MenuVisit(Visit& visit) : _visit(visit), _hands(visit.Hands) {}

    void Run()
    {
        WaitFor("the menu", IsInMenu);
        // The masher skips the guided steps altogether, onboarding included, and starts on
        // whatever the menu shows first.
        if (_visit.Temper == Temper::masher)
            return Mash();
        PassOnboarding();
        Look("level selection");
        ChooseSkin();
        VisitSettings();
        VisitPrintables();
        LookAtRarePopups();
        PlayEpisode();
    }

private:
    void PassOnboarding()
    {
        Look("greeting");
        Tap("Greeting/Sheet/TermsLink");
        Look("terms, upright");
        Close("VerticalUI/Legal/Panel/Close");
        Tap("Greeting/Sheet/Continue");
        for (const std::string page : {"Age", "Mobile", "Language"}) {
            Look(page);
            // The picker's place is read once, before the tap rolls it out, and the drag then
            // starts from that same point.
            const Vec2 picker = NodeAt(page + "/Sheet/Picker")->Position();
            _hands.Tap(picker);
            Look(page + ", rolled out");
            _hands.Drag(picker, picker + Vec2(0, 130), 0.3f, 0.2f);
            Tap(page + "/Sheet/Continue");
        }
        _hands.Wait(1);
        Look("getting ready");
        // Onboarding is held upright, so the turn to landscape is the sign that it is over.
        WaitFor("the end of onboarding", [] { return Screen::GetOrientation() == Orientation::Landscape; });
    }

    void ChooseSkin()
    {
        Tap("TopBar/SkinsButton");
        Look("skins");
        Tap("SkinSelection/SlideRight");
        Look("skins, turned");
        Tap("SkinSelection/Choose");
        Tap("LevelSelection/Companion");
        Look("in the new skin");
    }

    void VisitSettings()
    {
        Tap("TopBar/SettingsButton");
        Look("gate");
        // The gate is tried three ways: closed without an answer, answered wrongly, then rightly.
        // After each of the first two, the settings button must be pressable again, or the next
        // Tap on it runs out of patience.
        Close("Gate/Panel/Close");
        Tap("TopBar/SettingsButton");
        AnswerGate(false);
        Look("gate, wrong answer");
        Tap("TopBar/SettingsButton");
        AnswerGate(true);
        WaitFor("the settings", [] { return MenuContext().CurrentWindowKey() == MenuWindowType::Setting; });
        Look("settings");

        Tap("Options/Sound/Button");
        _hands.Tap(NodeAt("SoundSettings/Panel/Voices")->Position());
        _hands.Tap(NodeAt("SoundSettings/Panel/Tunes")->Position());
        Look("sound");
        Close("SoundSettings/Panel/Close");

        Tap("Options/Privacy/Button");
        Look("privacy policy");
        Tap("Tabs/TermsTab");
        Look("terms of use");
        Close("Legal/Panel/Close");

        Tap("Options/Write/Button");
        Look("feedback");
        Close("Feedback/Panel/Close");

        Close("TopBar/CloseButton");
    }

    void VisitPrintables()
    {
        Tap("TopBar/PrintablesButton");
        AnswerGate(true);
        WaitFor("the printables", [] { return MenuContext().CurrentWindowKey() == MenuWindowType::Printables; });
        Look("printables");
        Tap("Page_0/ItemView_0");
        Look("a printable, saved");
        Close("Printables/Saved/Panel/Close");
        Tap("Items/Next");
        Look("printables, turned");

        Tap("List/CategoryView_2");
        Look("printables of the farm");
        Tap("Window/Panel/SaveAll");
        // Close does not wait for its button as Tap does, so the end of the saving has to be
        // awaited here, by the moment the popup's button can be pressed.
        WaitFor("the whole category",
                [] { return Ui::PointToPress(NodeAt("Printables/Saved/Panel/Close")).has_value(); });
        Look("a category, saved");
        Close("Printables/Saved/Panel/Close");
        Look("printables, all saved");
        Close("TopBar/CloseButton");
    }

    /// No touch leads to these while the game has all its episodes and no server, so they are called up.
    void LookAtRarePopups()
    {
        const menu::AnswerAction ignore = [](bool) {};
        ShowAndClose(MenuWindowType::RateMePopup, {}, "RateMe");
        ShowAndClose(MenuWindowType::NoInternetPopUp, {}, "NoInternet");
        ShowAndClose(MenuWindowType::Confirm, {"A question for a grown-up.\nYes or no?", ignore}, "Message");
        ShowAndClose(MenuWindowType::GameProcessingPopup, {menu::GameProcessingModel{"Loading..."}}, "Processing");
    }

    void ShowAndClose(MenuWindowType popup, const menu::Arguments& args, const std::string& object)
    {
        // Opens the popup straight through the menu's context; the object name then serves to find
        // its close button.
        MenuContext().ShowNewMenuWindow(popup, args);
        Look(NameOf(popup));
        Close(object + "/Panel/Close");
    }

    void PlayEpisode()
    {
        _hands.TapOn(Eyes::FindButton("Card"));
        WaitFor("the episode", [] { return !FindComponent<menu::Content>() && !Eyes::IsViewFading(); });
        Tap("PauseButton");
        Look("pause");
        Close("ResumeButton");
        Tap("PauseButton");
        Tap("RestartButton");
        // The loading must be over before PlayToTheEnd looks up the story, or it could get hold of
        // the one from before the restart.
        WaitFor("the new start", [] { return !app::SceneLoader::IsLoading() && !Eyes::IsViewFading(); });
        PlayToTheEnd();
        WaitFor("the way home", [] { return Eyes::FindButton("EndHome"); });
        Look("game over");
        Tap("EndHome");
        WaitFor("the menu", IsInMenu);
        Look("back in the menu");
    }

    void PlayToTheEnd()
    {
        constexpr float LongestEpisodeSeconds = 3600;
        // Thrown from the frame callback to get out of Player::Play once the story is completed.
        // It has no base class, so it can't be mistaken for an error.
        struct Finished {};

        const auto* story = FindComponent<scenario::AbstractGameScenario>();
        const float deadline = Time::UnscaledNow() + LongestEpisodeSeconds;
        const auto runFrame = [&] {
            // The frame runs first and completion is checked before the deadline, so an episode
            // that ends on its last permitted frame still counts as finished.
            _hands.WaitFrames();
            if (story->IsCompleted())
                throw Finished();
            if (Time::UnscaledNow() > deadline)
                throw std::runtime_error("the episode does not end");
        };
        try {
            // Whatever the visitor's temper, the episode is played patiently. The seed is drawn
            // from the visit's own random source, so the play follows from it.
            Player(Temper::patient, _visit.Random.Next(), runFrame).Play();
        } catch (const Finished&) {
            // The throw may have cut a gesture short with a finger still down, which would disturb
            // the taps that follow.
            InputFeed::CancelAll();
        }
    }

    void Mash()
    {
        constexpr int Gestures = 2500;

        WatchTheGate();
        for (int gesture = 0; gesture < Gestures; ++gesture) {
            MashOnce();
            // A random tap may have opened an episode. The masher is brought back at once, so that
            // the remaining gestures go to the menu.
            if (app::SceneLoader::IsLoading())
                ComeBackFromEpisode();
        }
        _visit.TakePicture("after the mashing");
    }

    void MashOnce()
    {
        RandomSource& random = _visit.Random;
        const auto somewhere = [&random] { return Vec2{random.Value(), random.Value()} * Screen::Size(); };
        // Falls back to a random point when nothing can be pressed. The upper bound of Range is
        // exclusive, so the size itself is never used as an index.
        const auto onSomething = [&] {
            const std::vector<Ui::Pressable> buttons = Ui::Pressables();
            return buttons.empty() ? somewhere() : buttons[random.Range(0, static_cast<int>(buttons.size()))].Point;
        };
        // Draws 0 to 7: five cases have one chance in eight each, and a plain tap on a button
        // takes the other three.
        switch (random.Range(0, 8)) {
        case 0: {
            // Drawn in a statement of its own, because the order in which arguments are evaluated
            // is unspecified, and the same seed must give the same drag.
            const Vec2 start = onSomething();
            return _hands.Drag(start, somewhere(), 0.15f);
        }
        case 1: return PressBackKey();
        case 2: return _hands.Wait(random.Range(0.0f, 1.5f));
        case 3: return _hands.Tap(somewhere());
        case 4:
            // Holds one button with a second finger while the first taps, possibly on the same
            // button, then lets go.
            _hands.Press(onSomething(), Digit::Second);
            _hands.Tap(onSomething());
            _hands.Lift(Digit::Second);
            return _hands.WaitFrames(2);
        default: return _hands.Tap(onSomething());
        }
    }

    /// Logs an error, and so fails the play, when a grown-ups' window opens while the gate shows no right answer.
    static void WatchTheGate()
    {
        FindNode("TopBar")->Attached<menu::MenuUiView>()->Model.MenuContext->OnWindowChange.Add(
            Owner::Scene(), [](menu::WindowKey, menu::WindowKey to) {
                if (to != MenuWindowType::Setting && to != MenuWindowType::Printables)
                    return;
                auto* answer = NodeAt("Gate/Panel/AnswerBox/Answer")->Attached<UiText>();
                // Compares with the sum that the gate shows at the moment the window changes, so a
                // wrong answer, or none, is reported.
                if (answer->Text() != SumAtTheGate())
                    Log::Error("{} has opened without the right answer", to.Text());
            });
    }

    void ComeBackFromEpisode()
    {
        WaitFor("the episode", [] { return !app::SceneLoader::IsLoading() && !Eyes::IsViewFading(); });
        Tap("PauseButton");
        Tap("PauseHome");
        WaitFor("the menu", IsInMenu);
        // The handler is owned by the scene it was added in, so the menu that has just been loaded
        // needs a new one.
        WatchTheGate();
    }

    void AnswerGate(bool rightly)
    {
        const std::vector<Node*>& numbers = NodeAt("Gate/Panel/Numbers")->Children();
        _hands.TapOn(*std::ranges::find_if(numbers, [rightly](const Node* number) {
            // Picks the first number whose being right matches what was asked: with a sum of 7,
            // true finds the 7 and false the first number that is not 7. The gate must already be
            // up, which the settling time of the Tap before it allows for.
            return (number->FindBelow<UiText>()->Text() == SumAtTheGate()) == rightly;
        }));
    }

    void Tap(const std::string& path)
    {
        // The node may not exist yet, or may be covered or still moving in, so both its presence
        // and a point to press are awaited.
        WaitFor(path, [&path] { return FindNode(path) && Ui::PointToPress(FindNode(path)); });
        _hands.TapOn(NodeAt(path));
        _hands.Wait(SettlingSeconds);
    }

    void Close(const std::string& button)
    {
        // Looked up even when the back key does the closing, since the check below needs it to
        // tell whether the window went.
        Node* node = NodeAt(button);
        if (_visit.Temper == Temper::restless)
            PressBackKey();
        else
            _hands.TapOn(node);
        _hands.Wait(SettlingSeconds);
        if (Ui::PointToPress(node))
            throw std::runtime_error(button + " is still there");
    }

    void Look(const std::string& caption)
    {
        _hands.Wait(SettlingSeconds);
        // Taken before the texts are checked, so that there is a picture of the screen on which
        // one does not fit.
        _visit.TakePicture(caption);
        for (Graphic* graphic : Ui::ShownGraphics()) {
            if (auto* text = dynamic_cast<UiText*>(graphic); text && text->Overflows())
                throw std::runtime_error(fmt::format("the text of {} does not fit", text->GetNode()->Path()));
        }
    }

    void WaitFor(std::string_view what, const std::function<bool()>& condition)
    {
        if (!_hands.WaitUntil(condition, PatienceSeconds))
            throw std::runtime_error(fmt::format("waited in vain for {}", what));
    }

    Visit& _visit;
    Hands& _hands;
};

void TourMenu(Visit& visit)
{
    MenuVisit(visit).Run();
}

void TourFromLaunch(Visit& visit)
{
    constexpr float IntoTheIntroSeconds = 3;

    // Only a glimpse of the intro is taken; the rest of it has to pass within the first wait of
    // the menu tour.
    visit.Hands.Wait(IntoTheIntroSeconds);
    visit.TakePicture("intro");
    TourMenu(visit);
}

REGISTER_TOUR("MenuScene", TourMenu);
REGISTER_TOUR("StartScene", TourFromLaunch);

} // namespace
} // namespace playtest
