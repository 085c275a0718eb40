#pragma once

#include "content/farm/goose/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "templates/asking/asking_game.h"

namespace content::goose {

using namespace minigame;

/// A question about one of the birds: asked in full, then in short as the task, which the hints repeat. The bird found
/// says its answer with its `Talk`, or without an answer plays it.
struct CompareGooseDuckGameStep : templates::AskingStep {
    Line Question;

    void VisitFields(FieldVisitor& visitor)
    {
        AskingStep::VisitFields(visitor);
        VISIT_FIELDS(visitor, Required(Question));
    }
};

/// The goose and the duck stand side by side. The mother asks six questions, and the child taps the bird that answers
/// each one.
class CompareGooseDuckGame : public templates::AskingGame<NoGameData, CompareGooseDuckGameStep> {
    static constexpr float HighlightFadeSeconds = 0.5f;
    /// Above the bird's feet.
    static constexpr float HighlightHeight = 1.5f;
    /// Of the answers that the bird does not say, every so many earn the mother's praise.
    static constexpr int SilentAnswersPerPraise = 3;

    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void InitializeStep() override;
    void Refuse(const FingerHit&, Node*) override { WrongAnswer(); }
    Routine Answering(CompareGooseDuckGameStep step) override;
    Vec2 FingerPoint(const CompareGooseDuckGameStep& step) const override
    {
        return AskingGame::FingerPoint(step) + Vec2(0, HighlightHeight);
    }
    void PulseHelp(const CompareGooseDuckGameStep& step) override { PlayHighlightParticlesAtPoint(FingerPoint(step)); }
    void TaskHelp() override { PlayTaskSound(true); }
    void PlayAll(Name animation) const;

    std::vector<SkeletonRenderer*> _birds;
    SpriteRenderer* _highlighter = nullptr;
    int _silentAnswers = 0;

    FIELDS(AskingGame, Required(_birds), Required(_highlighter))
};

} // namespace content::goose
