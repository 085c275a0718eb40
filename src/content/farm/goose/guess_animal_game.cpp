#include "content/farm/goose/guess_animal_game.h"

#include "engine/core/time.h"

namespace content::goose {

REGISTER_TYPE(GuessAnimalGame);

using enum AudioNames;
using Mood = AnimationDescriptor::DefaultAnimationType;

namespace {

constexpr std::string_view Negative = "Negative";
constexpr std::string_view Jump = "Jump";
/// Every so many taps on the grass, the mother asks the child to try again.
constexpr int EmptyTapsPerTryAgain = 4;

} // namespace

void GuessAnimalGame::CheckFields() const
{
    for (const SkeletonRenderer* animal : _farm.All()) {
        for (const std::string_view reaction : {Negative, Jump}) {
            if (animal && !FindReaction(animal->GetNode(), reaction))
                throw std::invalid_argument(
                    fmt::format("{} has no reaction \"{}\"", animal->GetNode()->GetName(), reaction));
        }
    }
}

void GuessAnimalGame::OnInitialize()
{
    _animals = _farm.All();
    _animalNegativeReactions.clear();
    _animalJumpReactions.clear();
    _animalAnimationDescriptors.clear();
    for (SkeletonRenderer* animal : _animals) {
        _animalNegativeReactions.push_back(FindReaction(animal->GetNode(), Negative));
        _animalJumpReactions[animal] = FindReaction(animal->GetNode(), Jump);
        _animalAnimationDescriptors[animal] = animal->GetNode()->Attached<AnimationDescriptor>();
    }
    InitializeSteps();
}

void GuessAnimalGame::InitializeSteps()
{
    GameSteps = {
        {_farm.Cat, MOTHER_31, MOTHER_44},     {_farm.Dog, MOTHER_32, MOTHER_45},
        {_farm.Mouse, MOTHER_33, MOTHER_46},   {_farm.Cow, MOTHER_34, MOTHER_47},
        {_farm.Horse, MOTHER_35, MOTHER_48},   {_farm.Pig, MOTHER_36, MOTHER_49},
        {_farm.Goat, MOTHER_37, MOTHER_50},    {_farm.Sheep, MOTHER_38, MOTHER_51},
        {_farm.Donkey, MOTHER_39, MOTHER_52},  {_farm.Duck, MOTHER_40, MOTHER_53},
        {_farm.Goose, MOTHER_41, MOTHER_54},   {_farm.Hen, MOTHER_42, MOTHER_55},
        {_farm.Rooster, MOTHER_43, MOTHER_56},
    };
}

void GuessAnimalGame::OnInitializeHelpers()
{
    TimeHelpInvoker.ActionRegistration(4, [this] { PlayMood(Mood::Sad); });
    RegisterHints({.Pulse = 5, .Finger = 9, .TaskSound = 7}, {.Finger = 10, .TaskSound = 7});
}

void GuessAnimalGame::OnStartScenario()
{
    TapGame::OnStartScenario();
    _highlighter->SetAlpha(0);
    InitializeStep();
}

void GuessAnimalGame::OnTap(const FingerHit& hit)
{
    const Node* tapped = hit.Hit3D.GetNode();
    if (!tapped)
        return EmptyTap();
    // Only a touch on something takes the sad look away.
    if (_sadAnimation)
        PlayMood(Mood::Idle);
    AllowInput(false);
    if (tapped != CurrentStep().Animal->GetNode())
        return WrongDecision();
    PlayShortParticlesAtPoint(hit.Hit3D.Point);
    StartRoutine(RightDecision(CurrentStep()));
}

void GuessAnimalGame::EmptyTap()
{
    if (_screenTapCount++ % EmptyTapsPerTryAgain == 0)
        PlayTryAgain();
    MisTapHelpInvoker.MisTap();
}

Routine GuessAnimalGame::RightDecision(GuessAnimalGameStep step)
{
    _screenTapCount = 0;
    _wrongDecisionsCount = 0;
    HideFinger();
    TerminateTaskSound();
    _highlighter->GetNode()->SetPosition(RightAnimalPosition());
    TweenFade(_highlighter, 1, HighlightFadeSeconds);
    if (BaseReactionComponent* jump = _animalJumpReactions[step.Animal])
        jump->PlayReaction();

    const float start = Time::Now();
    co_await Saying(step.CompleteSound);
    if (const float left = SecondsOfFame - (Time::Now() - start); left > 0)
        co_await Seconds(left);
    TweenFade(_highlighter, 0, HighlightFadeSeconds);
    ToNextStep();
}

void GuessAnimalGame::WrongDecision()
{
    const int count = ++_wrongDecisionsCount;
    if (count == 1)
        PlayNegativeAnimation();
    if (count % 4 == 0)
        PlayTaskSound(true);
    else if (count % 2 == 0)
        PlayTryAgain();
    if (count == 8) {
        PlayNegativeAnimation();
        PlayTaskSound(true);
        ShowFingerAtPoint(RightAnimalPosition(), true);
    } else if (count == 4) {
        PlayNegativeAnimation();
        PlayTaskSound(true);
    }
    AllowInput(true);
}

Vec2 GuessAnimalGame::RightAnimalPosition() const
{
    return Vec2(CurrentStep().Animal->GetNode()->Position()) + Vec2(0, HighlightHeight);
}

void GuessAnimalGame::PlayNegativeAnimation() const
{
    for (BaseReactionComponent* reaction : _animalNegativeReactions) {
        if (reaction)
            reaction->PlayReaction();
    }
}

void GuessAnimalGame::PlayMood(Mood mood)
{
    _sadAnimation = mood == Mood::Sad;
    for (const auto& [animal, descriptor] : _animalAnimationDescriptors) {
        if (descriptor)
            descriptor->PlayReaction(mood);
    }
}

} // namespace content::goose
