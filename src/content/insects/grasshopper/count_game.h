#pragma once

#include "content/insects/grasshopper/grasshopper_voice.h"
#include "scenario/companion/tap_reactions.h"
#include "templates/insect_host/counting_game.h"
#include "templates/insect_host/shake_hint.h"

namespace content::grasshopper {

/// The grasshoppers in the grass that the child counts.
struct FirstGameContext {
    /// Those the child touches. Each has a 2D collider of its own whose object's name holds "Grasshopper".
    std::vector<SkeletonRenderer*> AllInActiveGrasshoppers;
    /// The counted form of each, at the same place in the list, hidden until its twin is counted.
    std::vector<SkeletonRenderer*> AllGrasshoppers;
    minigame::Finger* HelpFinger = nullptr;

    RECORD_FIELDS(AllInActiveGrasshoppers, AllGrasshoppers, HelpFinger)
};

/// The child counts grasshoppers by touching them one by one. Each one touched turns into its counted twin and the
/// mother says how many so far; after the fifth they all jump away, and the game is over when she has said five.
class FirstGameController final : public CountingGameOf<FirstGameContext, EnumMomAudioType> {
public:
    using CountingGameOf::CountingGameOf;

    void OnStart() override
    {
        for (size_t i = 0; i < _context.AllGrasshoppers.size(); ++i)
            PlayAnimation(_context.AllInActiveGrasshoppers.at(i), AnimationGrasshoper::Idle, true);
        _afkCallback->ResetTimer();
        UnPause();
    }

    void Pause() override
    {
        HearTaps(false, this, &FirstGameController::Click, &FirstGameController::AfkCallback);
        _isPaused = true;
    }

    void UnPause() override
    {
        HearTaps(true, this, &FirstGameController::Click, &FirstGameController::AfkCallback);
        _isPaused = false;
    }

private:
    void Click()
    {
        if (!IsListening())
            return;
        ResetAfk();
        const Hit hit = Collision::Cast2D(PointerInWorld(), {});
        Node* node = hit ? hit.GetNode() : nullptr;
        if (!NameHolds(node, "Grasshopper"))
            return Missed();
        if (node->Tag() != "Misshit") {
            const int index = GetIndexByObject(node);
            hit.Target->SetEnabled(false);
            if (index != -1) {
                node->SetActive(false);
                _context.AllGrasshoppers.at(index)->GetNode()->SetActive(true);
            }
            Counted(EnumMomAudioType::GrassHooperCountGame);
            if (CountedSoFar() >= Things)
                JumpAway();
        }
        if (auto* reaction = node->Attached<scenario::BaseReactionComponent>())
            reaction->PlayReaction();
    }

    void JumpAway()
    {
        ResetAfk();
        for (SkeletonRenderer* grasshopper : _context.AllGrasshoppers) {
            Node* node = grasshopper->GetNode();
            const Vec3 p = node->Position();
            const float landing = node->LocalScale().x < 0 ? 55.0f : 23.0f;
            TweenPath(node, {p + Vec3(-0.24f, 7.37f, 0), Vec3(landing, -0.63f, 0)}, 1.25f, PathShape::CatmullRom)
                .SetEase(Ease::Linear);
        }
    }

    void AfkCallback()
    {
        const float time = _afkCallback->AfkTimer();
        if (IsAtRung(time, 7)) {
            _momAudio->PlayGameSound(EnumMomAudioType::GrassHooperCountGame, -1, {});
        } else if (IsAtRung(time, 9) && !_shake.IsRunning()) {
            const auto& all = _context.AllInActiveGrasshoppers;
            _shake.Start({all.begin(), all.begin() + static_cast<std::ptrdiff_t>(_context.AllGrasshoppers.size())});
        } else if (time > 15) {
            _afkCallback->ResetTimer();
            const auto shown =
                std::ranges::find_if(_context.AllInActiveGrasshoppers,
                                     [](SkeletonRenderer* grasshopper) { return grasshopper->GetNode()->IsActive(); });
            if (shown == _context.AllInActiveGrasshoppers.end())
                return;
            minigame::Finger* finger = _context.HelpFinger;
            finger->InitInPoint(Vec2((*shown)->GetNode()->Position())).OnComplete([this, finger] {
                finger->TapAnimation();
                Delay(this, 2, [finger] { finger->Hide(); });
            });
        }
    }

    void ResetAfk()
    {
        if (!_shake.Stop())
            return;
        _context.HelpFinger->Hide();
        _afkCallback->ResetTimer();
    }

    int GetIndexByObject(const Node* grasshopper) const
    {
        for (size_t i = 0; i < _context.AllInActiveGrasshoppers.size(); ++i) {
            if (_context.AllInActiveGrasshoppers[i]->GetNode() == grasshopper)
                return static_cast<int>(i);
        }
        return -1;
    }

    void EndScenario() override
    {
        HearTaps(false, this, &FirstGameController::Click, &FirstGameController::AfkCallback);
        Complete();
    }

    ShakeHint _shake;
};

} // namespace content::grasshopper
