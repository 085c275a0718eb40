/*
 * Averages how far all the patches have been rubbed and, once that mean reaches the threshold,
 * locks the input, shows every patch over the same time and then declares the win. Painted patches
 * also set off the car's flash.
 */
#include "content/weather/snow/clean_snow.h"

#include "scenario/steps/skeleton_steps.h"

namespace content::snow {

using templates::PaintingAlpha;

float CleanSnow::MeanProgress() const
{
    // Patches weigh the same whatever their size: progress of 1, 1 and 0.4 gives 0.8. With no
    // patches the result is 0 rather than a division by zero.
    float sum = 0;
    int count = 0;
    for (const templates::PaintAlphaTask& task : PaintingTasks) {
        for (const PaintingAlpha* patch : task.PaintedImages()) {
            sum += patch->Progress();
            ++count;
        }
    }
    return count == 0 ? 0 : sum / static_cast<float>(count);
}

void CleanSnow::OnDraw(PaintingAlpha*, Vec2 point)
{
    if (_isMelting || MeanProgress() < _progressToComplete)
        return;
    _isMelting = true;
    PlayShortParticlesAtPoint(point);
    PlayActionSound(ActionSound::RightAction);
    BaseInput.IsLock = true;
    LastDrawnImage = nullptr;
    IsDrawing = false;
    Sequence melt(this);
    for (const templates::PaintAlphaTask& task : PaintingTasks) {
        for (const PaintingAlpha* patch : task.PaintedImages())
            melt.Join(patch->Show(_appearDuration));
    }
    melt.AppendCall([this] { Win(); });
}

void CleanSnow::OnImagePainted(PaintingAlpha*)
{
    // A flash that is on already is not begun again.
    if (_carAnimator->CurrentAnimation() != NameOf(AnimationCar::Fara))
        scenario::PlayAnimationOnce(_carAnimator, AnimationCar::Fara, NameOf(AnimationCar::Idle));
}

void CleanSnow::Win()
{
    BaseInput.IsLock = true;
    CelebrateAndEnd(CheerSeconds);
}

REGISTER_TYPE(CleanSnow);

} // namespace content::snow
