/*
 * Checks how a change of scene runs behind a curtain of clouds: the curtain closes,
 * TransitionScene is loaded and then the target, the caller's callback runs while the sound is
 * still down, and the curtain opens. The fixture starts in Farm and records in Loaded the names of
 * the scenes loaded after it, so the tests can compare the route taken as well as the place
 * reached. They move time on with RunFor and RunUntil, and so can look at chosen moments of the
 * change.
 */
#include "app/scene_loading/game_interrupters.h"
#include "app/scene_loading/scene_loader.h"
#include "engine/assets/bundles.h"
#include "engine/audio/audio.h"
#include "engine/core/screen.h"
#include "engine/render/graphics.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace scene_loader_test {

using namespace app;
using testing::ElementsAre;

struct Interrupter : IGameInterrupter {
    Interrupter(int rank, bool willing) : Rank(rank), Willing(willing) {}

    int Priority() const override { return Rank; }
    void SetPriority(int priority) override { Rank = priority; }
    void AddCustomCondition(std::function<bool()>) override {}
    bool CanBeShown() override { return Willing; }
    // The callback is kept and not called, so the load stays held until the test dismisses it. A
    // Dismiss that is not empty also tells that this interrupter was the one shown.
    void Show(TransitionView*, Action onComplete) override { Dismiss = std::move(onComplete); }

    int Rank;
    bool Willing;
    Action Dismiss;
};

class SceneLoading : public tests::EngineTest {
protected:
    SceneLoading()
    {
        MountBundles();
        std::map<std::string, std::string> scenes;
        for (const char* name : {"MenuScene", "Farm", "Pond"}) {
            // The black background lets the picture tests tell the bare scene from the clouds by
            // brightness alone.
            const std::string text =
                fmt::format("{{scene: {}, objects: {{Camera: {{Camera: {{background: '#000'}}}}}}}}", name);
            scenes[Scenes::EntryOf(name)] = Data::ParseYaml(text, name).Serialize();
        }
        Bundles::MountEntries("test scenes", scenes);
        Scenes::LoadNow("Farm");
        // Added after Farm has loaded, so Farm is listed only when a test goes back to it.
        Scenes::OnLoaded().Add(Owner::Process(), [this](const std::string& name) { Loaded.push_back(name); });
    }

    static bool IsBlocking() { return FindNode("Blocker") != nullptr; }
    static float Volume() { return AudioMixer::Level(MixerGroup::Main); }

    static void ExpectCurtainOpens()
    {
        EXPECT_TRUE(RunUntil([] { return !IsBlocking() && !FindNode("Clouds"); }, 10));
        EXPECT_EQ(FindNode("Clouds"), nullptr);
        // Back at 0 dB, up from the -60 dB that the callback hears behind the curtain.
        EXPECT_EQ(Volume(), 0);
    }

    std::vector<std::string> Loaded;
};

