/*
 * Turns track pieces out of place and lets the child tap each back to the angle it had in the
 * scene. The list of tracks holds only the unsolved pieces: locked ones are dropped at the start,
 * solved ones as they come right, and an empty list is the win. Hints and the tutorial point at
 * its front piece. Input is locked during each turn, so turns run one at a time.
 */
#include "content/transport/tram/fix_track_game.h"

#include "engine/core/random.h"

namespace content::tram {

REGISTER_TYPE(FixTrackGame);

bool FixTrackGame::IsSameTurn(float degrees, float other)
{
    constexpr float Tolerance = 1;
    // Whole turns are dropped and the shorter way round is taken: 359.5 and 0.2 are 359.3 apart,
    // which becomes 0.7 and counts as the same.
    const float apart = std::fmod(std::abs(degrees - other), 360.0f);
    return std::min(apart, 360 - apart) < Tolerance;
}

void FixTrackGame::CheckFields() const
{
    // Locked pieces are removed later, and the tutorial takes the front of what remains, so one
    // must remain.
    if (std::ranges::none_of(_tracks, [](const TrackElement& piece) { return !piece.IsLocked; }))
        throw std::invalid_argument("the track needs a piece to turn");
}

void FixTrackGame::OnInitialize()
{
    std::erase_if(_tracks, [](const TrackElement& piece) { return piece.IsLocked; });
    for (const TrackElement& piece : _tracks) {
        // The right angle is saved before the piece is turned away, as it is the answer Turn
        // compares with.
        _startTrackRotation[piece.Track] = piece.Track->Angle();
        const int quarters = piece.IsStick ? 1 : Random::Range(1, 3);
        // Each tap takes off 90 degrees, so the quarters added here are the taps needed: a piece
        // turned from 0 to 180 needs two.
        piece.Track->SetAngle(piece.Track->Angle() + 90.0f * static_cast<float>(quarters));
    }
    BaseInput.SetCamera(CommonData->Camera);
    BaseInput.OnFingerDown.Add(this, &FixTrackGame::OnFingerDown);
}

void FixTrackGame::OnStartScenario()
{
    BaseInput.IsLock = true;
    _isTutorialSoundPlaying = true;
    After(1, [this] {
        ShowTutorial();
        Say(AudioNames::MOM_12, [this] {
            Say(AudioNames::MOM_12_1,
                [this] { Say(AudioNames::MOM_12_2, [this] { _isTutorialSoundPlaying = false; }); });
        });
    });
}

void FixTrackGame::OnFrame()
{
    BaseInput.Update();
    if (!BaseInput.IsLock && !_isTutorialSoundPlaying && !HasEnded())
        TimeHelpInvoker.Update();
}

void FixTrackGame::ShowTutorial()
{
    _isTutorialShown = true;
    _tutorialTrack = _tracks.front().Track;
    const Vec2 place = _tutorialTrack->Position();
    _arrowsContainer->SetPosition(Vec3(place, _arrowsContainer->Position().z));
    _tutorialEffect->FadeIn(place, SpotSeconds, [this, place] {
        if (!_isTutorialShown)
            return;
        ShowFingerAtPoint(place, true);
        // Taps are accepted from here, while the spoken lines may still be running.
        BaseInput.IsLock = false;
    });
    Sequence arrows(this);
    for (SpriteRenderer* arrow : _tutorialArrows)
        arrows.Join(TweenFade(arrow, 1, ArrowSeconds));
    arrows.AppendPause(ArrowSeconds);
    arrows.Append(TweenRotate(_arrowsContainer, -90.0f, ArrowSeconds));
    _tutorialSequence = arrows;
}

void FixTrackGame::HideTutorial()
{
    // Called on every accepted tap, but only the first after the tutorial appears has anything to
    // hide.
    if (!std::exchange(_isTutorialShown, false))
        return;
    _tutorialSequence.Kill();
    _tutorialEffect->FadeOut(SpotSeconds);
    for (SpriteRenderer* arrow : _tutorialArrows)
        TweenFade(arrow, 0, ArrowSeconds);
}

void FixTrackGame::OnFingerDown(const FingerHit& hit)
{
    const Node* tapped = hit.Hit2D.GetNode();
    const auto piece = std::ranges::find_if(_tracks, [tapped](const TrackElement& one) { return one.Track == tapped; });
    // While the tutorial is up only its own piece responds. Locked and solved pieces are not in
    // the list, so a tap on them is a mistap.
    if (piece == _tracks.end() || (_isTutorialShown && piece->Track != _tutorialTrack))
        return MisTap();
    ResetHints();
    Turn(*piece);
}

void FixTrackGame::Turn(TrackElement piece)
{
    BaseInput.IsLock = true;
    Node* track = piece.Track;
    // The lambda keeps the node and not the list entry, because the entry is erased below.
    TweenRotate(track, track->Angle() - 90, TurnSeconds).SetEase(Ease::Linear).OnComplete([this, track] {
        BaseInput.IsLock = false;
        if (!IsSameTurn(track->Angle(), _startTrackRotation[track]))
            return;
        // Removes the remainder of up to a degree that the comparison lets through.
        track->SetAngle(_startTrackRotation[track]);
        PlayShortParticlesAtPoint(track->Position());
        PlayActionSound(ActionSound::RightAction);
        std::erase_if(_tracks, [track](const TrackElement& one) { return one.Track == track; });
        // Win locks the input again, which this callback has just opened.
        if (_tracks.empty())
            Win();
    });
}

void FixTrackGame::MisTap()
{
    if (_isTutorialSoundPlaying)
        return;
    PlayIncorrectSound();
    MisTapHelpInvoker.MisTap();
}

void FixTrackGame::ResetHints()
{
    HideTutorial();
    MisTapHelpInvoker.Reset();
    TimeHelpInvoker.Reset();
    HideFinger();
    _scaleIsLock = false;
}

void FixTrackGame::PulseHelp()
{
    // The empty check comes first, so the lock is not taken when there is nothing to pulse and no
    // callback to release it.
    if (_tracks.empty() || std::exchange(_scaleIsLock, true))
        return;
    PunchScale(_tracks.front().Track, Vec3(PulseScale), PulseSeconds).OnComplete([this] { _scaleIsLock = false; });
}

void FixTrackGame::FingerHelp()
{
    if (!_tracks.empty())
        ShowFingerAtPoint(_tracks.front().Track->Position());
}

void FixTrackGame::Win()
{
    // The win takes no more taps.
    BaseInput.IsLock = true;
    End({.Seconds = EndSeconds});
}

} // namespace content::tram
