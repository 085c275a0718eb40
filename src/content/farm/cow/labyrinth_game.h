#pragma once

#include "content/farm/cow/audio_names.h"
#include "engine/animator/animator.h"
#include "engine/render/sprite_renderer.h"
#include "minigame/mini_game.h"
#include "scenario/companion/tap_reactions.h"

namespace content::cow {

using namespace minigame;

/// The animations of the cow as she is seen from above.
ENUM(CowAnimation, Idle, Idle_Moo, Tap, Walk);

/// The barn at the end of the way. A tap rattles its lock, until that has been opened.
class BarnClick : public Component, public IClickedObject {
public:
    void OnClick(Entity*, const ClickArgs& = {}) override { _animator->SetTrigger("Tap"); }
    void LockOpen()
    {
        _animator->SetBool("LockOpen", true);
        _animator->SetTrigger("Tap");
    }

private:
    Animator* _animator = nullptr;

    FIELDS(Component, Required(_animator))
};

/// Marks the collider by which the cow is led.
class CowTopClick : public Component, public IClickedObject {
public:
    void OnClick(Entity*, const ClickArgs& = {}) override {}
};

struct LabyrinthGameData {
    /// Units a second.
    float Speed = 0;
};

/// The child presses on the cow and drags ahead of her. She keeps to her way by herself, so she cannot get lost.
class LabyrinthGame : public MiniGame<LabyrinthGameData> {
    static constexpr float LongestTapSeconds = 0.2f;
    /// How far the direction to the finger may be from the cow's own, as the distance between the two unit vectors.
    static constexpr float DeviationNearby = 1.2f;
    static constexpr float DeviationFarAway = 0.5f;
    static constexpr float FarAway = 5;
    static constexpr float TurnRate = 5;
    static constexpr float ReachedSquaredDistance = 0.5f;
    static constexpr double ShareOfWayBeforeUnlocking = 0.9;
    static constexpr float SecondsIntoTheBarn = 2;
    static constexpr int MissesBeforeHint = 3;
    static constexpr float HintStrokeLength = 3;

    void OnStartScenario() override { _nextPoint = 0; }
    void OnFrame() override
    {
        if (!ReadTouches())
            return;
        const FingerHit& hit = BaseInput.LastHit();
        if (BaseInput.WasPressed()) {
            // The barn rattles its lock, and the press is over.
            if (hit.Hit2D)
                return void(BaseInput::Click(hit, this));
            Press(hit.Hit3D);
        }
        if (BaseInput.WasReleased() || (_cowClicked && !BaseInput.IsHold()))
            Release();
        else if (_cowClicked)
            Lead(hit.Point());
    }

    /// The cow walks into the barn, and the game is over when it is in.
    void Win()
    {
        EndPlay();
        PlayActionSound(ActionSound::EndAnimalPart, true);
        Stand();
        TweenMove(_cow, _barnClick->GetNode()->Position(), SecondsIntoTheBarn).SetEase(Ease::Linear).OnComplete([this] {
            GameOver();
        });
    }

    void Press(const Hit& hit)
    {
        _tapTime = Time::Now();
        if (!hit)
            return MissClick();
        _cowClicked = hit.Attached<IClickedObject>();
        PlayActionSound(ActionSound::RightAction, true);
        PlayShortParticlesAtPoint(hit.Point);
    }

    void Release()
    {
        CommonData->ParticlePlayer->StopLong();
        if (_cowClicked && !_isMove && Time::Now() - _tapTime <= LongestTapSeconds)
            CowTapAnim();
        else
            CowAnimator(CowAnimation::Idle, true);
        _isMove = false;
        _cowClicked = nullptr;
    }

    void Lead(Vec2 finger)
    {
        if (!IsAhead(finger))
            return Stand();

        CommonData->ParticlePlayer->PlayLong(finger);
        CowAnimator(CowAnimation::Walk, true);
        _isMove = true;
        CheckNext();
        if (!HasEnded())
            WalkTowards(_wayPoints[_nextPoint]->GetNode()->Position());
    }

