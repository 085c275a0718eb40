#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "playtest/player/eyes.h"
#include "playtest/tour.h"

// The pond: rubbish and fish come up out of the deep water. The child slides a finger across each piece of rubbish
// once it floats in its own colours, and leaves the fish alone. Forty-five pieces take at least five stages; then the
// parent leaves through the pause screen.

namespace playtest {
namespace {

constexpr int PiecesToCatch = 45;
constexpr float PiecePatienceSeconds = 20;
/// Half of a swipe: far beyond a piece's edge, short of its neighbours.
constexpr float HalfSwipe = 1.8f;

/// Rubbish that has come up through the water and lies still.
std::vector<SpriteRenderer*> FloatingRubbish()
{
    std::vector<SpriteRenderer*> pieces;
    const Rect view = Eyes::View();
    for (SpriteRenderer* piece : FindNode("Game/Water/Afloat")->FindAllBelow<SpriteRenderer>()) {
        const Node* node = piece->GetNode();
        const Vec3 at = node->Position();
        const Node* body = node->Parent();
        if (piece->GetColor().b < 0.97f || !view.Contains(Vec2(at)) || IsTweening(body->Parent()) ||
            body->LocalScale().x < 0.95f || body->LocalScale().x > 1.05f)
            continue;
        pieces.push_back(piece);
    }
    return pieces;
}

void TrashHuntTour(Visit& visit)
{
    Hands& hands = visit.Hands;
    int caught = 0;
    float waited = 0;
    bool paused = false;
    visit.TakePicture("the pond");
    while (caught < PiecesToCatch) {
        hands.Wait(0.25f);
        waited += 0.25f;
        if (waited > PiecePatienceSeconds * PiecesToCatch)
            throw std::runtime_error("the rubbish did not come up to be caught");
        if (visit.Temper == Temper::restless && caught == 10 && !paused) {
            paused = true;
            PauseAndResume(visit);
            continue;
        }
        const Rect view = Eyes::View();
        if (visit.Temper == Temper::masher && visit.Random.Value() < 0.1f) {
            const Vec2 from{visit.Random.Range(view.Min.x + 2, view.Max.x - 2), visit.Random.Range(-3.f, 2.f)};
            hands.Drag(Eyes::ToScreen(from), Eyes::ToScreen(from + Vec2(visit.Random.Range(-3.f, 3.f), 0)), 0.3f);
            continue;
        }
        const std::vector<SpriteRenderer*> pieces = FloatingRubbish();
        if (pieces.empty())
            continue;
        const Node* piece = pieces.front()->GetNode();
        const Vec2 at(piece->Position());
        if (caught == 0) {
            // The hand shows the first swipes over the piece.
            hands.Wait(1);
            visit.TakePicture("the hand shows the way");
        } else if (caught % 15 == 0) {
            visit.TakePicture(fmt::format("{} caught", caught));
        }
        hands.Drag(Eyes::ToScreen(at - Vec2(HalfSwipe, 0)), Eyes::ToScreen(at + Vec2(HalfSwipe, 0)), 0.3f);
        // A caught piece jumps out of the water and is gone.
        if (hands.WaitUntil([piece] { return !piece->IsActive(); }, 2))
            ++caught;
    }
    LeaveThroughPause(visit);
}

} // namespace

REGISTER_TOUR("TrashHunt", TrashHuntTour);

} // namespace playtest
