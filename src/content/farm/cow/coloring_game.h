#pragma once

#include "content/farm/cow/audio_names.h"
#include "minigame/mini_game.h"
#include "toolkit/button_behaviours.h"

namespace content::cow {

using namespace minigame;

struct ColorSettings {
    engine::Color Color;
    /// The line that names it.
    AudioNames AudioName{};

    bool operator==(const ColorSettings&) const = default;

    RECORD_FIELDS(Color, AudioName)
};

/// What the colouring game hands to whatever is tapped.
struct ColorItemClickEventArgs : ClickArgs {
    Event<const ColorSettings&> ColorChange;
    Event<> TapAnimation;

    void OnColorChange(const ColorSettings& settings) const { ColorChange.Raise(settings); }
    void OnTapAnimation() const { TapAnimation.Raise(); }
};

/// A pot of paint.
class ColorItem : public Component, public IClickedObject {
public:
    void OnClick(Entity* sender, const ClickArgs& args = {}) override;

private:
    ColorSettings _colorSettings;
    toolkit::ButtonClickBehaviour _defaultClickAction;

    FIELDS(Component, _colorSettings)
};

class Bell : public Component, public IClickedObject {
public:
    void OnClick(Entity* sender, const ClickArgs& args = {}) override;
};

/// The child paints the cow's bell, and hears each colour's name. Nothing can be done wrong.
class ColoringGame : public MiniGame<> {
    struct Choice {
        ColorSettings Settings;
        int Count = 0;
    };

    void OnInitialize() override;
    void OnStartScenario() override;
    void GameOver() override;

    void OnFingerDown(const FingerHit& hit);
    void Choose(const ColorSettings& settings);
    /// Gives how often this colour has been chosen now.
    int CountChoice(const ColorSettings& settings);
    Tween Paint(std::string_view property, Color color);
    void Ring(AudioSource* source);

    /// Whose material is painted: "_Color" at the top and "_Color2" at the bottom.
    Renderer* _bellMaterial = nullptr;
    Animator* _animator = nullptr;
    Finger* _finger = nullptr;
    Node* _guideColor = nullptr;

    ColorItemClickEventArgs _clickArgs;
    Tween _coloringTween;
    std::vector<Choice> _colorTriggerCount;
    bool _isFingerHide = false;
    /// The length of the last colour's line.
    float _voiceTime = 0;

    FIELDS(MiniGameBase, Required(_bellMaterial), Required(_animator), Required(_finger), Required(_guideColor))
};

} // namespace content::cow