    void Stand()
    {
        CommonData->ParticlePlayer->StopLong();
        CowAnimator(CowAnimation::Idle, true);
    }

    bool IsAhead(Vec2 finger) const
    {
        const Node* cow = _cow->GetNode();
        const Vec3 toFinger = WithZ(finger) - cow->Position();
        const float allowed = Lerp(DeviationNearby, DeviationFarAway, glm::length(toFinger) / FarAway);
        return glm::distance(Normalized(toFinger), cow->Right()) <= allowed;
    }

    void CheckNext()
    {
        SpriteRenderer* mark = _wayPoints[_nextPoint];
        const Vec3 toMark = mark->GetNode()->Position() - _cow->GetNode()->Position();
        if (glm::dot(toMark, toMark) >= ReachedSquaredDistance)
            return;

        mark->SetEnabled(false);
        if (++_nextPoint == _wayPoints.size())
            Win();
        else if (_nextPoint > _wayPoints.size() * ShareOfWayBeforeUnlocking)
            _barnClick->LockOpen();
    }

    void WalkTowards(Vec3 point)
    {
        Node* cow = _cow->GetNode();
        const Quat rotation = cow->Rotation();
        Quat target = LookRotation(point - cow->Position(), cow->Up());
        if (glm::dot(rotation, target) < 0)
            target = -target;
        // Of the turn towards the point, only that about z is kept: she stays flat on the map.
        const Quat turned = glm::lerp(rotation, target, Clamp01(Time::Delta() * TurnRate));
        cow->SetRotation(glm::normalize(Quat(turned.w, 0, 0, turned.z)));
        cow->SetPosition(MoveTowards(cow->Position(), point, Data.Speed * Time::Delta()));
    }

    void MissClick()
    {
        if (++_missClickCount != MissesBeforeHint)
            return;
        // Later hints take one miss more.
        _missClickCount = -1;
        Say(AudioNames::Mother_12);
        const Node* cow = _cow->GetNode();
        HintFinger()->ShowDrag(cow->Position(), cow->Right() * HintStrokeLength);
    }

    /// Null when that animation is playing already.
    Playback* CowAnimator(CowAnimation animation, bool isLoop)
    {
        if (_cow->CurrentAnimation() == NameOf(animation))
            return nullptr;

        if (animation == CowAnimation::Walk) {
            _playSoundScenario = Make<PlaySoundScenario>(PlaySoundScenarioData{
                .Clip = ClipOf(AudioNames::Walk), .Source = VoiceSource(), .ParentComponent = this});
            _playSoundScenario->StartScenario({});
        } else if (_playSoundScenario) {
            _playSoundScenario->Kill();
        }
        return &_cow->Play(animation, {.Loop = isLoop});
    }

    void CowTapAnim()
    {
        if (Playback* tap = CowAnimator(CowAnimation::Tap, false))
            tap->Completed.Add(this, [this] { CowAnimator(CowAnimation::Idle, true); });
    }

    /// Drawn facing right, with a 3D collider.
    SkeletonRenderer* _cow = nullptr;
    /// In walking order. She cannot turn by a right angle or more from one to the next.
    std::vector<SpriteRenderer*> _wayPoints;
    BarnClick* _barnClick = nullptr;

    PlaySoundScenario* _playSoundScenario = nullptr;
    /// An index into `_wayPoints`.
    size_t _nextPoint = 0;
    IClickedObject* _cowClicked = nullptr;
    int _missClickCount = 0;
    float _tapTime = 0;
    /// Whether she has walked during this press.
    bool _isMove = false;

    FIELDS(MiniGameBase, Required(_cow), Required(_wayPoints), Required(_barnClick))
};

REGISTER_TYPE(BarnClick);
REGISTER_TYPE(CowTopClick);
REGISTER_TYPE(LabyrinthGame);

} // namespace content::cow
