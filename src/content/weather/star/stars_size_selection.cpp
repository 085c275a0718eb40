/*
 * Plays a queue of turns, each asking the child to tap certain stars among all those in the sky.
 * InitializeStep darkens the stars, asks the question and opens the input once it has been heard.
 * OnFingerDownHandler tells right taps from wrong ones and lights the right stars, and the last
 * glow leads to ToNextStep, which drops the turn and either shuffles the sky for the next one or
 * ends the game. The input stays locked from the last right tap until the next question is over.
 */
#include "content/weather/star/stars_size_selection.h"

#include "foundation/feature.h"
#include "scenario/companion/animation_tumo.h"
#include "scenario/companion/skeleton_extensions.h"

namespace content::star {

using enum AudioNames;
using foundation::Feature;

namespace {

constexpr float GlowSeconds = 0.5f;
constexpr float SelectedGlow = 0.7f;
constexpr float FlashGlow = 0.3f;

} // namespace

// The flag changes at once, while onComplete waits for the glow, GlowSeconds later. A star
// therefore counts as found, and another tap on it as a miss, while it is still lighting up.
void Star::Select(Action onComplete)
{
    _isSelected = true;
    Tween glow = TweenFade(_backLight, SelectedGlow, GlowSeconds);
    if (onComplete)
        glow.OnComplete(std::move(onComplete));
}

void Star::ResetSelection()
{
    _isSelected = false;
    TweenFade(_backLight, 0, GlowSeconds);
}

Sequence Star::WinReaction() const
{
    Sequence flash(_backLight);
    // One second in all, and the glow is left at FlashGlow, not dark; ResetSelection puts it out.
    flash.Append(TweenFade(_backLight, 1, GlowSeconds)).Append(TweenFade(_backLight, FlashGlow, GlowSeconds));
    return flash;
}

void Star::ShakeScale(float duration, float strength)
{
    // The lock is shared with PunchScale, since both tween the same scale: whichever comes second
    // is dropped.
    if (std::exchange(_isScaleLocked, true))
        return;
    engine::ShakeScale(GetNode(), Vec3(strength), duration, {.Vibrato = 10, .Randomness = 90, .FadeOut = true})
        .OnComplete([this] { _isScaleLocked = false; });
}

void Star::PunchScale(float value, float duration, int vibrato)
{
    if (std::exchange(_isScaleLocked, true))
        return;
    Node* node = GetNode();
    engine::PunchScale(node, node->LocalScale() * value, duration, {.Vibrato = vibrato, .Elasticity = 1})
        .OnComplete([this] { _isScaleLocked = false; });
}

void StarsSizeSelection::CheckFields() const
{
    HintedGame::CheckFields();
    // Touches are looked up in _allStars alone, so a turn that named a star outside it could never
    // be finished.
    for (const StarsSelectionStep& step : _starsSelectionSteps) {
        for (const Star* star : step.StarsToSelect) {
            if (std::ranges::count(_allStars, star) == 0)
                throw std::invalid_argument("a turn names a star that is not in the sky");
        }
    }
}

void StarsSizeSelection::OnInitialize()
{
    InitializeSteps();
    // The first order is set in place, and the speed is not read without tweens.
    ShuffleStars(false, 1, {});
}

void StarsSizeSelection::InitializeSteps()
{
    GameSteps.clear();
    // The queue points into _starsSelectionSteps, so that vector must not grow or shrink while
    // turns are queued.
    for (StarsSelectionStep& step : _starsSelectionSteps)
        GameSteps.push_back(&step);
}

void StarsSizeSelection::OnStartScenario()
{
    BaseInput.IsLock = true;
    ListenTo(&StarsSizeSelection::OnFingerDownHandler);
    _tumo->GetNode()->SetPosition(_tumoStartPoint->Position());
    scenario::LoopAnimation(_tumo, AnimationTumo::Clouds_Lie_Watching);
    StartRoutine(Introduce());
}

Routine StarsSizeSelection::Introduce()
{
    co_await Seconds(1);
    co_await Saying(STAR_MOM_19);
    co_await Saying(_tumo, STAR_KID_20, AnimationTumo::Clouds_Lie_Watching_Talk_Show,
                    NameOf(AnimationTumo::Clouds_Lie_Watching));
    co_await Saying(STAR_MOM_21);
    InitializeStep();
}

void StarsSizeSelection::InitializeStep()
{
    // A star chosen in an earlier turn is dark again.
    for (Star* star : _allStars)
        star->ResetSelection();
    BaseInput.IsLock = true;
    CurrentTaskSound = ClipOf(CurrentStep()->TaskSpeech);
    PlayTaskSound(true, [this] {
        if (!HasEnded())
            BaseInput.IsLock = false;
    });
}

bool StarsSizeSelection::CheckSelectedFlowers() const
{
    return std::ranges::all_of(CurrentStep()->StarsToSelect, &Star::IsSelected);
}

void StarsSizeSelection::OnFingerDownHandler(const FingerHit& hit)
{
    TimeHelpInvoker.Reset();
    Star* star = TouchedAmong(hit.Point(), _allStars);
    if (!star)
        return MisTap();
    StarsSelectionStep* step = CurrentStep();
    if (std::ranges::count(step->StarsToSelect, star) == 0) {
        star->ShakeScale(0.6f, 0.6f);
        return MisTap();
    }
    if (star->IsSelected())
        return MisTap();
    PlayShortParticlesAtPoint(star->GetNode()->Position());
    PlayActionSound(ActionSound::RightAction);
    ResetHelpers();
    // If the last two stars are tapped 0.2 seconds apart, the first glow ends at 0.5 seconds,
    // finds both selected and moves on; the second ends at 0.7 and finds that its step is no
    // longer current.
    star->Select([this, step] {
        // A step is done once, while it is the current one: it leaves the queue with its last star.
        if (step == CurrentStep() && CheckSelectedFlowers())
            ToNextStep();
    });
    if (CheckSelectedFlowers())
        BaseInput.IsLock = true;
}

void StarsSizeSelection::ToNextStep()
{
    // The pointer stays good after the pop, which removes only the queue's entry and not the turn
    // itself.
    StarsSelectionStep* step = CurrentStep();
    GameSteps.pop_front();
    Sequence flash(this);
    for (const Star* star : step->StarsToSelect)
        flash.Join(star->WinReaction());
    // The flash and the speech start together, but it is the end of the speech that leads on.
    Say(step->TaskCompletedSpeech, [this] {
        if (!GameSteps.empty())
            return ShuffleStars(true, _shuffleSpeed, [this] { InitializeStep(); });
        End({.ConfettiAt = _confettiPlayingPoint});
    });
}

void StarsSizeSelection::ShuffleStars(bool useTween, float speed, Action onComplete)
{
    // Places are noted before the shuffle, and then star i of the new order takes place i. If A,
    // B, C become C, A, B, then C moves to A's old place, A to B's and B to C's. The sorting order
    // belongs to the place, not to the star.
    std::vector<std::pair<Vec3, int>> places;
    for (const Star* star : _allStars)
        places.emplace_back(star->GetNode()->Position(), star->SortingOrder());
    Feature::Shuffle(_allStars);
    if (!useTween) {
        for (size_t i = 0; i < _allStars.size(); ++i) {
            _allStars[i]->GetNode()->SetPosition(places[i].first);
            _allStars[i]->SetSortingOrder(places[i].second);
        }
        if (onComplete)
            onComplete();
        return;
    }
    Sequence moves(this);
    for (size_t i = 0; i < _allStars.size(); ++i) {
        Star* star = _allStars[i];
        star->SetSortingOrder(places[i].second);
        // All stars move at one speed and so arrive at different times: at 15 units a second, 30
        // units take 2 seconds and 7.5 take half a second. The appended call waits for the longest
        // move.
        const float seconds = glm::distance(star->GetNode()->Position(), places[i].first) / speed;
        moves.Join(TweenMove(star->GetNode(), places[i].first, seconds));
        star->ResetSelection();
    }
    if (onComplete)
        moves.AppendCall(std::move(onComplete));
}

void StarsSizeSelection::ResetHelpers()
{
    // The count of wrong taps goes on.
    HideFinger();
    TimeHelpInvoker.Reset();
}

void StarsSizeSelection::PulseHelp()
{
    for (Star* star : CurrentStep()->StarsToSelect) {
        if (!star->IsSelected())
            star->PunchScale(0.7f, 0.5f, 4);
    }
}

void StarsSizeSelection::FingerHelp()
{
    const auto& stars = CurrentStep()->StarsToSelect;
    // Points at the first star in the turn's list that is still to be found; when none is left, no
    // finger is shown.
    const auto star = std::ranges::find_if(stars, std::not_fn(&Star::IsSelected));
    if (star != stars.end())
        ShowFingerAtPoint((*star)->GetNode()->Position());
}

REGISTER_TYPE(Star);
REGISTER_TYPE(StarsSizeSelection);

} // namespace content::star
