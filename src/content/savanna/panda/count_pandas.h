#pragma once

#include "content/savanna/panda/audio_names.h"
#include "minigame/finger.h"
#include "minigame/hinted_game.h"
#include "templates/tap_each/tap_each_game.h"

namespace content::panda {

using namespace minigame;

struct CountPandasGameData {};

/// A panda sitting about, to be counted with a tap.
class CountablePanda {
public:
    /// Takes its hiding place, faces its way and starts its idle loop.
    void Initialize();
    /// On its picture as it is drawn.
    bool Hits(const FingerHit& hit) const { return hit.Hit2D && hit.Hit2D.GetNode() == _panda->GetNode(); }
    /// Grows a little and plays its counted reaction, once.
    void Select();
    /// Answers a tap once it is counted, unless it is still reacting to the count or already answering.
    void WrongReaction();
    void Pulse(float value, float seconds);

    bool IsSelected() const { return _isSelected; }
    Vec2 Position() const { return Vec2(_panda->GetNode()->Position()); }
    Vec2 FingerTargetPosition() const { return Vec2(_fingerTarget->Position()); }

private:
    bool _isFlipped = false;
    SkeletonRenderer* _panda = nullptr;
    Node* _hidingPoint = nullptr;
    Node* _fingerTarget = nullptr;
    std::string _idleAniamtion = "Sit";
    std::string _selectionReaction = "Sit_Wave";
    std::string _wrongReaction = "Sit_Tap";
    float _selectionMultipier = 1.1f;
    float _selectionDuration = 0.5f;

    templates::HintPulse _pulse;
    bool _isSelectionLocked = false;
    bool _isSelected = false;

    RECORD_FIELDS(_isFlipped, Required(_panda), Required(_hidingPoint), Required(_fingerTarget), _idleAniamtion,
                  _selectionReaction, _wrongReaction, _selectionMultipier, _selectionDuration)
};

/// Pandas sit about the bamboo. The child taps them one by one, and the mother counts each as it waves; when all are
/// counted she praises the child and says how many there are.
class CountPandas : public MiniGame<CountPandasGameData, templates::TapEachGame<CountablePanda>> {
public:
    CountPandas() { PulseShare = 0.2f; }
    void CheckFields() const override;

private:
    static constexpr float StartDelay = 1;
    static constexpr float FingerSeconds = 2;

    void OnStartScenario() override;
    std::vector<CountablePanda>& Things() override { return _availabalePandas; }
    std::optional<Line> NumberOf(int counted) const override { return _countAudioClips.at(counted - 1); }
    void Win() override;

    /// The finger goes, and both ladders start again.
    void ResetHelpers() override;
    void FingerHelp() override;

    std::vector<AudioClip*> _countAudioClips;
    std::vector<CountablePanda> _availabalePandas;

    FIELDS(MiniGame, Required(_countAudioClips), Required(_availabalePandas))
};

} // namespace content::panda
