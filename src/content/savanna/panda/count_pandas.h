#pragma once

#include "content/savanna/panda/audio_names.h"
#include "minigame/finger.h"
#include "minigame/hinted_game.h"

namespace content::panda {

using namespace minigame;

struct CountPandasGameData {};

/// A panda sitting about, to be counted with a tap.
class CountablePanda {
public:
    /// Takes its hiding place, faces its way and starts its idle loop.
    void Initialize();
    /// Left and bottom edges in, right and top out.
    bool IsPointInSelectionArea(Vec2 point) const { return _selectionArea.ContainsHalfOpen(point); }
    /// Grows a little and plays its counted reaction, once.
    void Select();
    /// Answers a tap once it is counted, unless it is still reacting to the count or already answering.
    void WrongReaction();
    void Pulse(float value, float seconds);

    bool IsSelected() const { return _isSelected; }
    Vec2 FingerTargetPosition() const { return Vec2(_fingerTarget->Position()); }

private:
    bool _isFlipped = false;
    SkeletonRenderer* _panda = nullptr;
    Node* _hidingPoint = nullptr;
    Node* _fingerTarget = nullptr;
    std::string _idleAniamtion = "Sit";
    std::string _selectionReaction = "Sit_Wave";
    std::string _wrongReaction = "Sit_Tap";
    Vec2 _selectionAreaOffset{0};
    Vec2 _selectionAreaSize{2};
    float _selectionMultipier = 1.1f;
    float _selectionDuration = 0.5f;

    Rect _selectionArea;
    bool _isScaleLocked = false;
    bool _isSelectionLocked = false;
    bool _isSelected = false;

    RECORD_FIELDS(_isFlipped, Required(_panda), Required(_hidingPoint), Required(_fingerTarget), _idleAniamtion,
                  _selectionReaction, _wrongReaction, _selectionAreaOffset, _selectionAreaSize, _selectionMultipier,
                  _selectionDuration)
};

/// Pandas sit about the bamboo. The child taps them one by one, and the mother counts each as it waves; when all are
/// counted she praises the child and says how many there are.
class CountPandas : public MiniGame<CountPandasGameData, HintedGame> {
private:
    static constexpr float StartDelay = 1;
    static constexpr float PulseValue = 0.2f;
    static constexpr float PulseSeconds = 0.4f;
    static constexpr float FingerSeconds = 2;

    void OnStartScenario() override;
    void OnFrame() override;
    void GameOver() override;
    void Win();

    void OnFingerDown(const FingerHit& hit);
    /// The game's own finger goes, and both ladders start again.
    void ResetHelpers() override;
    std::vector<CountablePanda*> GetHelpedPandas();
    void PulseHelp() override;
    void FingerHelp() override;
    int PhraseCount() const { return static_cast<int>(_countAudioClips.size()); }

    std::vector<AudioClip*> _countAudioClips;
    Finger* _customFinger = nullptr;
    std::vector<CountablePanda> _availabalePandas;

    int _countedPandasCount = 0;
    bool _areAllPandasSelected = false;

    FIELDS(MiniGame, Required(_countAudioClips), Required(_customFinger), Required(_availabalePandas))
};

} // namespace content::panda
