#pragma once

#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "foundation/feature.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

namespace standalone_games {

using namespace engine;

/// The heights that creatures keep to while they cross a field, and how often a new height is drawn before the
/// last one is held inside.
struct WalkBand {
    float Bottom = 0;
    float Top = 0;
    int HeightDraws = 20;

    bool Holds(float y) const { return y >= Bottom && y <= Top; }
};

/// A creature that crosses the field from side to side at a slowly changing height, turning at each side. Its
/// picture faces left at a scale of +1.
class BandWalker : public Component {
public:
    /// Left and right side of the field.
    Vec2 MovingSize{};
    /// The next move lasts a second: in or out of the field.
    bool IsReshuffle = false;
    /// It is leaving, and is gone when its move ends.
    bool RemoveFish = false;
    /// After a dart, a hunt or an entry it goes on at `LastY`.
    bool HuntingFish = false;
    float LastY = 0;
    /// The factory's slowing: more is slower.
    float SpeedCoeficient = 1;

    Vec2 MoveTo() const { return _moveTo; }
    void SetMoveTo(Vec2 target);
    float Speed() const { return _currentSpeed; }
    /// Seconds per unit; restarts the move.
    void SetSpeed(float secondsPerUnit);
    bool MovingLeft() const { return _movingLeft; }
    /// Also faces it that way.
    void SetMovingLeft(bool movingLeft);
    /// Writes the whole scale, which also brings back a creature that shrank when it was caught.
    void Face(bool right);
    /// To the target, at its pace.
    void Move();

protected:
    explicit BandWalker(WalkBand band) : _band(band) {}

private:
    void OnMoveEnd();
    /// A little above or below where it is, inside the band.
    float NextHeight() const;

    WalkBand _band;
    Vec2 _moveTo{};
    Tween _currentTween;
    /// Seconds per unit of a move.
    float _currentSpeed = 0.2f;
    bool _movingLeft = true;

    FIELDS(Component, _currentSpeed)
};

/// Where a factory's creatures live: their parent, the field's two sides, the points they come in to and the two
/// gates they enter and leave by.
struct BandPlaces {
    Node* Parent = nullptr;
    const std::vector<Node*>& Sides;
    const std::vector<Node*>& Points;
    const std::vector<Node*>& Gates;
    Node* Particle = nullptr;
};

/// Brings a turn's creatures onto the field, sends one out and another in where it left, and sends all away.
/// A game says what it brings; this says how they come and go.
template <class Walker>
class BandFactory : public Component {
public:
    static constexpr float FinishSeconds = 1.25f;
    static constexpr float ReplacementDelay = 1;
    static constexpr float ParticleSeconds = 1;
    /// A creature heading within this height of a point holds that point.
    static constexpr float PointTolerance = 0.1f;
    static constexpr float CaughtScale = 0.3f;
    static constexpr float ShrinkSeconds = 0.4f;
    static constexpr float VanishSeconds = 0.1f;

    float Speed() const { return _speed; }
    /// Slows every creature by the factor, or speeds it back up.
    void SetSpeed(float value)
    {
        if (std::abs(value - _speed) <= 0.01f)
            return;
        for (Walker* creature : _creatures) {
            creature->SpeedCoeficient = value;
            creature->Move();
        }
        _speed = value;
    }

    /// Null unless the node is one of the creatures on the field.
    Walker* GetImplementorByID(const Node* node) const
    {
        const auto found = std::ranges::find(_creatures, node, [](const Walker* c) { return c->GetNode(); });
        return found == _creatures.end() ? nullptr : *found;
    }

    void ShowParticle(Vec2 position)
    {
        const BandPlaces places = Places();
        Node* sparks = Clone(places.Particle, places.Parent);
        sparks->SetLocalScale(Vec3(1));
        sparks->SetPosition(Vec3(position, 0));
        sparks->SetActive(true);
        if (auto* particles = sparks->Attached<ParticleSystem>())
            particles->Play();
        Destroy(sparks, ParticleSeconds);
    }

    /// A caught creature shrinks, still facing its way, then vanishes in sparks as `shrunk` runs. It stays on the
    /// field and comes back at full size when it next turns. The tweens belong to `owner` when one is given.
    void ShrinkCaught(Walker& creature, const Entity* owner, std::function<void()> shrunk)
    {
        Node* node = creature.GetNode();
        const float side = node->LocalScale().x < 0 ? -1.0f : 1.0f;
        Tween shrink =
            TweenScale(node, Vec3(CaughtScale * side, CaughtScale, CaughtScale), ShrinkSeconds).SetEase(Ease::Linear);
        if (owner)
            shrink.SetTarget(owner);
        shrink.OnComplete([this, node, owner, shrunk = std::move(shrunk)] {
            const Tween vanish = TweenScale(node, Vec3(0), VanishSeconds);
            if (owner)
                vanish.SetTarget(owner);
            ShowParticle(node->Position());
            shrunk();
        });
    }

protected:
    virtual BandPlaces Places() const = 0;
    /// The turn's creatures have come in, or have all gone.
    virtual void RaiseFinished() = 0;
    /// Who comes in where one went out.
    virtual const Walker* Replacement() const = 0;
    /// What a game does to each creature it makes.
    virtual void OnSpawned(Walker&) {}

