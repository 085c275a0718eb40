#pragma once

#include "content/farm/cat/audio_names.h"
#include "foundation/feature.h"
#include "minigame/tap_game.h"
#include "scenario/companion/tap_reactions.h"

namespace content::cat {

using namespace minigame;

struct RoomGameData {
    SkeletonRenderer* Tumo = nullptr;
};

/// A game in which Tumo stands by, and himself says the task again when the child needs it.
class RoomGame : public MiniGame<RoomGameData, TapGame> {
protected:
    static constexpr float HintSwell = 1.5f;

    /// Deals with a tap if it is on something that the game asks for.
    virtual bool TryTake(const FingerHit& hit) = 0;
    virtual AudioNames TaskLine() const = 0;

private:
    void OnTap(const FingerHit& hit) final
    {
        if (StopRepeating())
            LoopAnimation(Data.Tumo, AnimationTumo::Idle);
        if (TryTake(hit))
            return;
        PlayReactionOf(hit.Hit2D.GetNode(), "Tap");
        MisTap();
    }

    void TaskHelp() final { RepeatLine(Data.Tumo, TaskLine(), AnimationTumo::Idle_Talk, AnimationTumo::Idle); }
};

/// The child taps the toys on the floor, in any order, and each jumps into the toy box.
class CleaningGame : public RoomGame {
public:
    void CheckFields() const override
    {
        if (_targetToyPoints.size() < _toys.size())
            throw std::invalid_argument("the box needs a place for every toy");
    }

    /// Puts the toys that are still on the floor into the box at once, as a story that goes on after the game has them.
    void PutAllAway()
    {
        for (Node* toy : std::exchange(_toys, {})) {
            toy->TakePlaceOf(_targetToyPoints[_targetPoint++]);
            toy->Attached<Collider2D>()->SetEnabled(false);
        }
    }

private:
    static constexpr float ToyJumpSeconds = 1;

    void OnInitializeHelpers() override
    {
        // Tumo wonders where the toys go, before the scene's hints.
        NameHint("TumoWonders", [this] { PlayReactionOf(Data.Tumo->GetNode(), "Help"); });
    }

    AudioNames TaskLine() const override { return AudioNames::CAT_TUMO_6; }
    void FingerHelp() override { ShowFingerAtPoint(foundation::Feature::Some(_toys)->Position()); }

    void PulseHelp() override
    {
        for (Node* toy : _toys)
            Pulse(toy, HintSwell);
    }

    bool TryTake(const FingerHit& hit) override
    {
        Node* toy = hit.Hit2D.GetNode();
        if (std::erase(_toys, toy) == 0)
            return false;
        RewardTap(hit);
        BeginAnswer();
        const Node* place = _targetToyPoints[_targetPoint++];
        Sequence(this)
            .Append(TweenJump(toy, place->Position(), ToyJumpSeconds, {.Power = 4}))
            .Join(TweenScale(toy, place->LocalScale(), ToyJumpSeconds))
            .Join(TweenRotate(toy, place->Angle(), ToyJumpSeconds))
            .OnComplete([this, toy] { OnToyLanded(toy); });
        return true;
    }

    void OnToyLanded(Node* toy)
    {
        _boxParticles->Play();
        Pulse(_box, 1.3f);
        toy->Attached<Collider2D>()->SetEnabled(false);
        if (_toys.empty())
            End({.Cheerer = Data.Tumo, .Cheer = AnimationTumo::Win});
        else
            AllowInput(true);
    }

    /// Those still on the floor.
    std::vector<Node*> _toys;
    Node* _box = nullptr;
    ParticleSystem* _boxParticles = nullptr;
    /// The places in the box, filled in order. A toy takes the scale and angle of its place.
    std::vector<Node*> _targetToyPoints;
    size_t _targetPoint = 0;

    FIELDS(RoomGame, Required(_toys), Required(_box), Required(_boxParticles), _targetToyPoints)
};

/// The child looks into every glittering hiding place, and hears what is there. Where somebody hides behind a place,
/// a look there makes it peek out, and the place only wobbles: it is not opened, for nobody is inside.
class FindCatGame : public RoomGame {
    struct Item {
        SkeletonRenderer* ItemRenderer = nullptr;
        Collider2D* Collider = nullptr;
        ParticleSystem* HighlightEffect = nullptr;
        AudioNames AudioClipName{};
        SkeletonRenderer* Hider = nullptr;
        bool IsTapped = false;

        RECORD_FIELDS(Required(ItemRenderer), Required(Collider), Required(HighlightEffect), AudioClipName, Hider)
    };

    void OnInitializeHelpers() override
    {
        // Tumo looks about for the cat, before the scene's hints.
        NameHint("TumoWonders",
                 [this] { PlayAnimationOnce(Data.Tumo, AnimationTumo::Idle_Look_Far, AnimationTumo::Idle); });
    }

    void OnStartScenario() override
    {
        TapGame::OnStartScenario();
        for (const Item& place : _items)
            place.HighlightEffect->Play();
    }

    AudioNames TaskLine() const override { return AudioNames::CAT_TUMO_8; }
    void PulseHelp() override { Pulse(NextPlace(), HintSwell); }
    void FingerHelp() override { ShowFingerAtPoint(NextPlace()->Position()); }

    bool TryTake(const FingerHit& hit) override
    {
        const auto place = std::ranges::find(_items, hit.Get<Collider2D>(), &Item::Collider);
        if (place == _items.end())
            return false;
        if (!place->IsTapped)
            RewardTap(hit, RightSound::PlayOn);
        BeginAnswer();
        place->IsTapped = true;
        place->HighlightEffect->Stop();
        if (place->Hider) {
            PlayAnimationOnce(place->Hider, "Peek", "Idle");
            PlayAnimationOnce(place->ItemRenderer, "Wobble", "Idle");
        } else {
            PlayAnimationOnce(place->ItemRenderer, "Open", "Idle");
        }
        Say(Data.Tumo, place->AudioClipName, AnimationTumo::Idle_Listen, AnimationTumo::Idle, [this] {
            if (NextPlace())
                return AllowInput(true);
            End({.Praise = false, .Seconds = 0});
        });
        return true;
    }

    /// Null once the child has looked everywhere.
    Node* NextPlace() const
    {
        const auto place = std::ranges::find(_items, false, &Item::IsTapped);
        return place == _items.end() ? nullptr : place->ItemRenderer->GetNode();
    }

    std::vector<Item> _items;

    FIELDS(RoomGame, Required(_items))
};

REGISTER_TYPE(CleaningGame);
REGISTER_TYPE(FindCatGame);

} // namespace content::cat
