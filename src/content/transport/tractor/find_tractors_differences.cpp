#include "content/transport/tractor/find_tractors_differences.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace content::tractor {

REGISTER_TYPE(TractorDifferenceObject);
REGISTER_TYPE(FindTractorsDifferences);

void FindTractorsDifferences::OnInitialize()
{
    FindDifferencesGame::OnInitialize();
    // Each find is counted aloud and on the counter, out of as many as there are counts.
    if (static_cast<int>(GameSteps.size()) != Needed())
        throw std::invalid_argument(
            fmt::format("the tractors differ in {} places, but the counts go up to {}", GameSteps.size(), Needed()));
    Moves.Needed = Needed();
    if (_tractors.size() != _tractorPoints.size())
        throw std::invalid_argument("each picture of a tractor needs its own place");
    for (const TractorDifferenceObject* object : FindObject)
        object->SetInteractive(false);
}

void FindTractorsDifferences::OnInitializeHelpers()
{
    NameHint("Shine", [this] { Shine(); });
    NameHint("WrongSound", [this] { PlayWrongActionSound(); });
}

void FindTractorsDifferences::OnStartScenario()
{
    for (const TractorDifferenceObject* object : FindObject)
        object->SetInteractive(true);
    for (size_t i = 0; i < _tractors.size(); ++i) {
        _tractors[i]->SetPosition(_tractorPoints[i]->Position());
        _tractors[i]->SetLocalScale(_tractorPoints[i]->LocalScale());
    }
    BaseInput.IsLock = true;
    // The counter comes once the task has been said.
    Moves.Hide();
    After(StartDelay, [this] {
        CurrentTaskSound = ClipOf(AudioNames::MOM_10);
        PlayTaskSound(true, [this] {
            CurrentTaskSound = ClipOf(AudioNames::MOM_11);
            Moves.Show();
            TimeHelpInvoker.Reset();
            BaseInput.IsLock = false;
        });
    });
}

void FindTractorsDifferences::BaseInput_OnFingerDown(const FingerHit& hit)
{
    TimeHelpInvoker.Reset();
    auto* object = hit.Get<TractorDifferenceObject>();
    if (!object)
        return MisTap();
    ResetHelpers();
    PlayShortParticlesAtPoint(hit.Point());
    RightClick(object);
}

void FindTractorsDifferences::RightClick(TractorDifferenceObject* object)
{
    PlayActionSound(ActionSound::RightAction);
    Step* step = FindStep(object);
    if (!step)
        return;
    for (TractorDifferenceObject* found : step->ObjectGroup)
        found->Select();
    std::erase(GameSteps, step);
    ToNextStep();
}

void FindTractorsDifferences::ToNextStep()
{
    const int earlier = Moves.Done;
    Moves.Count();
    // Once the last is found there is nothing left to tap, and a touch must not bring a try-again over the praise.
    if (GameSteps.empty())
        BaseInput.IsLock = true;
    const float count = earlier < Needed() ? Say(_countPhrases[static_cast<size_t>(earlier)]) : 0;
    After(count, [this] {
        if (!HasEnded() && GameSteps.empty())
            Win();
    });
}

void FindTractorsDifferences::Win()
{
    ClearTheView();
    BaseInput.IsLock = true;
    End({});
}

void FindTractorsDifferences::ClearTheView()
{
    ResetShine();
    // Back where every sweep begins, out of the way of the views that follow.
    const Vec3 middle = GetNode()->Position();
    _shineObject->SetPosition(Vec3(middle.x - ShineTravel, middle.y, _shineObject->Position().z));
    Moves.Hide();
}

void FindTractorsDifferences::GameOver()
{
    // The story may end the game before every difference is found.
    if (!HasEnded())
        ClearTheView();
    FindDifferencesGame::GameOver();
}

void FindTractorsDifferences::ResetHelpers()
{
    ResetShine();
    MisTapHelpInvoker.Reset();
    HideFinger();
    TimeHelpInvoker.Reset();
}

void FindTractorsDifferences::ResetShine()
{
    if (_shineTween.IsPlaying())
        _shineTween.Complete();
}

void FindTractorsDifferences::Shine()
{
    if (GameSteps.empty())
        return;
    const std::vector<TractorDifferenceObject*> objects = GameSteps.front()->ObjectGroup;
    for (const TractorDifferenceObject* object : objects)
        object->EnableMasks(true);
    const Vec3 middle = GetNode()->Position();
    _shineObject->SetPosition(Vec3(middle.x - ShineTravel, middle.y, _shineObject->Position().z));
    ResetShine();
    // A sweep that was cut short has put out the masks of the same difference: they glint again for this one.
    for (const TractorDifferenceObject* object : objects)
        object->EnableMasks(true);
    _shineTween =
        TweenMoveX(_shineObject, middle.x + ShineTravel, ShineSeconds).SetEase(Ease::Linear).OnComplete([objects] {
            for (const TractorDifferenceObject* object : objects)
                object->EnableMasks(false);
        });
}

void FindTractorsDifferences::PulseHelp()
{
    if (GameSteps.empty())
        return;
    for (TractorDifferenceObject* object : GameSteps.front()->ObjectGroup)
        PunchScale(object->GetNode(), Vec3(PulseScale), PulseSeconds, {.Vibrato = 6, .Elasticity = 1});
}

void FindTractorsDifferences::FingerHelp()
{
    if (GameSteps.empty())
        return;
    const std::vector<TractorDifferenceObject*>& objects = GameSteps.front()->ObjectGroup;
    const TractorDifferenceObject* object =
        objects[static_cast<size_t>(Random::Range(0, static_cast<int>(objects.size())))];
    ShowFingerOn(object->TapArea());
}

} // namespace content::tractor