    /// Throws unless the field has two sides and two gates and every point lies inside the band.
    void CheckPlaces(const WalkBand& band) const
    {
        const BandPlaces places = Places();
        if (places.Sides.size() != 2 || places.Gates.size() != 2)
            throw std::invalid_argument("the field has two sides and two gates");
        for (const Node* point : places.Points) {
            if (!band.Holds(point->Position().y))
                throw std::invalid_argument("a point of the field lies outside the band that things move in");
        }
    }

    /// A new creature at the parent's origin, at full size, to come in within a second.
    Walker* Spawn(const Walker* prefab)
    {
        const BandPlaces places = Places();
        Walker* made = Clone(prefab, places.Parent);
        Node* node = made->GetNode();
        node->SetLocalPosition(Vec3(0));
        node->SetLocalScale(Vec3(1));
        node->SetActive(true);
        made->IsReshuffle = true;
        made->MovingSize = {places.Sides[0]->Position().x, places.Sides[1]->Position().x};
        OnSpawned(*made);
        return made;
    }

    /// The creatures given, in a random order, each from a random gate to a point of its own.
    void BringIn(std::vector<Walker*> creatures)
    {
        _creatures = std::move(creatures);
        foundation::Feature::Shuffle(_creatures);
        const std::vector<Node*>& points = Places().Points;
        for (size_t i = 0; i < _creatures.size(); ++i) {
            Walker* creature = _creatures[i];
            const Vec2 point = points[i % points.size()]->Position();
            const bool fromLeft = Random::Range(1, 101) >= 51;
            creature->GetNode()->SetPosition(Vec3(Gate(fromLeft ? 0 : 1).x, point.y, 0));
            creature->SetMovingLeft(!fromLeft);
            creature->SetMoveTo(point);
        }
        Delay(this, FinishSeconds, [this] { RaiseFinished(); });
    }

    /// Every creature leaves by the gate it faces.
    void SendAway()
    {
        for (Walker* creature : _creatures) {
            creature->IsReshuffle = true;
            creature->RemoveFish = true;
            creature->SetMoveTo({Gate(creature->MovingLeft() ? 0 : 1).x, creature->GetNode()->Position().y});
        }
        _creatures.clear();
        Delay(this, FinishSeconds, [this] { RaiseFinished(); });
    }

    /// It leaves where it faces, and another comes in there a second later.
    void SendOut(Walker* creature)
    {
        const auto found = std::ranges::find(_creatures, creature);
        if (found == _creatures.end())
            return;
        _creatures.erase(found);
        creature->IsReshuffle = true;
        creature->RemoveFish = true;
        const Vec2 exit = Gate(creature->GetNode()->LocalScale().x > 0 ? 0 : 1);
        creature->SetMoveTo(exit);
        Delay(this, ReplacementDelay, [this, exit] { BringReplacement(exit); });
    }

    /// It goes after the nearest other creature, and back to its height afterwards.
    void Hunt(Walker* hunter)
    {
        if (std::ranges::count(_creatures, hunter) == 0)
            return;
        const Vec2 at = hunter->GetNode()->Position();
        if (!hunter->HuntingFish)
            hunter->LastY = at.y;
        hunter->HuntingFish = true;
        Walker* nearest = nullptr;
        float nearestDistance = std::numeric_limits<float>::max();
        for (Walker* other : _creatures) {
            const float distance = glm::distance(at, Vec2(other->GetNode()->Position()));
            if (other != hunter && distance < nearestDistance) {
                nearest = other;
                nearestDistance = distance;
            }
        }
        if (!nearest)
            return;
        const Vec2 prey = nearest->GetNode()->Position();
        hunter->Face(prey.x > at.x);
        hunter->SetMoveTo(prey);
    }

    std::vector<Walker*> _creatures;

private:
    Vec2 Gate(size_t side) const { return Places().Gates[side]->Position(); }

    void BringReplacement(Vec2 at)
    {
        // The turn may have ended meanwhile.
        if (std::ranges::all_of(_creatures, [](const Walker* creature) { return creature->RemoveFish; }))
            return;
        Walker* creature = Spawn(Replacement());
        creature->GetNode()->SetPosition(Vec3(at, 0));
        creature->SetMovingLeft(glm::distance(at, Gate(0)) > 0.001f);
        const Vec2 target = FreePoint();
        creature->SetMoveTo(target);
        creature->HuntingFish = true;
        creature->LastY = target.y;
        _creatures.push_back(creature);
    }

    /// The first point that no creature heads for, or any point.
    Vec2 FreePoint() const
    {
        const std::vector<Node*>& points = Places().Points;
        for (const Node* point : points) {
            const float y = point->Position().y;
            const bool taken = std::ranges::any_of(_creatures, [y](const Walker* creature) {
                return std::abs(creature->MoveTo().y - y) <= PointTolerance;
            });
            if (!taken)
                return point->Position();
        }
        return foundation::Feature::Random(points)->Position();
    }

    float _speed = 1;
};

/// Two places for the camera, one above the other.
class CameraImplementor : public Component {
public:
    CameraImplementor() { SkipFrameHooks(); }

    bool IsCameraUp() const { return _isCameraUp; }
    /// Where the camera goes next: every call switches the side.
    Vec3 CameraPosition();

    void CheckFields() const override;

private:
    std::vector<Node*> _cameraPoints;
    bool _isCameraUp = true;

    FIELDS(Component, Required(_cameraPoints))
};

} // namespace standalone_games
