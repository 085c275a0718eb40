#include "engine/core/screen.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"
#include "toolkit/parallax/parallax.h"

#include <map>

namespace parallax_layers_test {

using namespace tests;
using namespace engine;
using toolkit::ParallaxLayer;
using toolkit::ParallaxLayerPart;

/// How one layer is driven in its scene: against a fixed view, or against a camera that goes by minus the speed.
struct Drive {
    const ParallaxLayer* Layer = nullptr;
    float ViewZone = 0;
    float Smoothing = 1;
    bool CameraMoves = false;
};

std::vector<Drive> DrivesOfScene()
{
    std::vector<Drive> drives;
    std::vector<const toolkit::Parallax*> tracked;
    for (Node* root : Scenes::Roots()) {
        for (const auto* tracking : root->FindAllBelow<toolkit::TrackingCameraParallax>(Inactive::Include))
            tracked.push_back(tracking->Tracking());
    }
    for (Node* root : Scenes::Roots()) {
        for (const auto* parallax : root->FindAllBelow<toolkit::Parallax>(Inactive::Include)) {
            const bool cameraMoves = std::ranges::find(tracked, parallax) != tracked.end();
            for (const ParallaxLayer* layer : parallax->Layers())
                drives.push_back({layer, parallax->ViewZone, parallax->Smoothing(), cameraMoves});
        }
    }
    return drives;
}

/// The widest stretch between `from` and `to` that none of the layer's parts covers.
float WidestGap(const ParallaxLayer& layer, float from, float to)
{
    std::vector<std::pair<float, float>> extents;
    for (const ParallaxLayerPart* part : layer.Parts())
        extents.emplace_back(part->LeftEdge(), part->RightEdge());
    std::ranges::sort(extents);
    float covered = from;
    float widest = 0;
    for (const auto& [left, right] : extents) {
        widest = std::max(widest, std::min(left, to) - covered);
        covered = std::max(covered, right);
    }
    return std::max(widest, to - covered);
}

/// Whether every part is a picture as wide as the part, so that parts side by side show no sky between them.
bool IsTiled(const ParallaxLayer& layer)
{
    return std::ranges::all_of(layer.Parts(), [](const ParallaxLayerPart* part) {
        const auto* renderer = part->GetNode()->Attached<SpriteRenderer>();
        if (!renderer)
            return false;
        const float width = renderer->Size().x * std::abs(part->GetNode()->LocalScale().x);
        return std::abs(width - 2 * part->PartHalfSize()) < 0.02f * width;
    });
}

class ParallaxLayers : public EngineTest {
protected:
    ParallaxLayers()
    {
        MountBundles();
        Screen::SetWindowSize(Vec2(2100, 900));
    }
    ~ParallaxLayers() override { Screen::SetWindowSize(std::nullopt); }
};

/// Scrolls every layer both ways at its own rate, over several turns of its ring, and watches what the widest window
/// shows: the fixed screen and the margin that a window of 21:9 adds at each side. A part goes round only once it is
/// wholly beyond that, and a layer that covers the fixed screen edge to edge covers all of it at every step.
TEST_F(ParallaxLayers, GoRoundUnseenAndLeaveNoGapInTheWidestWindow)
{
    const float wideShare = Screen::Shown().Size().x / Screen::Size().x - 1;
    ASSERT_GT(wideShare, 0.3f);
    int layers = 0;
    for (const std::string& scene : Scenes::Names()) {
        Scenes::LoadNow(scene);
        for (const Drive& drive : DrivesOfScene()) {
            auto* layer = const_cast<ParallaxLayer*>(drive.Layer);
            const std::string name = scene + ": " + layer->GetNode()->Path();
            if (layer->Parts().empty() || dynamic_cast<toolkit::LockableParallaxLayer*>(layer))
                continue;
            const float rate = std::abs(layer->ParallaxCoefficient() + (drive.CameraMoves ? 1.0f : 0.0f));
            if (rate < 1e-3f)
                continue;
            ++layers;
            const float margin = drive.ViewZone * wideShare;
            const float shown = drive.ViewZone + margin;
            float span = 0;
            float camera = (layer->LeftestLayerPart()->LeftEdge() + layer->RightestLayerPart()->RightEdge()) / 2;
            for (const ParallaxLayerPart* part : layer->Parts())
                span += 2 * part->PartHalfSize();
            const bool coversScreen =
                IsTiled(*layer) && WidestGap(*layer, camera - drive.ViewZone, camera + drive.ViewZone) < 1e-3f;

            std::map<const ParallaxLayerPart*, float> before;
            float delta = 0;
            int seenGoingRound = 0;
            auto subscription = layer->OnPartSwitched.Add(layer, [&](ParallaxLayerPart* part) {
                const float x = before.at(part) + delta;
                const float half = part->PartHalfSize();
                if (x + half > camera - shown && x - half < camera + shown)
                    ++seenGoingRound;
            });
            // Each way far enough for every part to go round a few times, in steps of a twentieth of a unit.
            const float travel = 3 * span + 2 * shown;
            const float step = 0.05f / rate;
            // Tiles moved one by one over many steps drift apart by rounding; less than a pixel of a 21:9 window 1680
            // wide does not show.
            const float allowedGap = 2 * shown / 1680;
            float widestGap = 0;
            for (const float direction : {1.0f, -1.0f, 1.0f}) {
                for (float moved = 0; moved < travel * (direction < 0 ? 2 : 1); moved += 0.05f) {
                    const float speed = direction * step;
                    for (const ParallaxLayerPart* part : layer->Parts())
                        before[part] = part->GetNode()->Position().x;
                    delta = speed * layer->ParallaxCoefficient() / drive.Smoothing;
                    if (drive.CameraMoves)
                        camera -= speed;
                    layer->Scroll(Vec3(camera, 0, 0), Vec3(speed, 0, 0), drive.ViewZone, drive.Smoothing);
                    if (coversScreen)
                        widestGap = std::max(widestGap, WidestGap(*layer, camera - shown, camera + shown));
                }
            }
            layer->OnPartSwitched.Remove(subscription);
            EXPECT_LE(widestGap, allowedGap) << name << " leaves a gap in a 21:9 window";
            EXPECT_EQ(seenGoingRound, 0) << name << " goes round within a 21:9 window (view zone " << drive.ViewZone
                                         << ", offset " << layer->ViewZoneOffset() << ", margin " << margin << ")";
        }
    }
    EXPECT_GT(layers, 30);
}

} // namespace parallax_layers_test
