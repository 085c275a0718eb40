/*
 * Lets a finger trace a ring and lays sprite parts along it, and turns a pair of eyes or more
 * towards the last touch. NoseGame clones its parts into a pool; OnFrame then turns a press into
 * BeginTrace, holding into ContinueTrace and a release into ResetInput. They share _startAngle,
 * the ring's end, where a broken trace must resume and the finger hint starts. Taking the last
 * part from the pool ends the game.
 */
#include "content/farm/pig/nose_game.h"

#include "engine/input/input.h"
#include "scenario/steps/skeleton_steps.h"

namespace content::pig {
namespace {

constexpr float FullTurn = 360;
constexpr float GapBetweenParts = 0.3f;
/// A finger that is this many parts ahead of the ring's end has jumped, and draws nothing.
constexpr float PartsInAJump = 5;
constexpr int BrokenTracesBeforeTryAgain = 3;
constexpr float SecondsBetweenTryAgains = 3;
constexpr float SecondsBeforeRingHint = 5;
constexpr float HintLapSeconds = 3;

} // namespace

REGISTER_TYPE(NoseGame);
REGISTER_TYPE(SkeletonUtilityEyeConstraint);

void NoseGame::CheckFields() const
{
    // OnInitialize divides by this count and GetFreeObject needs a part to take, so zero is
    // refused.
    if (PartCount() < 1)
        throw std::invalid_argument("the ring is too small for one part");
}

void NoseGame::OnInitialize()
{
    const int count = PartCount();
    _deltaAngle = FullTurn / static_cast<float>(count);
    for (int i = 0; i < count; ++i)
        AddObject(Clone(_rendererPart, _centerPoint));
}

void NoseGame::OnInitializeHelpers()
{
    MisTapHelpInvoker.ActionRegistration(BrokenTracesBeforeTryAgain, [this] { SayTryAgain(); });
    TimeHelpInvoker.ActionRegistration(SecondsBeforeRingHint, [this] { HelpEnable(true); });
    TimeHelpInvoker.OnReset.Add(this, [this] { HelpEnable(false); });
}

void NoseGame::Pause()
{
    MiniGame::Pause();
    ResetInput();
}

void NoseGame::OnFrame()
{
    TimeHelpInvoker.Update();
    if (Input::WasPointerReleased()) {
        TimeHelpInvoker.Reset();
        return ResetInput();
    }

    const Vec2 point = PointerPoint();
    if (Input::WasPointerPressed()) {
        // The first press may land anywhere on the band, as the ring has no end yet; a later one
        // must also be near the end. A rejected press starts no trace, so its release is no
        // mistake.
        if (_isGameStarted || !PassDistance(point) || (_isNoseStarted && !CheckDistanceToCurrentPoint(point)))
            return;
        BeginTrace(point);
    }
    if (_isGameStarted && Input::IsPointerHeld())
        ContinueTrace(point);
}

void NoseGame::BeginTrace(Vec2 point)
{
    _isGameStarted = true;
    CommonData->ParticlePlayer->PlayLong(point);
    PlayActionSound(ActionSound::LineDraw, true);
    if (!std::exchange(_isNoseStarted, true)) {
        _startAngle = GetAngle(point);
        PlacePart();
    }
}

void NoseGame::ContinueTrace(Vec2 point)
{
    TimeHelpInvoker.Reset();
    if (!PassDistance(point) || !CheckDistanceToCurrentPoint(point))
        return ResetInput();
    CommonData->ParticlePlayer->PlayLong(point);

    const float ahead = DeltaAngle(_startAngle, GetAngle(point));
    // With 20 parts a step is 18 degrees, and a finger from 18 to just under 90 degrees ahead lays
    // one part. At 40 degrees it lays one in this frame and, if held there, another in the next,
    // when it is 22 ahead.
    const bool isInReach = std::abs(ahead) >= _deltaAngle && std::abs(ahead) < PartsInAJump * _deltaAngle;
    // An empty optional equals no number, so until _direction is set the ring can grow either way.
    const bool isOverLaidParts = _direction == -Sign(ahead);
    if (!isInReach || isOverLaidParts)
        return;
    _direction = Sign(ahead);
    _startAngle += _deltaAngle * Sign(ahead);
    PlacePart();
}

void NoseGame::EndTrace()
{
    _isGameStarted = false;
    CommonData->ParticlePlayer->StopLong();
    CommonData->Audio->ActionSoundsPlayer()->StopSound();
}

void NoseGame::ResetInput()
{
    // Without this guard, a release or pause with no trace running would count as a broken one.
    if (!_isGameStarted)
        return;
    EndTrace();
    MisTapHelpInvoker.MisTap();
}

void NoseGame::PlacePart()
{
    // Taking the last part already runs GameOver, yet that part still gets its place below.
    Node* part = GetFreeObject()->GetNode();
    part->SetPosition(GetCurrentPosition());
    part->SetAngle(-_startAngle);
}

void NoseGame::GameOver()
{
    EndTrace();
    HelpEnable(false);
    PlayActionSound(ActionSound::RightAction2);
    EndPlay();
    LoopAnimation(_pigHead, AnimationPigHead::Win);
    Say(AudioNames::PIG_08, [this] { MiniGame::GameOver(); });
}

void NoseGame::SayTryAgain()
{
    if (!_lastTryAgainTime || Time::Now() - *_lastTryAgainTime > SecondsBetweenTryAgains) {
        PlayTryAgain();
        _lastTryAgainTime = Time::Now();
    }
    // The count starts again even when the phrase is held back as too soon, so it takes three more
    // broken traces to ask again.
    MisTapHelpInvoker.Reset();
}

void NoseGame::HelpEnable(bool enable)
{
    if (std::exchange(_isHelpEnable, enable) == enable)
        return;
    if (!enable) {
        _helpTween.Kill();
        _finger->Hide();
        return;
    }
    _finger->InitInPoint(GetCurrentPosition()).OnComplete([this] {
        const auto follow = [this](float turned) {
            _finger->GetNode()->SetPosition(GetPosition(_startAngle + turned));
        };
        // Only the way in which the ring has begun to grow draws anything.
        _helpTween = TweenValue(this, 0, FullTurn * _direction.value_or(1), HintLapSeconds, follow)
                         .SetEase(Ease::Linear)
                         .SetLoops(Endless, Loop::Incremental);
    });
}

int NoseGame::PartCount() const
{
    // Rounding down widens the gaps instead of squeezing in a part: radius 1 and width 0.3 give
    // 6.28 / 0.6 = 10.47, so 10 parts, 36 degrees apart.
    return static_cast<int>(2 * Pi * _radius / (_rendererPart->Bounds().Size().x + GapBetweenParts));
}

Vec2 NoseGame::GetPosition(float angle) const
{
    return Vec2(_centerPoint->Position()) + Rotated({0, _radius}, -angle);
}

float NoseGame::GetAngle(Vec2 point) const
{
    return 90 - AngleOf(point - Vec2(_centerPoint->Position()));
}

bool NoseGame::PassDistance(Vec2 point) const
{
    return std::abs(glm::distance(Vec2(_centerPoint->Position()), point) - _radius) <= _offset;
}

bool NoseGame::CheckDistanceToCurrentPoint(Vec2 point) const
{
    return glm::distance(GetCurrentPosition(), point) <= _currentPointOffsetTrashold;
}

void NoseGame::AddObject(SpriteRenderer* part)
{
    AllObjects.push_back(part);
    NotInUseObjects.push_back(part);
    part->SetEnabled(false);
}

void NoseGame::RemoveObject(SpriteRenderer* part)
{
    std::erase(AllObjects, part);
    std::erase(NotInUseObjects, part);
    Destroy(part->GetNode());
}

SpriteRenderer* NoseGame::GetFreeObject()
{
    SpriteRenderer* part = NotInUseObjects.at(0);
    NotInUseObjects.erase(NotInUseObjects.begin());
    part->SetEnabled(true);
    if (NotInUseObjects.empty())
        GameOver();
    return part;
}

void NoseGame::ReturnObject(SpriteRenderer* part)
{
    // A disabled part is already in the free list; adding it twice would hand it out twice.
    if (!part->IsEnabled())
        return;
    part->SetEnabled(false);
    NotInUseObjects.push_back(part);
}

void NoseGame::ReturnAll()
{
    for (SpriteRenderer* part : AllObjects)
        ReturnObject(part);
}

void SkeletonUtilityEyeConstraint::OnEnable()
{
    _origins.clear();
    // The box starts inside out, so the first eye sets both corners. With no eyes the two extremes
    // cancel out and the centre is zero.
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high = -low;
    for (const Node* eye : _eyes) {
        const Vec2 origin = _origins.emplace_back(eye->LocalPosition());
        low = glm::min(low, origin);
        high = glm::max(high, origin);
    }
    _centerPoint = (low + high) / 2.0f;
}

void SkeletonUtilityEyeConstraint::OnFrame()
{
    if (Input::IsPointerHeld())
        _targetPosition = Camera::Main()->ScreenToWorld(Input::PointerPosition());

    // The gaze is at most 1 long: a target (3, 4) away gives (0.6, 0.8), which a _radius of 0.5
    // turns into a shift of (0.3, 0.4) for each eye.
    const Vec2 gaze = MoveTowards(Vec2(0), _targetPosition - GetNode()->ToWorld(_centerPoint), 1);
    for (size_t i = 0; i < _eyes.size(); ++i) {
        const Vec2 place = GetNode()->ToWorld(_origins[i]) + gaze * _radius;
        _eyes[i]->SetPosition(MoveTowards(Vec2(_eyes[i]->Position()), place, _speed * Time::Delta()));
    }
}

} // namespace content::pig
