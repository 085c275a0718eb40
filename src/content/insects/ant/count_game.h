#pragma once

#include "content/insects/ant/ant_voice.h"
#include "templates/insect_host/counting_game.h"
#include <ranges>

namespace content::ant {

/// The line of ants that the child counts.
struct FirstGameContext {
    /// In line order, the head first. Each has a 2D collider of its own whose object's name holds "Ant".
    std::vector<SkeletonRenderer*> AllAnts;
    minigame::Finger* HelpFinger = nullptr;

    RECORD_FIELDS(AllAnts, HelpFinger)
};

/// The child counts the ants by touching them one by one. A touched ant taps, walks up the line past its head and
/// away, and the mother says how many have been counted so far; after the fifth number the game is over.
class FirstGameController final
    : public CountingGameOf<FirstGameContext, EnumMomAudioType, EnumMomAudioType::AntCountGame> {
public:
    /// Divides the time of the walk along the line.
    static constexpr float Speed = 1.5f;

    using CountingGameOf::CountingGameOf;

    void OnStart() override
    {
        _antStartPos.clear();
        for (SkeletonRenderer* ant : _context.AllAnts) {
            _antStartPos.push_back(ant->GetNode()->Position());
            PlayAnimation(ant, AnimationAnt::Idle, true);
        }
        CountingGameOf::OnStart();
    }

private:
    std::string_view Thing() const override { return "Ant"; }
    std::vector<SkeletonRenderer*> Shaken() const override { return _context.AllAnts; }
    void HideTheWay() override { _context.HelpFinger->GetNode()->SetActive(false); }

    void Touched(Collider* ant) override
    {
        ant->SetEnabled(false);
        Node* node = ant->GetNode();
        if (const int index = IndexOf(_context.AllAnts, node); index != -1)
            PlayAnimation(_context.AllAnts[index], AnimationAnt::Tap, false,
                          [this, node] { GenerateMovePath(node, -1); });
        Counted();
    }

    /// At 15 s the finger taps on the last ant still in line.
    void PointTheWay(float time) override
    {
        if (!IsAtRung(time, 15))
            return;
        const auto shown = std::find_if(_context.AllAnts.rbegin(), _context.AllAnts.rend(),
                                        [](SkeletonRenderer* ant) { return ant->GetNode()->IsActive(); });
        if (shown != _context.AllAnts.rend())
            PointAt(_context.HelpFinger, *(*shown)->GetNode());
        _afkCallback->ResetTimer();
    }

    /// Walks a counted ant up the line and away. The first call gives -1 for the index, which is then looked up.
    void GenerateMovePath(Node* ant, int index)
    {
        int place = index;
        if (index == -1) {
            place = IndexOf(_context.AllAnts, ant);
            if (place == -1)
                return;
            PlayAnimation(_context.AllAnts[place], AnimationAnt::Walk, true);
        }
        // Up the line to the third place, where it turns, then past the head and away.
        const bool isFirstLeg = place >= 3;
        std::vector<Vec3> points;
        for (int i = place - 1; i >= (isFirstLeg ? 2 : 0); --i)
            points.push_back(_antStartPos[i]);
        if (!isFirstLeg)
            points.push_back(_antStartPos[0] + Vec3(-1.5f, -1.5f, 0));
        const auto turn = [ant] {
            const Vec3 scale = ant->LocalScale();
            ant->SetLocalScale(Vec3(-scale.x, scale.y, scale.z));
        };
        const float seconds = static_cast<float>(points.size()) * 0.75f / Speed;
        TweenPath(ant, std::move(points), seconds, PathShape::CatmullRom)
            .SetEase(Ease::Linear)
            .OnComplete([this, ant, isFirstLeg, turn] {
                turn();
                if (isFirstLeg)
                    return GenerateMovePath(ant, 2);
                TweenMove(ant, ant->Position() + Vec3(3, -7, 0), 1).OnComplete([ant] { ant->SetActive(false); });
            });
    }

    std::vector<Vec3> _antStartPos;
};

} // namespace content::ant
