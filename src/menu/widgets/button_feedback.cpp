#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"

namespace menu {

using namespace engine;

/// Makes a control swell under the finger, which would hide one that shrank, and wobble back with a sound.
/// It works while the game is paused.
class ButtonFeedback final : public Component {
public:
    ButtonFeedback() { SkipFrameHooks(); }

    void CheckFields() const override
    {
        if (!Attached<Control>())
            throw std::invalid_argument("ButtonFeedback needs a button or another control on its object");
    }

private:
    static constexpr float SwellSeconds = 0.1f;
    static constexpr float WobbleSeconds = 0.55f;

    void OnCreate() override
    {
        Attached<Control>()->OnPressChanged.Add(this, &ButtonFeedback::ShowPress);
        if (auto* button = Attached<Button>())
            button->OnClick.Add(this, &ButtonFeedback::PlayClick);
        if (auto* toggle = Attached<Toggle>())
            toggle->OnClick.Add(this, &ButtonFeedback::PlayClick);
    }

    void ShowPress(bool pressed)
    {
        _tween.Kill();
        _tween = TweenValue(this, _factor, pressed ? _swell : 1, pressed ? SwellSeconds : WobbleSeconds,
                            [this](float factor) { SetFactor(factor); });
        _tween.SetEase(pressed ? Ease::OutQuad : Ease::OutElastic).Unscaled();
    }

    /// Others scale buttons too. Whenever one of them has, that is the size to swell from.
    void SetFactor(float factor)
    {
        Node* node = GetNode();
        if (node->LocalScale() != _restingScale * _factor)
            _restingScale = node->LocalScale();
        _factor = factor;
        node->SetLocalScale(_restingScale * _factor);
    }

    void PlayClick() { PlayDetached(_click); }

    float _swell = 1.12f;
    AudioClip* _click = nullptr;

    float _factor = 1;
    Vec3 _restingScale{1};
    Tween _tween;

    FIELDS(Component, _swell, _click)
};

REGISTER_TYPE(ButtonFeedback);

} // namespace menu
