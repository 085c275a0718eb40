#pragma once

#include "content/cast/elephant.h"
#include "content/savanna/elephant/audio_names.h"
#include "scenario/companion/animation_tumo.h"
#include "scenario/companion/tap_reactions.h"
#include "templates/select/select_game.h"

namespace content::elephant {

using namespace minigame;

/// Who the hints of finding the elephant move.
struct ElephantSelectCast {
    SkeletonRenderer* Tumo = nullptr;
    SkeletonRenderer* Dad = nullptr;
};

/// The father elephant hides behind the bushes, and the child finds him. While the child looks, Tumo looks round,
/// the elephant swings his trunk, and the finger points at the bushes.
class ElephantSelect : public templates::SelectGame {
    void OnInitialize() override
    {
        SelectGame::OnInitialize();
        _cast = std::any_cast<ElephantSelectCast>(Data.Data);
    }

    void OnInitializeHelpers() override
    {
        SelectGame::OnInitializeHelpers();
        NameHint("TumoLookAround", [this] { TumoLookAround(); });
        NameHint("RepeatQuestHelp", [this] { RepeatQuestHelp(); });
        NameHint("MoveTrunk", [this] { MoveTrunk(); });
        NameHint("ShowFinger", [this] { ShowFinger(); });
        NameHint("PlayIncorrectSound", [this] { PlayIncorrectSound(); });
    }

    /// Whatever misses the father is a wrong tap, even an animal that answers the tap.
    void BaseInputOnFingerDown(const FingerHit& hit) override
    {
        const Node* tapped = hit.Hit3D.GetNode();
        if (tapped && tapped == Data.Target)
            return SelectGame::BaseInputOnFingerDown(hit);
        TimeHelpInvoker.Reset();
        if (tapped)
            ClickWithDefault(tapped, this);
        MisTap();
    }

    void EndTurn() override { End({.Confetti = false, .Seconds = 0}); }

    void MisTap() override
    {
        PlayIncorrectSound();
        MisTapHelpInvoker.MisTap();
    }

    void TumoLookAround() const
    {
        PlayAnimationOnce(_cast.Tumo, AnimationTumo::Idle_Look_Far, NameOf(AnimationTumo::Idle));
    }

    void MoveTrunk() const
    {
        PlayAnimationOnce(_cast.Dad, AnimationElephantdDad::Idle_Nose, NameOf(AnimationElephantdDad::Idle));
    }

    /// At the bushes, not at the elephant himself; when it has gone, both ladders begin again.
    void ShowFinger()
    {
        constexpr float pressSeconds = 1;
        constexpr float lingerSeconds = 2.3f;

        Finger* finger = Data.Finger;
        finger->InitInPoint(_fingerHelperPoint->Position()).OnComplete([this, finger] {
            finger->TapAnimation();
            Delay(this, pressSeconds, [finger] { finger->UnTapAnimation(); }).Unscaled();
            finger->Hide().SetDelay(lingerSeconds).OnComplete([this] {
                TimeHelpInvoker.Reset();
                MisTapHelpInvoker.Reset();
            });
        });
    }

    Node* _fingerHelperPoint = nullptr;
    ElephantSelectCast _cast;

    FIELDS(SelectGame, Required(_fingerHelperPoint))
};

REGISTER_TYPE(ElephantSelect);

} // namespace content::elephant
