/*
 * Has missing wires traced one at a time, on top of the FollowLineGame template. _lineIndex is
 * kept from one start to the next and goes up with each line traced, so it chooses the wire
 * picture that the hints flash and the trace brings in. A touch near the current point begins the
 * tracing and stops the flash; one elsewhere counts as a missed tap and may shake a tram.
 */
#include "content/transport/tram/tram_draw_line_game.h"

namespace content::tram {

REGISTER_TYPE(TramDrawLineGame);

void TouchedTram::ShakeScale(float seconds, float strength)
{
    if (std::exchange(_isScaleLocked, true))
        return;
    engine::ShakeScale(_tram->GetNode(), Vec3(strength), seconds).OnComplete([this] { _isScaleLocked = false; });
}

void TramDrawLineGame::CheckFields() const
{
    FollowLineGame::CheckFields();
    if (_lines.size() < 3)
        throw std::invalid_argument("each of the three wires needs its picture");
}

void TramDrawLineGame::OnInitialize()
{
    Data.LineHelper->Initialize();
    Data.LineHelper->Hide(true);
    FollowLineGame::OnInitialize();
}

SpriteRenderer* TramDrawLineGame::CurrentWire() const
{
    // After the last trace _lineIndex is one past the end. With three pictures, 3 is brought back
    // to 2.
    return _lines.at(static_cast<size_t>(std::min<int>(_lineIndex, static_cast<int>(_lines.size()) - 1)));
}

void TramDrawLineGame::OnStartScenario()
{
    // The picture of the wire traced before fades out: on the second start the index is 1 and
    // picture 0 goes.
    if (_lineIndex > 0)
        TweenFade(_lines.at(static_cast<size_t>(_lineIndex - 1)), 0, WireFadeSeconds);
    if (!GameSteps.empty())
        CurrentStep().LineHelper->Show(DotSeconds);
    _isHighlightLocked = false;
    FollowLineGame::OnStartScenario();
}

void TramDrawLineGame::BaseInput_OnFingerDown(const FingerHit& hit)
{
    TimeHelpInvoker.Reset();
    const Vec2 point{hit.Ray.Origin};
    if (CheckDistanceToCurrentPoint(point)) {
        IsFollowingStarted = true;
        StopHighlight();
        MisTapHelpInvoker.Reset();
        PlayActionSound(ActionSound::LineDraw, true);
        if (ParticlePlayer* particles = Particles())
            particles->PlayLong(point);
        return;
    }
    if (TouchedTram* tram = TouchedAmong(point, _trams, &TouchedTram::Tram))
        tram->ShakeScale(ShakeSeconds, ShakeStrength);
    MisTapHelpInvoker.MisTap();
}

void TramDrawLineGame::HighlightLine()
{
    if (std::exchange(_isHighlightLocked, true))
        return;
    SpriteRenderer* wire = CurrentWire();
    _highlight = Sequence(this)
                     .Append(TweenFade(wire, FlashAlpha, FlashSeconds))
                     .AppendPause(FlashPause)
                     .Append(TweenFade(wire, 0, FlashSeconds))
                     .OnComplete([this] { _isHighlightLocked = false; });
}

void TramDrawLineGame::StopHighlight()
{
    _isHighlightLocked = false;
    if (!_highlight.IsPlaying())
        return;
    // A flash cut short may leave the wire half visible, so it is faded back to nothing.
    _highlight.Kill();
    TweenFade(CurrentWire(), 0, FlashSeconds);
}

void TramDrawLineGame::OnLineTraced()
{
    // The wire drawn comes in.
    TweenFade(CurrentWire(), 1, WireFadeSeconds);
    // Raised only after the fade above, which still needs the index of the wire just traced.
    ++_lineIndex;
    FollowLineGame::OnLineTraced();
    PlayActionSound(ActionSound::RightAction, true);
}

void TramDrawLineGame::GameOver()
{
    _highlight.Kill();
    _isHighlightLocked = false;
    Data.LineHelper->Hide(true);
    FollowLineGame::GameOver();
}

} // namespace content::tram
