/*
 * Drives the pause menu, the game over screen and its bubbles inside a loaded Episode scene, by
 * taps, the back key and direct calls on the controllers. The fixture mounts two scenes, Episode
 * with the real frame prefab and an empty MenuScene, so that leaving an episode has somewhere to
 * lead. Tests then read the outcome from the time scale, the names of loaded scenes, what
 * listeners heard and the stars in the current profile. A pause sets the time scale to 0, yet
 * RunFor still carries menus and scene changes forward, so a test can wait while the game is
 * frozen.
 */
#include "app/profile/profile_manager.h"
#include "app/scene_loading/scene_loader.h"
#include "engine/assets/bundles.h"
#include "engine/ui/ui.h"
#include "menu/game_over_controller.h"
#include "support/ui_test.h"

namespace tests::episode_screens {

using namespace menu;
using app::SceneLoader;
using testing::ElementsAre;

class EpisodeScreens : public UiTest {
protected:
    // Appends to a string that the test owns, so that string must outlive the listener. The
    // trailing spaces let a whole history be compared at once, as in "pause resume ".
    struct Listener : Entity, scenario::IPaused {
        explicit Listener(std::string& heard) : Heard(heard) {}
        void Pause() override { Heard += "pause "; }
        void UnPause() override { Heard += "resume "; }

        std::string& Heard;
    };

    EpisodeScreens()
    {
        const auto scene = [](std::string_view name, std::string_view objects) {
            // Doubled braces are literal ones for fmt: the name MenuScene with no objects gives
            // {scene: MenuScene, objects: {}}.
            const std::string text = fmt::format("{{scene: {}, objects: {{{}}}}}", name, objects);
            return std::pair(Scenes::EntryOf(name), Data::ParseYaml(text, name).Serialize());
        };
        Bundles::MountEntries("test scenes",
                              {scene("Episode", "Frame: {prefab: prefabs/episode_frame}"), scene("MenuScene", "")});
        Scenes::LoadNow("Episode");
        // Owned by the process, so that it goes on recording after the Episode scene has been
        // replaced.
        Scenes::OnLoaded().Add(Owner::Process(), [this](const std::string& name) { Loaded.push_back(name); });
        Step();
    }

    static PauseMenuController* PauseMenu() { return FindComponent<PauseMenuController>(Inactive::Include); }
    static GameOverController* GameOver() { return FindComponent<GameOverController>(); }
    static int StoredStars() { return app::ProfileManager::CurrentProfile()->GetStars("Episode"); }

    static void LetMinutesPass(float minutes)
    {
        // Squeezes the minutes into one frame: for 8 minutes the scale makes the single Step last
        // 480 game seconds. The scale is 1 afterwards whatever it was before, so calling this
        // during a pause also unfreezes the clock.
        Time::SetScale(minutes * 60 / Time::FrameLength);
        Step();
        Time::SetScale(1);
    }

    static void Pause()
    {
        TapOn("PauseButton");
        RunFor(0.5f);
    }

    static std::vector<Ui::Pressable> Bubbles()
    {
        std::vector<Ui::Pressable> bubbles = Ui::Pressables();
        // Starts from what can be pressed, so bubbles resting in the pool are not offered. The
        // list may be empty, and then at(0) in the callers throws.
        std::erase_if(bubbles, [](const Ui::Pressable& one) { return !one.Target->Attached<menu::BlownBubble>(); });
        return bubbles;
    }

