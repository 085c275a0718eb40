#pragma once

#include "content/insects/bee/bee_voice.h"
#include "scenario/companion/tap_reactions.h"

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

    ThirdGameController(ThirdGameContext context, IMomAudio<EnumMomAudioType>* momAudio, IClickAction* clickAction,
                        IAfkCallback* afkCallback, IWaitCallback* waitCallback);

    void OnStart() override;

private:
    void Subscribe() override;
    void Unsubscribe() override;
    void CreateMainCircle();
    Vec3 GetCirclePoint(float degrees) const;
    void Click();
    void ClickUp();
    void Touch();
    void ChooseFirstPoint(Vec2 pointer);
    void ChooseCirclePart(int index);
    void AfkCallback();
    void ResetAfk();

    std::vector<Node*> _allCircles;
    float _currentAngle = 0;
    int _lastIndex = -1;
    int _startIndex = 0;
    Node* _choosedBee = nullptr;
    Vec3 _defaultPos;
    Vec3 _moveOffset;
    int _inCorrectClickCount = 0;
};

} // namespace content::bee
