#pragma once

#include "content/insects/grasshopper/grasshopper_voice.h"
#include "scenario/companion/tap_reactions.h"
#include "templates/insect_host/counting_game.h"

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
class FirstGameController final
    : public CountingGameOf<FirstGameContext, EnumMomAudioType, EnumMomAudioType::GrassHooperCountGame> {
public:
    using CountingGameOf::CountingGameOf;

    void OnStart() override
    {
        for (size_t i = 0; i < _context.AllGrasshoppers.size(); ++i)
            PlayAnimation(_context.AllInActiveGrasshoppers.at(i), AnimationGrasshoper::Idle, true);
        CountingGameOf::OnStart();
    }

private:
    std::string_view Thing() const override { return "Grasshopper"; }
    void HideTheWay() override { _context.HelpFinger->Hide(); }

    /// A grasshopper tagged "Misshit" only answers the touch.
    void Touched(Collider* grasshopper) override
    {
        Node* node = grasshopper->GetNode();
        if (node->Tag() != "Misshit") {
            grasshopper->SetEnabled(false);
            if (const int index = IndexOf(_context.AllInActiveGrasshoppers, node); index != -1) {
                node->SetActive(false);
                _context.AllGrasshoppers.at(index)->GetNode()->SetActive(true);
            }
            Counted();
            if (CountedSoFar() >= Things)
                JumpAway();
        }
        if (auto* reaction = node->Attached<scenario::BaseReactionComponent>())
            reaction->PlayReaction();
    }

    /// Where they land, the mirrored ones to the right of the view's middle (x 40) and the others to its left: 17 units
    /// from it, as a 21:9 window shows 14.2 either side, and a grasshopper's body reaches 1.6 back from its feet.
    static constexpr float LandingRight = 57;
    static constexpr float LandingLeft = 23;

    void JumpAway()
    {
        ResetAfk();
        for (SkeletonRenderer* grasshopper : _context.AllGrasshoppers) {
            Node* node = grasshopper->GetNode();
            const float landing = node->LocalScale().x < 0 ? LandingRight : LandingLeft;
            TweenPath(node, {node->Position() + Vec3(-0.24f, 7.37f, 0), Vec3(landing, -0.63f, 0)}, 1.25f,
                      PathShape::CatmullRom)
                .SetEase(Ease::Linear);
        }
    }

    /// Those that the child may touch, as many as there are counted forms.
    std::vector<SkeletonRenderer*> Shaken() const override
    {
        const auto& all = _context.AllInActiveGrasshoppers;
        return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(_context.AllGrasshoppers.size())};
    }

    /// Past 15 s the finger taps once on the first grasshopper still in the grass.
    void PointTheWay(float time) override
    {
        if (time <= 15)
            return;
        _afkCallback->ResetTimer();
        const auto shown = std::ranges::find_if(_context.AllInActiveGrasshoppers, [](SkeletonRenderer* grasshopper) {
            return grasshopper->GetNode()->IsActive();
        });
        if (shown == _context.AllInActiveGrasshoppers.end())
            return;
        _context.HelpFinger->TapOnceAt(Vec2((*shown)->GetNode()->Position()), 2);
    }
};

} // namespace content::grasshopper
