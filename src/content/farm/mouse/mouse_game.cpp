#include "content/farm/mouse/mouse_game.h"

namespace content::mouse {

/// Reacts only from its resting animation, so that a tap breaks off neither a line nor an earlier reaction.
class FromTransitionOnlyClick : public AnimatedObjectClick {
public:
    void OnClick(Entity* sender, const ClickArgs& args) override
    {
        if (SkeletonComponent()->CurrentAnimation() == TransitionKey().Text())
            AnimatedObjectClick::OnClick(sender, args);
    }
};

REGISTER_TYPE(FromTransitionOnlyClick);

void MouseGame::ShakeHeads() const
{
    PlayAnimationOnce(Data.CatAnimation, AnimationCat::No, AnimationCat::Idle);
    PlayAnimationOnce(Data.TumoAnimation, AnimationTumo::No, AnimationTumo::Idle);
    PlayAnimationOnce(Data.DogAnimation, AnimationDog::No, AnimationDog::Idle);
}

void MouseGame::PlayTapReaction(const Hit& hit)
{
    if (auto* reaction = hit.Attached<IClickedObject>())
        reaction->OnClick(this, AnimatedObjectClickBehaviour::AnimatedObjectClickArgs::DefaultClickEvent());
}

} // namespace content::mouse
