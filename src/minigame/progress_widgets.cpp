/*
 * Fades the widgets' canvases and updates the counter's text and the bar's value.
 */
#include "minigame/progress_widgets.h"

#include "engine/tween/tweens.h"

namespace minigame {
namespace {

constexpr float WidgetFadeSeconds = 0.5f;

} // namespace

Tween MiniGameWidget::Appear() const
{
    return FadeTo(1);
}

Tween MiniGameWidget::Hide() const
{
    return FadeTo(0);
}

// Changes the alpha alone: after `Hide` the canvas stays enabled until `Enable(false)`.
Tween MiniGameWidget::FadeTo(float alpha) const
{
    CanvasGroup* group = _canvasGroup ? _canvasGroup : _canvas->GetNode()->EnsureComponent<CanvasGroup>();
    return TweenFade(group, alpha, WidgetFadeSeconds);
}

void MiniGameCounterUI::Show(int currentValue, int totalValue) const
{
    Enable(true);
    Appear();
    UpdateView(currentValue, totalValue);
}

void MiniGameCounterUI::UpdateView(int currentValue, int totalValue) const
{
    UiText* text = _text ? _text : _canvas->GetNode()->FindBelow<UiText>(Inactive::Include);
    // The template is a field, known only at run time, hence `fmt::runtime`; a malformed one
    // throws here.
    text->SetText(fmt::format(fmt::runtime(_textTemplate), currentValue, totalValue));
}

void MiniGameProgressSlider::UpdateView(float valueToSet, bool useTween, Action onComplete, Ease changingEase) const
{
    const float target = Clamp01(valueToSet);
    const float change = std::abs(target - _progressSlider->Value());
    if (useTween && change > 0) {
        // Speed is in slider units per second, so the time follows the distance: from 0.2 to 0.7
        // at speed 5 takes 0.5 / 5 = 0.1 seconds.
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
