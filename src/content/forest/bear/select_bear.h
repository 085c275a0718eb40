#pragma once

#include "engine/render/sprite_renderer.h"
#include "scenario/companion/animation_tumo.h"
#include "templates/select/select_game.h"

namespace content::bear {

using namespace minigame;

/// The child finds the bear among the trees. Tumo points at it, a glow comes up around it, and at last the finger
/// shows it. The turn's `Data` is Tumo, who points.
class SelectBear : public templates::SelectGame {
    static constexpr float HighlightCutoff = 0.1f;
    static constexpr float HighlightSeconds = 0.6f;

    void OnInitialize() override
    {
        SelectGame::OnInitialize();
        _tumo = std::any_cast<SkeletonRenderer*>(Data.Data);
        if (!_tumo)
            throw std::invalid_argument("Tumo points at the bear");
    }

    void GameOver() override
    {
        HideFinger();
        _highlight.Kill();
        _spriteMask->SetEnabled(false);
        SelectGame::GameOver();
    }

    void InitializeStep() override
    {
        SelectGame::InitializeStep();
        _spriteMask->SetEnabled(true);
        _spriteMask->SetAlphaCutoff(1);
    }

    /// Beside the scene's ladders: the glow around the bear, Tumo pointing at it, and the wrong-action sound.
    void OnInitializeHelpers() override
    {
        NameHint("Glow", [this] { BearHighlight(); });
        NameHint("Point", [this] { PlayPointAnimation(); });
        NameHint("WrongSound", [this] { PlayActionSound(ActionSound::WrongAction, true); });
    }
    void TaskHelp() override { RepeatQuestHelp(); }
    void FingerHelp() override { ShowFinger(); }

    void BaseInputOnFingerDown(const FingerHit& hit) override
    {
        SelectGame::BaseInputOnFingerDown(hit);
        if (!HasEnded() && hit.Hit3D.GetNode() == _tumo->GetNode())
            PlayWrongActionSound();
    }

    /// The glow around the bear swells and fades.
    void BearHighlight()
    {
        _highlight.Kill();
        SpriteMask* mask = _spriteMask;
        _highlight = TweenValue(
                         this, [mask] { return mask->AlphaCutoff(); },
                         [mask](float cutoff) { mask->SetAlphaCutoff(cutoff); }, HighlightCutoff, HighlightSeconds)
                         .SetLoops(2, Loop::Yoyo);
    }

    void PlayPointAnimation() { PlayAnimationOnce(_tumo, AnimationTumo::Idle_Show, NameOf(AnimationTumo::Idle)); }
    void ShowFinger()
    {
        Finger* finger = Data.Finger;
        finger->InitInPoint(Data.Target->Position()).OnComplete([finger] { finger->LoopTapAnimation(); });
    }

    /// What shows the glow: nothing of it at a cutoff of 1, nearly all at 0.1.
    SpriteMask* _spriteMask = nullptr;

    SkeletonRenderer* _tumo = nullptr;
    Tween _highlight;

    FIELDS(SelectGame, Required(_spriteMask))
};

REGISTER_TYPE(SelectBear);

} // namespace content::bear
