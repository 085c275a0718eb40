#pragma once

#include "content/insects/ant/ant_voice.h"
#include "foundation/dev_log.h"

namespace content::ant {

/// Where the ant is in the anthill.
ENUM(EnumRoomType, Transport = 0, DeadEnd = 1, ExitRoom = 2, EatRoom = 3, SleepRoom = 4);

/// The inside of the anthill. Its passages and rooms are covered by colliders: the ant steps only where one lies
/// a little above its feet.
struct SecondGameContext {
    SkeletonRenderer* MainAnt = nullptr;
    minigame::Finger* HelpFinger = nullptr;
    // Their places are the exit and the middles of the rooms.
    Node* ExitRoom = nullptr;
    Node* EatRoom = nullptr;
    Node* SleepRoom = nullptr;
    Node* DeadEnd = nullptr;
    /// Points the way out once the ant has eaten.
    Node* ExitPointer = nullptr;

    RECORD_FIELDS(MainAnt, HelpFinger, ExitRoom, EatRoom, SleepRoom, DeadEnd, ExitPointer)
};

namespace {

constexpr std::string_view Tag = "SecondGameController";

const char* Spoken(bool value)
{
    return value ? "True" : "False";
}

} // namespace

/// The child holds a finger down and the ant walks towards it along the passages: to bed first, then to its food,
/// then out. The room that is due brings praise and a few words; another room a try-again, the dead end the task.
class SecondGameController final : public HostedGameOf<SecondGameContext, EnumMomAudioType> {
public:
    /// Units a second of the ant's walk towards the finger.
    static constexpr float Speed = 2.5f;
    /// No step leads higher.
    static constexpr float Ceiling = 4.5f;

    using HostedGameOf::HostedGameOf;

    void OnStart() override
    {
        Hear(this, nullptr, &SecondGameController::ClickUp, &SecondGameController::Touch,
             &SecondGameController::AfkCallback);
        _startAntPos = _context.MainAnt->GetNode()->Position();
        _requiredRoom = EnumRoomType::SleepRoom;
        // A child who never touches still gets the hint.
        _afkCallback->ResetTimer();
    }

private:
    /// A finger lifted in a pause still stops the ant.
    bool HearsInPause() const override { return true; }

    void Touch()
    {
        if (_isPaused)
            return;
        Node* ant = _context.MainAnt->GetNode();
        const Vec2 from = ant->Position();
        const Vec2 toward = PointerInWorld() - from;
        const float reach = Time::Delta() * Speed;
        const float length = glm::length(toward);
        const Vec2 step = length <= reach ? PointerInWorld() : from + toward * (reach / length);
        ResetAfk();
        if (!_isSoundPlaying && IsEnabledZone(step)) {
            Face(ant, step.x < from.x);
            if (step.y <= Ceiling) {
                ChangeAnimationState(glm::length(step - from) > 0.005f);
                ant->SetPosition(Vec3(step, 0));
                CheckRoom();
                return;
            }
        }
        ChangeAnimationState(false);
    }

    void ClickUp() { ChangeAnimationState(false); }
    void AfkCallback()
    {
        if (!IsAtRung(_afkCallback->AfkTimer(), 9))
            return;
        Node* finger = _context.HelpFinger->GetNode();
        if (!finger->IsActive() && !_isLastRoomWasCorrect) {
            // The way back: the finger carries the ant to where it set out, on the ant whichever way it faces.
            Node* ant = _context.MainAnt->GetNode();
            const Vec2 onTheAnt = WhereTheFingerTakesTheAnt() - Vec2(ant->Position());
            finger->SetPosition(Vec2(ant->Position()) + onTheAnt);
            finger->SetActive(true);
            _context.HelpFinger->TapAnimation();
            _isSoundPlaying = true;
            TweenMove(finger, Vec2(_startAntPos) + onTheAnt, 1);
            TweenMove(ant, _startAntPos, 1).OnComplete([this] {
                _isSoundPlaying = false;
                _currentRoom = EnumRoomType::DeadEnd;
            });
        }
        _afkCallback->ResetTimer();
    }

    /// On the ant's picture, as near its middle as the passage behind it takes a touch all round a fingertip; just
    /// above its feet, where a passage lies wherever it may stand, when no such point is found.
    Vec2 WhereTheFingerTakesTheAnt() const
    {
        constexpr int Cells = 12;
        constexpr float Fingertip = 0.25f;
        const Rect picture = _context.MainAnt->Bounds();
        const Vec2 feet = _context.MainAnt->GetNode()->Position();
        const auto takes = [](Vec2 point) { return static_cast<bool>(Collision::Cast2D(point, {})); };
        const auto takesAllRound = [&](Vec2 point) {
            return takes(point) && takes(point + Vec2(Fingertip, 0)) && takes(point - Vec2(Fingertip, 0)) &&
                   takes(point + Vec2(0, Fingertip)) && takes(point - Vec2(0, Fingertip));
        };
        // The best clear all round, else the best that takes a touch at all.
        std::optional<Vec2> clear, touched;
        for (int column = 0; column <= Cells; ++column) {
            for (int row = 0; row <= Cells; ++row) {
                const Vec2 point = picture.Min + picture.Size() * Vec2(column, row) / static_cast<float>(Cells);
                const auto isNearer = [&](const std::optional<Vec2>& other) {
                    return !other || glm::distance(point, picture.Center()) < glm::distance(*other, picture.Center());
                };
                if (isNearer(clear) && takesAllRound(point))
                    clear = point;
                if (isNearer(touched) && takes(point))
                    touched = point;
            }
        }
        return clear ? *clear : touched.value_or(feet + Vec2(0, 0.2f));
    }

