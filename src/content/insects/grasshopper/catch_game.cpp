/*
 * Runs the cycle of hop, rest and catch for a grasshopper that the child has to touch.
 * MoveGrassHopper schedules itself again after each rest, so the hopping goes on until Click
 * breaks the wait and plays the catch. Caught then puts the grasshopper back at its start and
 * either begins the cycle anew or ends the game. The flag _isJumping keeps a touch from counting
 * while a hop or a catch is under way.
 */
#include "content/insects/grasshopper/catch_game.h"

#include "engine/core/random.h"
#include "scenario/steps/animator_step.h"

namespace content::grasshopper {

void ThirdCameController::OnStart()
{
    // Read before the first hop, because Caught brings the grasshopper back here after each catch.
    _startPos = Hopper()->Position();
    // A child who has not touched since the story before would otherwise wait for a hint that never comes.
    _afkCallback->ResetTimer();
    UnPause();
    MoveGrassHopper();
}

void ThirdCameController::Pause()
{
    HearTaps(false, this, &ThirdCameController::Click, &ThirdCameController::AfkCallback);
}

void ThirdCameController::UnPause()
{
    HearTaps(true, this, &ThirdCameController::Click, &ThirdCameController::AfkCallback);
}

void ThirdCameController::EndScenario()
{
    Pause();
    Complete();
}

void ThirdCameController::MoveGrassHopper()
{
    _isJumping = true;
    // The rest grows by a second with each hop, up to four: 1, 2, 3, 4, 4. Click sets it to 0, so
    // the first rest after a catch is 1 again.
    _afkTime = std::min(_afkTime + 1, 4.0f);
    Node* hopper = Hopper();
    const Vec3 p = hopper->Position();
    const Vec3 a = _context.SizePoints.at(0)->Position();
    const Vec3 b = _context.SizePoints.at(1)->Position();
    const Vec3 f = {Random::Range(std::min(a.x, b.x), std::max(a.x, b.x)),
                    Random::Range(std::min(a.y, b.y), std::max(a.y, b.y)), 0};
    const Vec3 scale = hopper->LocalScale();
    hopper->SetLocalScale(Vec3(p.x < f.x ? std::abs(scale.x) : -std::abs(scale.x), scale.y, scale.z));
    // A hop of 15 units rises 2 at its middle. The loop below gives the points for t from 0 to
    // 0.9, and the exact landing is added after it.
    const float height = glm::length(f - p) / 7.5f;
    std::vector<Vec3> path;
    for (int j = 0; j < 10; ++j) {
        const Vec2 point = Parabola(Vec2(p), Vec2(f), height, static_cast<float>(j) / 10);
        path.emplace_back(point.x, point.y, 0);
    }
    path.push_back(f);
    PlayAnimation(_context.Grasshoppers, AnimationGrasshoper::Jump_2, false);
    const float middle = (a.x + b.x) / 2;
    _waitCallback->WaitForSec(0.5f, [this, hopper, path = std::move(path), f, scale, middle] {
        TweenPath(hopper, path, 1.5f, PathShape::CatmullRom).OnComplete([this, hopper, f, scale, middle] {
            // After landing it turns towards the middle of the area: to the right of the middle it
            // faces left.
            hopper->SetLocalScale(Vec3(middle < f.x ? -std::abs(scale.x) : std::abs(scale.x), scale.y, scale.z));
            _isJumping = false;
            PlayAnimation(_context.Grasshoppers, AnimationGrasshoper::Idle, false);
            _waitCallback->WaitForSec(_afkTime, [this] { MoveGrassHopper(); });
        });
    });
}

void ThirdCameController::Click()
{
    ResetAfk();
    if (_isJumping)
        return;
    if (ColliderAt(PointerInWorld(), "Grasshopper")) {
        // The count still holds the earlier catches only, so the praise comes with the fifth and
        // the ninth catch, and the phrase index runs from 0 to 9.
        if (_correctCount != 0 && _correctCount % 4 == 0)
            _momAudio->PlayCorrect();
        _momAudio->PlayGameSound(EnumMomAudioType::GrassHopperCatch, _correctCount, {});
        _afkTime = 0;
        ++_correctCount;
        _isJumping = true;
        _isCatching = true;
        // Drops the pending end of the rest, which would otherwise start a hop during the catch.
        _waitCallback->Break();
        Make<scenario::AnimationScenario>(scenario::AnimationScenarioData{
                                              .AnimationController = _context.GrasshopperCatching,
                                              .AnimationName = "Catch",
                                              .AnimState = scenario::EnumAnimState::Exit,
                                              .WaitForEnd = true,
                                          })
            ->StartScenario([this] { Caught(); });
    } else {
        ++_inCorrectClickCount;
    }
    if (_inCorrectClickCount >= 4) {
        _inCorrectClickCount = 0;
        _momAudio->PlayInCorrect();
    }
}

void ThirdCameController::Caught()
{
    // A second report of the animation's end finds the flag cleared and cannot start another chain
    // of hops.
    if (!std::exchange(_isCatching, false))
        return;
    Hopper()->SetPosition(_startPos);
    if (_correctCount < Catches)
        MoveGrassHopper();
    else
        EndScenario();
}

void ThirdCameController::ResetAfk()
{
    Node* finger = _context.HelpFinger->GetNode();
    if (finger->IsActive())
        finger->SetActive(false);
    _afkCallback->ResetTimer();
}

void ThirdCameController::AfkCallback()
{
    const float time = _afkCallback->AfkTimer();
    // The timer is reset at the later rung but not at this one, so the phrase at 7 can be followed
    // by the finger at 15 before the wait starts over.
    if (IsAtRung(time, 7)) {
        _momAudio->PlayGameSound(EnumMomAudioType::GrassHopperCatch, -1, {});
    } else if (IsAtRung(time, 15)) {
        Node* finger = _context.HelpFinger->GetNode();
        if (!finger->IsActive()) {
            finger->SetParent(Hopper());
            finger->SetPosition(Hopper()->Position());
            finger->SetActive(true);
            _context.HelpFinger->TapAnimationWithDelay(1);
        }
        _afkCallback->ResetTimer();
    }
}

} // namespace content::grasshopper
