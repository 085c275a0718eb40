/*
 * Extends the asking game with moods for the whole field, a highlight behind the animal that was
 * found, and a count of taps on nothing. A right tap locks the input and starts the Answering
 * routine, which shows the animal off and then moves on to the next step.
 */
#include "content/farm/goose/guess_animal_game.h"

#include "engine/core/time.h"

namespace content::goose {

REGISTER_TYPE(GuessAnimalGame);

using Mood = AnimationDescriptor::DefaultAnimationType;

// Looks up both reactions beforehand, so an animal that lacks one is reported by name here and not
// in the middle of play.
void GuessAnimalGame::CheckFields() const
{
    AskingGame::CheckFields();
    for (const SkeletonRenderer* animal : _animals) {
        for (const std::string_view reaction : {"Negative", "Jump"}) {
            if (!FindReaction(animal->GetNode(), reaction))
                throw std::invalid_argument(
                    fmt::format("{} has no reaction \"{}\"", animal->GetNode()->GetName(), reaction));
        }
    }
}

void GuessAnimalGame::OnInitializeHelpers()
{
    // Every animal looks sad at a child who waits, before the scene's hints, until something is touched.
    NameHint("Sad", [this] { PlayMood(Mood::Sad); });
}

void GuessAnimalGame::OnStartScenario()
{
    _highlighter->SetAlpha(0);
    AskingGame::OnStartScenario();
}

void GuessAnimalGame::OnTap(const FingerHit& hit)
{
    // Only a touch on something takes the sad look away.
    if (TappedNode(hit) && _sadAnimation)
        PlayMood(Mood::Idle);
    AskingGame::OnTap(hit);
}

void GuessAnimalGame::TapOnNothing(const FingerHit&)
{
    // The count is tested before it grows, so taps 1, 5 and 9 bring the line; a right answer
    // starts it over.
    if (_screenTapCount++ % EmptyTapsPerTryAgain == 0)
        PlayTryAgain();
    MisTapHelpInvoker.MisTap();
}

void GuessAnimalGame::Answer(const FingerHit& hit, const templates::AskingStep& step)
{
    AllowInput(false);
    PlayShortParticlesAtPoint(hit.Hit3D.Point);
    StartRoutine(Answering(step));
}

// The step is taken by value because the routine runs on after Answer has returned.
Routine GuessAnimalGame::Answering(templates::AskingStep step)
{
    _screenTapCount = 0;
    HideFinger();
    TerminateTaskSound();
    _highlighter->GetNode()->SetPosition(FingerPoint(step));
    TweenFade(_highlighter, 1, HighlightFadeSeconds);
    PlayReactionOf(step.Target, "Jump");

    const float start = Time::Now();
    co_await Saying(step.Answer);
    // Tops the line up to SecondsOfFame: after a line of 1.2 s it waits 1.8 s more, after one of 4
    // s not at all.
    if (const float left = SecondsOfFame - (Time::Now() - start); left > 0)
        co_await Seconds(left);
    TweenFade(_highlighter, 0, HighlightFadeSeconds);
    ToNextStep();
}

void GuessAnimalGame::PlayMood(Mood mood)
{
    _sadAnimation = mood == Mood::Sad;
    for (const SkeletonRenderer* animal : _animals) {
        if (auto* descriptor = animal->GetNode()->Attached<AnimationDescriptor>())
            descriptor->PlayReaction(mood);
    }
}

} // namespace content::goose
