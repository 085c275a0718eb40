/*
 * Keeps the tours by scene name and holds the moves that tours share. Tours register themselves
 * during static initialisation; TourOf later finds the one for a scene or falls back to LookOn.
 */
#include "playtest/tour.h"

#include "app/scene_loading/scene_loader.h"
#include "playtest/player/eyes.h"

namespace playtest {
namespace {

std::map<std::string, Tour>& RegisteredTours()
{
    // Made at the first call, because tours in other files may register before this file's own
    // globals are set up.
    static std::map<std::string, Tour> tours;
    return tours;
}

void LookOn(Visit& visit)
{
    constexpr float LookSeconds = 3;
    visit.Hands.Wait(LookSeconds);
    visit.TakePicture(Scenes::CurrentName());
    visit.Hands.Wait(LookSeconds);
}

} // namespace

bool RegisterTour(const char* scene, Tour tour)
{
    // The first tour of a scene stays; a second one for the same name is dropped and gives false.
    return RegisteredTours().try_emplace(scene, tour).second;
}

void PauseAndResume(Visit& visit)
{
    visit.Hands.TapOn(Eyes::FindButton("PauseButton"));
    visit.Hands.Wait(1);
    visit.Hands.TapOn(Eyes::FindButton("ResumeButton"));
}

void TapAnywhere(Visit& visit)
{
    const Rect view = Eyes::View();
    visit.Hands.Tap(
        Eyes::ToScreen({visit.Random.Range(view.Min.x + 2, view.Max.x - 2), visit.Random.Range(view.Min.y + 1, 2.f)}));
}

void LeaveThroughPause(Visit& visit)
{
    Hands& hands = visit.Hands;
    hands.Wait(2);
    hands.TapOn(Eyes::FindButton("PauseButton"));
    hands.Wait(1);
    visit.TakePicture("paused");
    hands.TapOn(Eyes::FindButton("PauseHome"));
    // The name alone is not enough: the loader must also have finished before the menu counts as
    // reached.
    if (!hands.WaitUntil([] { return Scenes::CurrentName() == "MenuScene" && !app::SceneLoader::IsLoading(); }, 30))
        throw std::runtime_error("the pause screen did not lead home");
}

Tour TourOf(const std::string& scene)
{
    const auto found = RegisteredTours().find(scene);
    return found != RegisteredTours().end() ? found->second : LookOn;
}

bool Fidget(Visit& visit, int level, bool& hasPaused)
{
    constexpr int PausingLevel = 2;
    constexpr float MashingChance = 0.1f;
    // The flag belongs to the caller and lasts between calls, so the many calls during one level
    // pause only once.
    if (visit.Temper == Temper::restless && level == PausingLevel && !hasPaused) {
        hasPaused = true;
        PauseAndResume(visit);
        return true;
    }
    if (visit.Temper == Temper::masher && visit.Random.Value() < MashingChance) {
        TapAnywhere(visit);
        return true;
    }
    return false;
}

} // namespace playtest
