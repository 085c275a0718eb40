#include "content/farm/goose/lead_geese_game.h"

#include "engine/collision/collider.h"

namespace content::goose {

REGISTER_TYPE(LeadGeeseGame);

void LeadGeeseGame::OnStartScenario()
{
    LeadCharacterGameWithLineHelper<>::OnStartScenario();
    AllowInput(false);
    PlayTaskSound(true, [this] {
        TimeHelpInvoker.Reset();
        AllowInput(true);
    });
}

Vec2 LeadGeeseGame::HoldPoint() const
{
    // The body's pivot lies in the middle of the body, whatever the wings do: the middle of the box round a goose
    // that beats its wings rises to the rim of its back as the wings go up.
    auto* leader = _geese->FindBelow<SkeletonRenderer>();
    return leader ? Vec2(leader->BoneToWorld("body")[3]) : Vec2(_geese->Position());
}

void LeadGeeseGame::UpdateCharacterRotation(Node*, Vec3 direction)
{
    if (glm::length(Vec2(direction)) < 1e-4f)
        return;
    const float toward = glm::degrees(std::atan2(direction.y, direction.x));
    const float most = TurnSpeed * Time::Delta();
    const float turn = std::clamp(DeltaAngle(_geese->Angle(), toward), -most, most);
    _geese->SetAngle(_geese->Angle() + turn);
}

void LeadGeeseGame::OnObjectClicked(Node* obj)
{
    if (std::ranges::find(_clouds, obj) != _clouds.end()) {
        if (auto* collider = obj->Attached<Collider>(); collider && collider->IsEnabled()) {
            collider->SetEnabled(false);
            const Vec3 scale = obj->LocalScale();
            Sequence(this)
                .Append(TweenScale(obj, scale * 1.5f, PuffSeconds))
                .Append(TweenScale(obj, scale, PuffSeconds))
                .OnComplete([collider] { collider->SetEnabled(true); });
        }
    }
    PlayIncorrectSound();
}

void LeadGeeseGame::OnGoalReached()
{
    EndPlayRunningOn();
    AllowInput(false);
    PlayCustomSound(ClipOf(AudioNames::GOOSE_29));
    TweenMove(_geese, Vec2(_geese->Position()) + Vec2(_geese->Right()) * FlyOffDistance, FlyOffSeconds)
        .OnComplete([this] { GameOver(); });
}

} // namespace content::goose
