/*
 * Lets the child touch outlines, each fading out as its claw fades in, until _clawsToDraw is
 * empty. That list points into _claws, and taps, pulses and the finger hint all choose from it, so
 * a touched claw drops out of all three at once. Win is reached from the callback that ends a
 * fade.
 */
#include "content/savanna/panda/draw_claws.h"

#include "foundation/feature.h"

namespace content::panda {

REGISTER_TYPE(DrawClaws);

void Claw::Draw(Action onComplete)
{
    // Off at once, so the outline cannot be hit while it fades.
    _collider->SetEnabled(false);
    _slotVisibility->Fade(1, DrawDuration);
    Sequence fade(_collider);
    for (SpriteRenderer* outline : _contour)
        fade.Join(TweenFade(outline, 0, DrawDuration));
    fade.AppendCall(std::move(onComplete));
}

void Claw::Pulse(float value, float seconds)
{
    // Takes the lock and reads its former state in one step. A punch begun during another would
    // measure itself against a scale already in motion.
    if (std::exchange(_isScaleLocked, true))
        return;
    PunchScale(_contourContainer, _contourContainer->LocalScale() * value, seconds, {.Vibrato = 4, .Elasticity = 1});
    PunchScale(_slotContainer, _slotContainer->LocalScale() * value, seconds, {.Vibrato = 4, .Elasticity = 1})
        .OnComplete([this] { _isScaleLocked = false; });
}

void DrawClaws::OnInitializeHelpers()
{
    // Before the scene's ladder: the paw waves to be touched.
    NameHint("PawWaits", [this] { _pawWaitingReaction->PlayReaction(); });
}

void DrawClaws::OnStartScenario()
{
    _clawsToDraw.clear();
    for (Claw& claw : _claws)
        _clawsToDraw.push_back(&claw);
    ListenTo(&DrawClaws::OnFingerDown);
    BaseInput.IsLock = false;
    TimeHelpInvoker.Reset();
}

void DrawClaws::OnFrame()
{
    if (ReadTouches())
        TimeHelpInvoker.Update();
}

void DrawClaws::OnFingerDown(const FingerHit& hit)
{
    if (BaseInput.IsLock)
        return;
    TimeHelpInvoker.Reset();
    const Node* tapped = hit.Hit2D.GetNode();
    const auto claw =
        std::ranges::find_if(_clawsToDraw, [tapped](const Claw* c) { return tapped && c->Transform() == tapped; });
    if (claw != _clawsToDraw.end()) {
        // Copied out first, since the erase invalidates the iterator; the claw itself stays in
        // _claws.
        Claw* drawn = *claw;
        _clawsToDraw.erase(claw);
        ResetHelpers();
        PlayShortParticlesAtPoint(hit.Point());
        PlayActionSound(ActionSound::RightAction);
        drawn->Draw([this] {
            if (_clawsToDraw.empty())
                Win();
        });
        // Shuts input while the last outline fades, before Win is called.
        if (_clawsToDraw.empty())
            BaseInput.IsLock = true;
        return;
    }
    if (tapped && tapped == _paw)
        _pawTapReaction->PlayReaction();
    MisTap();
}

void DrawClaws::PulseHelp()
{
    for (Claw* claw : _clawsToDraw)
        claw->Pulse(PulseValue, PulseSeconds);
}

void DrawClaws::FingerHelp()
{
    // On the outline that a touch draws, not at the root of the claw still hidden on the paw.
    if (!_clawsToDraw.empty())
        ShowFingerOn(*foundation::Feature::Some(_clawsToDraw)->Transform()->Attached<Collider>());
}

void DrawClaws::Win()
{
    BaseInput.IsLock = true;
    StopListening();
    End({});
}

} // namespace content::panda
