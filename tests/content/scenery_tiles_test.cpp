#include "engine/render/backdrop.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"
#include "toolkit/parallax/parallax_layer_part.h"

#include <set>

namespace scenery_tiles_test {

using namespace tests;
using namespace engine;

/// Where copies of a picture laid side by side meet, its right edge stands against its left: rows in which the two
/// differ show as a step or a line down the join, and a clear rim round a tile that was drawn with one lets the
/// smoothing between texels show what lies behind as a thin line.
struct Join {
    /// Rows whose two edge texels differ more than neighbouring columns near the join do.
    int Steps = 0;
    /// Rows in which the picture is opaque just inside an edge but clear on it.
    int ClearRims = 0;
    int Rows = 0;
};

Join JoinOf(const Sprite& sprite)
{
    const Image& pixels = sprite.GetTexture().Pixels();
    const Vec2 whole(pixels.Width(), pixels.Height());
    const Int2 from = glm::clamp(Int2(glm::round(sprite.Uv().Min * whole)), Int2(0), Int2(whole));
    const Int2 to = glm::clamp(Int2(glm::round(sprite.Uv().Max * whole)), Int2(0), Int2(whole));
    // Pictures are read at 100 texels a unit, whatever they were drawn at.
    constexpr int Inside = 2;
    if (to.x - from.x <= 2 * Inside)
        return {};
    const auto difference = [](Pixel a, Pixel b) {
        const int alpha = std::abs(a.A - b.A);
        if (a.A < 128 || b.A < 128)
            return alpha;
        return std::max({alpha, std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)});
    };
    // Where a clear rim lies round the picture, the first column that it paints: a straight cut is opaque there in
    // most rows, a round outline in a few.
    const auto firstPainted = [&](int x, int step) {
        for (; x >= from.x && x < to.x; x += step) {
            for (int y = from.y; y < to.y; ++y) {
                if (pixels.At(x, y).A >= 8)
                    return x;
            }
        }
        return x;
    };
    const int leftCut = std::min(firstPainted(from.x, 1) + Inside, to.x - 1);
    const int rightCut = std::max(firstPainted(to.x - 1, -1) - Inside, from.x);
    Join join{.Rows = to.y - from.y};
    for (int y = from.y; y < to.y; ++y) {
        const Pixel left = pixels.At(from.x, y);
        const Pixel right = pixels.At(to.x - 1, y);
        // The join is a step where it differs more than neighbouring columns near it do: a slope that crosses it
        // steeply, or a valley that it runs down, differs as much a column or two further in.
        const int across = difference(left, right);
        int within = 0;
        for (int in = 0; in < Inside + 1; ++in) {
            within = std::max(within, difference(pixels.At(from.x + in, y), pixels.At(from.x + in + 1, y)));
            within = std::max(within, difference(pixels.At(to.x - 1 - in, y), pixels.At(to.x - 2 - in, y)));
        }
        join.Steps += across > 2 * within + 48 ? 1 : 0;
        const bool clearLeft = left.A < 128 && pixels.At(leftCut, y).A == UINT8_MAX;
        const bool clearRight = right.A < 128 && pixels.At(rightCut, y).A == UINT8_MAX;
        join.ClearRims += clearLeft || clearRight ? 1 : 0;
    }
    return join;
}

/// The pictures of a scene that are laid edge to edge: strips whose copies touch, tiles of a parallax layer as wide
/// as their part, and pictures tiled within one renderer.
std::set<const Sprite*> TilesOfScene()
{
    std::set<const Sprite*> tiles;
    for (Node* root : Scenes::Roots()) {
        for (const StripRenderer* strip : root->FindAllBelow<StripRenderer>(Inactive::Include)) {
            if (strip->CopiesTouch() && strip->Picture())
                tiles.insert(strip->Picture());
        }
        for (const SpriteRenderer* renderer : root->FindAllBelow<SpriteRenderer>(Inactive::Include)) {
            if (renderer->GetDrawMode() == DrawMode::Tiled && renderer->GetSprite())
                tiles.insert(renderer->GetSprite());
        }
        for (const toolkit::ParallaxLayerPart* part :
             root->FindAllBelow<toolkit::ParallaxLayerPart>(Inactive::Include)) {
            const SpriteRenderer* renderer = part->GetNode()->Attached<SpriteRenderer>();
            if (!renderer || !renderer->GetSprite())
                continue;
            const float width = renderer->Size().x * std::abs(part->GetNode()->LocalScale().x);
            if (std::abs(width - 2 * part->PartHalfSize()) < 0.02f * width)
                tiles.insert(renderer->GetSprite());
        }
    }
    return tiles;
}

class SceneryTiles : public EngineTest {
protected:
    SceneryTiles() { MountBundles(); }
};

TEST_F(SceneryTiles, JoinWithoutAStepOrALine)
{
    std::set<const Sprite*> seen;
    for (const std::string& scene : Scenes::Names()) {
        Scenes::LoadNow(scene);
        for (const Sprite* tile : TilesOfScene()) {
            if (!seen.insert(tile).second)
                continue;
            const Join join = JoinOf(*tile);
            // Three rows of a hundredth of a unit are less than two pixels of the widest window.
            EXPECT_LE(join.Steps, 3) << scene << ": " << tile->Path() << " steps at its join";
            // A round outline is opaque on its first painted column in a few rows; a tile cut off straight, in most.
            EXPECT_LT(join.ClearRims, join.Rows / 4)
                << scene << ": " << tile->Path()
                << " is clear at an edge that it paints up to; draw it in a data-box that it fills";
        }
    }
    EXPECT_GT(seen.size(), 20u);
}

} // namespace scenery_tiles_test
