#include "engine/collision/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "playtest/player/eyes.h"
#include "playtest/tour.h"

// The cooking game: the card at the top shows the food to catch, and the child taps its pieces as they fall, the
// lowest first, and leaves the rest alone. A few levels on, the parent leaves through the pause screen.

namespace playtest {
namespace cooking_tour {

constexpr int LevelsToSee = 6;
constexpr float LevelPatienceSeconds = 200;

/// The food on the card, while the pot's bar shows that things fall.
const Sprite* Wanted()
{
    const Node* bar = FindNode("Boiling");
    if (!bar || bar->Attached<CanvasGroup>()->Alpha() < 0.9f)
        return nullptr;
    return FindNode("Task/Food")->Attached<UiImage>()->GetSprite();
}

/// The lowest piece of the wanted food that is falling in view: one at full size, not one already flying to the pot.
std::optional<Vec2> FallingFood(const Sprite* wanted)
{
    const Rect view = Eyes::View();
    std::optional<Vec2> lowest;
    for (SpriteRenderer* piece : FindComponents<SpriteRenderer>()) {
        if (piece->GetSprite() != wanted || !piece->GetNode()->Attached<HitCircle2D>() ||
            piece->GetNode()->LocalScale().x < 1)
            continue;
        const Vec2 at = Thing(piece).Bounds().Center();
        if (view.Contains(at) && at.y < view.Max.y - 1 && (!lowest || at.y < lowest->y))
            lowest = at;
    }
    return lowest;
}

void CookingTour(Visit& visit)
{
    Hands& hands = visit.Hands;
    int levels = 0;
    bool wasPlaying = false;
    bool paused = false;
    bool sawTask = false;
    float waited = 0;
    visit.TakePicture("the kitchen");
    while (levels < LevelsToSee) {
        hands.Wait(0.1f);
        waited += 0.1f;
        if (waited > LevelPatienceSeconds * LevelsToSee)
            throw std::runtime_error("the cooking game did not move on to new levels");
        if (!sawTask && FindNode("Task")->Attached<CanvasGroup>()->Alpha() > 0.9f) {
            sawTask = true;
            hands.Wait(3);
            visit.TakePicture("the task");
        }
        const Sprite* wanted = Wanted();
        if (wanted && !wasPlaying) {
            ++levels;
            hands.Wait(2);
            visit.TakePicture(fmt::format("level {}", levels));
        }
        wasPlaying = wanted != nullptr;
        if (!wanted || Eyes::IsViewFading())
            continue;
        if (Fidget(visit, levels, paused))
            continue;
        if (const std::optional<Vec2> food = FallingFood(wanted)) {
            hands.Tap(Eyes::ToScreen(*food));
            hands.Wait(0.2f);
        }
    }
    LeaveThroughPause(visit);
}

} // namespace cooking_tour

using cooking_tour::CookingTour;
REGISTER_TOUR("Cooking", CookingTour);

} // namespace playtest
