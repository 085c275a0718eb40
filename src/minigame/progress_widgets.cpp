#include "minigame/progress_widgets.h"

#include "engine/tween/tweens.h"

namespace minigame {
namespace {

constexpr float WidgetFadeSeconds = 0.5f;

} // namespace

Tween MiniGameWidget::Appear() const
{
    return TweenFade(_canvasGroup, 1, WidgetFadeSeconds);
}

Tween MiniGameWidget::Hide() const
{
    return TweenFade(_canvasGroup, 0, WidgetFadeSeconds);
}

void MiniGameCounterUI::UpdateView(int currentValue, int totalValue) const
{
    _text->SetText(fmt::format(fmt::runtime(_textTemplate), currentValue, totalValue));
}

void MiniGameProgressSlider::UpdateView(float valueToSet, bool useTween, Action onComplete, Ease changingEase) const
{
    const float target = Clamp01(valueToSet);
    const float change = std::abs(target - _progressSlider->GetValue());
    if (useTween && change > 0) {
        TweenSlider(_progressSlider, target, change / _changingProgressSpeed)
            .SetEase(changingEase)
            .OnComplete(std::move(onComplete));
        return;
    }
    _progressSlider->SetValue(target);
    if (onComplete)
        onComplete();
}

} // namespace minigame
