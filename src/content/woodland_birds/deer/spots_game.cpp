/*
 * Runs a counting game over sprites gathered from containers at setup. _spots holds those still to
 * be found: OnFrame makes them blink, OnTap takes one out and speaks its number, and OnCounted
 * then either opens input again or sends the fawn away and ends the game. Setup must gather the
 * spots before it hides their containers.
 */
#include "content/woodland_birds/deer/spots_game.h"

#include "foundation/feature.h"

namespace content::deer {

REGISTER_TYPE(SpotsGame);

void SpotsGame::CheckFields() const
{
    if (_countSounds.size() < SpotsInACount)
        throw std::invalid_argument("the spots are counted one to five");
}

void SpotsGame::OnInitialize()
{
    for (Node* container : _spotsContainers)
        std::ranges::copy(container->FindAllBelow<SpriteRenderer>(), std::back_inserter(_spots));
    if (_spots.size() < SpotsToFind)
        throw std::invalid_argument("the fawn has ten spots to find");
    // Out of the way, and out of reach, until the game begins.
    ShowContainers(false);
    NameHint("Wag", [this] { PlayAnimationOnce(Data.Fawn, AnimationFawn::Tail, NameOf(AnimationFawn::Idle)); });
}

void SpotsGame::ShowContainers(bool show) const
{
    for (Node* container : _spotsContainers)
        container->SetActive(show);
}

void SpotsGame::OnStartScenario()
{
    ShowContainers(true);
    TapGame::OnStartScenario();
}

void SpotsGame::OnFrame()
{
    TapGame::OnFrame();
    _spotsBlinkingTime += Time::Delta();
    // The sine's absolute value swings between 0 and 1, so alpha moves between 0 and 0.3 and an
    // unfound spot stays faint.
    const float alpha = std::abs(std::sin(_spotsBlinkingTime)) * MostBlinkAlpha;
    for (SpriteRenderer* spot : _spots)
        spot->SetColor(Color::White.WithAlpha(alpha));
}

void SpotsGame::OnTap(const FingerHit& hit)
{
    const Node* tapped = hit.Hit2D.GetNode();
    const auto found = std::ranges::find(_spots, tapped, &SpriteRenderer::GetNode);
    if (!tapped || found == _spots.end())
        return MisTap();
    BeginAnswer();
    SpriteRenderer* spot = *found;
    // Must leave the list before the fade starts; otherwise OnFrame would overwrite its alpha in
    // every frame.
    _spots.erase(found);
    TweenFade(spot, 1, FoundFadeSeconds);
    // _spotsDrew goes up only once the number has been spoken, so it is still 0 for the first
    // spot. The sixth gives 5 % 5 = 0 and starts again at one.
    Speak(_countSounds[_spotsDrew % SpotsInACount], [this] { OnCounted(); });
    PlayShortParticlesAtPoint(hit.Point());
}

void SpotsGame::OnCounted()
{
    // True only at the fifth spot, where an extra line is spoken before input opens. The tenth
    // fails both tests and goes on to the walk.
    if (++_spotsDrew == SpotsInACount)
        return void(Say(AudioNames::MOM_32, [this] { AllowInput(true); }));
    if (_spotsDrew < SpotsToFind)
        return AllowInput(true);
    WalkStep(Data.Fawn, Vec2(Data.Fawn->GetNode()->Position()) - Vec2(WalkAwayDistance, 0), AnimationFawn::Walk,
             NameOf(AnimationFawn::Idle), WalkAwaySpeed)
        ->StartScenario([this] {
            ShowContainers(false);
            GameOver();
        });
}

void SpotsGame::PulseHelp()
{
    for (SpriteRenderer* spot : _spots)
        ShakeScale(spot->GetNode(), Vec3(0.1f), 1, {.Vibrato = 10, .Randomness = 90, .FadeOut = true});
}

void SpotsGame::FingerHelp()
{
    if (SpriteRenderer* spot = foundation::Feature::Some(_spots))
        ShowFingerAtPoint(spot->GetNode()->Position());
}

} // namespace content::deer
