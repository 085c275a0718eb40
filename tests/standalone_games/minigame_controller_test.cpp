/*
 * Drives a bare minigame through its pause controller and checks the stars, the analytics events
 * and the score left in the profile. The fixture is itself an analytics service: SendEvent turns
 * an event into a short line, and TakeEvents hands the lines over and empties the list. LoadGame
 * loads the scene anew, which makes one run; a visit can span several runs.
 */
#include "app/analytics/statistic.h"
#include "app/profile/profile_manager.h"
#include "standalone_games/minigame_controller.h"
#include "support/engine_test.h"

namespace minigame_controller_test {

using namespace standalone_games;
using testing::ElementsAre;

/// Completes a level every second and earns a tenth of a star with each.
class SteadyGame : public MinigameController {
public:
    using MinigameController::IncreaseStars;
    using MinigameController::OnLevelCompleted;
    // Still -1 while OnGameEnded has not run, which tells that apart from a game ended with 0
    // levels.
    int Ended = -1;

private:
    void OnInitializeGame(bool) override {}
    void OnGameEnded(int timesPlayed) override { Ended = timesPlayed; }
};
REGISTER_TYPE(SteadyGame);

class MinigameControllerTest : public tests::EngineTest, public app::IAnalyticService {
protected:
    MinigameControllerTest()
    {
        MountBundles();
        app::Statistic::AddService(this);
        app::ProfileManager::SetFirstGameInSession(true);
    }
    // The service was registered as a bare pointer to the fixture, so it is withdrawn before the
    // fixture is gone.
    ~MinigameControllerTest() override { app::Statistic::RemoveService(this); }

    static SteadyGame* LoadGame()
    {
        LoadScene("{Stage: {prefab: prefabs/stage}, Pause: {standalone_games::MinigamePauseController: },"
                  " Game: {minigame_controller_test::SteadyGame: {minigamePauseController: Pause}}}");
        return FindComponent<SteadyGame>();
    }
    static MinigamePauseController* Pause() { return FindComponent<MinigamePauseController>(Inactive::Include); }

    void SendEvent(std::string_view name, const Json& parameters) override
    {
        std::string line(name);
        for (const char* key : {"is_first", "is_completed"}) {
            if (const Json* value = parameters.Find(key))
                line += " " + value->Write();
        }
        // Whole seconds keep a frame more or less from changing the text: 3.98 becomes "4s".
        if (const Json* time = parameters.Find("time"))
            line += fmt::format(" {}s", RoundToInt(time->AsFloat()));
        _events.push_back(line);
    }

    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

private:
    std::vector<std::string> _events;
};

TEST_F(MinigameControllerTest, StarsAreTenthsSummedAndRoundedHalfToEven)
{
    // 15 increases make 1.5 stars and give 2, while 25 make 2.5 and give 2 as well: a half goes to
    // the even neighbour.
    const std::pair<int, int> table[] = {{5, 0}, {6, 1}, {14, 1}, {15, 2}, {25, 2}, {26, 3}, {36, 4}};
    for (const auto& [increases, stars] : table) {
        SteadyGame* game = LoadGame();
        for (int i = 0; i < increases; ++i)
            game->IncreaseStars();
        EXPECT_EQ(game->Stars(), stars) << increases << " increases";
    }
}

TEST_F(MinigameControllerTest, RestartsAreOneVisitWhoseTimeLeavesPausesOut)
{
    SteadyGame* game = LoadGame();
    game->OnLevelCompleted();
    RunFor(1);
    Pause()->Restarted.Raise();
    EXPECT_EQ(game->Ended, 1);
    game = LoadGame();
    RunFor(1);
    Pause()->Paused.Raise();
    RunFor(3);
    Pause()->Resumed.Raise();
    RunFor(1);
    Pause()->Restarted.Raise();
    game = LoadGame();
    RunFor(1);
    // Played time is 1 second in the first run, 1 + 1 in the second and 1 in the third, hence 4s;
    // the 3 paused seconds are left out.
    Pause()->Finished.Raise();
    // The repeat must not send a second game_played.
    Pause()->Finished.Raise();
    EXPECT_EQ(game->Ended, 0);
    // The level of the first run is not this run's: the visit ends uncompleted.
    EXPECT_THAT(TakeEvents(), ElementsAre("game_started true", "game_played false 4s"));

    LoadGame();
    RunFor(1);
    Pause()->Finished.Raise();
    EXPECT_THAT(TakeEvents(), ElementsAre("game_started false", "game_played false 1s"));
}

TEST_F(MinigameControllerTest, LeavingAddsTheRoundedScoreToTheProfile)
{
    app::Profile* profile = app::ProfileManager::CurrentProfile();
    const int before = profile->GetStars(Scenes::CurrentName());
    SteadyGame* game = LoadGame();
    for (int i = 0; i < 16; ++i)
        game->IncreaseStars();
    Pause()->ShowPauseMenu();
    Pause()->BackToMenu();
    // 16 tenths are 1.6 stars and round to 2; "Test" is the name LoadScene gives the scene.
    EXPECT_EQ(profile->GetStars("Test") - before, 2);
}

} // namespace minigame_controller_test
