/*
 * Answers questions about the screen from the items that CanvasStack collects, which run from back
 * to front. Pressables tests sample points on each item against the whole stack, so that a point
 * it returns does reach its target. PointToPress picks its answer from that list.
 */
#include "engine/ui/ui.h"

#include "engine/ui/canvas_stack.h"
#include "engine/ui/pointer_router.h"

namespace engine {
namespace {

/// Null when a tap on the node would go unanswered.
Node* NodeAnsweringTap(Node* hit)
{
    // A press target counts only when there is no click target. A target without a Control is
    // accepted as it is; one with a Control must be interactable.
    Node* clicked = NodeHandling<IClickTarget>(hit);
    Node* target = clicked ? clicked : NodeHandling<IPressTarget>(hit);
    const Control* control = target ? target->Attached<Control>() : nullptr;
    return control && !control->IsInteractable() ? nullptr : target;
}

/// The middle of what can be seen of an item, and failing that, places around it.
std::optional<Vec2> FindPointReaching(const Node* target, const CanvasStack::Item& item,
                                      const std::vector<CanvasStack::Item>& items)
{
    const Rect whole = item.Own->GetRect()->WorldRect();
    const Rect seen{glm::max(whole.Min, item.Clip.Min), glm::min(whole.Max, item.Clip.Max)};
    // Tries up to 25 points, row by row from the middle one. Where 100 to 300 is visible, x goes
    // through 200, 140, 260, 104 and 296.
    for (const float y : {0.5f, 0.2f, 0.8f, 0.02f, 0.98f}) {
        for (const float x : {0.5f, 0.2f, 0.8f, 0.02f, 0.98f}) {
            const Vec2 point = seen.Min + seen.Size() * Vec2(x, y);
            const auto top =
                std::find_if(items.rbegin(), items.rend(), [&](const auto& other) { return other.IsHitAt(point); });
            // Compares the nodes that answer, not the graphics, so a label lying on its own button
            // doesn't count as covering it.
            if (top != items.rend() && NodeAnsweringTap(top->Own->GetNode()) == target)
                return point;
        }
    }
    return std::nullopt;
}

} // namespace

Node* Ui::HitAt(Vec2 point)
{
    return State<CanvasStack>().HitAt(point);
}

std::vector<Node*> Ui::HitsAt(Vec2 point)
{
    std::vector<Node*> hits;
    for (const CanvasStack::Item& item : State<CanvasStack>().Collect()) {
        // Putting each hit in front turns the order round, so the topmost comes first.
        if (item.IsHitAt(point))
            hits.insert(hits.begin(), item.Own->GetNode());
    }
    return hits;
}

std::vector<Ui::Pressable> Ui::Pressables()
{
    std::vector<Pressable> found;
    const std::vector<CanvasStack::Item>& items = State<CanvasStack>().Collect();
    for (const CanvasStack::Item& item : items) {
        Node* target = item.Own && item.TakesHits ? NodeAnsweringTap(item.Own->GetNode()) : nullptr;
        // Several items may lead to one target, which is listed once. If the first of them is
        // covered, the target isn't in the list yet and a later item can still supply the point.
        if (!target || std::ranges::find(found, target, &Pressable::Target) != found.end())
            continue;
        if (const std::optional<Vec2> point = FindPointReaching(target, item, items))
            found.push_back({target, *point});
    }
    return found;
}

std::optional<Vec2> Ui::PointToPress(AnyNode node)
{
    // Scans everything for a single node, and each item may be tested at 25 points against all the
    // others.
    const std::vector<Pressable> all = Pressables();
    const auto match = std::ranges::find(all, node.Get(), &Pressable::Target);
    return match != all.end() ? std::optional(match->Point) : std::nullopt;
}

std::vector<Graphic*> Ui::ShownGraphics()
{
    std::vector<Graphic*> shown;
    for (const CanvasStack::Item& item : State<CanvasStack>().Collect()) {
        // Leaves out what is fully transparent or lies outside its clip area.
        if (item.Own && item.Own->Alpha() > 0 && item.Own->GetRect()->WorldRect().Overlaps(item.Clip))
            shown.push_back(item.Own);
    }
    return shown;
}

} // namespace engine
