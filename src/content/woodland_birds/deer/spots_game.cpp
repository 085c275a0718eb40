#include "content/woodland_birds/deer/spots_game.h"

#include "foundation/feature.h"

namespace content::deer {

REGISTER_TYPE(SpotsGame);

namespace {

constexpr float FawnWagAfterSeconds = 4;
constexpr float SpotsShakeAfterSeconds = 5;
constexpr float TaskAgainAfterSeconds = 7;
constexpr float FingerAfterSeconds = 9;
constexpr int SpotsShakeAfterMisses = 5;
constexpr int FingerAfterMisses = 8;

} // namespace

void SpotsGame::CheckFields() const
{
    if (_countSounds.size() < SpotsInACount)
        throw std::invalid_argument("the spots are counted one to five");
}

void SpotsGame::OnInitialize()
{
    for (Node* container : _spotsContainers) {
        for (SpriteRenderer* spot : container->FindAllBelow<SpriteRenderer>()) {
            _spots.push_back(spot);
            _spotTransforms.push_back(spot->GetNode());
        }
    }
    if (_spots.size() < SpotsToFind)
        throw std::invalid_argument("the fawn has ten spots to find");
    // Out of the way, and out of reach, until the game begins.
    for (Node* container : _spotsContainers)
        container->SetActive(false);
    TimeHelpInvoker.ActionRegistration(FawnWagAfterSeconds, [this] { PlayAnimation(); });
    TimeHelpInvoker.ActionRegistration(SpotsShakeAfterSeconds, [this] { ScaleSpots(); });
    TimeHelpInvoker.ActionRegistration(TaskAgainAfterSeconds, [this] { PlayTaskSound(); });
    TimeHelpInvoker.ActionRegistration(FingerAfterSeconds, [this] { ShowFinger(); });
    MisTapHelpInvoker.ActionRegistration(SpotsShakeAfterMisses, [this] { ScaleSpots(); });
    MisTapHelpInvoker.ActionRegistration(FingerAfterMisses, [this] { ShowFinger(); });
}

void SpotsGame::OnStartScenario()
{
    _isEnding = false;
    for (Node* container : _spotsContainers)
        container->SetActive(true);
    _fingerDown = BaseInput.OnFingerDown.Add(this, &SpotsGame::OnFingerDown);
    TimeHelpInvoker.Reset();
    AllowInput(true);
}

void SpotsGame::OnFrame()
{
    if (ReadTouches() && !IsInputLocked)
        TimeHelpInvoker.Update();
    _spotsBlinkingTime += Time::Delta();
    const float alpha = std::abs(std::sin(_spotsBlinkingTime)) * MostBlinkAlpha;
    for (SpriteRenderer* spot : _spots)
        spot->SetColor(Color::White.WithAlpha(alpha));
}

void SpotsGame::OnFingerDown(const FingerHit& hit)
{
    if (IsInputLocked)
        return;
    TimeHelpInvoker.Reset();
    Node* tapped = hit.Hit2D.GetNode();
    if (tapped && std::ranges::find(_spotTransforms, tapped) != _spotTransforms.end()) {
        RightDecision(tapped);
        PlayShortParticlesAtPoint(hit.Point());
    } else {
        MisTap();
    }
}

void SpotsGame::RightDecision(Node* spotTransform)
{
    ResetHelpers();
    MisTapHelpInvoker.Reset();
    AllowInput(false);
    const auto index = std::ranges::find(_spotTransforms, spotTransform) - _spotTransforms.begin();
    SpriteRenderer* spot = _spots[index];
    _spotTransforms.erase(_spotTransforms.begin() + index);
    _spots.erase(_spots.begin() + index);
    TweenFade(spot, 1, FoundFadeSeconds);
    auto* count = Make<PlaySoundScenario>(PlaySoundScenarioData{
        .Clip = _countSounds[_spotsDrew % SpotsInACount],
        .Source = VoiceSource(),
        .ParentComponent = this,
        .WaitForEnd = true,
    });
    count->StartScenario([this] { OnCounted(); });
}

void SpotsGame::OnCounted()
{
    ++_spotsDrew;
    if (_spotsDrew == SpotsToFind)
        return GameOver();
    if (_spotsDrew == SpotsInACount)
        return void(Say(AudioNames::MOM_32, [this] { AllowInput(true); }));
    AllowInput(true);
}

void SpotsGame::ResetHelpers()
{
    HideFinger();
    TerminateTaskSound();
}

void SpotsGame::PlayAnimation()
{
    PlayAnimationOnce(Data.Fawn, AnimationFawn::Tail, NameOf(AnimationFawn::Idle));
}

void SpotsGame::ScaleSpots()
{
    for (Node* spot : _spotTransforms)
        ShakeScale(spot, Vec3(0.1f), 1, {.Vibrato = 10, .Randomness = 90, .FadeOut = true});
}

void SpotsGame::ShowFinger()
{
    if (Node* spot = foundation::Feature::Some(_spotTransforms))
        ShowFingerAtPoint(spot->Position());
}

void SpotsGame::GameOver()
{
    if (std::exchange(_isEnding, true))
        return;
    BaseInput.OnFingerDown.Remove(std::exchange(_fingerDown, Subscription::None));
    Node* fawn = Data.Fawn->GetNode();
    auto* walk = Make<SkeletonMoveScenario>(SkeletonMoveScenarioData{
        .Target = Data.Fawn,
        .Point = fawn->Position() + Vec3(-WalkAwayDistance, 0, 0),
        .StartAnimation = AnimationFawn::Walk,
        .EndAnimation = NameOf(AnimationFawn::Idle),
        .Speed = WalkAwaySpeed,
        .NormalSpeed = WalkAwaySpeed,
        .WaitForEnd = true,
    });
    walk->StartScenario([this] {
        for (Node* container : _spotsContainers)
            container->SetActive(false);
        MiniGame::GameOver();
    });
}

} // namespace content::deer
