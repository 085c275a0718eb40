/*
 * Defines a butterfly that flies by itself and the game that sends it from one spawn point to the
 * next. The game keeps the pool of free points; a butterfly only remembers the one it was given,
 * and SpawnPoint lets the game put that back into the pool. A tap on a butterfly leads to Catch,
 * and the callback of the cat's reply decides between another turn and the celebration. Plain
 * flight runs in OnFrame, while vanishing and growing back run in tweens.
 */
#pragma once

#include "content/cast/cat.h"
#include "content/farm/cat/audio_names.h"
#include "foundation/feature.h"
#include "minigame/tap_game.h"
#include "scenario/companion/tap_reactions.h"
#include "toolkit/to_and_fro.h"

namespace content::cat {

using namespace minigame;

/// Flutters about its spawn point, or about where the scene put it until it has one.
class Butterfly : public Component {
public:
    /// What is seen and tapped.
    Node* Transform() const { return _skeletonAnimation->GetNode(); }
    // Null until the first ChangePlace. After that it is the new point as soon as the call is
    // made, even while the butterfly is still vanishing at the old place.
    Node* SpawnPoint() const { return _spawnPoint; }

    /// Vanishes, and appears again at the point.
    void ChangePlace(Node* spawnPoint)
    {
        // A quick child can catch it again while it is still growing back.
        _placeChange.Kill();
        CompleteTweens(Transform());
        _highlightPulse.Complete();
        _hideEffect->Play();
        _flyEffect->Stop();
        _destination.reset();
        _spawnPoint = spawnPoint;
        // The first half only shrinks; the move itself waits for Reappear, which keeps the second
        // half in the same _placeChange, so one Kill stops whichever half is running.
        _placeChange = Sequence(this)
                           .Append(TweenScale(_highlighter, 0.0f, GlowChangeSeconds).SetEase(Ease::InBack))
                           .Insert(GlowLeadSeconds, TweenScale(Transform(), 0.0f, 0.25f))
                           .OnComplete([this] { Reappear(); });
    }

private:
    static constexpr float GlowChangeSeconds = 0.5f;
    /// The glow goes and comes this much ahead of the butterfly.
    static constexpr float GlowLeadSeconds = 0.3f;
    static constexpr float ArrivalDistance = 0.1f;

    void OnCreate() override
    {
        _startAnimationScale = Transform()->LocalScale();
        _startHighlighterScale = _highlighter->LocalScale();
        _defaultPosition = GetNode()->Position();
        TakeOff();
    }

    void OnFrame() override
    {
        // The test for a destination comes first, so StepTowards is never given an empty one, and
        // each arrival leads straight to the next leg.
        if (_destination && toolkit::StepTowards(GetNode(), *_destination, _moveSpeed, ArrivalDistance))
            PickDestination();
    }

    void TakeOff()
    {
        _flyEffect->Play();
        // The random length, 0.9 to 1.1 s, lets butterflies that start together drift out of step.
        // The highlighter must be at its rest size here, since the pulse swings between the scale
        // it starts from and 1.5 times the rest size.
        _highlightPulse = TweenScale(_highlighter, _startHighlighterScale * 1.5f, Random::Range(0.9f, 1.1f))
                              .SetLoops(Endless, Loop::Yoyo);
        PickDestination();
    }

    void PickDestination()
    {
        const float angle = glm::radians(static_cast<float>(Random::Range(0, 360)));
        const Vec2 centre = _spawnPoint ? Vec2(_spawnPoint->Position()) : _defaultPosition;
        _destination = centre + Vec2(std::cos(angle), std::sin(angle)) * _moveRadius;
        _skeletonAnimation->SetSkeletonScaleX(Sign(GetNode()->Position().x - _destination->x));
    }

    void Reappear()
    {
        GetNode()->SetPosition(_spawnPoint->Position());
        _placeChange = Sequence(this)
                           .Append(TweenScale(_highlighter, _startHighlighterScale, GlowChangeSeconds))
                           .Insert(GlowLeadSeconds, TweenScale(Transform(), _startAnimationScale, 0.5f))
                           .OnComplete([this] { TakeOff(); });
    }

