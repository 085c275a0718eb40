/*
 * Plays a throwing game in which a cat leaps along a series of throw zones. Each step moves the
 * jumper to its starting point and only then unlocks the input. Pulling shows the cat getting
 * ready, and a valid throw locks the input again while the jumper follows the path. The end of the
 * path leads to the next step, so the lock spans everything between two throws.
 */
#include "examples/cheering.h"
#include "templates/throw_item/throw_item_game.h"

namespace examples::throw_item {

using namespace templates;

/// All three are at the height of the cat's middle.
struct Leap {
    Node* From = nullptr;
    Node* ZoneStart = nullptr;
    Node* ZoneEnd = nullptr;

    RECORD_FIELDS(Required(From), Required(ZoneStart), Required(ZoneEnd))
};

class LeapGame : public Cheering<ThrowItemGame<NoGameData, Leap>> {
    void CheckFields() const override
    {
        // Every leap is checked up front, so a badly placed zone shows before play reaches it.
        for (const Leap& leap : _leaps)
            CheckThrowZone(leap.ZoneStart->Position(), leap.ZoneEnd->Position(), leap.From->Position());
    }

    void FingerHelp() override { ShowFinger(); }
    void InitializeSteps() override { GameSteps.assign(_leaps.begin(), _leaps.end()); }
    void OnWon() override { LoopAnimation(_cat, "Happy"); }

    void OnInitialize() override
    {
        InitializeSteps();
        TensionProgressChanged.Add(this, [this](float tension) {
            // A tension change that arrives while the input is locked is ignored. Otherwise
            // tension falling to 0 during a leap would replace Jump with Idle.
            if (!BaseInput.IsLock)
                LoopAnimation(_cat, tension > 0 ? "Ready_Jump" : "Idle");
        });
    }

    void OnStartScenario() override
    {
        ThrowItemRules::OnStartScenario();
        InitializeStep();
    }

    void InitializeStep() override
    {
        const Leap leap = CurrentStep();
        // The zone is set from the leap's own start point, not from the jumper, which is still on
        // its way there.
        SetThrowZone(leap.ZoneStart->Position(), leap.ZoneEnd->Position(), leap.From->Position());
        TweenMove(_jumper, leap.From->Position(), 0.3f).OnComplete([this] {
            // The help timer restarts on arrival, so the time spent moving does not count as
            // hesitation.
            TimeHelpInvoker.Reset();
            BaseInput.IsLock = false;
        });
    }

    void OnJump(const std::vector<Vec3>& jumpPath) override
    {
        // The lock comes first and is lifted by InitializeStep once the jumper stands at the next
        // start.
        BaseInput.IsLock = true;
        PlayActionSound(ActionSound::RightAction);
        PlayAnimationOnce(_cat, "Jump", "Idle");
        // The path takes as long as the Jump animation, so the flight and the animation end
        // together.
        TweenPath(_jumper, jumpPath, _cat->DurationOf("Jump"), PathShape::CatmullRom)
            .SetEase(Ease::InOutSine)
            .OnComplete([this] { ToNextStep(); });
    }

    void ToNextStep() override { AdvanceSteps(); }

    std::vector<Leap> _leaps;
    Node* _jumper = nullptr;
    SkeletonRenderer* _cat = nullptr;

    FIELDS(ThrowItemRules, Required(_leaps), Required(_jumper), Required(_cat))
};

struct Story : ExampleStory<LeapGame> {};

REGISTER_TYPE(LeapGame);
REGISTER_TYPE(Story);

} // namespace examples::throw_item
