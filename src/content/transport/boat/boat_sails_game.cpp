/*
 * Each step runs as a chain: InitializeStep puts the boat at its start and launches ComeIn, which
 * opens input once the boat has arrived. A tap then goes to WrongDecision, which opens input again
 * after the sails have changed places, or to RightDecision, which keeps it closed while the boat
 * sails off and the next one comes in. _isNextBoat tells ComeIn, on behalf of ToNextStep, that the
 * spoken task is due.
 */
#include "content/transport/boat/boat_sails_game.h"

#include "content/cast/boat.h"
#include "foundation/feature.h"

namespace content::boat {

REGISTER_TYPE(BoatSailsGame);

namespace {

constexpr float PulseScale = 1.3f;
constexpr float ShakeSeconds = 1;
constexpr float ShakeStrength = 0.3f;

} // namespace

void BoatSailsGame::OnInitialize()
{
    _sailPositions.clear();
    for (const SpriteRenderer* sail : _sails)
        _sailPositions.push_back(Vec2(sail->GetNode()->Position()));
    InitializeSteps();
}

void BoatSailsGame::OnStartScenario()
{
    _isNextBoat = false;
    ListenTo(&BoatSailsGame::OnFingerDown);
    InitializeStep();
}

void BoatSailsGame::InitializeStep()
{
    AllowInput(false);
    SkeletonRenderer* boat = Data.Boat;
    // A tween left on the boat would go on moving it away from the start point set on the next
    // line.
    KillTweens(boat->GetNode());
    boat->GetNode()->SetPosition(Vec2(_startBoatPosition->Position()));
    boat->SetSkin(CurrentStep()->BoatSkin);
    boat->ResetSlots();
    Data.SailVisibility->SetVisible(false);
    StartRoutine(ComeIn());
}

Routine BoatSailsGame::ComeIn()
{
    co_await Walking(Data.Boat, _defaultBoatPosition->Position(), AnimationBoat::Swim, NameOf(AnimationBoat::Idle),
                     BoatSpeed, BoatSpeed);
    FadeWaitingMarks(1);
    for (SpriteRenderer* sail : _sails)
        TweenFade(sail, 1, FadeSeconds);
    ResetHelpers();
    AllowInput(true);
    // Reads the flag and clears it in one go, so the help is spoken once for a boat; the first
    // boat skips it, as OnStartScenario sets the flag to false.
    if (std::exchange(_isNextBoat, false))
        TaskHelp();
}

void BoatSailsGame::FadeWaitingMarks(float alpha) const
{
    for (SpriteRenderer* outline : _sailOutline)
        TweenFade(outline, alpha, FadeSeconds);
    TweenFade(_sailsHighlight, alpha, FadeSeconds);
}

void BoatSailsGame::OnFingerDown(const FingerHit& hit)
{
    TimeHelpInvoker.Reset();
    if (IsInputLocked)
        return;
    if (!hit.Hit2D)
        return MisTap();
    SpriteRenderer* sail = CurrentStep()->Sail;
    if (hit.Hit2D.GetNode() != sail->GetNode())
        return WrongDecision();
    PlayActionSound(ActionSound::RightAction);
    PlayShortParticlesAtPoint(hit.Point());
    StartRoutine(RightDecision(sail));
}

void BoatSailsGame::WrongDecision()
{
    ResetHelpers();
    MisTap();
    AllowInput(false);
    for (SpriteRenderer* sail : _sails) {
        CompleteTweens(sail->GetNode());
        ShakeScale(sail->GetNode(), Vec3(ShakeStrength), ShakeSeconds);
    }
    // The list holds one place for each sail, so shuffling it deals the same places out anew and
    // no place is given twice.
    foundation::Feature::Shuffle(_sailPositions);
    // The moves begin 0.5 s into the 1 s shake and take 1 s, so input opens again 1.5 s after the
    // wrong tap, unless the game has ended by then.
    After(ShuffleDelay, [this] {
        for (size_t i = 0; i < _sails.size(); ++i)
            TweenMove(_sails[i]->GetNode(), _sailPositions.at(i), ShuffleSeconds);
        After(ShuffleSeconds, [this] {
            if (!HasEnded())
                AllowInput(true);
        });
    });
}

Routine BoatSailsGame::RightDecision(SpriteRenderer* sail)
{
    ResetHelpers();
    AllowInput(false);
    PlayCustomSound(ClipOf(CurrentStep()->CompleteSound));
    FadeWaitingMarks(0);
    for (SpriteRenderer* other : _sails)
        if (other != sail)
            TweenFade(other, 0, FadeSeconds);

    Node* node = sail->GetNode();
    CompleteTweens(node);
    TweenScale(node, _sailPoint->LocalScale(), FlySeconds);
    co_await TweenMove(node, Vec2(_sailPoint->Position()), FlySeconds);
    // The loose sail gives way to the one on the boat's own skeleton, which then travels with the
    // boat.
    node->SetActive(false);
    Data.SailVisibility->SetVisible(true);
    co_await Walking(Data.Boat, _endBoatPosition->Position(), AnimationBoat::Swim_Parus, NameOf(AnimationBoat::Idle),
                     SailingSpeed, BoatSpeed);
    co_await Seconds(AfterSailingOff);
    ToNextStep();
}

void BoatSailsGame::GameOver()
{
    StopListening();
    HintedGame::GameOver();
}

void BoatSailsGame::PulseHelp()
{
    if (BoatSailsGameStep* step = CurrentStep())
        Pulse(step->Sail->GetNode(), PulseScale);
}

void BoatSailsGame::FingerHelp()
{
    if (BoatSailsGameStep* step = CurrentStep())
        ShowFingerAtPoint(step->Sail->GetNode()->Position());
}

} // namespace content::boat
