/*
 * Runs the feeding game, in which a right food follows the finger or flies to the mouth and a
 * wrong one makes the foods change places. The food at an index of _allAvailableProducts stands at
 * the point of the same index in _productPoints, and placing, feeding and mixing all keep to that
 * pairing. BaseInput.IsLock is shut during the spoken task, a feeding and a mix, and the step that
 * ends each opens it again, except after the last food.
 */
#include "content/savanna/panda/panda_feeding.h"

#include "engine/input/input.h"
#include "foundation/dev_log.h"
#include "foundation/feature.h"
#include "minigame/finger.h"

namespace content::panda {

REGISTER_TYPE(PandaFeeding);

using foundation::Feature;
using toolkit::DraggableObject;

void PandaFeeding::OnInitialize()
{
    _allAvailableProducts = _rightProducts;
    _allAvailableProducts.insert(_allAvailableProducts.end(), _wrongroducts.begin(), _wrongroducts.end());
    // Placing comes before saving, so that the default data is taken at the points and not where
    // the scene first had the foods.
    PlaceProductsAtPoints();
    PrepareProductsToDrag();
}

void PandaFeeding::PlaceProductsAtPoints()
{
    // With too few points the foods stay where the scene put them. Spare points are fine: they
    // stand empty until a mix brings them into use.
    if (_productPoints.size() < _allAvailableProducts.size()) {
        foundation::DevLog::Error(std::string(TooFewPoints));
        return;
    }
    Feature::Shuffle(_allAvailableProducts);
    Feature::Shuffle(_productPoints);
    for (size_t i = 0; i < _allAvailableProducts.size(); ++i) {
        _allAvailableProducts[i]->GetNode()->SetPosition(_productPoints[i].Position());
        _allAvailableProducts[i]->SetSortingOrder(_productPoints[i].PointOrder);
    }
}

void PandaFeeding::PrepareProductsToDrag()
{
    for (DraggableObject* product : _allAvailableProducts)
        product->SaveDefaultData();
}

void PandaFeeding::InitializePanda()
{
    _panda->SetSkeletonScaleX(-1);
    Node* node = _panda->GetNode();
    node->SetPosition(_pandaContainer->Position());
    node->SetLocalScale(_pandaContainer->LocalScale());
    node->SetRotation(Quat(1, 0, 0, 0));
    _panda->PlayLooped("Idle");
}

void PandaFeeding::OnStartScenario()
{
    InitializePanda();
    BaseInput.IsLock = true;
    ListenTo(&PandaFeeding::OnFingerDown);
    CurrentTaskSound = ClipOf(AudioNames::MOM_13);
    // The second line starts from the callback of the first, and input opens only after both.
    // CurrentTaskSound is left on the second.
    After(StartDelay, [this] {
        PlayTaskSound(true, [this] {
            CurrentTaskSound = ClipOf(AudioNames::MOM_13_1);
            PlayTaskSound(true, [this] {
                BaseInput.IsLock = false;
                TimeHelpInvoker.Reset();
            });
        });
    });
}

void PandaFeeding::OnFrame()
{
    // Mixing takes the input away until the foods stand still: not while a food flies, a mix runs, or the
    // mother speaks the task or the last number.
    if (!BaseInput.IsLock && Input::WasKeyPressed(Key::Space))
        ShuffleProducts();
    if (ReadTouches())
        TimeHelpInvoker.Update();
}

bool PandaFeeding::IsRight(const DraggableObject* product) const
{
    return std::ranges::find(_rightProducts, product) != _rightProducts.end();
}

void PandaFeeding::OnFingerDown(const FingerHit& hit)
{
    if (BaseInput.IsLock)
        return;
    TimeHelpInvoker.Reset();
    const Node* tapped = hit.Hit2D.GetNode();
    // A touch on nothing gives a null node, which must not be asked for its product; it goes on to
    // MisTap.
    if (auto* product = tapped ? tapped->Attached<toolkit::DraggableSpriteObject>() : nullptr) {
        if (IsRight(product))
            return RightTrickDecision(product);
        _wrongProductReaction->PlayReaction();
        return WrongDecision(product);
    }
    if (tapped == _pandaContainer)
        _wrongProductReaction->PlayReaction();
    MisTap();
}

void PandaFeeding::RightTrickDecision(DraggableObject* product)
{
    const auto found = std::ranges::find(_allAvailableProducts, product);
    if (found == _allAvailableProducts.end())
        return;
    // Taken before the erase, which invalidates the iterator. Food and point leave together: if
    // index 2 goes, food 3 and point 3 both move down to 2 and still match.
    const auto index = found - _allAvailableProducts.begin();
    _allAvailableProducts.erase(found);
    // There may be fewer points than foods, as PlaceProductsAtPoints only logs that case.
    if (index < std::ssize(_productPoints))
        _productPoints.erase(_productPoints.begin() + index);
    // PulseHelp and FingerHelp choose from this list, so they stop hinting at the food now being
    // fed.
    std::erase(_rightProducts, product);

    // Keeps other taps out until the food is eaten. Feed still follows the finger, because it
    // reads the pointer from Input directly.
    BaseInput.IsLock = true;
    ResetHelpers();
    product->SetInteractive(false);
    product->ChangeOrder(FlyingOrderRise);
    StartRoutine(Feed(product->GetNode()));
}

Vec2 PandaFeeding::FingerPoint() const
{
    // The ray's origin serves as the world point under the pointer, which relies on the camera's
    // rays running parallel, as in an orthographic view.
    return Vec2(CommonData->Camera->RayThrough(Input::PointerPosition()).Origin);
}

Routine PandaFeeding::Feed(Node* node)
{
    // Held, the food goes along under the finger at its own size, as the hint finger shows it, until the finger lets
    // go or brings it to the mouth. Then it goes in, and grows small only as it goes into the mouth.
    const Vec2 grip = Vec2(node->Position()) - FingerPoint();
    const auto atTheMouth = [this, node] {
        return glm::distance(Vec2(node->Position()), Vec2(_mouth->Position())) <= MouthReach;
    };
    // After a quick tap the finger is already up, so the loop ends and the food flies from where
    // it stands.
    while (Input::IsPointerHeld() && !atTheMouth()) {
        co_await NextFrame();
        // The grip keeps the gap there was at the touch, so the food does not jump to centre
        // itself under the finger; its depth is unchanged.
        node->SetPosition(Vec3(FingerPoint() + grip, node->Position().z));
    }
    const float seconds = glm::distance(node->Position(), _mouth->Position()) / _feedingSpeed;
    // From 4 units away at speed 8 the flight takes 0.5 seconds, and the food shrinks over the
    // last 0.3 after a delay of 0.2. From 0.4 units it takes 0.05, so the shrinking fills the
    // whole flight and the delay is 0, never negative.
    const float eating = std::min(seconds, EatingSeconds);
    Sequence(this)
        .Join(TweenMove(node, _mouth->Position(), seconds).SetEase(Ease::Linear))
        .Join(TweenScale(node, 0.0f, eating).SetDelay(seconds - eating).SetEase(Ease::Linear))
        .OnComplete([this, node] {
            _rightProductReaction->PlayReaction();
            PlayShortParticlesAtPoint(Vec2(node->Position()));
            PlayActionSound(ActionSound::RightAction);
            // The count is still the old one here, so the first food gets the clip at index 0.
            PlayCountPhrase(_countAudioClips.at(static_cast<size_t>(_fedProductsCount)), [this] {
                if (_fedProductsCount >= PhraseCount())
                    Win();
            });
            ++_fedProductsCount;
            // The number of clips decides the end. With five of them, input opens again after the
            // fourth food, but after the fifth it stays shut until the phrase is over and Win
            // runs.
            if (_fedProductsCount < PhraseCount()) {
                BaseInput.IsLock = false;
                TimeHelpInvoker.Reset();
            }
        });
}

void PandaFeeding::WrongDecision(DraggableObject* product)
{
    // A food away from its start shakes, goes back and only then joins the mix, each step starting
    // from the callback of the one before. One still in place can shake and move at once, since
    // the shake works on scale and the mix on position.
    if (product->HasLeftStartPosition()) {
        product->ShakeScale(
            ShakeSeconds, ShakeStrength,
            [this, product] { product->ReturnToStartPosition([this] { ShuffleProducts(); }, ReturnSpeed); },
            {.BlockInteractive = true, .ForcePlay = true});
    } else {
        product->ShakeScale(ShakeSeconds, ShakeStrength);
        ShuffleProducts();
    }
    MisTap();
}

void PandaFeeding::ShuffleProducts()
{
    HideFinger();
    BaseInput.IsLock = true;
    // Only the points are shuffled; the foods keep their indices and each goes to whichever point
    // now shares its own.
    Feature::Shuffle(_productPoints);
    Sequence mix(this);
    for (size_t i = 0; i < _allAvailableProducts.size() && i < _productPoints.size(); ++i) {
        DraggableObject* product = _allAvailableProducts[i];
        product->SetSortingOrder(_productPoints[i].PointOrder);
        Node* node = product->GetNode();
        const Vec3 to = _productPoints[i].Position();
        // Time follows distance, so all foods move at one speed: 5 units at speed 10 take 0.5
        // seconds. The mix lasts as long as its longest move.
        mix.Join(
            TweenMove(node, to, glm::distance(node->Position(), to) / _shuffleProductsSpeed).SetEase(Ease::Linear));
    }
    mix.AppendCall([this] {
        // Saved again once the moves are over, so the data belongs to the new places and not to
        // some point on the way.
        PrepareProductsToDrag();
        if (!HasEnded()) {
            BaseInput.IsLock = false;
            TimeHelpInvoker.Reset();
        }
    });
}

void PandaFeeding::PulseHelp()
{
    for (DraggableObject* product : _rightProducts)
        product->PunchScale(PulseValue, PulseSeconds);
}

void PandaFeeding::FingerHelp()
{
    Finger* finger = HintFinger();
    if (!finger)
        return;
    // Stops an earlier hint that is still moving the finger, so that it does not pull against the
    // new one.
    KillTweens(finger->GetNode());
    if (_rightProducts.empty())
        return;
    const Vec2 from(Feature::Some(_rightProducts)->StartPosition());
    const Vec2 to = Vec2(_mouth->Position()) + _fingerOffset;
    // A path of 6 units at speed 3 takes 2 seconds.
    const float seconds = glm::distance(from, to) / _fingerSpeed;
    finger->TapAnimation();
    finger->InitInPoint(from).OnComplete([finger, to, seconds] {
        TweenMove(finger->GetNode(), to, seconds).SetEase(Ease::Linear).OnComplete([finger] {
            finger->UnTapAnimation();
            finger->Hide();
        });
    });
}

void PandaFeeding::Win()
{
    BaseInput.IsLock = true;
    StopListening();
    End({.AfterPraise = AudioNames::MOM_14});
}

} // namespace content::panda
