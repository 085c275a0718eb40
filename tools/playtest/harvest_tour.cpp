#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "playtest/player/eyes.h"
#include "playtest/tour.h"

// The picking game: the card at the top shows the food to pick, and the child taps the plants that carry it as the
// field goes by. A few levels on, the parent leaves through the pause screen.

namespace playtest {
namespace harvest_tour {

constexpr int LevelsToSee = 6;
constexpr float LevelPatienceSeconds = 150;
/// Tumo walks at the left edge of the view, and stands in front of what passes there.
constexpr float TumoWidth = 5;

/// The food on the card, while the card is shown.
const Sprite* Wanted()
{
    const Node* card = FindNode("Task");
    if (!card || card->Attached<CanvasGroup>()->Alpha() < 0.9f)
        return nullptr;
    return FindNode("Task/Food")->Attached<UiImage>()->GetSprite();
}

/// A picture of the wanted food that still grows on its plant, in view and clear of Tumo.
std::optional<Vec2> GrowingFood(const Sprite* wanted)
{
    const Rect view = Eyes::View();
    for (SpriteRenderer* piece : FindComponents<SpriteRenderer>()) {
        if (piece->GetSprite() != wanted || piece->GetNode()->Parent()->GetName() != "Plant")
            continue;
        const Vec2 at = Thing(piece).Bounds().Center();
        if (at.x > view.Min.x + TumoWidth && at.x < view.Max.x - 1 && at.y > view.Min.y && at.y < view.Max.y)
            return at;
    }
    return std::nullopt;
}

void HarvestTour(Visit& visit)
{
    Hands& hands = visit.Hands;
    int levels = 0;
    bool wasShown = false;
    bool paused = false;
    float waited = 0;
    visit.TakePicture("the field");
    while (levels < LevelsToSee) {
        hands.Wait(0.2f);
        waited += 0.2f;
        if (waited > LevelPatienceSeconds * LevelsToSee)
            throw std::runtime_error("the picking game did not move on to new levels");
        const Sprite* wanted = Wanted();
        if (wanted && !wasShown) {
            ++levels;
            visit.TakePicture(fmt::format("level {}", levels));
        }
        wasShown = wanted != nullptr;
        if (!wanted || Eyes::IsViewFading())
            continue;
        if (Fidget(visit, levels, paused))
            continue;
        if (const std::optional<Vec2> food = GrowingFood(wanted)) {
            hands.Tap(Eyes::ToScreen(*food));
            hands.Wait(0.3f);
        }
    }
    LeaveThroughPause(visit);
}

} // namespace harvest_tour

using harvest_tour::HarvestTour;
REGISTER_TOUR("Harvest", HarvestTour);

} // namespace playtest