    SkeletonRenderer* _skeletonAnimation = nullptr;
    Node* _highlighter = nullptr;
    ParticleSystem* _hideEffect = nullptr;
    ParticleSystem* _flyEffect = nullptr;
    // With radius 3 and speed 2, a leg from rim to rim is at most 6 units long and takes about 3
    // s.
    float _moveRadius = 3;
    float _moveSpeed = 2;

    /// None while it changes place.
    std::optional<Vec2> _destination;
    Node* _spawnPoint = nullptr;
    Vec2 _defaultPosition{0};
    Vec3 _startAnimationScale{1};
    Vec3 _startHighlighterScale{1};
    Tween _highlightPulse;
    Tween _placeChange;

    FIELDS(Component, Required(_skeletonAnimation), Required(_highlighter), Required(_hideEffect), Required(_flyEffect),
           _moveRadius, _moveSpeed)
};

struct CatchButterfliesGameData {
    SkeletonRenderer* Cat = nullptr;
};

/// The cat paws at each butterfly that the child taps, and the butterfly turns up somewhere else.
class CatchButterfliesGame : public MiniGame<CatchButterfliesGameData, TapGame> {
public:
    // CheckFields and the end of the game both read this number, so raising it also asks the scene
    // for more spawn points.
    CatchButterfliesGame() { Moves.Needed = 3; }

    void CheckFields() const override
    {
        // A first catch takes a point and gives none back, so three butterflies caught once each
        // use up three points; with fewer, a later draw would find the list empty.
        if (std::ssize(_availableSpawnPoints) < Moves.Needed)
            throw std::invalid_argument("every catch needs a free spawn point");
    }

private:
    void OnInitializeHelpers() override
    {
        // The mother points out the butterflies' wings.
        NameHint("LookAtTheWings", [this] { Say(AudioNames::MOM_34); });
    }

    void OnTap(const FingerHit& hit) override
    {
        Node* tapped = hit.Hit2D.GetNode();
        if (const auto caught = std::ranges::find(_butterflies, tapped, &Butterfly::Transform);
            caught != _butterflies.end()) {
            RewardTap(hit);
            return Catch(*caught);
        }
        if (tapped)
            PlayReactionOf(tapped, "Tap Sit");
        else if (Data.Cat->CurrentAnimation() != NameOf(AnimationCat::Butterfly_Error))
            PlayAnimationOnce(Data.Cat, AnimationCat::Butterfly_Error, AnimationCat::Sit_Butterfly);
        MisTap();
    }

    void Catch(Butterfly* butterfly)
    {
        BeginAnswer();
        Moves.Count();
        Node* spawnPoint = foundation::Feature::Some(_availableSpawnPoints);
        std::erase(_availableSpawnPoints, spawnPoint);
        if (butterfly->SpawnPoint())
            _availableSpawnPoints.push_back(butterfly->SpawnPoint());
        butterfly->ChangePlace(spawnPoint);

        // The callback reopens input after the cat's line, unless that was the last catch. Moves
        // was counted beforehand, so the third catch already finds the goal reached.
        Say(Data.Cat, AudioNames::CAT_01, AnimationCat::Tap_Butterfly_Talk, AnimationCat::Sit_Butterfly, [this] {
            if (Moves.IsReached())
                return CelebrateAndEnd(2);
            AllowInput(true);
        });
    }

    void PulseHelp() override
    {
        for (const Butterfly* butterfly : _butterflies)
            Pulse(butterfly->Transform(), 1.3f);
    }

    void FingerHelp() override { ShowFingerAtPoint(foundation::Feature::Some(_butterflies)->Transform()->Position()); }

    std::vector<Butterfly*> _butterflies;
    std::vector<Node*> _availableSpawnPoints;

    // The spawn points are not marked Required, as CheckFields judges their number.
    FIELDS(MiniGame, Required(_butterflies), _availableSpawnPoints)
};

REGISTER_TYPE(Butterfly);
REGISTER_TYPE(CatchButterfliesGame);

} // namespace content::cat
