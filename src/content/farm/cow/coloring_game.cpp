/*
 * Turns a finger press into paint, a spoken colour name and a ringing bell. OnFingerDown hands the
 * shared _clickArgs to the clickable thing under the finger, which reports back through it to
 * Choose and Ring, so the game need not know what was tapped. Choose also keeps the count that
 * ends the game.
 */
#include "content/farm/cow/coloring_game.h"

namespace content::cow {
namespace {

/// So many different colours end the game, and so does one colour so many times.
constexpr int ChoicesToEnd = 5;
constexpr float PaintSeconds = 1;
/// The paint runs down the bell.
constexpr float BottomPaintDelay = 0.3f;
constexpr float GuideFingerSeconds = 2;

} // namespace

REGISTER_TYPE(ColorItem);
REGISTER_TYPE(Bell);
REGISTER_TYPE(ColoringGame);

void ColorItem::OnClick(Entity*, const ClickArgs& args)
{
    // Arguments of another type give null here, and the click is then ignored altogether, without
    // the default click action.
    const auto* click = dynamic_cast<const ColorItemClickEventArgs*>(&args);
    if (!click)
        return;
    _defaultClickAction.OnClick(this);
    click->OnColorChange(_colorSettings);
    click->OnTapAnimation();
}

void Bell::OnClick(Entity*, const ClickArgs& args)
{
    if (const auto* click = dynamic_cast<const ColorItemClickEventArgs*>(&args))
        click->OnTapAnimation();
}

void ColoringGame::OnInitialize()
{
    _clickArgs.TapAnimation.Add(this, [this] { Ring(SpareSource()); });
    _clickArgs.ColorChange.Add(this, &ColoringGame::Choose);
    BaseInput.OnFingerDown.Add(this, &ColoringGame::OnFingerDown);
}

void ColoringGame::OnStartScenario()
{
    _finger->TapOnceAt(_guideColor->Position(), GuideFingerSeconds);
    Ring(VoiceSource());
}

void ColoringGame::OnFingerDown(const FingerHit& hit)
{
    // A press on anything that is not clickable does nothing, and is not counted as a mistake.
    if (auto* clicked = hit.Hit2D.Attached<IClickedObject>()) {
        clicked->OnClick(this, _clickArgs);
        PlayShortParticlesAtPoint(hit.Hit2D.Point);
    }
}

void ColoringGame::Choose(const ColorSettings& settings)
{
    // The exchange gives the old value, so the finger is hidden at the first choice only.
    if (!std::exchange(_isFingerHide, true))
        _finger->Hide();
    PlayActionSound(ActionSound::RightAction, true);

    // A quick second choice can come while the last colour is still spreading. Without the kill,
    // both tweens would write to the same properties.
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
    // Four colours chosen four times each are 16 choices that do not end the game; the 17th must
    // reach one of the limits.
    if (timesChosen >= ChoicesToEnd || std::ssize(_colorTriggerCount) >= ChoicesToEnd)
        GameOver();
}

int ColoringGame::CountChoice(const ColorSettings& settings)
{
    // Settings are equal only if both colour and line match, so the same colour with another line
    // is counted apart.
    const auto found = std::ranges::find(_colorTriggerCount, settings, &Choice::Settings);
    Choice& choice = found != _colorTriggerCount.end() ? *found : _colorTriggerCount.emplace_back(Choice{settings});
    return ++choice.Count;
}

Tween ColoringGame::Paint(std::string_view property, Color color)
{
    // The lambdas copy the pointer and the string view, not the text, so the property name must
    // outlive the tween, as a string literal does.
    Material* material = &_bellMaterial->GetMaterial();
    const auto get = [=] { return material->GetColor(property); };
    const auto set = [=](Color value) { material->SetColor(property, value); };
    return TweenValue(this, get, set, color, PaintSeconds);
}

void ColoringGame::Ring(AudioSource* source)
{
    _animator->SetTrigger("Ring");
    Make<PlaySoundScenario>(PlaySoundScenarioData{.Clip = ClipOf(AudioNames::Bell), .Source = source})
        ->StartScenario({});
}

void ColoringGame::GameOver()
{
    EndPlay();
    // Choose sets _voiceTime before it calls this, so the wait fits the line just started. The
    // qualified call goes to the base; an unqualified one would come back here and begin another
    // wait.
    Delay(this, _voiceTime, [this] { MiniGame::GameOver(); }).Unscaled();
}

} // namespace content::cow