    std::vector<std::string> Loaded;
    std::string Heard;
};

TEST_F(EpisodeScreens, PausingHoldsTheClockTheVoiceAndWhoeverIsRegistered)
{
    AudioSource* voice = FindComponent<scenario::CartoonAudioController>()->VoicesSource();
    voice->PlayClip(Assets::Load<AudioClip>("sounds/voice/MOTHER_CA_01"));
    std::string heardByLeaver;
    auto* leaver = Make<Listener>(heardByLeaver);
    PauseMenu()->PausedRegistration(leaver);
    PauseMenu()->PausedRegistration(Make<Listener>(Heard));
    ASSERT_EQ(Ui::Pressables().size(), 1u);

    Pause();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(voice->IsPaused());
    EXPECT_FALSE(FindNode("PauseButton"));
    EXPECT_TRUE(Ui::HitAt({5, 5})) << "no touch may reach the game";

    // Leaving in the middle of the pause is the case of interest: this listener has heard "pause "
    // and must not hear the resume, while the other hears both.
    PauseMenu()->PausedUnregistration(leaver);
    TapOn("ResumeButton");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_EQ(Heard, "pause resume ");
    EXPECT_EQ(heardByLeaver, "pause ");
}

TEST_F(EpisodeScreens, TheBackKeyPausesAndResumes)
{
    // The third press shows that resuming leaves the key able to pause again.
    for (const bool paused : {true, false, true}) {
        PressBack();
        RunFor(0.5f);
        EXPECT_EQ(Time::Scale(), paused ? 0 : 1);
        EXPECT_EQ(FindNode("ResumeButton") != nullptr, paused);
    }
}

TEST_F(EpisodeScreens, ThePauseMenuLeavesWithTheGameStillFrozen)
{
    for (const auto& [button, heard, scene] : {std::tuple("RestartButton", "pause resume restarted", "Episode"),
                                               {"PauseHome", "pause resume finished", "MenuScene"}}) {
        // Both rounds share Heard, and the first one ends in a freshly loaded Episode. Listener
        // and handlers are therefore registered anew on the menu of that scene; an old one that
        // was still called would show up as extra words.
        Heard.clear();
        PauseMenu()->PausedRegistration(Make<Listener>(Heard));
        PauseMenu()->Restarted.Add(Owner::Scene(), [this] { Heard += "restarted"; });
        PauseMenu()->Finished.Add(Owner::Scene(), [this] { Heard += "finished"; });
        Pause();
        TapOn(button);
        EXPECT_EQ(Heard, heard);
        // Listeners have been told to resume, but the clock must stay at 0 until the next scene is
        // there, or the abandoned episode would play on during the change.
        EXPECT_EQ(Time::Scale(), 0);
        RunFor(6);
        EXPECT_EQ(Loaded.back(), scene);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(EpisodeScreens, TheBackControlNeedsTwoTapsWithinThreeSeconds)
{
    // The controller and the test share this pointer, so the test can follow the very button that
    // ActivateBack moves.
    RectTransform* restart = PauseMenu()->RestartButton = Find<RectTransform>("StartOverButton");
    const float home = restart->AnchoredPosition().y;
    PauseMenu()->ActivateBack();
    RunFor(3.1f);
    // Comes 3.1 seconds after the first call and so counts as a first tap again. The button ends
    // 130 below its home, not 260, and nothing is loaded.
    PauseMenu()->ActivateBack();
    RunFor(1);
    EXPECT_TRUE(restart->GetNode()->IsActive());
    EXPECT_EQ(restart->AnchoredPosition().y, home - 130);
    RunFor(3);
    EXPECT_FALSE(restart->GetNode()->IsActive());
    EXPECT_EQ(restart->AnchoredPosition().y, home);
    EXPECT_FALSE(SceneLoader::IsLoading());

    PauseMenu()->ActivateBack();
    PauseMenu()->ActivateBack();
    EXPECT_TRUE(SceneLoader::IsLoading());
}

TEST_F(EpisodeScreens, StarsGoByTheTimePlayedOutsidePausesAndAreNeverTakenAway)
{
    // Five minutes give two stars and 4.9 give three. The ten paused minutes must not count: 4.9
    // would become 14.9 and show one star, as 8 already does. The last round shows one star, but
    // the profile keeps its three.
    for (const auto& [minutes, shown, stored] : {std::tuple(8.0f, 1, 1), {5.0f, 2, 2}, {4.9f, 3, 3}, {20.0f, 1, 3}}) {
        // The game over screen of the round before has left the scale at 0.
        Time::SetScale(1);
        Scenes::LoadNow("Episode");
        Step();
        PauseMenu()->ShowPauseMenu();
        LetMinutesPass(10);
        PauseMenu()->HidePauseMenu();
        LetMinutesPass(minutes);
        GameOver()->ShowGameOverMenu();
        RunFor(3);
        EXPECT_EQ(
            std::ranges::count(Ui::ShownGraphics(), "EndStar", [](Graphic* one) { return one->GetNode()->GetName(); }),
            shown);
        EXPECT_EQ(StoredStars(), stored);
    }
    EXPECT_TRUE(app::ProfileManager::CurrentProfile()->GetCartoonPartCondition("Episode"));
}

TEST_F(EpisodeScreens, AGameOverScreenThatCouldNotTimeThePlayIsRefused)
{
    GameOverController* screen = GameOver();
    EXPECT_NO_THROW(screen->CheckFields());
    // Only the parent is switched off; CheckFields has to notice that the screen is inactive
    // through it.
    screen->GetNode()->Parent()->SetActive(false);
    EXPECT_THROW(screen->CheckFields(), std::invalid_argument);
}

TEST_F(EpisodeScreens, GameOverReturnsToTheMenuOnceByItselfOrByItsButton)
{
    for (const bool taps : {false, true}) {
        Scenes::LoadNow("Episode");
        // Cleared after the load, so that Episode itself is not in the list compared below.
        Loaded.clear();
        GameOver()->ShowGameOverMenu();
        RunFor(3.5f);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(FindNode("CheeringTumo")->Position(), FindNode("EndLanding")->Position());
        EXPECT_FALSE(FindNode("PauseButton"));
        if (taps) {
            // A bubble that rises past the way home must not hide it.
            Node* home = FindNode("EndHome");
            Node* bubble = Bubbles().at(0).Target;
            bubble->SetPosition(home->Position());
            // Makes sure that the bubble really lies under the finger; without it the tap would
            // prove nothing.
            ASSERT_THAT(Ui::HitsAt(home->Position()), testing::Contains(bubble));
            Tap(home->Position());
        }
        EXPECT_EQ(SceneLoader::IsLoading(), taps);
        RunFor(20);
        // The exact list also shows that after a tap the automatic return does not load the menu a
        // second time.
        EXPECT_THAT(Loaded, ElementsAre("TransitionScene", "MenuScene"));
    }
}

TEST_F(EpisodeScreens, ABubbleBurstsOnceAlsoAfterAnEarlierFlightThatNobodyEnded)
{
    const auto bursts = [] {
        return std::ranges::count_if(FindNode("BubblePool")->FindAllBelow<ParticleSystem>(),
                                     &ParticleSystem::IsPlaying);
    };
    Find<Canvas>("GameOver")->SetEnabled(true);
    Find<menu::BlowBubblesEndGame>("EndBubbles")->StarGame();
    // Bubbles have to rise and end their flight while the game is frozen, as they do behind the
    // game over screen.
    Time::SetScale(0);
    RunFor(20);
    const int pooled = FindNode("BubblePool")->ChildCount();
    RunFor(20);
    // Flights that end by themselves must hand their bubbles back: another 20 seconds may add two
    // to the pool at most, and no burst may play.
    EXPECT_LE(FindNode("BubblePool")->ChildCount(), pooled + 2);
    EXPECT_EQ(bursts(), 0);

    const Ui::Pressable bubble = Bubbles().at(0);
    Tap(bubble.Point);
    EXPECT_EQ(bursts(), 1);
    // A burst bubble is back at the origin of its parent, ready for another flight.
    EXPECT_EQ(bubble.Target->LocalPosition(), Vec3(0));
}

} // namespace tests::episode_screens
