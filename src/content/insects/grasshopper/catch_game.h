#pragma once

#include "content/insects/grasshopper/grasshopper_voice.h"
#include "engine/animator/animator.h"
#include "engine/core/random.h"
#include "scenario/steps/animator_step.h"

namespace content::grasshopper {

/// The meadow where a grasshopper hops about to be caught.
struct ThirdCameContext {
    /// The hopping grasshopper, with its collider (named with "Grasshopper") and the "Catch" state of its animator.
    Animator* GrasshopperCatching = nullptr;
    SkeletonRenderer* Grasshoppers = nullptr;
    /// Two corners of where it may land.
    std::vector<Node*> SizePoints;
    minigame::Finger* HelpFinger = nullptr;

    RECORD_FIELDS(GrasshopperCatching, Grasshoppers, SizePoints, HelpFinger)
};

/// A grasshopper hops from place to place, resting longer after each hop. The child catches it by touching it while it
/// rests; the mother says the number of the catch and it starts again from where it began. Ten catches end the game.
class ThirdCameController final : public TimedHostedGameOf<ThirdCameContext, EnumMomAudioType> {
public:
    static constexpr int Catches = 10;

    using TimedHostedGameOf::TimedHostedGameOf;

    void OnStart() override
    {
        _startPos = Hopper()->Position();
        // A child who has not touched since the story before would otherwise wait for a hint that never comes.
        _afkCallback->ResetTimer();
        HearTaps(this, &ThirdCameController::Click, &ThirdCameController::AfkCallback);
        MoveGrassHopper();
    }

private:
    void MoveGrassHopper()
    {
        _isJumping = true;
        _afkTime = std::min(_afkTime + 1, 4.0f);
        Node* hopper = Hopper();
        const Vec3 p = hopper->Position();
        const Vec3 a = _context.SizePoints.at(0)->Position();
        const Vec3 b = _context.SizePoints.at(1)->Position();
        const Vec3 f = {Random::Range(std::min(a.x, b.x), std::max(a.x, b.x)),
                        Random::Range(std::min(a.y, b.y), std::max(a.y, b.y)), 0};
        Face(hopper, p.x < f.x);
        const float height = glm::length(f - p) / 7.5f;
        std::vector<Vec3> path;
        for (int j = 0; j < 10; ++j)
            path.emplace_back(Parabola(Vec2(p), Vec2(f), height, static_cast<float>(j) / 10), 0);
        path.push_back(f);
        PlayAnimation(_context.Grasshoppers, AnimationGrasshoper::Jump_2, false);
        const float middle = (a.x + b.x) / 2;
        _waitCallback->WaitForSec(0.5f, [this, hopper, path = std::move(path), f, middle] {
            TweenPath(hopper, path, 1.5f, PathShape::CatmullRom).OnComplete([this, hopper, f, middle] {
                Face(hopper, middle >= f.x);
                _isJumping = false;
                PlayAnimation(_context.Grasshoppers, AnimationGrasshoper::Idle, false);
                _waitCallback->WaitForSec(_afkTime, [this] { MoveGrassHopper(); });
            });
        });
    }

    void Click()
    {
        ResetIdle(_context.HelpFinger, FingerGoes::AtOnce);
        if (_isJumping)
            return;
        if (ColliderAt(PointerInWorld(), "Grasshopper")) {
            if (_correctCount != 0 && _correctCount % 4 == 0)
                _momAudio->PlayCorrect();
            _momAudio->PlayGameSound(EnumMomAudioType::GrassHopperCatch, _correctCount, {});
            _afkTime = 0;
            ++_correctCount;
            _isJumping = true;
            _isCatching = true;
            _waitCallback->Break();
            Make<scenario::AnimationScenario>(scenario::AnimationScenarioData{
                                                  .AnimationController = _context.GrasshopperCatching,
                                                  .AnimationName = "Catch",
                                                  .AnimState = scenario::EnumAnimState::Exit,
                                                  .WaitForEnd = true,
                                              })
                ->StartScenario([this] { Caught(); });
        } else {
            WrongMove();
        }
    }

    void Caught()
    {
        if (!std::exchange(_isCatching, false))
            return;
        Hopper()->SetPosition(_startPos);
        if (_correctCount < Catches)
            MoveGrassHopper();
        else
            EndScenario();
    }

    void AfkCallback()
    {
        TaskThenWay(EnumMomAudioType::GrassHopperCatch, 7, 15, [this] {
            Node* finger = _context.HelpFinger->GetNode();
            if (finger->IsActive())
                return;
            finger->SetParent(Hopper());
            finger->SetPosition(Hopper()->Position());
            finger->SetActive(true);
            _context.HelpFinger->TapAnimationWithDelay(1);
        });
    }

    Node* Hopper() const { return _context.GrasshopperCatching->GetNode(); }

    Vec3 _startPos;
    /// The rest after the coming landing.
    float _afkTime = 0;
    /// From the start of a hop to its landing, and from a catch to the landing of the next hop.
    bool _isJumping = false;
    /// From a catch to the end of its animation: the animator reports that end once.
    bool _isCatching = false;
    int _correctCount = 0;
};

} // namespace content::grasshopper
