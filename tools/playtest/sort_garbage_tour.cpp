#include "engine/collision/collider.h"
#include "engine/render/sprite_renderer.h"
#include "playtest/player/eyes.h"
#include "playtest/tour.h"

// The belt game: the machine's screen shows the one thing it wants, and the child taps every other thing on the belt
// before it gets there. A few levels on, the parent leaves through the pause screen.

namespace playtest {
namespace {

constexpr int LevelsToSee = 6;
constexpr float LevelPatienceSeconds = 120;

const Sprite* Wanted()
{
    const Node* screen = FindNode("XRay/Screen/Target");
    if (!screen || screen->LocalScale().x < 0.5f)
        return nullptr;
    return screen->Attached<SpriteRenderer>()->GetSprite();
}

void SortGarbageTour(Visit& visit)
{
    Hands& hands = visit.Hands;
    const Sprite* lastWanted = nullptr;
    int levels = 0;
    float waited = 0;
    bool paused = false;
    visit.TakePicture("the belt");
    while (levels < LevelsToSee) {
        hands.Wait(0.25f);
        waited += 0.25f;
        if (waited > LevelPatienceSeconds * LevelsToSee)
            throw std::runtime_error("the belt game did not move on to new levels");
        const Sprite* wanted = Wanted();
        if (wanted && wanted != lastWanted) {
            lastWanted = wanted;
            ++levels;
            visit.TakePicture(fmt::format("level {}", levels));
        }
        if (!wanted || Eyes::IsViewFading())
            continue;
        if (Fidget(visit, levels, paused))
            continue;
        for (SpriteRenderer* piece : FindNode("Conveyor")->FindAllBelow<SpriteRenderer>()) {
            const Thing thing(piece);
            if (!piece->GetSprite() || piece->GetSprite() == wanted || !piece->GetNode()->Attached<HitBox2D>() ||
                !piece->GetNode()->Attached<HitBox2D>()->IsEnabled())
                continue;
            const Vec2 at = thing.Bounds().Center();
            if (at.x < Eyes::View().Min.x + 1 || at.x > 3.5f)
                continue;
            hands.Tap(Eyes::ToScreen(at));
            hands.Wait(0.2f);
            break;
        }
    }
    LeaveThroughPause(visit);
}

} // namespace

REGISTER_TOUR("SortGarbage", SortGarbageTour);

} // namespace playtest
