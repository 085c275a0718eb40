#include "engine/collision/collider.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "playtest/player/eyes.h"
#include "playtest/tour.h"

// The bear's fishing: the card at the top shows the fish that the bear wants, and the child taps every fish under the
// water that looks like it. A few turns on, the parent leaves through the pause screen.

namespace playtest {
namespace {

constexpr int TurnsToSee = 6;
constexpr float TurnPatienceSeconds = 150;
/// The pause button and the card stand along the top of the view.
constexpr float ButtonsBand = 2.4f;

/// The fish on the card, while the card is up.
SkeletonRenderer* Wanted()
{
    Node* card = FindNode("Hood");
    if (!card || !card->IsActive())
        return nullptr;
    return FindNode("Hood/Card/Fish")->Attached<SkeletonRenderer>();
}

/// A fish in the water, in view, that looks like the one on the card.
const SkeletonRenderer* LookAlike(SkeletonRenderer& wanted)
{
    const Rect view = Eyes::View();
    for (SkeletonRenderer* swimmer : FindNode("Water/Swimmers")->FindAllBelow<SkeletonRenderer>()) {
        const Node* node = swimmer->GetNode();
        const Vec2 at = Thing(swimmer).Bounds().Center();
        if (swimmer->GetRig() != wanted.GetRig() || swimmer->Skins() != wanted.Skins() ||
            std::abs(node->LocalScale().y) < 0.9f || !node->Attached<HitBox2D>())
            continue;
        if (at.x > view.Min.x + 1 && at.x < view.Max.x - 1 && at.y > view.Min.y + 1 && at.y < view.Max.y - ButtonsBand)
            return swimmer;
    }
    return nullptr;
}

void BearFishingTour(Visit& visit)
{
    Hands& hands = visit.Hands;
    int turns = 0;
    bool wasUp = false;
    bool paused = false;
    bool thoughtSeen = false;
    float waited = 0;
    visit.TakePicture("the bear");
    while (turns < TurnsToSee) {
        hands.Wait(0.25f);
        waited += 0.25f;
        if (waited > TurnPatienceSeconds * TurnsToSee)
            throw std::runtime_error("the fishing did not move on to new turns");
        const Node* thought = FindNode("Thought/Big");
        if (thought && thought->IsActive() && thought->LocalScale().x > 0.99f && !thoughtSeen)
            visit.TakePicture("the bear thinks of a fish");
        thoughtSeen = thought && thought->IsActive() && thought->LocalScale().x > 0.99f;
        SkeletonRenderer* wanted = Wanted();
        if (wanted && !wasUp) {
            ++turns;
            visit.TakePicture(fmt::format("turn {}", turns));
        }
        wasUp = wanted != nullptr;
        if (!wanted || Eyes::IsViewFading())
            continue;
        if (visit.Temper == Temper::restless && turns == 2 && !paused) {
            paused = true;
            PauseAndResume(visit);
            continue;
        }
        if (visit.Temper == Temper::masher && visit.Random.Value() < 0.15f) {
            TapAnywhere(visit);
            continue;
        }
        if (const SkeletonRenderer* fish = LookAlike(*wanted)) {
            hands.Tap(Eyes::ToScreen(Thing(fish->GetNode()->Attached<HitBox2D>()).Bounds().Center()));
            hands.Wait(0.3f);
        }
    }
    LeaveThroughPause(visit);
}

} // namespace

REGISTER_TOUR("BearFishing", BearFishingTour);

} // namespace playtest
