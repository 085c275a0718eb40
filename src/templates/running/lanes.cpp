/*
 * Gives lane choices, the check that obstacles leave a way out, horizontal measurements and the
 * tweens of a lane arrow. Lanes are indexes from 0, and the functions keep no state between calls.
 */
#include "templates/running/lanes.h"

#include "engine/core/screen.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"

namespace templates::lanes {
namespace {

constexpr float ArrowAlpha = 0.8f;
constexpr float ArrowFadeInSeconds = 1;
constexpr float ArrowFadeOutSeconds = 0.5f;
constexpr float ArrowPulseSeconds = 0.5f;
constexpr int ArrowPulseLaps = 4;
constexpr Vec2 WidestWindow{21, 9};

} // namespace

int FirstOther(int current, size_t count)
{
    if (current != 0)
        return 0;
    return count > 1 ? 1 : None;
}

int NextTowards(int current, int wanted)
{
    // Moves one lane at most: from 0 towards 3 gives 1, and a runner already on the wanted lane
    // stays.
    return current + std::clamp(wanted - current, -1, 1);
}

void CheckForWayOut(const std::vector<float>& scales, Clearance clearance, float gap, float stride)
{
    if (scales.size() < 2)
        throw std::invalid_argument("a runner needs at least two lanes to get round an obstacle");

    for (size_t lane = 0; lane < scales.size(); ++lane) {
        const float stop = clearance.Around * scales[lane];
        const auto gapToEnter = [&](size_t other) {
            // For lane 0, `lane - 1` wraps round to the largest `size_t`, so this one test covers
            // both edges, and infinity drops out of the minimum.
            if (other >= scales.size())
                return std::numeric_limits<float>::infinity();
            const float fromLastObstacle = stop + clearance.Around * scales[other];
            const float toNextObstacle = clearance.Ahead * scales[other] - stop + stride;
            // With scales of 1, `Around` 1, `Ahead` 4 and a stride of 1, the two gaps are 1 + 1 =
            // 2 and 4 - 1 + 1 = 4, so 4 is needed.
            return std::max(fromLastObstacle, toNextObstacle);
        };
        const float needed = std::min(gapToEnter(lane - 1), gapToEnter(lane + 1));
        if (gap < needed) {
            throw std::invalid_argument(
                fmt::format("obstacles {:.2f} units apart can leave a runner on lane {} no free lane; they need {:.2f}",
                            gap, lane, needed));
        }
    }
}

float WidestMargin(const Camera& camera)
{
    const float shown = Screen::ShownIn(WidestWindow).Width();
    // Half the extra width, turned into camera units: 2100 shown against a screen of 1600 and a
    // view 16 wide gives 250 * 16 / 1600 = 2.5.
    return (shown - Screen::Width()) / 2 * camera.ViewSize().x / Screen::Width();
}

Vec2 ReachOf(const Node& thing)
{
    const float x = thing.Position().x;
    Vec2 reach(0);
    for (const Renderer* renderer : thing.FindAllBelow<Renderer>(Inactive::Include)) {
        // A mask draws nothing of its own.
        if (dynamic_cast<const SpriteMask*>(renderer))
            continue;
        const Rect bounds = renderer->Bounds();
        // Left and right reach, never below 0: at x = 5, bounds from 3 to 9 give (2, 4).
        reach = glm::max(reach, Vec2(x - bounds.Min.x, bounds.Max.x - x));
    }
    return reach;
}

void FadeArrowIn(SpriteRenderer* arrow)
{
    TweenFade(arrow, ArrowAlpha, ArrowFadeInSeconds);
}

void FadeArrowOut(SpriteRenderer* arrow)
{
    TweenFade(arrow, 0, ArrowFadeOutSeconds);
}

void PulseArrow(AnyNode arrow, float power)
{
    // An even number of yoyo laps ends at the starting scale, here after 4 * 0.5 = 2 seconds.
    TweenScale(arrow, arrow->LocalScale() * power, ArrowPulseSeconds).SetLoops(ArrowPulseLaps, Loop::Yoyo);
}

} // namespace templates::lanes
