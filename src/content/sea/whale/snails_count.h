#pragma once

#include "content/cast/snail.h"
#include "content/sea/whale/audio_names.h"
#include "engine/ui/world_text.h"
#include "foundation/feature.h"
#include "foundation/scene/pool_controller.h"
#include "minigame/hinted_game.h"
#include "scenario/steps/skeleton_steps.h"

namespace content::whale {

using namespace minigame;

/// A number that pops up where a snail was counted, rises and fades, and goes back to its pool.
class PopUpText : public Component, public foundation::IPoolable {
public:
    void Show(Vec3 from, Vec3 to, float duration, std::optional<std::string> text = {})
    {
        if (text)
            SetText(std::move(*text));
        GetNode()->SetPosition(from);
        SetAlpha(1, _appearDuration, [this, to, duration] {
            TweenMove(GetNode(), to, duration).SetEase(Ease::Linear);
            SetAlpha(
                0, duration, [this] { ReturnToPool(); }, Ease::InQuad);
        });
    }

    void SetText(std::string text) const { _text->SetText(std::move(text)); }

    /// At once when the duration is not above 0.
    void SetAlpha(float target, float duration, Action onComplete = {}, Ease ease = Ease::Linear) const
    {
        target = std::clamp(target, 0.0f, 1.0f);
        if (duration <= 0) {
            _text->SetColor(_text->GetColor().WithAlpha(target));
            if (onComplete)
                onComplete();
            return;
        }
        Tween fade = TweenFade(_text, target, duration).SetEase(ease);
        if (onComplete)
            fade.OnComplete(std::move(onComplete));
    }

    void ChangeSortingOrder(int delta) const { _text->SetSortingOrder(_text->SortingOrder() + delta); }
    void SetSortingOrder(int order) const { _text->SetSortingOrder(order); }

    void InitializeItem() override {}
    void ResetPoolItem() override { SetAlpha(0, 0); }

private:
    WorldText* _text = nullptr;
    float _appearDuration = 0.2f;

    FIELDS(Component, Required(_text), _appearDuration)
};

/// One snail on the whale: hidden in its shell until it is tapped, then out and sitting.
struct SelectableEyes {
    Collider2D* Collider = nullptr;
    SkeletonRenderer* Animator = nullptr;

    Node* Transform() const { return Collider->GetNode(); }
    bool IsShown() const { return _isShown; }

    void Initialize()
    {
        _isShown = false;
        LoopAnimation(Animator, AnimationSnail::In_Idle);
    }

    void Show()
    {
        if (std::exchange(_isShown, true))
            return;
        PlayAnimationOnce(Animator, AnimationSnail::Out, NameOf(AnimationSnail::Sit));
    }

    void MoveEyes() const { PlayWhileOut(AnimationSnail::Sit_Eyes); }
    void Tap() const { PlayWhileOut(AnimationSnail::Tap); }

    void Pulse(float value, float duration)
    {
        if (std::exchange(_isScaleLocked, true))
            return;
        Node* node = Transform();
        PunchScale(node, node->LocalScale() * value, duration, {.Vibrato = 4, .Elasticity = 1}).OnKill([this] {
            _isScaleLocked = false;
        });
    }

    RECORD_FIELDS(Required(Collider), Required(Animator))

private:
    void PlayWhileOut(AnimationSnail animation) const
    {
        if (_isShown && Animator->CurrentAnimation() != NameOf(animation))
            PlayAnimationOnce(Animator, animation, NameOf(AnimationSnail::Sit));
    }

    bool _isShown = false;
    bool _isScaleLocked = false;
};

struct SnailsCountGameData {};

/// Snails hide in their shells on the whale's tail. Each tap on a hidden one brings it out, and a voice counts it while
/// its number pops up; when all are out, the game praises the child and ends.
class SnailsCount : public MiniGame<SnailsCountGameData, HintedGame> {
public:
    void CheckFields() const override
    {
        MiniGame::CheckFields();
        if (_counterClips.size() < _snailsToCount.size())
            throw ContentError("the snails' game needs a spoken count for each snail");
    }

private:
    void OnStartScenario() override
    {
        _selectedSnailsCount = 0;
        _numbersPool =
            Make<foundation::PoolFactory>(_popUpTextPrefab->GetNode(), _defaultPoolCapacity, _numbersContainer);
        ListenTo(&SnailsCount::OnFingerDown);
        for (SelectableEyes& snail : _snailsToCount)
            snail.Initialize();
    }

    /// Every snail is out: the game ends a little after the praise.
    void Win()
    {
        BaseInput.IsLock = true;
        StopListening();
        End({.Quiet = 0.5f});
    }

    void OnFingerDown(const FingerHit& hit)
    {
        TimeHelpInvoker.Reset();
        const Node* tapped = hit.Hit2D.GetNode();
        const auto snail = std::ranges::find_if(
            _snailsToCount, [tapped](const SelectableEyes& eyes) { return tapped && eyes.Transform() == tapped; });
        if (snail == _snailsToCount.end())
            return MisTap();
        if (snail->IsShown()) {
            snail->Tap();
            return MisTap();
        }
        const Vec3 point{hit.Point(), 0};
        ResetHelpers();
        PlayShortParticlesAtPoint(point);
        PlayActionSound(ActionSound::RightAction);
        snail->Show();
        Speak(_counterClips.at(_selectedSnailsCount), [this] { CheckAllOut(); });
        ShowNumber(point, ++_selectedSnailsCount);
    }

    /// Counts that overlap may each come here; only the first with all out ends the game.
    void CheckAllOut()
    {
        if (HasEnded() || !std::ranges::all_of(_snailsToCount, &SelectableEyes::IsShown))
            return;
        Win();
    }

    void ShowNumber(Vec3 point, int count) const
    {
        auto* number = dynamic_cast<PopUpText*>(_numbersPool->GetFreeObject());
        if (!number)
            return;
        // Drawn over the numbers that still float.
        number->ChangeSortingOrder(1);
        number->Show(point, point + Vec3(0, 2, 0), 2, std::to_string(count));
    }

    std::vector<const SelectableEyes*> GetHelpedSnails() const
    {
        std::vector<const SelectableEyes*> hidden;
        for (const SelectableEyes& snail : _snailsToCount) {
            if (!snail.IsShown())
                hidden.push_back(&snail);
        }
        return hidden;
    }

    /// Those that are out look about; the others swell in their shells.
    void PulseHelp() override
    {
        for (SelectableEyes& snail : _snailsToCount) {
            if (snail.IsShown())
                snail.MoveEyes();
            else
                snail.Pulse(0.5f, 0.4f);
        }
    }

    void FingerHelp() override
    {
        const std::vector<const SelectableEyes*> hidden = GetHelpedSnails();
        if (!hidden.empty())
            ShowFingerAtPoint(foundation::Feature::Some(hidden)->Transform()->Position());
    }

    std::vector<SelectableEyes> _snailsToCount;
    std::vector<AudioClip*> _counterClips;
    int _selectedSnailsCount = 0;
    int _defaultPoolCapacity = 3;
    PopUpText* _popUpTextPrefab = nullptr;
    Node* _numbersContainer = nullptr;
    foundation::PoolFactory* _numbersPool = nullptr;

    FIELDS(MiniGame, _snailsToCount, _counterClips, _defaultPoolCapacity, Required(_popUpTextPrefab),
           Required(_numbersContainer))
};

REGISTER_TYPE(PopUpText);
REGISTER_TYPE(SnailsCount);

} // namespace content::whale
