/*
 * Turns the voice and the hint finger on the screen into something a player can act on. Update has
 * to run after each frame: it looks for a shown finger and starts or extends the hint along the
 * path of its tip. HasHint then judges from the times noted there whether the hint is complete,
 * and TakeHint hands it over and leaves none behind.
 */
#include "playtest/player/attention.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "minigame/finger.h"

namespace playtest {
namespace {

using minigame::Finger;

constexpr float LeastFingerAlpha = 0.05f;
constexpr float LeastFingerStep = 0.02f;
constexpr float LeastStrokeLength = 0.5f;
/// Further than this in one frame, the finger has not moved but begun another hint.
constexpr float FingerJump = 2;
constexpr float PointingReach = 1.5f;
/// Longer than any finger waits before it starts a stroke.
constexpr float RestingFingerSeconds = 3;
/// A finger that circles never stops.
constexpr float LongestHintSeconds = 20;
constexpr float HintMemorySeconds = 4;
constexpr uint64_t FramesBetweenSearches = 60;

float AlphaOf(const Finger* finger)
{
    return finger && finger->GetNode()->IsActive() ? finger->SkeletonComponent()->Alpha() : 0;
}

Vec2 TipOf(const Finger* finger)
{
    const Vec2 position = finger->GetNode()->Position();
    return dynamic_cast<const minigame::FingerUi*>(finger) ? Eyes::ToWorld(position) : position;
}

std::optional<Thing> ThingPointedAt(Vec2 point)
{
    std::optional<Thing> nearest;
    float least = std::numeric_limits<float>::infinity();
    for (const Thing& thing : Eyes::Touchables()) {
        const Rect bounds = thing.Bounds();
        const float distance = std::min(glm::distance(point, bounds.Center()), glm::distance(point, thing.Pivot()));
        // Reach is measured to the nearest edge, but the choice goes by centre or pivot. A point 1
        // outside a thing 6 wide is within reach, though its centre is 4 away, and a thing with a
        // nearer centre wins.
        if (distance < least && glm::distance(point, glm::clamp(point, bounds.Min, bounds.Max)) < PointingReach) {
            least = distance;
            nearest = thing;
        }
    }
    return nearest;
}

} // namespace

bool Hint::IsStroke() const
{
    // Measures from the start, not along the path, so small trembling never adds up to a stroke,
    // while a loop that returns to its start still counts.
    return std::ranges::any_of(Path,
                               [&](Vec2 point) { return glm::distance(point, Path.front()) > LeastStrokeLength; });
}

Attention::Attention()
{
    Audio::OnClipStarted().Add(this, [this](const AudioClip& clip, const AudioSource&) {
        if (clip.IsVoice()) {
            _speechEnd = Time::Now() + clip.Length();
            ++_linesHeard;
        }
    });
}

void Attention::Update()
{
    Finger* finger = FindShownFinger();
    // Another finger, or the same one after a frame without any, counts as newly shown and begins
    // a new hint.
    const bool wasShown = std::exchange(_shownFinger, finger).Get() == finger;
    if (!finger)
        return;

    const Vec2 tip = TipOf(finger);
    _lastSeen = Time::Now();
    if (!wasShown || !_hint || glm::distance(tip, _hint->Path.back()) > FingerJump) {
        // A finger that fades away after its hint was followed says nothing new.
        const bool isLeaving = wasShown && AlphaOf(finger) < _fingerAlpha;
        if (!isLeaving) {
            const std::optional<Thing> thing = ThingPointedAt(tip);
            _hint = Hint{{tip}, thing, thing ? thing->Pivot() : tip};
            _hintStart = _lastMoved = Time::Now();
        }
    } else if (glm::distance(tip, _hint->Path.back()) > LeastFingerStep) {
        // The step is taken from the last stored point, so slow motion is not lost: at 0.015 a
        // frame, every second frame adds a point.
        _hint->Path.push_back(tip);
        _lastMoved = Time::Now();
    }
    _fingerAlpha = AlphaOf(finger);
}

Finger* Attention::FindShownFinger()
{
    // Searches in frames 1, 61, 121 and so on. Inactive fingers are included so that one is
    // already listed when it is switched on.
    if (Time::FrameCount() % FramesBetweenSearches == 1) {
        const std::vector<Finger*> fingers = FindComponents<Finger>(Inactive::Include);
        _fingers.assign(fingers.begin(), fingers.end());
    }
    for (const Ref<Finger>& finger : _fingers) {
        if (AlphaOf(finger.Get()) > LeastFingerAlpha)
            return finger.Get();
    }
    return nullptr;
}

bool Attention::HasHint() const
{
    if (!_hint)
        return false;
    const float now = Time::Now();
    // A finger that has gone leaves its hint valid for 4 seconds; one still shown must first rest
    // for over 3, or have gone on for over 20.
    if (!IsFingerShown())
        return now - _lastSeen < HintMemorySeconds;
    return now - _lastMoved > RestingFingerSeconds || now - _hintStart > LongestHintSeconds;
}

std::optional<Hint> Attention::TakeHint()
{
    return std::exchange(_hint, std::nullopt);
}

} // namespace playtest
