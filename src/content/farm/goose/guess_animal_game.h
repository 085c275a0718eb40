#pragma once

#include "content/farm/goose/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "templates/asking/asking_game.h"

namespace content::goose {

using namespace minigame;

/// Thirteen farm animals stand in the field, and the mother asks for each in turn. The one found jumps for joy; a wrong
/// one makes them all shake their heads.
class GuessAnimalGame : public templates::AskingGame<> {
public:
    /// Every animal answers a wrong guess, and jumps when it is found.
    void CheckFields() const override;

private:
    static constexpr float HighlightFadeSeconds = 0.5f;
    static constexpr float HighlightHeight = 1;
    /// The least time an animal that was found has the stage, however short the mother's line.
    static constexpr float SecondsOfFame = 3;
    /// Every so many taps on the grass, the mother asks the child to try again.
    static constexpr int EmptyTapsPerTryAgain = 4;

    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void OnTap(const FingerHit& hit) override;
    void TapOnNothing(const FingerHit&) override;
    void Refuse(const FingerHit&, Node*) override { WrongAnswer(); }
    void Answer(const FingerHit& hit, const templates::AskingStep& step) override;
    Routine Answering(templates::AskingStep step) override;
    Vec2 FingerPoint(const templates::AskingStep& step) const override
    {
        return AskingGame::FingerPoint(step) + Vec2(0, HighlightHeight);
    }
    void PulseHelp(const templates::AskingStep& step) override
    {
        PlayHighlightParticlesAtPoint(step.Target->Position());
    }
    void TaskHelp() override { PlayTaskSound(true); }
    void PlayMood(AnimationDescriptor::DefaultAnimationType mood);

    std::vector<SkeletonRenderer*> _animals;
    SpriteRenderer* _highlighter = nullptr;
    int _screenTapCount = 0;
    bool _sadAnimation = false;

    FIELDS(AskingGame, Required(_animals), Required(_highlighter))
};

} // namespace content::goose
