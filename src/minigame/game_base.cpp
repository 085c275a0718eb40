#include "minigame/game_base.h"

#include "engine/collision/collision.h"
#include "minigame/finger.h"
#include "minigame/particle_player.h"
#include "scenario/audio/cartoon_audio_controller.h"

#include <array>

namespace minigame {
namespace {

constexpr float FingerLingerSeconds = 2;

} // namespace

void GameBase::BeginRun(Action complete)
{
    _completeAction = std::move(complete);
    _isOver = false;
}

bool GameBase::FinishRun()
{
    if (std::exchange(_isOver, true))
        return false;
    if (const Action complete = std::exchange(_completeAction, nullptr))
        complete();
    return true;
}

void GameBase::BindServices(Component* host, const IMiniGameData& services)
{
    _host = host;
    CommonData = services;
}

AudioSource* GameBase::VoiceSourceIfAny() const
{
    return Hub() ? Hub()->VoicesSource() : nullptr;
}

PlaySoundScenario* GameBase::Speak(AudioClip* clip, Action onEnd)
{
    auto* sound = Make<PlaySoundScenario>(PlaySoundScenarioData{
        .Clip = clip, .Source = VoiceSourceIfAny(), .ParentComponent = _host, .WaitForEnd = true});
    sound->StartScenario(std::move(onEnd));
    return sound;
}

float GameBase::Say(const Line& line, Action onEnd)
{
    AudioClip* clip = ClipOf(line);
    Speak(clip, std::move(onEnd));
    return LengthOf(clip);
}

float GameBase::PlayActionSound(ActionSound sound, bool waitForEnd) const
{
    return Hub() ? Hub()->ActionSoundsPlayer()->PlaySound(sound, waitForEnd) : 0;
}

float GameBase::PlayPraise() const
{
    return AudioList && Hub() ? AudioList->PlayCorrectAudio(Hub()->VoicesSource()) : 0;
}

float GameBase::PlayTryAgain() const
{
    return AudioList && Hub() ? AudioList->PlayIncorrectAudio(Hub()->VoicesSource()) : 0;
}

Vec2 TouchPointOf(const engine::Collider& target)
{
    // A grid fine enough to find a cub's head beside the one in front of it, coarse enough for a hint.
    constexpr int Cells = 16;
    const Rect bounds = target.WorldShape().Bounds();
    const Vec2 cell = bounds.Size() / static_cast<float>(Cells);
    const auto pointAt = [&](int column, int row) { return bounds.Min + cell * Vec2(column + 0.5f, row + 0.5f); };
    const auto reaches = [&](Vec2 point) { return engine::Collision::FirstAt2D(point).Target == &target; };
    std::array<std::array<bool, Cells>, Cells> isReached{};
    std::vector<Vec2> reached;
    for (int column = 0; column < Cells; ++column)
        for (int row = 0; row < Cells; ++row) {
            const Vec2 point = pointAt(column, row);
            isReached[column][row] = target.Contains(point) && reaches(point);
            if (isReached[column][row])
                reached.push_back(point);
        }
    if (reached.empty())
        return bounds.Center();
    Vec2 middle(0);
    for (const Vec2& point : reached)
        middle += point / static_cast<float>(reached.size());
    // Away from the rim where there is room: a thing that sways, or a picture with a hole in it, as a window, may
    // have left a point on its edge by the time the child touches there.
    std::vector<Vec2> inner;
    const auto isReachedAt = [&](int column, int row) {
        return column >= 0 && row >= 0 && column < Cells && row < Cells && isReached[column][row];
    };
    for (int column = 0; column < Cells; ++column)
        for (int row = 0; row < Cells; ++row) {
            bool isInner = isReached[column][row];
            for (int dx = -1; dx <= 1 && isInner; ++dx)
                for (int dy = -1; dy <= 1 && isInner; ++dy)
                    isInner = isReachedAt(column + dx, row + dy);
            if (isInner)
                inner.push_back(pointAt(column, row));
        }
    std::vector<Vec2>& candidates = inner.empty() ? reached : inner;
    std::ranges::sort(candidates, {}, [middle](Vec2 point) { return glm::distance(point, middle); });
    // A child's fingertip pressed there lands anywhere under it, a fingertip's breadth across: of the points near the
    // middle, the first where it reaches the thing wherever it lands, so that the finger never rests beside the rim
    // of what lies in front of the thing; the one under which it lands on the thing at least half as far round,
    // where a small thing has no such point; the nearest to the middle where nothing of what covers it leaves room.
    constexpr int PointsRound = 8;
    const auto reachesRound = [&](Vec2 point, float reach) {
        for (int each = 0; each < PointsRound; ++each) {
            const float angle = glm::two_pi<float>() * static_cast<float>(each) / PointsRound;
            if (!reaches(point + reach * Vec2(std::cos(angle), std::sin(angle))))
                return false;
        }
        return true;
    };
    const float fingertip = engine::Collision::Fingertip();
    std::optional<Vec2> halfRound;
    for (const Vec2& point : candidates) {
        if (!reachesRound(point, fingertip / 2))
            continue;
        if (reachesRound(point, fingertip))
            return point;
        if (!halfRound)
            halfRound = point;
    }
    return halfRound.value_or(candidates.front());
}

void GameBase::ShowFingerAtPoint(Vec2 point, bool loop) const
{
    Finger* finger = HintFinger();
    if (!finger)
        return;
    if (loop)
        finger->InitInPoint(point).OnComplete([finger] { finger->LoopTapAnimation(); });
    else
        finger->TapOnceAt(point, FingerLingerSeconds);
}

void GameBase::HideFinger() const
{
    if (Finger* finger = HintFinger())
        finger->Hide();
}

void GameBase::PlayShortParticlesAtPoint(Vec2 point) const
{
    if (ParticlePlayer* particles = Particles())
        particles->PlayShort(point);
}

void GameBase::PlayHighlightParticlesAtPoint(Vec2 point) const
{
    if (ParticlePlayer* particles = Particles())
        particles->ParticleHighlighter()->InitInPoint(point);
}

void GameBase::PlayWinParticles() const
{
    if (ParticlePlayer* particles = Particles(); particles && CommonData->Camera)
        particles->PlayWinParticles(CommonData->Camera);
}

Tween GameBase::After(float seconds, Action action) const
{
    return Delay(_host, seconds, std::move(action));
}

} // namespace minigame
