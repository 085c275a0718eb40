#include "playtest/tour.h"

namespace playtest {
namespace {

std::map<std::string, Tour>& RegisteredTours()
{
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
    return RegisteredTours().try_emplace(scene, tour).second;
}

Tour TourOf(const std::string& scene)
{
    const auto found = RegisteredTours().find(scene);
    return found != RegisteredTours().end() ? found->second : LookOn;
}

} // namespace playtest
