/*
 * Plays rounds in which a coloured sheep trots in and the tapped wool cloud is checked against it.
 * The colour list drives everything: InitializeSteps turns each colour into a step with a sheep
 * and a cloud, and InitCloudColors paints the clouds to agree with those steps. OnFrame sends a
 * press to one of four reactions, and RightDecision runs the chain of sparkle, trot away and next
 * step. Input stays locked from a right answer until the next sheep has arrived.
 */
#include "content/farm/sheep/match_sheep_game.h"

#include "content/cast/sheep.h"
#include "engine/collision/collision.h"
#include "engine/input/input.h"
#include "scenario/steps/skeleton_steps.h"

namespace content::sheep {
namespace {

constexpr float BlendSeconds = 1;
constexpr float TrotSeconds = 1;
constexpr float SparkleSeconds = 2;
constexpr float RepeatTaskAfterSeconds = 7;
constexpr int TapsForTheFinger = 5;
constexpr int MissesForTheTask = 5;
constexpr int WrongCloudsPerComment = 5;

void SetSlots(SkeletonRenderer* skeleton, const std::vector<Name>& slots, Color color)
{
    for (const Name& slot : slots)
        skeleton->GetSlot(slot).SetColor(color);
}

} // namespace

REGISTER_TYPE(CloudSheep);
REGISTER_TYPE(WoolCloud);
REGISTER_TYPE(MatchSheepGame);

void CloudSheep::SetColor(Color color) const
{
    SetSlots(_animation, _furSlotsName, color);
}

void WoolCloud::SetColor(Color color, bool setColorImmediately)
{
    // An unfinished blend would go on writing its own colours over the new ones, so it is stopped
    // even when the change is immediate.
    _blend.Kill();
    if (setColorImmediately)
        return SetSlots(_animation, _furSlotsName, color);
    std::vector<Color> from;
    // Each slot starts from the colour it shows now, so a blend cut short carries on without a
    // jump.
    for (const Name& slot : _furSlotsName)
        from.push_back(_animation->GetSlot(slot).GetColor());
    _blend = TweenValue(this, 0, 1, BlendSeconds, [this, from, color](float t) {
        // A channel going from 0.2 to 1 stands at 0.4 when t is 0.25.
        for (size_t slot = 0; slot < _furSlotsName.size(); ++slot)
            _animation->GetSlot(_furSlotsName[slot]).SetColor(from[slot] + (color - from[slot]) * t);
    });
}

// With four clouds, for example, step 3 would point at cloud 3, but the repaint after three
// matches would give that cloud colour 6 instead of colour 3.
void MatchSheepGame::CheckFields() const
{
    SteppedMiniGame::CheckFields();
    // Every three sheep the clouds show the next three colours; with any other number some sheep find none.
    if (_clouds.size() != CloudsCount)
        throw std::invalid_argument(fmt::format("the sheep need {} wool clouds, not {}", CloudsCount, _clouds.size()));
}

void MatchSheepGame::OnInitialize()
{
    Moves.Needed = static_cast<int>(_colors.size());
    InitializeSteps();
}

void MatchSheepGame::OnInitializeHelpers()
{
    TimeHelpInvoker.ActionRegistration(RepeatTaskAfterSeconds, [this] { RepeatTask(); });
}

// Sheep and clouds are reused in turn while colours are not: with two sheep and three clouds, step
// 4 gets sheep 0, cloud 1 and colour 4. Both lists must hold something, as their sizes are
// divisors.
void MatchSheepGame::InitializeSteps()
{
    GameSteps.clear();
    for (size_t step = 0; step < _colors.size(); ++step)
        GameSteps.push_back({_sheeps[step % _sheeps.size()], _clouds[step % _clouds.size()], _colors[step]});
    InitCloudColors();
}

// Acts only when the number of matches is a multiple of three, so the clouds keep their colours
// through a group of steps. The first group is painted at once and later ones blend in.
void MatchSheepGame::InitCloudColors()
{
    const size_t matched = Moves.Done;
    if (matched % CloudsCount != 0)
        return;
    for (size_t cloud = 0; cloud < _clouds.size() && matched + cloud < _colors.size(); ++cloud)
        _clouds[cloud]->SetColor(_colors[matched + cloud], matched == 0);
}

void MatchSheepGame::OnStartScenario()
{
    InitializeStep();
}

void MatchSheepGame::InitializeStep()
{
    const MathcSheepGameStep step = CurrentStep();
    for (CloudSheep* sheep : _sheeps)
        sheep->GetNode()->SetActive(sheep == step.Sheep);
    // Set before TrotTo, which moves whichever sheep is current.
    _currentSheep = step.Sheep;
    _currentCloud = step.TargetCloud;
    _currentSheep->SetColor(step.Color);
    InitCloudColors();
    _wrongDecisionCount = _sheepTapCount = _mistapCount = 0;
    TrotTo(_matchSheepPosition, TrotSeconds).OnComplete([this] { _isInputLock = false; });
}

Tween MatchSheepGame::TrotTo(Node* point, float seconds)
{
    // The callback holds this skeleton rather than reading _currentSheep, so it concerns the sheep
    // that trotted even if another has become current.
    SkeletonRenderer* sheep = _currentSheep->Animation();
    LoopAnimation(sheep, AnimationSheep::Run);
    return TweenMove(_currentSheep, point->Position(), seconds).OnComplete([sheep] {
        LoopAnimation(sheep, AnimationSheep::Idle);
    });
}

void MatchSheepGame::OnFrame()
{
    const bool isTouchable = ReadTouches();
    if (_isInputLock || !isTouchable)
        return;
    TimeHelpInvoker.Update();
    if (!BaseInput.WasPressed())
        return;
    TimeHelpInvoker.Reset();
    const Hit& hit = BaseInput.LastHit().Hit3D;
    // A press on nothing is a miss. A press on some other object falls through both tests below
    // and only cuts the task's voice.
    if (!hit)
        return Miss();
    TerminateTaskSound();
    if (hit.Attached<CloudSheep>())
        TapSheep();
    else if (auto* cloud = hit.Attached<WoolCloud>())
        cloud == _currentCloud ? RightDecision() : WrongDecision();
}

// Counts taps in a row: the first clears the misses, and the first miss clears the taps, so
// switching between the two starts over. A wrong cloud in between does not break the run.
void MatchSheepGame::TapSheep()
{
    _currentSheep->TapReaction();
    if (_sheepTapCount == 0) {
        _wrongDecisionCount = _mistapCount = 0;
        _sheepTapCount = 1;
    } else if (++_sheepTapCount == TapsForTheFinger) {
        ShowFinger();
    }
}

void MatchSheepGame::Miss()
{
    _currentSheep->SadReaction();
    if (_mistapCount == 0) {
        _wrongDecisionCount = _sheepTapCount = 0;
        _mistapCount = 1;
    } else if (++_mistapCount == MissesForTheTask) {
        RepeatTaskSound();
    }
}

void MatchSheepGame::RightDecision()
{
    _isInputLock = true;
    // This count is not cleared between steps, so praise comes on the first, third and fifth sheep
    // and a plain sound on the second and fourth.
    if (_rightDecisionCount++ % 2 == 0)
        PlayPraise();
    else
        PlayActionSound(ActionSound::RightAction, true);
    HideFinger();
    _currentSheep->TapReaction();

    _sheepHighlighter->GetNode()->SetPosition(Vec2(_particlesEffectCenter->Position()));
    _sheepHighlighter->GetNode()->SetActive(true);
    _cloudHighlighter->GetNode()->SetPosition(_currentCloud->Position());
    _cloudHighlighter->SetColor(CurrentStep().Color);
    _cloudHighlighter->GetNode()->SetActive(true);
    // Counted before the next step begins, because InitCloudColors decides from Moves.Done whether
    // to repaint.
    Moves.Count();

    TweenValue(this, 0, 360, SparkleSeconds, [this](float angle) {
        CommonData->ParticlePlayer->PlayLong(AngleToPosition(angle));
    }).OnComplete([this] {
        _sheepHighlighter->GetNode()->SetActive(false);
        _cloudHighlighter->GetNode()->SetActive(false);
        CommonData->ParticlePlayer->StopLong();
        TrotTo(_finalSheepPosition, TrotSeconds).OnComplete([this] {
            // Moved back before the next step, as the same sheep may be used again and has to trot
            // in from the start.
            _currentSheep->GetNode()->SetPosition(Vec2(_startSheepPosition->Position()));
            ToNextStep();
        });
    });
}

void MatchSheepGame::WrongDecision()
{
    // The comment comes on wrong answers 1, 6 and 11, with the plain sound between them. A new run
    // of taps or misses clears the count, so the next wrong cloud is commented on again.
    if (_wrongDecisionCount++ % WrongCloudsPerComment == 0)
        PlayTryAgain();
    else
        PlayActionSound(ActionSound::WrongAction, true);
    _currentSheep->NegativeReaction();
}

void MatchSheepGame::RepeatTask()
{
    RepeatTaskSound();
    ShowFinger();
}

// Angle 0 lies to the right of the centre and 90 straight above it, at _particleEffectRadius.
Vec2 MatchSheepGame::AngleToPosition(float angle) const
{
    const float radians = glm::radians(angle);
    return Vec2(_particlesEffectCenter->Position()) +
           Vec2(std::cos(radians), std::sin(radians)) * _particleEffectRadius;
}

} // namespace content::sheep
