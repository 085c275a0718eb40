#pragma once

#include "content/insects/ant/ant_voice.h"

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

/// The child holds a finger down and the ant walks towards it along the passages: to bed first, then to its food,
/// then out. The room that is due brings praise and a few words; another room a try-again, the dead end the task.
class SecondGameController final : public HostedGameOf<SecondGameContext, EnumMomAudioType> {
public:
    /// Units a second of the ant's walk towards the finger.
    static constexpr float Speed = 2.5f;
    /// No step leads higher.
    static constexpr float Ceiling = 4.5f;

    using HostedGameOf::HostedGameOf;

    void OnStart() override;

private:
    void Touch();
    void ClickUp() { ChangeAnimationState(false); }
    void AfkCallback();
    void EndScenario() override;
    /// Whether the ant may stand at the point: a collider lies just above it.
    static bool IsEnabledZone(Vec2 point);
    void ChangeAnimationState(bool turnOn);
    void CheckRoom();
    void ChangeRoom(EnumRoomType roomType);
    void EnterSleepRoom();
    void EnterEatRoom();
    /// Walks the ant to the middle of the room, where it sleeps or eats.
    void DrawIntoRoom(const Node* room, scenario::AnimationId then);
    void ResetAfk();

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