TEST_F(SceneLoading, PassesBehindTheCurtainEvenFromAPausedGame)
{
    // At a scale of 0 the scaled clock stands still, so the curtain has to move on unscaled time.
    // The change of scene also puts the scale back to 1.
    Time::SetScale(0);
    // Would last 100 seconds, so when it is found dead after about three, the change of scene has
    // killed it.
    const Tween leftOver = Delay(Owner::Process(), 100, [] {});
    SceneLoader::LoadScene("Pond", [this] { Loaded.push_back(fmt::format("called back at {} dB", Volume())); });
    // A request made while another load is under way is dropped: MenuScene does not turn up in the
    // list below.
    SceneLoader::LoadMenu();
    EXPECT_TRUE(IsBlocking());

    RunFor(0.9f);
    EXPECT_EQ(Scenes::CurrentName(), "Farm");
    RunFor(2);
    EXPECT_THAT(Loaded, ElementsAre("TransitionScene"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(leftOver.IsAlive());

    RunFor(0.3f);
    EXPECT_THAT(Loaded, ElementsAre("TransitionScene", "Pond", "called back at -60 dB"));
    EXPECT_EQ(SceneLoader::PreviousSceneName(), "Farm");
    ExpectCurtainOpens();
}

TEST_F(SceneLoading, TheClosedCurtainHidesTheWholeScreen)
{
    SceneLoader::LoadScene("Pond");
    RunFor(1);
    const Image screen = Graphics::Capture();
    // The channels are added up: black gives 0 and counts as background, while a grey of 20, 20,
    // 20 gives 60 and does not.
    const auto isBackground = [](Pixel pixel) { return pixel.R + pixel.G + pixel.B < 60; };
    EXPECT_EQ(std::ranges::count_if(screen.Pixels(), isBackground), 0);
}

// A child taps what the opening curtain has uncovered as soon as it is seen, while the last of the clouds, drifting
// off to the left, still takes the touches that land on it.
TEST_F(SceneLoading, WhatTheOpeningCurtainUncoversTakesATouchAtOnce)
{
    SceneLoader::LoadScene("Pond");
    ASSERT_TRUE(RunUntil([] { return Scenes::CurrentName() == "Pond"; }, 10));
    const auto isBackground = [](Pixel pixel) { return pixel.R + pixel.G + pixel.B < 60; };
    const Image first = Graphics::Capture();
    const int middle = first.Width() / 2, height = first.Height() / 2, left = first.Width() / 20;
    const auto pointOf = [&](int x) {
        // Turns a column of the picture into a point on the screen, as the two may differ in size:
        // column 64 of 1280 lies 5% of the way across.
        return Vec2(static_cast<float>(x) / static_cast<float>(first.Width()) * Screen::Size().x, Screen::Size().y / 2);
    };
    ASSERT_TRUE(RunUntil(
        [&] {
            const Image screen = Graphics::Capture();
            // Frames are passed over until the middle turns dark. The checks below then run once,
            // in the first frame that shows the scene, because returning true ends the wait.
            if (!isBackground(screen.At(middle, height)))
                return false;
            const Node* hit = Ui::HitAt(pointOf(middle));
            EXPECT_EQ(hit, nullptr) << "the uncovered middle of the screen is still shut by " << (hit ? hit->Path() : "");
            EXPECT_FALSE(isBackground(screen.At(left, height))) << "the clouds went off too quickly to judge";
            EXPECT_NE(Ui::HitAt(pointOf(left)), nullptr) << "a touch on the clouds goes through them";
            return true;
        },
        10));
    ExpectCurtainOpens();
}

TEST_F(SceneLoading, AMissingSceneLeadsToTheMenu)
{
    SceneLoader::LoadScene("Nowhere", [] { ADD_FAILURE() << "called back without its scene"; });
    ExpectCurtainOpens();
    EXPECT_THAT(Loaded, ElementsAre("TransitionScene", "MenuScene"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Nowhere")));
}

TEST_F(SceneLoading, KillingAllTweensNeverStrandsTheCurtain)
{
    // As a frame hook this kills tweens again and again while the curtain moves, so the load
    // cannot rely on one reaching its end.
    Runtime::On(Phase::FrameHooks, KillAllTweens);
    SceneLoader::LoadScene("Pond");
    ExpectCurtainOpens();
    EXPECT_EQ(Scenes::CurrentName(), "Pond");
}

TEST_F(SceneLoading, TheNextLoadMayBeginInTheCallbackOrWhileTheCurtainOpens)
{
    // LoadMenu runs as the completion callback, so the loader must accept a new request at that
    // point, though it drops one made earlier in a load.
    SceneLoader::LoadScene("Pond", SceneLoader::LoadMenu);
    ASSERT_TRUE(RunUntil([] { return !SceneLoader::IsLoading(); }));
    RunFor(0.5f);
    SceneLoader::LoadScene("Farm");
    ExpectCurtainOpens();
    // The scene passed through on the way is taken out, which leaves the order of the targets.
    std::erase(Loaded, "TransitionScene");
    EXPECT_THAT(Loaded, ElementsAre("Pond", "MenuScene", "Farm"));
}

TEST_F(SceneLoading, WaitsForTheFirstInterrupterThatCanBeShown)
{
    // The 9 is passed over because it is unwilling. Of the two 5s the one added first wins, and
    // the 1 ranks below both.
    Interrupter low(1, true), unwilling(9, false), first(5, true), second(5, true);
    GameInterruptersMediation mediation;
    for (Interrupter* interrupter : {&low, &unwilling, &first, &second})
        mediation.AddInterrupter(interrupter);
    SceneLoader::Instance()->SetGameInterruptersMediation(&mediation);

    SceneLoader::LoadScene("Pond");
    RunFor(10);
    EXPECT_EQ(Scenes::CurrentName(), "Farm");
    ASSERT_TRUE(first.Dismiss);
    EXPECT_FALSE(low.Dismiss || unwilling.Dismiss || second.Dismiss);
    first.Dismiss();
    ExpectCurtainOpens();
    EXPECT_EQ(Scenes::CurrentName(), "Pond");
}

} // namespace scene_loader_test
