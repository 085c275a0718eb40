#pragma once

#include "content/transport/bicycle/audio_names.h"
#include "minigame/hinted_game.h"
#include "scenario/companion/slot_setters.h"

namespace content::bicycle {

using namespace minigame;

struct FindMissingDetailGameData {
    /// Covers the view between two details.
    Renderer* FadeScreen = nullptr;
};

/// One part of the bicycle that is shown faintly, and the place that a tap must hit.
class MissingDetailGameStep {
public:
    AudioNames TaskSpeechName = AudioNames::MOM_11;
    AudioNames SuccessSpeechName = AudioNames::MOM_20;
    Node* Target = nullptr;
    Collider2D* Collider = nullptr;
    scenario::SlotVisibility* DetailSlot = nullptr;

    static constexpr float FaintAlpha = 0.15f;

    void PrepareToSearch() const
    {
        Collider->SetEnabled(true);
        DetailSlot->Fade(FaintAlpha);
    }
    void ShowDetail(float duration) const
    {
        Collider->SetEnabled(false);
        DetailSlot->Fade(1, duration);
    }

    RECORD_FIELDS(Required(TaskSpeechName), Required(SuccessSpeechName), Required(Target), Required(Collider),
                  Required(DetailSlot))
};

/// A bicycle stands in the middle with one of its parts shown faintly, and the child taps where it belongs. The part
/// comes back, a voice names it, and after a cut the next one is asked for.
class FindMissingDetail : public SteppedMiniGame<FindMissingDetailGameData, const MissingDetailGameStep*, HintedGame> {
private:
    static constexpr float PrepareDelay = 0.01f;
    static constexpr float StartDelay = 1;
    static constexpr float FadeSeconds = 1;

    void OnInitialize() override;
    void OnStartScenario() override;
    void GameOver() override;

    void InitializeSteps() override;
    void InitializeStep() override;
    void ToNextStep() override;

    void PulseHelp() override;
    void FingerHelp() override;

    void OnDown(const FingerHit& hit);
    Routine Begin();
    Routine Found(const MissingDetailGameStep* found, Vec2 at);
    Routine NextDetail();
    void Finish();

    Node* _bicyclePoint = nullptr;
    SkeletonRenderer* _animator = nullptr;
    Renderer* _skeletonSeparator = nullptr;
    scenario::ShadowAttachmen* _bikeShadow = nullptr;
    std::vector<MissingDetailGameStep> _searchedDetails;
    float _showDuration = 0.5f;

    FIELDS(HintedGame, Required(_bicyclePoint), Required(_animator), Required(_skeletonSeparator),
           Required(_bikeShadow), Required(_searchedDetails), _showDuration)
};

} // namespace content::bicycle
