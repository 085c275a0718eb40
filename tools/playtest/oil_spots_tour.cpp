#include "engine/collision/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "playtest/player/eyes.h"
#include "playtest/tour.h"

// Under water: black drops of oil drift in from the right towards the fish. The child taps each drop before it gets
// there, and taps a fish that has a drop stuck on it. A few levels on, the parent leaves through the pause screen.

namespace playtest {
namespace {

constexpr int LevelsToSee = 6;
constexpr float LevelPatienceSeconds = 120;

bool IsTaskShown()
{
    const Node* task = FindNode("Task");
    return task && task->Attached<CanvasGroup>()->Alpha() > 0.9f;
}

/// The drops in view: those that drift, which can be tapped, and those stuck on a fish, which can not.
std::vector<SpriteRenderer*> DropsInView(bool drifting)
{
    std::vector<SpriteRenderer*> drops;
    const Rect view = Eyes::View();
    for (SpriteRenderer* drop : FindNode("Pool")->FindAllBelow<SpriteRenderer>()) {
        const auto* circle = drop->GetNode()->Attached<HitCircle2D>();
        const Vec3 at = drop->GetNode()->Position();
        if (!circle || !drop->IsEnabled() || !view.Contains(Vec2(at)) || at.x > view.Max.x - 0.5f)
            continue;
        if (circle->IsEnabled() == drifting)
            drops.push_back(drop);
    }
    std::ranges::sort(drops, {}, [](const SpriteRenderer* drop) { return drop->GetNode()->Position().x; });
    return drops;
}

void OilSpotsTour(Visit& visit)
{
    Hands& hands = visit.Hands;
    int levels = 0;
    bool wasShown = false;
    float waited = 0;
    bool paused = false;
    bool sawDirtyFish = false;
    bool sawCastle = false;
    // A fish that has been tapped is being cleaned: its drop goes once it is clean, which takes a moment.
    constexpr float CleaningSeconds = 3;
    std::vector<std::pair<const Node*, float>> cleaned;
    visit.TakePicture("the fish swim in");
    while (levels < LevelsToSee) {
        hands.Wait(0.25f);
        waited += 0.25f;
        if (waited > LevelPatienceSeconds * LevelsToSee)
            throw std::runtime_error("the fish did not move on to new levels");
        const bool isShown = IsTaskShown();
        if (isShown && !std::exchange(wasShown, true)) {
            ++levels;
            visit.TakePicture(fmt::format("level {}", levels));
        }
        wasShown = isShown;
        const Node* castle = FindNode("Castle");
        if (!sawCastle && castle->Position().x <= Eyes::View().Max.x + 0.1f) {
            sawCastle = true;
            visit.TakePicture("the castle");
        }
        if (Eyes::IsViewFading())
            continue;
        if (visit.Temper == Temper::restless && levels == 2 && !paused && isShown) {
            paused = true;
            PauseAndResume(visit);
            continue;
        }
        if (visit.Temper == Temper::masher && visit.Random.Value() < 0.1f) {
            TapAnywhere(visit);
            continue;
        }
        // A fish with a drop on it first, once the drop has settled there; then the drop nearest to the fish.
        std::vector<SpriteRenderer*> stuck = DropsInView(false);
        std::erase_if(cleaned, [&](const auto& tapped) { return tapped.second + CleaningSeconds < waited; });
        std::erase_if(stuck, [&](const SpriteRenderer* drop) {
            return IsTweening(drop->GetNode()) ||
                   std::ranges::count(cleaned, drop->GetNode(), &std::pair<const Node*, float>::first) > 0;
        });
        if (!stuck.empty()) {
            if (!std::exchange(sawDirtyFish, true))
                visit.TakePicture("a dirty fish");
            cleaned.emplace_back(stuck.front()->GetNode(), waited);
            const Vec3 at = stuck.front()->GetNode()->Position();
            hands.Tap(Eyes::ToScreen({at.x, at.y}));
            hands.Wait(0.3f);
            continue;
        }
        const std::vector<SpriteRenderer*> drifting = DropsInView(true);
        if (!drifting.empty() && drifting.front()->GetNode()->Position().x < 4) {
            const Vec3 at = drifting.front()->GetNode()->Position();
            hands.Tap(Eyes::ToScreen({at.x, at.y}));
            hands.Wait(0.2f);
        }
    }
    LeaveThroughPause(visit);
}

} // namespace

REGISTER_TOUR("OilSpots", OilSpotsTour);

} // namespace playtest
