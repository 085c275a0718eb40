#include "app/scene_loading/transition_view.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_text.h"

namespace app {

/// Clouds that slide in from the right and on out to the left, with a sun that turns while the child waits.
class CloudTransitionView final : public TransitionView {
public:
    void FadeIn(Action onComplete) override
    {
        _slide.Kill();
        EnableBlocker(true);
        _background->SetLocalPosition(Vec2(_backgroundOffset, 0));
        _background->SetActive(true);
        Slide(true, std::move(onComplete));
    }

    void FadeOut(Action onComplete) override
    {
        _slide.Kill();
        // What the clouds have uncovered takes a touch at once: they keep off only the touches that land on them.
        EnableBlocker(false);
        Slide(false, [this, onComplete = std::move(onComplete)] {
            _background->SetActive(false);
            if (onComplete)
                onComplete();
        });
    }

private:
    void OnFrame() override
    {
        constexpr float DegreesPerSecond = -20;
        if (_sunRays && _sunRays->IsActive())
            _sunRays->Rotate(DegreesPerSecond * Time::UnscaledDelta());
    }

    void Slide(bool closing, Action onEnd)
    {
        const float targetX = closing ? 0 : -_backgroundOffset;
        const float captionAlpha = closing ? _targetLoadingTextAlpha : 0;
        const float half = _fadeDuration / 2;
        _slide = Sequence(this)
                     .Append(TweenLocalMoveX(_background, targetX, _fadeDuration))
                     .Join(DoFadeSound(closing, _fadeDuration))
                     .Insert(closing ? half : 0, TweenFade(_loadingText, captionAlpha, half));

        // Neither a pause nor a scene that kills all tweens may leave the curtain half closed or the game silent.
        _slide.Unscaled().OnKill([this, closing, targetX, captionAlpha, onEnd = std::move(onEnd)] {
            _background->SetLocalPosition(Vec2(targetX, 0));
            _loadingText->SetAlpha(captionAlpha);
            DoFadeSound(closing, 0).Complete();
            if (onEnd)
                onEnd();
        });
    }

    Node* _background = nullptr;
    UiText* _loadingText = nullptr;
    Node* _sunRays = nullptr;
    float _backgroundOffset = 4200;
    float _fadeDuration = 1;
    float _targetLoadingTextAlpha = 0.5f;

    Tween _slide;

    FIELDS(TransitionView, Required(_background), Required(_loadingText), _sunRays, _backgroundOffset, _fadeDuration,
           _targetLoadingTextAlpha)
};
REGISTER_TYPE(CloudTransitionView);

} // namespace app
