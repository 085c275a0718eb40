/*
 * Lets the child lead the cow through a labyrinth by holding a finger ahead of her. OnFrame turns
 * the pointer into Press, Lead and Release; a press on the cow is remembered in _cowClicked until
 * the release, and Lead runs on each held frame between them. The finger decides only whether she
 * walks, while the direction comes from the next entry of _wayPoints. CheckNext moves that index
 * on, opens the barn near the end and finishes the game at the last mark.
 */
#include "content/farm/cow/labyrinth_game.h"

namespace content::cow {
namespace {

constexpr float LongestTapSeconds = 0.2f;
/// How far the direction to the finger may be from the cow's own, as the distance between the two unit vectors.
constexpr float DeviationNearby = 1.2f;
constexpr float DeviationFarAway = 0.5f;
constexpr float FarAway = 5;
constexpr float TurnRate = 5;
// Compared with a squared length, which saves a root: 0.5 means that a mark counts as reached
// within about 0.71 units.
constexpr float ReachedSquaredDistance = 0.5f;
constexpr double ShareOfWayBeforeUnlocking = 0.9;
constexpr float SecondsIntoTheBarn = 2;
constexpr int MissesBeforeHint = 3;
constexpr float HintStrokeLength = 3;

} // namespace

REGISTER_TYPE(BarnClick);
REGISTER_TYPE(CowTopClick);
REGISTER_TYPE(LabyrinthGame);

void BarnClick::LockOpen()
{
    _animator->SetBool("LockOpen", true);
    _animator->SetTrigger("Tap");
}

// A press that meets a 2D collider goes to that object and ends the frame's work, so it counts
// neither as a press on the cow nor as a miss. The cow is looked for afterwards, with a 3D ray.
void LabyrinthGame::OnFrame()
{
    if (Input::WasPointerPressed()) {
        if (const Hit hit = Collision::FirstAt2D(PointerPoint())) {
            if (auto* clicked = hit.Attached<IClickedObject>())
                clicked->OnClick(this);
            return;
        }
        Press();
    }

    // A finger that was lifted during a pause is missed as a release.
    if (Input::WasPointerReleased() || (_cowClicked && !Input::IsPointerHeld()))
        Release();
    else if (_cowClicked)
        Lead();
}

void LabyrinthGame::Press()
{
    _tapTime = Time::Now();
    const Hit hit = Collision::Cast3D(PointerRay());
    if (!hit)
        return MissClick();
    _cowClicked = hit.Attached<IClickedObject>();
    PlayActionSound(ActionSound::RightAction, true);
    PlayShortParticlesAtPoint(hit.Point);
}

void LabyrinthGame::Release()
{
    CommonData->ParticlePlayer->StopLong();
    // A tap is a press of at most 0.2 seconds during which she did not walk. _isMove and
    // _cowClicked are cleared only after this test, because it needs both.
    if (_cowClicked && !_isMove && Time::Now() - _tapTime <= LongestTapSeconds)
        CowTapAnim();
    else
        CowAnimator(CowAnimation::Idle, true);
    _isMove = false;
    _cowClicked = nullptr;
}

void LabyrinthGame::Lead()
{
    const Vec2 finger = PointerPoint();
    if (!IsAhead(finger))
        return Stand();

    CommonData->ParticlePlayer->PlayLong(finger);
    CowAnimator(CowAnimation::Walk, true);
    _isMove = true;
    // Runs before the step, so that she heads for the following mark as soon as the present one is
    // reached. After the last mark _nextPoint equals the size of the list, and the test below
    // keeps it from being used as an index.
    CheckNext();
    if (!HasEnded())
        WalkTowards(_wayPoints[_nextPoint]->GetNode()->Position());
}

void LabyrinthGame::Stand()
{
    CommonData->ParticlePlayer->StopLong();
    CowAnimator(CowAnimation::Idle, true);
}

// The further away the finger, the straighter ahead it must be. At distance 0 the limit is 1.2,
// about 74 degrees to either side; at 2.5 it is 0.85, about 50 degrees; at 5 it is 0.5, about 29
// degrees.
bool LabyrinthGame::IsAhead(Vec2 finger) const
{
    const Node* cow = _cow->GetNode();
    const Vec3 toFinger = WithZ(finger) - cow->Position();
    const float allowed = Lerp(DeviationNearby, DeviationFarAway, glm::length(toFinger) / FarAway);
    return glm::distance(Normalized(toFinger), cow->Right()) <= allowed;
}

void LabyrinthGame::CheckNext()
{
    SpriteRenderer* mark = _wayPoints[_nextPoint];
    const Vec3 toMark = mark->GetNode()->Position() - _cow->GetNode()->Position();
    if (glm::dot(toMark, toMark) >= ReachedSquaredDistance)
        return;

    mark->SetEnabled(false);
    // With 20 marks the share comes to 18, so the lock opens when the index becomes 19 and one
    // mark is left. The last mark takes the first branch instead.
    if (++_nextPoint == _wayPoints.size())
        GameOver();
    else if (_nextPoint > _wayPoints.size() * ShareOfWayBeforeUnlocking)
        _barnClick->LockOpen();
}

void LabyrinthGame::WalkTowards(Vec3 point)
{
    Node* cow = _cow->GetNode();
    const Quat rotation = cow->Rotation();
    Quat target = LookRotation(point - cow->Position(), cow->Up());
    // A quaternion and its negative are the same rotation. Taking the one nearer to the present
    // rotation makes the blend turn her the short way round.
    if (glm::dot(rotation, target) < 0)
        target = -target;
    // Of the turn towards the point, only that about z is kept: she stays flat on the map.
    const Quat turned = glm::lerp(rotation, target, Clamp01(Time::Delta() * TurnRate));
    // Dropping x and y leaves a quaternion that is no longer of unit length, hence the
    // normalizing. In a frame of 0.02 seconds the blend covers a tenth of the turn, and from 0.2
    // seconds on all of it.
    cow->SetRotation(glm::normalize(Quat(turned.w, 0, 0, turned.z)));
    cow->SetPosition(MoveTowards(cow->Position(), point, Data.Speed * Time::Delta()));
}

void LabyrinthGame::MissClick()
{
    if (++_missClickCount != MissesBeforeHint)
        return;
    // Later hints take one miss more.
    _missClickCount = -1;
    Say(AudioNames::Mother_12);
    const Node* cow = _cow->GetNode();
    _finger->ShowDrag(cow->Position(), cow->Right() * HintStrokeLength);
}

// Lead and Stand call this every frame, so a repeated request must neither restart the animation
// nor start another sound of steps. That sound begins with Walk and is stopped by a change to any
// other animation. Null tells the caller that nothing new was started.
Playback* LabyrinthGame::CowAnimator(CowAnimation animation, bool isLoop)
{
    if (_cow->CurrentAnimation() == NameOf(animation))
        return nullptr;

    if (animation == CowAnimation::Walk) {
        _playSoundScenario = Make<PlaySoundScenario>(
            PlaySoundScenarioData{.Clip = ClipOf(AudioNames::Walk), .Source = VoiceSource(), .ParentComponent = this});
        _playSoundScenario->StartScenario({});
    } else if (_playSoundScenario) {
        _playSoundScenario->Kill();
    }
    return &_cow->Play(animation, {.Loop = isLoop});
}

void LabyrinthGame::CowTapAnim()
{
    if (Playback* tap = CowAnimator(CowAnimation::Tap, false))
        tap->Completed.Add(this, [this] { CowAnimator(CowAnimation::Idle, true); });
}

// EndPlay comes first, so that play is over while she walks in. Stand then stops the long
// particles and the sound of steps, and the tween carries her to the barn in two seconds. The base
// class is named in the callback because a plain GameOver would start this method again.
void LabyrinthGame::GameOver()
{
    EndPlay();
    PlayActionSound(ActionSound::EndAnimalPart, true);
    Stand();
    TweenMove(_cow, _barnClick->GetNode()->Position(), SecondsIntoTheBarn).SetEase(Ease::Linear).OnComplete([this] {
        MiniGame::GameOver();
    });
}

} // namespace content::cow
