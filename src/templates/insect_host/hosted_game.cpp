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
    return hit && NameHolds(hit.GetNode(), name) ? hit.Target : nullptr;
}

void HostedGame::PlayAnimation(SkeletonRenderer* who, scenario::AnimationId animation, bool loop, Action done)
{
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
