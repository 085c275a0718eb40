#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_text.h"
#include "scenario/step.h"

namespace minigame {

using namespace scenario;

/// What the counter and the progress bar share: a canvas of their own that fades in and out.
class MiniGameWidget {
public:
    void Enable(bool enabled) const { _canvas->SetEnabled(enabled); }
    Tween Appear() const;
    Tween Hide() const;

protected:
    Canvas* _canvas = nullptr;

private:
    Tween FadeTo(float alpha) const;

    /// The canvas's own unless named.
    CanvasGroup* _canvasGroup = nullptr;

    RECORD_FIELDS(Required(_canvas), _canvasGroup)
};

/// A count such as 2/5. See `prefabs/counter`.
class MiniGameCounterUI : public MiniGameWidget {
public:
    /// Switches it on and fades it in.
    void Show(int currentValue, int totalValue) const;
    void UpdateView(int currentValue, int totalValue) const;

private:
    /// The first one on the canvas unless named.
    UiText* _text = nullptr;
    std::string _textTemplate = "{0}/{1}";

    FIELDS(MiniGameWidget, _text, _textTemplate)
};

class MiniGameProgressSlider : public MiniGameWidget {
public:
    /// From 0 to 1. Without a tween, or with nothing to change, `onComplete` runs at once.
    void UpdateView(float valueToSet, bool useTween, Action onComplete = {}, Ease changingEase = Ease::Linear) const;

private:
    Slider* _progressSlider = nullptr;
    float _changingProgressSpeed = 5;

    FIELDS(MiniGameWidget, Required(_progressSlider), _changingProgressSpeed)
};

} // namespace minigame
