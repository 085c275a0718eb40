#pragma once

#include "content/transport/motorcycle/audio_names.h"
#include "minigame/hinted_game.h"

namespace content::motorcycle {

using namespace minigame;

struct FindTwoWheelsTransportGameData {};

/// A vehicle with two wheels, which drives away once it is found.
struct Transport {
    Node* Transform = nullptr;
    Node* StartPoint = nullptr;
    Node* HiddenPoint = nullptr;
    Collider2D* Collider = nullptr;
    Vec2 FingerHelperOffset{0, 0};
    float Speed = 6;
    bool IsSelected = false;

    void PrepareTransport();
    void SelectTransport();

    RECORD_FIELDS(Required(Transform), Required(StartPoint), Required(HiddenPoint), Required(Collider),
                  FingerHelperOffset, Speed)
};

/// A street full of things; the child taps those with two wheels, and each drives away. A wrong thing shakes.
class FindTwoWheelsTransport : public MiniGame<FindTwoWheelsTransportGameData, HintedGame> {
public:
    void CheckFields() const override;

private:
    static constexpr float StartDelay = 1;

    void OnInitializeHelpers() override;
    void OnStartScenario() override;

    Transport* GetTransportByTransform(const Node* transform);
    void OnFingerDown(const FingerHit& hit);
    void RightDecision(Transport& transport);
    void ResetHelpers() override;
    std::vector<Transport*> GetHelpedTransport();
    void ScaleItems();
    void ShowFinger();

    std::vector<Transport> _transportObjects;
    std::vector<Node*> _incorrectItems;

    FIELDS(HintedGame, Required(_transportObjects), _incorrectItems)
};

} // namespace content::motorcycle
