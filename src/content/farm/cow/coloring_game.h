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

/// What the colouring game hands to whatever is tapped: a pot gives its colour, the bell nothing. Either rings the
/// bell.
using ColorClick = ReportingClick<std::optional<ColorSettings>>;

/// A pot of paint.
class ColorItem : public toolkit::ReportingTap<std::optional<ColorSettings>> {
    std::optional<ColorSettings> Reported() const override { return _colorSettings; }

    ColorSettings _colorSettings;

    FIELDS(ReportingTap, _colorSettings)
};

class Bell : public Component, public IClickedObject {
public:
    void OnClick(Entity* sender, const ClickArgs& args = {}) override { ColorClick::Send(args, std::nullopt); }
};

/// The child paints the cow's bell, and hears each colour's name. Nothing can be done wrong.
class ColoringGame : public MiniGame<> {
    /// So many different colours end the game, and so does one colour so many times.
    static constexpr int ChoicesToEnd = 5;
    static constexpr float PaintSeconds = 1;
    /// The paint runs down the bell.
    static constexpr float BottomPaintDelay = 0.3f;
    static constexpr float GuideFingerSeconds = 2;

public:
    /// The colour that the bell was painted last, for the cow to wear it; none before a choice.
    std::optional<engine::Color> PaintedColor() const { return _paintedColor; }

private:
    struct Choice {
        ColorSettings Settings;
        int Count = 0;
    };

    void OnInitialize() override
    {
        _clickArgs.Report = [this](const std::optional<ColorSettings>& color) {
            if (color)
                Choose(*color);
            Ring(SpareSource());
        };
        BaseInput.OnFingerDown.Add(this, &ColoringGame::OnFingerDown);
    }

    void OnStartScenario() override
    {
        HintFinger()->TapOnceAt(_guideColor->Position(), GuideFingerSeconds);
        Ring(VoiceSource());
    }

    /// The game is over once the colour's name has been said.
    void Win()
    {
        EndPlay();
        Delay(this, _voiceTime, [this] { GameOver(); }).Unscaled();
    }

    void OnFingerDown(const FingerHit& hit)
    {
        if (auto* clicked = hit.Hit2D.Attached<IClickedObject>()) {
            clicked->OnClick(this, _clickArgs);
            PlayShortParticlesAtPoint(hit.Hit2D.Point);
        }
    }

    void Choose(const ColorSettings& settings)
    {
        if (!std::exchange(_isFingerHide, true))
            HintFinger()->Hide();
        PlayActionSound(ActionSound::RightAction, true);

        _coloringTween.Kill();
        _paintedColor = settings.Color;
        auto painting = Sequence(this)
                            .Append(Paint("_Color", settings.Color))
                            .Join(Paint("_Color2", settings.Color).SetDelay(BottomPaintDelay));
        if (_wearer) {
            const Slot bell = _wearer->GetSlot("bell");
            painting.Join(TweenValue(
                this, [bell] { return bell.GetColor(); }, [bell](Color value) { bell.SetColor(value); }, settings.Color,
                PaintSeconds));
        }
        _coloringTween = painting;
        _voiceTime = Say(settings.AudioName);

        const int timesChosen = CountChoice(settings);
        if (timesChosen >= ChoicesToEnd || std::ssize(_colorTriggerCount) >= ChoicesToEnd)
            Win();
    }

    /// Gives how often this colour has been chosen now.
    int CountChoice(const ColorSettings& settings)
    {
        const auto found = std::ranges::find(_colorTriggerCount, settings, &Choice::Settings);
        Choice& choice = found != _colorTriggerCount.end() ? *found : _colorTriggerCount.emplace_back(Choice{settings});
        return ++choice.Count;
    }

    Tween Paint(std::string_view property, Color color)
    {
        Material* material = &_bellMaterial->GetMaterial();
        const auto get = [=] { return material->GetColor(property); };
        const auto set = [=](Color value) { material->SetColor(property, value); };
        return TweenValue(this, get, set, color, PaintSeconds);
    }

    void Ring(AudioSource* source)
    {
        _animator->SetTrigger("Ring");
        Make<PlaySoundScenario>(PlaySoundScenarioData{.Clip = ClipOf(AudioNames::Bell), .Source = source})
            ->StartScenario({});
    }

    /// Whose material is painted: "_Color" at the top and "_Color2" at the bottom.
    Renderer* _bellMaterial = nullptr;
    Animator* _animator = nullptr;
    Node* _guideColor = nullptr;
    /// The cow whose own bell takes each colour too, if any.
    SkeletonRenderer* _wearer = nullptr;

    ColorClick _clickArgs;
    Tween _coloringTween;
    std::vector<Choice> _colorTriggerCount;
    bool _isFingerHide = false;
    /// The length of the last colour's line.
    float _voiceTime = 0;
    std::optional<engine::Color> _paintedColor;

    FIELDS(MiniGameBase, Required(_bellMaterial), Required(_animator), Required(_guideColor), _wearer)
};

REGISTER_TYPE(ColorItem);
REGISTER_TYPE(Bell);
REGISTER_TYPE(ColoringGame);

} // namespace content::cow
