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
        Hear(this, &ThirdGameController::Click, &ThirdGameController::ClickUp, &ThirdGameController::Touch,
             &ThirdGameController::AfkCallback);
        _afkCallback->ResetTimer();
    }

    /// An ant held as the pause begins goes back to where it was taken, to be taken again.
    void Pause() override
    {
        HostedGameOf::Pause();
        PutBack();
    }

private:
    void Click()
    {
        ResetAfk();
        Collider* ant = ColliderAt(PointerInWorld(), "Ant");
        if (!ant)
            return _carried.Drop();
        // Off, so that the release finds the stick beneath the ant.
        ant->SetEnabled(false);
        _carried.Take(ant->GetNode(), PointerInWorld());
    }

    void Touch()
    {
        if (_carried.Follow(PointerInWorld()))
            ResetAfk();
    }

    void ClickUp()
    {
        ResetAfk();
        if (!_carried.Thing())
            return;
        if (Collider* stick = ColliderAt(PointerInWorld(), "Stick"))
            return SetAntToStick(stick);
        // Beside the sticks, or on a full one.
        PutBack();
        WrongMove();
    }

    void AfkCallback()
    {
        TaskThenWay(EnumMomAudioType::AntMoveObjects, 8, 15, [this] {
            // On the last ant still waiting below the sticks.
            Vec3 waiting = _context.HelpFinger->GetNode()->Position();
            for (SkeletonRenderer* ant : _context.AllAnts) {
                if (ant->GetNode()->Position().y < 0)
                    waiting = ant->GetNode()->Position();
            }
            PointAt(_context.HelpFinger, waiting);
        });
    }

    void EndScenario() override
    {
        Complete();
        for (SkeletonRenderer* ant : _context.AllAnts)
            PlayAnimation(ant, AnimationAnt::Idle, false);
    }

    /// Back where it was picked up, to be taken again.
    void PutBack()
    {
        if (Node* ant = _carried.Thing(); _carried.PutBack())
            ant->Attached<Collider>()->SetEnabled(true);
    }

    void SetAntToStick(Collider* stick)
    {
        Node* ant = _carried.Thing();
        for (Node* place : stick->GetNode()->Children()) {
            if (!place->IsActive())
                continue;
            ant->SetPosition(place->Position());
            place->SetActive(false);
            ant->SetLocalScale(place->LocalScale());
            // Its collider stays off: a placed ant is not taken again.
            _carried.Drop();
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

    void ResetAfk() { ResetIdle(_context.HelpFinger, FingerGoes::AtOnce); }

    /// The ant being dragged.
    Carried _carried;
};

} // namespace content::ant
