/*
 * Runs the find-the-fox turns on top of `SelectGame`: a mask whose alpha cutoff dips to make the
 * glow, and reactions to taps on a wrong fox. The reactions are scenarios picked by their place in
 * the turn's `Data`, so the order of that list matters: facepalm, comment, sad, idle. A tap goes
 * from the puppy game to the colour game, and on to `SelectGame` only if the lock does not hold it
 * back.
 */
#include "templates/fox_select/fox_select.h"

#include "scenario/companion/animation_tumo.h"
#include "scenario/steps/skeleton_steps.h"

namespace templates {

namespace {

void SoundWrongAction(const SelectGameData& data)
{
    data.Audio->ActionSoundsPlayer()->PlaySound(ActionSound::WrongAction, true);
}

} // namespace

FoxSelect::FoxSelect()
{
    NameHint("WrongSound", [this] { SoundWrongAction(Data); });
}

void FoxSelect::CheckFields() const
{
    if (!HasSceneHints())
        throw std::invalid_argument("the scene gives the glowing select game its hints");
}

void FoxSelect::InitializeStep()
{
    SelectGame::InitializeStep();
    _spriteMask->SetEnabled(true);
    _spriteMask->SetAlphaCutoff(1);
}

void FoxSelect::GameOver()
{
    _spriteMask->SetEnabled(false);
    SelectGame::GameOver();
}

void FoxSelect::FoxHighlight()
{
    constexpr float brightest = 0.1f;
    constexpr float seconds = 0.6f;

    // The cutoff goes from 1 to 0.1 in 0.6 s and back in another 0.6 s. A second tween started
    // meanwhile would take the half-lowered cutoff as the value to return to.
    if (!_highlight.IsAlive()) {
        SpriteMask* mask = _spriteMask;
        _highlight = TweenValue(
                         this, [mask] { return mask->AlphaCutoff(); },
                         [mask](float cutoff) { mask->SetAlphaCutoff(cutoff); }, brightest, seconds)
                         .SetLoops(2, Loop::Yoyo);
    }
    // A turn without the companion only glows.
    if (auto* const* companion = std::any_cast<SkeletonRenderer*>(&Data.Data); companion && *companion)
        PlayAnimationOnce(*companion, AnimationTumo::Idle_Show, NameOf(AnimationTumo::Idle));
}

ColorFoxSelect::ColorFoxSelect()
{
    NameHint("WrongSound", [this] { SoundWrongAction(Data); });
    NameHint("Comment", [this] {
        if (IGameScenario* comment = Reaction(1))
            comment->StartScenario({});
    });
}

void ColorFoxSelect::CheckFields() const
{
    if (!HasSceneHints())
        throw std::invalid_argument("the scene gives the colour select games their hints");
}

// Null when `Data` holds another type or the list is too short, so a turn may leave out its last
// reactions.
IGameScenario* ColorFoxSelect::Reaction(size_t index) const
{
    const auto* reactions = std::any_cast<std::vector<IGameScenario*>>(&Data.Data);
    return reactions && index < reactions->size() ? (*reactions)[index] : nullptr;
}

bool ColorFoxSelect::AnswerWrongFox(const FingerHit& hit)
{
    const Node* tapped = hit.Hit3D.GetNode();
    // Looked at before the lock, so the right fox can be tapped even during a facepalm.
    if (!tapped || tapped == Data.Target)
        return true;
    if (_wrongLock)
        return false;
    if (IGameScenario* facepalm = Reaction(0)) {
        // Set before the start, so that a facepalm that ends at once still clears it.
        _wrongLock = true;
        facepalm->StartScenario([this] { _wrongLock = false; });
    }
    return true;
}

void ColorFoxSelect::BaseInputOnFingerDown(const FingerHit& hit)
{
    if (AnswerWrongFox(hit))
        SelectGame::BaseInputOnFingerDown(hit);
}

void ColorFoxSelect::GameOver()
{
    _wrongLock = false;
    SelectGame::GameOver();
}

ColorFoxPuppySelect::ColorFoxPuppySelect()
{
    NameHint("Sad", [this] { Sad(); });
}

void ColorFoxPuppySelect::BaseInputOnFingerDown(const FingerHit& hit)
{
    // Comes first, so that even a tap that the lock then drops ends the sadness.
    Idle();
    ColorFoxSelect::BaseInputOnFingerDown(hit);
}

void ColorFoxPuppySelect::Sad()
{
    if (std::exchange(_isSad, true))
        return;
    if (IGameScenario* sad = Reaction(2))
        sad->StartScenario({});
}

void ColorFoxPuppySelect::Idle()
{
    if (!std::exchange(_isSad, false))
        return;
    if (IGameScenario* idle = Reaction(3))
        idle->StartScenario({});
}

REGISTER_TYPE(FoxSelect);
REGISTER_TYPE(ColorFoxSelect);
REGISTER_TYPE(ColorFoxPuppySelect);

} // namespace templates
