#pragma once

#include "content/savanna/panda/audio_names.h"
#include "minigame/hinted_game.h"
#include "scenario/companion/tap_reactions.h"
#include "toolkit/draggable/draggable_object.h"

namespace content::panda {

using namespace minigame;

struct PandaFeedingGameData {};

/// A place on the mat where a food stands, and the order at which it is drawn there.
struct ProductPoint {
    Node* Transform = nullptr;
    int PointOrder = 0;

    Vec3 Position() const { return Transform->Position(); }

    RECORD_FIELDS(Required(Transform), PointOrder)
};

/// Foods lie on a mat before the panda. A tap on bamboo sends it into the panda's mouth and the mother counts it; a tap
/// on anything else shakes it, and all the foods change places. The space key mixes them too.
class PandaFeeding : public MiniGame<PandaFeedingGameData, HintedGame> {
public:
    static constexpr std::string_view TooFewPoints = "There are no enough points for products";

private:
    static constexpr float StartDelay = 1;
    static constexpr int FlyingOrderRise = 15;
    static constexpr float ShakeSeconds = 0.4f;
    static constexpr float ShakeStrength = 0.4f;
    static constexpr float ReturnSpeed = 20;
    static constexpr float PulseValue = 0.4f;
    static constexpr float PulseSeconds = 0.4f;
    /// A food carried this near the mouth goes in.
    static constexpr float MouthReach = 0.6f;
    /// The last part of its way in, over which a food grows small in the mouth.
    static constexpr float EatingSeconds = 0.3f;

    void OnInitialize() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void Win();

    void PlaceProductsAtPoints();
    void PrepareProductsToDrag();
    void InitializePanda();
    void ShuffleProducts();
    void RightTrickDecision(toolkit::DraggableObject* product);
    Routine Feed(Node* product);
    /// Where the finger that holds a food is, in the world.
    Vec2 FingerPoint() const;
    void WrongDecision(toolkit::DraggableObject* product);
    void PulseHelp() override;
    void FingerHelp() override;
    void OnFingerDown(const FingerHit& hit);
    bool IsRight(const toolkit::DraggableObject* product) const;
    int PhraseCount() const { return static_cast<int>(_countAudioClips.size()); }

    SkeletonRenderer* _panda = nullptr;
    Node* _pandaContainer = nullptr;
    Node* _mouth = nullptr;
    scenario::BaseReactionComponent* _rightProductReaction = nullptr;
    scenario::BaseReactionComponent* _wrongProductReaction = nullptr;
    std::vector<AudioClip*> _countAudioClips;
    float _feedingSpeed = 8;
    float _shuffleProductsSpeed = 10;
    std::vector<ProductPoint> _productPoints;
    std::vector<toolkit::DraggableObject*> _rightProducts;
    std::vector<toolkit::DraggableObject*> _wrongroducts;
    float _fingerSpeed = 3;
    Vec2 _fingerOffset{0};

    std::vector<toolkit::DraggableObject*> _allAvailableProducts;
    int _fedProductsCount = 0;

    FIELDS(MiniGame, Required(_panda), Required(_pandaContainer), Required(_mouth), Required(_rightProductReaction),
           Required(_wrongProductReaction), Required(_countAudioClips), _feedingSpeed, _shuffleProductsSpeed,
           Required(_productPoints), Required(_rightProducts), _wrongroducts, _fingerSpeed, _fingerOffset)
};

} // namespace content::panda
