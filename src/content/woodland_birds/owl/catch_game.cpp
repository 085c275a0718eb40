/*
 * Runs the game as a chain of delays and tweens: an animal and a hollow are picked, the animal
 * rises, stands for a while and sinks, and the end of its sinking either starts the next pick or
 * ends the game. While it stands, a tap on it or the timer in OnFrame ends its turn, and both ways
 * lead to HideAnimal. They share _animalShown, which is true only from the end of the rise to the
 * first of the two, so one appearance has one outcome.
 */
#include "content/woodland_birds/owl/catch_game.h"

#include "content/cast/hare.h"
#include "content/cast/squirrel.h"
#include "engine/core/random.h"
#include "foundation/feature.h"
#include "scenario/steps/awaited_step.h"

namespace content::owl {

REGISTER_TYPE(CatchGame);

void CatchGame::CheckFields() const
{
    if (_wrongAnimalChance < 0 || _wrongAnimalChance > 1)
        throw std::invalid_argument("a chance is between 0 and 1");
}

void CatchGame::OnInitialize()
{
    Moves.Needed = OwlsToCatch;
    NameHint("Slower", [this] { ChangeShowingTime(1); });
}

void CatchGame::OnStartScenario()
{
    TapGame::OnStartScenario();
    NextAnimal();
}

void CatchGame::ChangeShowingTime(float difference)
{
    // The period starts at 4 seconds; two catches bring it down to 2, further ones leave it there,
    // and an owl missed then gives 3. The new period counts from the next animal, since
    // OnAnimalShown copies it into the timer.
    _showAnimalPeriod = std::clamp(_showAnimalPeriod + difference, MinShowingTime, MaxShowingTime);
}

void CatchGame::NextAnimal()
{
    // The first animal has to be the owl: OnTap passes over the others during the tutorial and no
    // timer would send them away. Later, with a chance of 0.3, a draw of 0.5 gives the owl, and a
    // draw of 0.2 leads to a second, even draw between squirrel and hare.
    if (IsTutorial() || Random::Value() > _wrongAnimalChance)
        _currentAnimal = Data.Owl;
    else
        _currentAnimal = Random::Value() < 0.5f ? _squirrel : _hare;
    _currentHollow = foundation::Feature::Some(_hollows);
    Delay(this, PauseSeconds, [this] { ShowAnimal(); });
}

void CatchGame::ShowAnimal()
{
    const Vec2 end = _currentHollow.EndPosition->Position();
    if (IsTutorial())
        _tutorialEffect->FadeIn(end + Vec2(0, HollowCenterOffset), 1);
    const float start = _currentHollow.StartPosition->Position().x;
    _currentAnimal->SetSkeletonScaleX(start - end.x >= 0 ? 1.f : -1.f);
    Node* animal = _currentAnimal->GetNode();
    animal->SetPosition(Vec2(_currentHollow.StartPosition->Position()));
    animal->SetActive(true);
    TweenMove(animal, end, RiseSeconds).SetEase(Ease::Linear).OnComplete([this] { OnAnimalShown(); });
}

void CatchGame::OnAnimalShown()
{
    if (IsTutorial())
        ShowFingerOnOwl();
    _animalShown = true;
    _showTimer = _showAnimalPeriod;
    // A finger that fell due while a squirrel or hare was out, or between animals, is still noted
    // in _needFinger and is shown now. Only a catch clears the note.
    if (_needFinger && IsOwlShown())
        FingerHelp();
}

void CatchGame::OnFrame()
{
    const bool isOpen = ReadTouches();
    if (HasEnded())
        return;
    // The child's idle time runs from the last tap, whether or not an owl is out and while one hoots: the task comes
    // after the same wait whoever peeps out, and the finger, once due, waits for the next owl. While the first owl
    // waits in the spotlight, the task comes again too.
    TimeHelpInvoker.Update();
    if (!isOpen || IsTutorial())
        return;
    if (_animalShown && _showTimer > 0) {
        _showTimer -= Time::Delta();
        if (_showTimer <= 0) {
            // Letting a squirrel or a hare go untapped is right, so only a missed owl makes the
            // period longer.
            if (IsOwlShown())
                ChangeShowingTime(1);
            HideAnimal();
        }
    }
}

void CatchGame::OnTap(const FingerHit& hit)
{
    const Node* tapped = hit.Hit2D.GetNode();
    if (!tapped && !IsTutorial())
        return MisTap();
    if (tapped == Data.Owl->GetNode()) {
        // An owl that is still rising or already sinking gives the particles but is not counted.
        if (_animalShown)
            StartRoutine(RightDecision());
        return PlayShortParticlesAtPoint(hit.Point());
    }
    if (IsTutorial())
        return;
    if (tapped == _squirrel->GetNode() || tapped == _hare->GetNode()) {
        if (_animalShown && tapped == _currentAnimal->GetNode())
            StartRoutine(WrongDecision(_currentAnimal));
        return;
    }
    MisTap();
}

Routine CatchGame::RightDecision()
{
    const bool wasTutorial = IsTutorial();
    // Cleared before the first co_await, so that the timer cannot run out and a second tap cannot
    // count the same owl while it hoots.
    _animalShown = false;
    _needFinger = false;
    ResetHelpers();
    TerminateTaskSound();
    BaseInput.IsLock = true;
    PlayActionSound(ActionSound::RightAction, true);
    if (wasTutorial)
        _tutorialEffect->FadeOut(1);
    Moves.Count();
    ChangeShowingTime(-1);
    SpareSource()->PlayClip(ClipOf(AudioNames::OWL_OWL_1));
    const std::vector<AnimationOwl> hoots{AnimationOwl::Uh, AnimationOwl::Uh2, AnimationOwl::Uh3};
    co_await PerformAnimation(Data.Owl, hoots[Random::Range(0, static_cast<int>(hoots.size()))]);
    LoopAnimation(Data.Owl, AnimationOwl::Sit);
    BaseInput.IsLock = false;
    HideAnimal();
}

Routine CatchGame::WrongDecision(SkeletonRenderer* animal)
{
    _animalShown = false;
    MisTapHelpInvoker.Reset();
    BaseInput.IsLock = true;
    PlayIncorrectSound();
    // OnTap starts this only for the squirrel or the hare, so the other branch is the hare's.
    if (animal == _squirrel) {
        co_await PerformAnimation(animal, AnimationSquirrel::Sad_2);
        LoopAnimation(animal, AnimationSquirrel::Sit);
    } else {
        co_await PerformAnimation(animal, AnimationHare::Sit_Close_Eyes);
        LoopAnimation(animal, AnimationHare::Sit);
    }
    BaseInput.IsLock = false;
    HideAnimal();
}

void CatchGame::FingerHelp()
{
    _needFinger = true;
    // The first owl has its finger from the start.
    if (_animalShown && IsOwlShown() && !IsTutorial())
        ShowFingerOnOwl();
}

void CatchGame::ShowFingerOnOwl() const
{
    // Where a touch reaches the owl as it peeps out: above the stump's front, which hides its feet.
    ShowFingerOn(*Data.Owl->GetNode(), true);
}

void CatchGame::HideAnimal()
{
    HideFinger();
    _animalShown = false;
    TweenMove(_currentAnimal->GetNode(), _currentHollow.StartPosition->Position(), RiseSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this] { OnAnimalHidden(); });
}

void CatchGame::OnAnimalHidden()
{
    _currentAnimal->GetNode()->SetActive(false);
    // Asked only once the animal is down, so the last owl is seen to hoot and sink before the game
    // ends.
    if (Moves.IsReached())
        GameOver();
    else
        NextAnimal();
}

void CatchGame::GameOver()
{
    Moves.Hide();
    TapGame::GameOver();
}

} // namespace content::owl
