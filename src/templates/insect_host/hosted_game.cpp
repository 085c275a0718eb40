/*
 * Does the scene work that hosted games share: finding what lies under the finger, showing the
 * hint finger and playing skeleton animations. Nothing is stored here: whether the finger's node
 * is active is what tells `PointAt` and `TakeAway` that a hint shows.
 */
#include "templates/insect_host/hosted_game.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace templates::insect_host {

Vec2 HostedGame::PointerInWorld()
{
    const Camera* camera = Camera::Main();
    return camera ? camera->ScreenToWorld(Input::PointerPosition()) : Vec2{};
}

Collider* HostedGame::ColliderAt(Vec2 point, std::string_view name)
{
    const Hit hit = Collision::Cast2D(point, {});
    // Only the hit that the cast returns is tested, so a thing with another name in front hides
    // the one sought. The name may be a part: "Ant" also fits "Ant2".
    return hit && NameHolds(hit.GetNode(), name) ? hit.Target : nullptr;
}

int HostedGame::IndexOf(const std::vector<SkeletonRenderer*>& things, const Node* node)
{
    for (size_t i = 0; i < things.size(); ++i) {
        if (things[i] && things[i]->GetNode() == node)
            return static_cast<int>(i);
    }
    return -1;
}

void HostedGame::TakeAway(minigame::Finger* finger)
{
    if (Node* node = finger->GetNode(); node->IsActive())
        node->SetActive(false);
}

void HostedGame::PointAt(minigame::Finger* finger, Vec3 point)
{
    Node* node = finger->GetNode();
    // A game may call this on each idle tick without moving the finger or starting its tapping
    // again.
    if (node->IsActive())
        return;
    node->SetPosition(Vec2(point));
    node->SetActive(true);
    finger->TapAnimationWithDelayWhenActive(1);
}

void HostedGame::PointAt(minigame::Finger* finger, const Node& thing)
{
    const auto* collider = thing.Attached<Collider>();
    PointAt(finger, collider ? Vec3(minigame::TouchPointOf(*collider), 0) : thing.Position());
}

void HostedGame::PlayAnimation(SkeletonRenderer* who, scenario::AnimationId animation, bool loop, Action done)
{
    // `done` is not called in this case, so a game's progress must not hang on it when `who` may
    // be null.
    if (!who)
        return;
    Make<scenario::SkeletonAnimationScenario>(scenario::SkeletonAnimationScenarioData{
                                                  .SkeletonAnimation = who,
                                                  .Animation = animation,
                                                  .IsLoop = loop,
                                                  .WaitForEnd = done != nullptr,
                                              })
        ->StartScenario(std::move(done));
}

} // namespace templates::insect_host
