#include "content/holidays/christmas/christmas_tree_decoration.h"

#include "engine/core/random.h"
#include "foundation/feature.h"

namespace content::christmas {

REGISTER_TYPE(Garland);
REGISTER_TYPE(ChristmasTreeDecoration);

using enum AudioNames;
using templates::Decor;
using templates::DecorSlot;

void Garland::GarlandColor::TurnOn() const
{
    for (SpriteRenderer* lamp : Lamps)
        lamp->SetColor(Colour);
}

void Garland::GarlandColor::TurnOff() const
{
    // An unlit bulb stays on the branch, dark.
    for (SpriteRenderer* lamp : Lamps)
        lamp->SetColor(UnlitColour);
}

void Garland::OnFirstFrame()
{
    // A random number of steps from before the first group: none leaves it there.
    if (_shuffleStartColor && !_colors.empty()) {
        const int steps = Random::Range(0, static_cast<int>(_colors.size()) - 1);
        _current = steps == 0 ? std::nullopt : std::optional<size_t>(steps - 1);
    }
}

void Garland::OnFrame()
{
    if (std::abs(_switchColorDelay) < std::numeric_limits<float>::min())
        return;
    _currentDelay += Time::Delta();
    if (_currentDelay > _switchColorDelay) {
        _currentDelay = 0;
        _current = _current ? (*_current + 1) % _colors.size() : 0;
    }
    for (size_t i = 0; i < _colors.size(); ++i) {
        if (_current == i)
            _colors[i].TurnOff();
        else
            _colors[i].TurnOn();
    }
}

void ChristmasTreeDecoration::CheckFields() const
{
    DecorationMiniGame::CheckFields();
    if (_targetDecorationCount < 1)
        throw std::invalid_argument("targetDecorationCount must be at least 1");
    // One number for each toy up to the goal: fewer would count past the end, more would never end the game.
    if (std::ssize(_counterClips) != _targetDecorationCount)
        throw std::invalid_argument(
            fmt::format("counterClips must hold one clip for each of the {} toys", _targetDecorationCount));
    // The spotlit toy must have somewhere to go on the first tree.
    const templates::DecoratedItem* first = DecorationItems.empty() ? nullptr : DecorationItems.front();
    if (first &&
        std::ranges::none_of(const_cast<templates::DecoratedItem*>(first)->DecorsSlots(),
                             [this](const DecorSlot& slot) { return slot.IsAvailableForDecor(DecorsSources.front()); }))
        throw std::invalid_argument("the first decoration fits no slot of the first item");
}

void ChristmasTreeDecoration::OnStartScenario()
{
    _garland->SetEnabled(false);
    _garland->TurnOff();
    InitializePanels();
    DecorationMiniGame::OnStartScenario();
    _isIntroPlaying = true;
    BaseInput.IsLock = false;
    StartRoutine([](ChristmasTreeDecoration* game) -> Routine {
        co_await Seconds(1);
        game->ShowPanels();
        co_await game->Saying(MOM_05);
        co_await game->Saying(MOM_06);
        game->_isIntroPlaying = false;
        game->StartTutorial();
    }(this));
}

void ChristmasTreeDecoration::InitializePanels()
{
    const Camera* camera = CommonData->Camera;
    const float x = camera->GetNode()->Position().x;
    const float halfWidth = camera->ViewSize().x / 2;
    _leftPanel->SetPosition(Vec2(x - halfWidth - _panelsScreenOffset, _leftPanelGamePoint->Position().y));
    _rightPanel->SetPosition(Vec2(x + halfWidth + _panelsScreenOffset, _rightPanelGamePoint->Position().y));
    std::ranges::for_each(DecorsSources, &Decor::Initialize);
}

void ChristmasTreeDecoration::ShowPanels(Action onComplete)
{
    Sequence(this)
        .Join(TweenMoveX(_leftPanel, _leftPanelGamePoint->Position().x, PanelSlideSeconds).SetEase(Ease::OutBack))
        .Join(TweenMoveX(_rightPanel, _rightPanelGamePoint->Position().x, PanelSlideSeconds).SetEase(Ease::OutBack))
        .OnComplete([this, onComplete = std::move(onComplete)] {
            std::ranges::for_each(DecorsSources, &Decor::Prepare);
            if (onComplete)
                onComplete();
        });
}

void ChristmasTreeDecoration::StartTutorial()
{
    _isTutorialPlaying = true;
    _tutorialDecor = GetHelpedDecor();
    if (!_tutorialDecor)
        return;
    // The spotlit toy can be touched as soon as the light begins to fall on it; the finger comes once it is lit.
    _tutorialEffect->FadeIn(_tutorialDecor->GetNode()->Position(), SpotlightSeconds, [this] {
        if (_isTutorialPlaying)
            DecorationMiniGame::FingerHelp();
    });
}

void ChristmasTreeDecoration::StopTutorial()
{
    _isTutorialPlaying = false;
    _tutorialEffect->FadeOut(SpotlightSeconds);
}

Decor* ChristmasTreeDecoration::GetHelpedDecor()
{
    if (_isTutorialPlaying)
        return DecorsSources.empty() ? nullptr : DecorsSources.front();
    return DecorationMiniGame::GetHelpedDecor();
}

void ChristmasTreeDecoration::PulseHelp()
{
    if (!_isTutorialPlaying)
        return DecorationMiniGame::PulseHelp();
    if (_tutorialDecor)
        _tutorialDecor->Pulse(0.3f, 0.4f, 4);
}

void ChristmasTreeDecoration::CollectAvailableSlots(const Decor* decor)
{
    AvailableDecorSlots.clear();
    for (DecorSlot& slot : CurrentStep()->DecorsSlots()) {
        if (!slot.IsInstalled() && slot.IsAvailableForDecor(decor))
            AvailableDecorSlots.push_back(&slot);
    }
}

void ChristmasTreeDecoration::OnFingerDownHandler(const FingerHit& hit)
{
    // A child who touches the screen has not stopped decorating: the pause counts from here.
    if (_skipTween.IsAlive())
        StartSkipTimer();
    if (_isIntroPlaying) {
        if (auto* decor = hit.Hit2D.Attached<Decor>())
            decor->Tap();
        return;
    }
    if (!_isTutorialPlaying)
        return DecorationMiniGame::OnFingerDownHandler(hit);
    TimeHelpInvoker.Reset();
    auto* decor = hit.Hit2D.Attached<Decor>();
    if (!decor || decor != _tutorialDecor)
        return MisTap();
    // The spotlit toy goes on the tree at a touch, without a drag.
    StopTutorial();
    CollectAvailableSlots(decor);
    DecorSlot* slot = foundation::Feature::Some(AvailableDecorSlots);
    IsAnyDecorOnItem = true;
    ResetHelpers();
    slot->SetSettingsWithTween(
        decor, [this, slot] { OnDecorInstalled(slot->Transform()->Position()); }, TapBounceSeconds);
    OnDragEnd();
}

void ChristmasTreeDecoration::OnFingerUpHandler(const FingerHit& hit)
{
    // The pause counts from the finger's lifting too.
    if (_skipTween.IsAlive())
        StartSkipTimer();
    DecorationMiniGame::OnFingerUpHandler(hit);
}

void ChristmasTreeDecoration::OnDragEnd()
{
    if (IsItemDecorated())
        BaseInput.IsLock = true;
    else if (IsAnyDecorOnItem)
        StartSkipTimer();
}

bool ChristmasTreeDecoration::IsItemDecorated()
{
    templates::DecoratedItem* item = CurrentStep();
    return !item || std::ranges::count_if(item->DecorsSlots(), &DecorSlot::IsInstalled) >= _targetDecorationCount;
}

void ChristmasTreeDecoration::StartSkipTimer()
{
    KillSkipTimer();
    // The pause is counted from the last touch, its lifting or the last number said, whichever is later: a child who
    // holds a toy, or listens to the count, has not stopped.
    _skipTween = After(_skipTimerDuration, [this] {
        if (BaseInput.IsFingerOnScreen() || _spokenPhrases < _currentInstalledDecorations)
            return StartSkipTimer();
        BaseInput.IsLock = true;
        PlayActionSound(ActionSound::RightAction);
        ToNextStep();
    });
}

void ChristmasTreeDecoration::OnDecorInstalled(Vec3 position)
{
    PlayShortParticlesAtPoint(position);
    PlayActionSound(ActionSound::RightAction);
    if (_currentInstalledDecorations >= std::ssize(_counterClips))
        return;
    AudioClip* number = _counterClips.at(_currentInstalledDecorations++);
    Speak(number, [this] {
        ++_spokenPhrases;
        if (_spokenPhrases < std::ssize(_counterClips) || !IsItemDecorated() || _ending.IsAlive() || HasEnded()) {
            // The pause that ends the tree counts from the number said.
            if (!IsItemDecorated() && !BaseInput.IsFingerOnScreen() && !IsOver())
                StartSkipTimer();
            return;
        }
        // The last tree's praise is the game's end.
        _ending = After(PraiseAfter, [this] {
            if (GameSteps.size() > 1)
                PlayPraise();
            ToNextStep();
        });
    });
}

void ChristmasTreeDecoration::ToNextStep()
{
    KillSkipTimer();
    // The skip timer and the last count may both come here for the last tree.
    if (GameSteps.empty() || IsOver())
        return;
    AdvanceSteps([this] {
        _garland->SetEnabled(true);
        End({.Seconds = EndAfter});
    });
}

void ChristmasTreeDecoration::GameOver()
{
    KillSkipTimer();
    DecorationMiniGame::GameOver();
}

} // namespace content::christmas