    /// Whether the ant may stand at the point: a collider lies just above it.
    static bool IsEnabledZone(Vec2 point) { return static_cast<bool>(Collision::Cast2D(point + Vec2(0, 0.2f), {})); }
    void ChangeAnimationState(bool turnOn)
    {
        foundation::DevLog::Log(
            Tag, [&] { return std::string("ChangeAnimationState ") + Spoken(turnOn) + " " + Spoken(_isSoundPlaying); });
        if (_isSoundPlaying || _isAnimationPlaying == turnOn)
            return;
        _isAnimationPlaying = turnOn;
        PlayAnimation(_context.MainAnt, turnOn ? AnimationAnt::Walk : AnimationAnt::Idle, true);
    }

    void CheckRoom()
    {
        const Vec2 ant = _context.MainAnt->GetNode()->Position();
        const auto within = [ant](const Node* room, float radius) {
            return glm::length(Vec2(room->Position()) - ant) < radius;
        };
        // Where two rooms overlap, the first of them holds.
        if (within(_context.DeadEnd, 1.0f))
            ChangeRoom(EnumRoomType::DeadEnd);
        else if (within(_context.EatRoom, 2.0f))
            ChangeRoom(EnumRoomType::EatRoom);
        else if (within(_context.ExitRoom, 1.5f))
            ChangeRoom(EnumRoomType::ExitRoom);
        else if (within(_context.SleepRoom, 1.5f))
            ChangeRoom(EnumRoomType::SleepRoom);
        else
            ChangeRoom(EnumRoomType::Transport);
    }

    void ChangeRoom(EnumRoomType roomType)
    {
        TakeAway(_context.HelpFinger);
        if (roomType == _currentRoom)
            return;
        foundation::DevLog::Log(Tag, [&] { return "ChangeRoom: " + NameOf(roomType); });
        _currentRoom = roomType;
        _afkCallback->ResetTimer();
        _isLastRoomWasCorrect = _requiredRoom == _currentRoom;
        if (_isLastRoomWasCorrect) {
            _isSoundPlaying = true;
            switch (_requiredRoom) {
            case EnumRoomType::SleepRoom:
                return Enter(_context.SleepRoom, AnimationAnt::Sleep, {0, 1}, 2, EnumRoomType::EatRoom);
            case EnumRoomType::EatRoom:
                return Enter(_context.EatRoom, AnimationAnt::Eat, {3, 4, 5}, 6, EnumRoomType::ExitRoom);
            default: return EndScenario();
            }
        }
        if (_isSoundPlaying)
            return;
        if (roomType == EnumRoomType::DeadEnd)
            _momAudio->PlayGameSound(EnumMomAudioType::AntMovingGame, -1, {});
        else
            _momAudio->PlayInCorrect();
    }

    /// The ant goes into the room and `does` there while the phrases of `ids` are said, and then stands ready for the
    /// `next` room while the phrase `then` is said; the way out shows once it is due.
    void Enter(const Node* room, AnimationAnt does, std::vector<int> ids, int then, EnumRoomType next)
    {
        DrawIntoRoom(room, does);
        SayInTurn(EnumMomAudioType::AntMovingGame, std::move(ids), [this, then, next] {
            _isSoundPlaying = false;
            _afkCallback->ResetTimer();
            _momAudio->PlayGameSound(EnumMomAudioType::AntMovingGame, then, {});
            PlayAnimation(_context.MainAnt, AnimationAnt::Idle, true);
            _isAnimationPlaying = false;
            _requiredRoom = next;
            if (next == EnumRoomType::ExitRoom)
                _context.ExitPointer->SetActive(true);
        });
    }

    /// Walks the ant to the middle of the room, where it sleeps or eats.
    void DrawIntoRoom(const Node* room, scenario::AnimationId then)
    {
        Make<scenario::SkeletonMoveScenario>(scenario::SkeletonMoveScenarioData{
                                                 .Target = _context.MainAnt,
                                                 .Point = Vec3(Vec2(room->Position()), 0),
                                                 .StartAnimation = AnimationAnt::Walk,
                                                 .EndAnimation = then.Name,
                                                 .Duration = 1,
                                                 .WaitForEnd = true,
                                             })
            ->StartScenario({});
    }

    void ResetAfk() { ResetIdle(_context.HelpFinger, FingerGoes::AtOnce); }

    EnumRoomType _currentRoom = EnumRoomType::DeadEnd;
    EnumRoomType _requiredRoom = EnumRoomType::SleepRoom;
    bool _isLastRoomWasCorrect = false;
    /// While a room's phrases or the way back run; the ant stands still meanwhile.
    bool _isSoundPlaying = false;
    /// Whether the ant walks, as this game last set it.
    bool _isAnimationPlaying = false;
    Vec3 _startAntPos{};
};

} // namespace content::ant
