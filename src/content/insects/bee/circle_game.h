#pragma once

#include "content/insects/bee/audio_names.h"
#include "content/insects/bee/bee_voice.h"
#include "scenario/companion/tap_reactions.h"
#include <numbers>

namespace content::bee {

/// A ring of dots round a point, and the bee that the child takes round it.
struct ThirdGameContext {
    /// Has a 2D collider of its own.
    SkeletonRenderer* MainBee = nullptr;
    /// The other bee, with a 2D collider of her own: a touch plays her reaction.
    scenario::BaseReactionComponent* SecondBeeReaction = nullptr;
    /// The ring's middle, which holds the dots and the bursts.
    Node* CentralPoint = nullptr;
    minigame::Finger* HelpFinger = nullptr;
    /// One dot, copied round the ring.
    Node* CirclePrefab = nullptr;
    /// A burst, copied at each dot reached.
    Node* Particles = nullptr;

    RECORD_FIELDS(MainBee, SecondBeeReaction, CentralPoint, HelpFinger, CirclePrefab, Particles)
};

/// The child holds the bee and takes her round the ring, clockwise, from wherever the finger first meets a dot. Each
/// dot reached vanishes in a burst; when the ring is closed the game is over. Letting go puts the bee back where she
/// was taken, and the ring goes on from the next dot.
class ThirdGameController final : public BeeGame<ThirdGameContext> {
public:
    static constexpr int Count = 40;
    /// The ring's radius.
    static constexpr float Distance = 3.15f;
    /// How near the finger must come to a dot.
    static constexpr float Tolerance = 0.75f;
    /// The finger that shows the way: how long it presses on the bee, and takes to go round.
    static constexpr float PressSeconds = 0.5f;
    static constexpr float WayRoundSeconds = 4;

    ThirdGameController(ThirdGameContext context, IMomAudio<EnumMomAudioType>* momAudio, IClickAction* clickAction,
                        IAfkCallback* afkCallback, IWaitCallback* waitCallback)
        : BeeGame(std::move(context), momAudio, clickAction, afkCallback, waitCallback)
    {
        CreateMainCircle();
    }

    void OnStart() override
    {
        _afkCallback->ResetTimer();
        Hear(this, &ThirdGameController::Click, &ThirdGameController::ClickUp, &ThirdGameController::Touch,
             &ThirdGameController::AfkCallback);
        _context.HelpFinger->GetNode()->SetActive(true);
    }

private:
    void CreateMainCircle()
    {
        const Vec3 centre = _context.CentralPoint->Position();
        for (int i = 0; i < Count; ++i) {
            Node* dot = Clone(_context.CirclePrefab);
            dot->SetParent(_context.CentralPoint);
            dot->SetActive(true);
            const Vec3 point = GetCirclePoint(_currentAngle);
            dot->SetPosition(point);
            const float along = std::atan2(centre.y - point.y, centre.x - point.x) * 180 / std::numbers::pi_v<float>;
            dot->SetAngle(along + 90);
            _currentAngle += -360.0f / Count;
            _allCircles.push_back(dot);
        }
    }

    Vec3 GetCirclePoint(float degrees) const
    {
        const Vec3 centre = _context.CentralPoint->Position();
        const double radians = degrees * std::numbers::pi / 180;
        return {centre.x + static_cast<float>(Distance * std::cos(radians)),
                centre.y + static_cast<float>(Distance * std::sin(radians)), centre.z};
    }

    void Click()
    {
        ResetAfk();
        const Vec2 pointer = PointerInWorld();
        const Hit hit = Collision::Cast2D(pointer, {});
        Node* bee = _context.MainBee->GetNode();
        if (hit && hit.GetNode() == bee) {
            _carried.Take(bee, pointer);
            PlayOnceThen(_context.MainBee, AnimationBee::Tap_Fly, AnimationBee::Idle_Fly);
        } else if (hit && hit.GetNode() == _context.SecondBeeReaction->GetNode()) {
            _context.SecondBeeReaction->PlayReaction();
        } else if (!hit && _wrongTouches.Count()) {
            PlayActionSound(scenario::ActionSound::WrongAction, true);
        }
    }

    void ClickUp() { _carried.PutBack(); }

    void Touch()
    {
        const Vec2 pointer = PointerInWorld();
        if (!_carried.Follow(pointer))
            return;
        _afkCallback->ResetTimer();
        if (_lastIndex == -1)
            return ChooseFirstPoint(pointer);
        if (glm::distance(pointer, Vec2(_allCircles[_lastIndex]->Position())) <= Tolerance)
            ChooseCirclePart(_lastIndex);
    }

    void ChooseFirstPoint(Vec2 pointer)
    {
        const auto distance = [pointer](const Node* dot) { return glm::distance(pointer, Vec2(dot->Position())); };
        const auto nearest = std::ranges::min_element(_allCircles, {}, distance);
        if (distance(*nearest) <= Tolerance) {
            _startIndex = static_cast<int>(nearest - _allCircles.begin());
            ChooseCirclePart(_startIndex);
        }
    }

    void ChooseCirclePart(int index)
    {
        Node* dot = _allCircles[index];
        dot->SetActive(false);
        _lastIndex = index + 1 == Count ? 0 : index + 1;
        Node* burst = Clone(_context.Particles, _context.CentralPoint);
        burst->SetPosition(dot->Position());
        burst->SetActive(true);
        if (auto* particles = burst->Attached<ParticleSystem>())
            particles->Play();
        if (_lastIndex == _startIndex) {
            _momAudio->PlayCorrect();
            EndScenario();
        }
    }

    void AfkCallback()
    {
        const float time = _afkCallback->AfkTimer();
        if (IsAtRung(time, 4)) {
            Node* bee = _context.MainBee->GetNode();
            const Vec3 scale = bee->LocalScale();
            Sequence(bee)
                .Append(TweenScale(bee, scale * 1.5f, 0.3f).SetEase(Ease::Linear))
                .Append(TweenScale(bee, scale, 0.5f));
        } else if (IsAtRung(time, 9)) {
            ShowTheWayRound();
        } else if (IsAtRung(time, 10)) {
            Say(AudioNames::BEE_MOM_22_1);
            _afkCallback->ResetTimer();
        }
    }

    void ShowTheWayRound() const
    {
        // A press on the bee, and round the dots that are left, as the child is to take her.
        std::vector<Vec2> route{_context.MainBee->GetNode()->Attached<Collider>()->Bounds().Center()};
        const int first = _lastIndex == -1 ? 0 : _lastIndex;
        const int last = _lastIndex == -1 ? 0 : _startIndex;
        int i = first;
        do {
            route.emplace_back(_allCircles[i]->Position());
            i = (i + 1) % Count;
        } while (i != last);
        _context.HelpFinger->ShowStroke(route, WayRoundSeconds, {}, {.Delay = PressSeconds});
    }

    void ResetAfk()
    {
        ResetIdle(_context.HelpFinger);
        if (AudioSource* voice = VoiceSourceIfAny())
            voice->Stop();
    }

    std::vector<Node*> _allCircles;
    float _currentAngle = 0;
    int _lastIndex = -1;
    int _startIndex = 0;
    /// The bee while the finger holds her.
    Carried _carried;
    WrongMoves<4> _wrongTouches;
};

} // namespace content::bee
