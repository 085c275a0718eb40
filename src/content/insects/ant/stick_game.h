#pragma once

#include "content/insects/ant/ant_voice.h"
#include "engine/core/random.h"

namespace content::ant {

/// Sticks with places for ants, and the ants that wait below them.
struct ThirdGameContext {
    /// Each has a 2D collider of its own whose object's name holds "Ant".
    std::vector<SkeletonRenderer*> AllAnts;
    /// The drop targets: each has a 2D collider of its own whose object's name holds "Stick", and its children are
    /// its places, free while shown.
    std::vector<Node*> AllSticks;
    /// The pictures that the ants carry away at the end.
    std::vector<Node*> AllSticksObj;
    minigame::Finger* HelpFinger = nullptr;

    RECORD_FIELDS(AllAnts, AllSticks, AllSticksObj, HelpFinger)
};

/// The child drags the ants onto the sticks, one at a time; an ant let go beside them goes back to where it was.
/// When every place is taken, the ants carry the sticks away together.
class ThirdGameController final : public HostedGameOf<ThirdGameContext, EnumMomAudioType> {
public:
    using HostedGameOf::HostedGameOf;

    void OnStart() override
    {
        Subscribe();
        _afkCallback->ResetTimer();
    }

    /// An ant held as the pause begins goes back to where it was taken, to be taken again.
    void Pause() override
    {
        Unsubscribe();
        PutBack();
    }

    void UnPause() override { Subscribe(); }

private:
    void Subscribe()
    {
        HearFinger(true, this, &ThirdGameController::Click, &ThirdGameController::ClickUp, &ThirdGameController::Touch,
                   &ThirdGameController::AfkCallback);
    }

    void Unsubscribe()
    {
        HearFinger(false, this, &ThirdGameController::Click, &ThirdGameController::ClickUp, &ThirdGameController::Touch,
                   &ThirdGameController::AfkCallback);
    }

    void Click()
    {
        ResetAfk();
        _movingAnt = ColliderAt(PointerInWorld(), "Ant");
        if (!_movingAnt)
            return;
        // Off, so that the release finds the stick beneath the ant.
        _movingAnt->SetEnabled(false);
        Node* ant = _movingAnt->GetNode();
        _startMovePos = ant->Position();
        _moveOffset = PointerInWorld() - Vec2(_startMovePos);
    }

    void Touch()
    {
        if (!_movingAnt)
            return;
        ResetAfk();
        _movingAnt->GetNode()->SetPosition(Vec3(PointerInWorld() - _moveOffset, 0));
    }

    void ClickUp()
    {
        ResetAfk();
        if (!_movingAnt)
            return;
        if (Collider* stick = ColliderAt(PointerInWorld(), "Stick"))
            return SetAntToStick(stick);
        // Beside the sticks, or on a full one.
        PutBack();
        if (_wrongDrops.Count())
            _momAudio->PlayInCorrect();
    }

    void AfkCallback()
    {
        const float time = _afkCallback->AfkTimer();
        if (IsAtRung(time, 8)) {
            _momAudio->PlayGameSound(EnumMomAudioType::AntMoveObjects, -1, {});
        } else if (IsAtRung(time, 15)) {
            Node* finger = _context.HelpFinger->GetNode();
            if (!finger->IsActive()) {
                for (SkeletonRenderer* ant : _context.AllAnts) {
                    if (ant->GetNode()->Position().y < 0)
                        finger->SetPosition(Vec2(ant->GetNode()->Position()));
                }
                finger->SetActive(true);
                _context.HelpFinger->TapAnimationWithDelayWhenActive(1);
            }
            _afkCallback->ResetTimer();
        }
    }

    void EndScenario() override
    {
        Unsubscribe();
        Complete();
        for (SkeletonRenderer* ant : _context.AllAnts)
            PlayAnimation(ant, AnimationAnt::Idle, false);
    }

    /// Back where it was picked up, to be taken again.
    void PutBack()
    {
        if (!_movingAnt)
            return;
        _movingAnt->GetNode()->SetPosition(_startMovePos);
        _movingAnt->SetEnabled(true);
        _movingAnt = nullptr;
    }

    void SetAntToStick(Collider* stick)
    {
        Node* ant = _movingAnt->GetNode();
        for (Node* place : stick->GetNode()->Children()) {
            if (!place->IsActive())
                continue;
            ant->SetPosition(place->Position());
            place->SetActive(false);
            ant->SetLocalScale(place->LocalScale());
            // Its collider stays off: a placed ant is not taken again.
            _movingAnt = nullptr;
            break;
        }
        if (StickIsActive(stick->GetNode())) {
            _momAudio->PlayGameSound(EnumMomAudioType::AntMoveObjects, Random::Range(0, 2), {});
            return;
        }
        stick->SetEnabled(false);
        _momAudio->PlayCorrect();
        if (std::ranges::none_of(_context.AllSticks, StickIsActive))
            FinalAnimation();
    }

    static bool StickIsActive(const Node* stick)
    {
        return std::ranges::any_of(stick->Children(), [](const Node* place) { return place->IsActive(); });
    }

    void FinalAnimation()
    {
        const Vec3 first = _context.AllSticks.at(0)->Position();
        for (SkeletonRenderer* ant : _context.AllAnts) {
            ant->GetNode()->SetLocalScale(Vec3(-1, 1, 1));
            PlayAnimation(ant, AnimationAnt::Walk, true);
            TweenMove(ant->GetNode(), first + Vec3(15, -5, 0), 4);
        }
        for (Node* stick : _context.AllSticksObj) {
            const Tween move = TweenMove(stick, first + Vec3(15, -4, 0), 4);
            if (stick == _context.AllSticksObj.back())
                move.OnComplete([this] { EndScenario(); });
        }
        if (_context.AllSticksObj.empty())
            EndScenario();
    }

    void ResetAfk()
    {
        if (Node* finger = _context.HelpFinger->GetNode(); finger->IsActive())
            finger->SetActive(false);
        _afkCallback->ResetTimer();
    }

    /// The ant being dragged.
    Collider* _movingAnt = nullptr;
    Vec3 _startMovePos{};
    Vec2 _moveOffset{};
    /// Drops beside the sticks since the last try-again.
    WrongMoves<4> _wrongDrops;
};

} // namespace content::ant
