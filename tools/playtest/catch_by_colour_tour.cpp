#include "engine/skeleton/skeleton_renderer.h"
#include "engine/ui/canvas.h"
#include "playtest/player/eyes.h"
#include "playtest/tour.h"

// The catching game: the mother's cloud shows a bug or a crab of one colour, and the child taps the ones of that
// colour that walk at full size, until the cloud goes for the next colour. Five games of such tasks on, the parent
// leaves through the pause screen.

namespace playtest {
namespace catch_by_colour_tour {

/// More colour tasks than the first five games can hold.
constexpr int TasksToSee = 29;
constexpr float TaskPatienceSeconds = 120;

/// The figure on the cloud, once the cloud is down.
const SkeletonRenderer* Figure()
{
    const Node* cloud = FindNode("Cloud/Task");
    if (!cloud || cloud->Position().y > FindNode("Cloud/Shown")->Position().y + 0.05f)
        return nullptr;
    for (const char* name : {"Cloud/Task/Bug", "Cloud/Task/Crab"}) {
        if (const Node* figure = FindNode(name))
            return figure->Attached<SkeletonRenderer>();
    }
    return nullptr;
}

/// A creature in view that looks like the figure, at full size.
std::optional<Vec2> Like(const SkeletonRenderer* figure)
{
    const Rect view = Eyes::View();
    for (SkeletonRenderer* look : FindNode("Field/Creatures")->FindAllBelow<SkeletonRenderer>()) {
        const Node* creature = look->GetNode()->Parent();
        if (look->GetRig() != figure->GetRig() || look->Skins() != const_cast<SkeletonRenderer*>(figure)->Skins() ||
            std::abs(creature->LocalScale().y - 1) > 0.01f)
            continue;
        const Vec2 at = Thing(look).Bounds().Center();
        if (at.x > view.Min.x + 1 && at.x < view.Max.x - 1)
            return at;
    }
    return std::nullopt;
}

void CatchByColourTour(Visit& visit)
{
    Hands& hands = visit.Hands;
    int tasks = 0;
    bool wasShown = false;
    bool paused = false;
    float waited = 0;
    visit.TakePicture("the field");
    while (tasks < TasksToSee) {
        hands.Wait(0.2f);
        waited += 0.2f;
        if (waited > TaskPatienceSeconds * TasksToSee)
            throw std::runtime_error("the catching game did not move on to new tasks");
        const SkeletonRenderer* figure = Figure();
        if (figure && !wasShown) {
            ++tasks;
            if (tasks % 6 == 1)
                visit.TakePicture(fmt::format("task {}", tasks));
        }
        wasShown = figure != nullptr;
        if (!figure || Fidget(visit, tasks, paused))
            continue;
        if (const std::optional<Vec2> creature = Like(figure)) {
            hands.Tap(Eyes::ToScreen(*creature));
            hands.Wait(0.4f);
        }
    }
    LeaveThroughPause(visit);
}

} // namespace catch_by_colour_tour

using catch_by_colour_tour::CatchByColourTour;
REGISTER_TOUR("CatchByColour", CatchByColourTour);

} // namespace playtest
