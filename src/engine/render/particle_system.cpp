/*
 * Emits particles, ages them and draws them as sprites. Play, or OnEnable with Autoplay, begins a
 * run; OnLateFrame then calls Advance, which emits, ages and removes. Apart from the drift added
 * up in Advance, a particle's place is computed from its birth values and its age in PositionOf,
 * which Bounds and Draw share, so a change to the motion belongs there. With Local, particles are
 * kept in the node's axes and placed when drawn; otherwise MakeParticle puts them into the world
 * at birth.
 */
#include "engine/render/particle_system.h"

#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/calls.h"

namespace engine {
namespace {

/// The share of its life in which a particle grows to its size.
constexpr float PopIn = 0.12f;
constexpr float SwaysPerSecond = 0.7f;

// The picture for particles without a sprite. Pixels has to stay declared before Picture, which is
// built from it.
struct ParticleDot {
    static Image Paint()
    {
        constexpr int Side = 64;
        constexpr float Radius = Side / 2.0f;
        constexpr float SoftEdge = 6;
        Image image(Side, Side);
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                // Measured from the pixel's centre: up to 26 pixels from the middle it is opaque,
                // at 29 the cover is (32 - 29) / 6 = 0.5, and from 32 on nothing is left.
                const float cover = Clamp01((Radius - glm::length(Vec2(x, y) + 0.5f - Radius)) / SoftEdge);
                image.At(x, y) = {UINT8_MAX, UINT8_MAX, UINT8_MAX, static_cast<std::uint8_t>(cover * UINT8_MAX)};
            }
        }
        return image;
    }

    Texture Pixels{Paint()};
    Sprite Picture{Pixels};
};

float DrawFrom(RandomRange range)
{
    return Random::Range(range.Min, range.Max);
}

template <class T>
T OneOf(const std::vector<T>& choices, T otherwise)
{
    // Counts on the integer range leaving out its upper end, or the index could equal the size.
    return choices.empty() ? otherwise : choices[Random::Range(0, static_cast<int>(choices.size()))];
}

/// Makes no list of them, since a game may play or stop its particles in every frame.
void ForSystemsWithin(const Node& node, const std::function<void(ParticleSystem&)>& action)
{
    // A child that is switched off is passed over with everything below it, but the node given
    // first is not checked.
    for (const auto& component : node.Components()) {
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get()); system && system->IsAlive())
            action(*system);
    }
    for (const Node* child : node.Children()) {
        if (child->IsSwitchedOn())
            ForSystemsWithin(*child, action);
    }
}

} // namespace

REGISTER_TYPE(ParticleSystem);

void ReadValue(const Data& data, RandomRange& range)
{
    // The bounds may come in either order: [3, 1] becomes 1 to 3.
    const Vec2 bounds = Read<Vec2>(data);
    range = {std::min(bounds.x, bounds.y), std::max(bounds.x, bounds.y)};
}

void ParticleSystem::VisitFields(FieldVisitor& visitor)
{
    Renderer::VisitFields(visitor);
    VISIT_FIELDS(visitor, Sprites, Colors, Burst, Rate, MaxParticles, IsEmissionOn, Delay, _duration, Loop, Autoplay,
                 Unscaled, Area, Radius, Direction, Spread, Speed, Gravity, Drag, Sway, Local, VelocityOverLifetime,
                 IsVelocityOverLifetimeOn, Life, Size, Growth, Spin, Fade, Glow);
}

void ParticleSystem::ListMethods(std::vector<Method>& methods) const
{
    // A pointer to a method does not carry its default argument, so the reach is bound here.
    const auto withChildren = [](void (ParticleSystem::*method)(ParticleReach)) {
        return [method](Component& target, const Call&) -> Action {
            return std::bind_front(method, &dynamic_cast<ParticleSystem&>(target), ParticleReach::WithChildren);
        };
    };
    Renderer::ListMethods(methods);
    methods.push_back({"Play", withChildren(&ParticleSystem::Play)});
    methods.push_back({"Stop", withChildren(&ParticleSystem::Stop)});
    AddMethods(methods, "Emit", &ParticleSystem::Emit);
}

void ParticleSystem::ForEach(ParticleReach reach, const std::function<void(ParticleSystem&)>& action)
{
    if (reach == ParticleReach::Alone)
        action(*this);
    else
        ForSystemsWithin(*GetNode(), action);
}

void ParticleSystem::Play(ParticleReach reach)
{
    ForEach(reach, &ParticleSystem::Start);
}

void ParticleSystem::Start()
{
    // A paused system resumes if its run was still on. One that has stopped emitting begins anew,
    // even while its last particles fly, and those are kept.
    const bool goesOn = _isPaused ? _isPlaying : IsEmitting();
    _isPaused = false;
    if (goesOn || !GetNode()->IsActive())
        return;
    _isPlaying = true;
    _isBurstDue = true;
    // Time counts up from below zero, and AdvanceEmission emits nothing until it is past zero.
    _time = -Delay;
    _owedParticles = 0;
}

void ParticleSystem::Stop(ParticleReach reach)
{
    ForEach(reach, [](ParticleSystem& system) { system._isPlaying = system._isPaused = false; });
}

void ParticleSystem::Pause(ParticleReach reach)
{
    ForEach(reach, [](ParticleSystem& system) { system._isPaused = true; });
}

void ParticleSystem::Clear(ParticleReach reach)
{
    ForEach(reach, [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Emit(int count)
{
    // With room for 10 more, Emit(20) adds 10 and forgets the rest. It needs no run: OnLateFrame
    // advances as long as there are particles.
    for (; count > 0 && std::ssize(_particles) < MaxParticles; --count)
        _particles.push_back(MakeParticle());
}

void ParticleSystem::OnEnable()
{
    if (!Autoplay)
        return;
    Start();
    if (!Loop || Delay > 0)
        return;
    // Plays the longest life in advance, 20 steps for a Life.Max of 1, so that particles of every
    // age are there in the first frame.
    constexpr float WarmUpStep = 0.05f;
    for (int step = RoundToInt(Life.Max / WarmUpStep); step > 0; --step)
        Advance(WarmUpStep);
}

void ParticleSystem::OnDisable()
{
    Stop(ParticleReach::Alone);
    Clear(ParticleReach::Alone);
}

void ParticleSystem::OnLateFrame()
{
    if (!_isPaused && (_isPlaying || !_particles.empty()))
        Advance(Unscaled ? Time::UnscaledDelta() : Time::Delta());
}

void ParticleSystem::Advance(float seconds)
{
    if (IsEmitting())
        AdvanceEmission(seconds);
    // Added up step by step, since the switch, the velocity and the node's rotation can change
    // during a particle's life. The 0 as fourth component keeps the node's position out of it.
    const Vec2 drift = IsVelocityOverLifetimeOn && VelocityOverLifetime != Vec2(0)
                           ? (Local ? VelocityOverLifetime : Vec2(FacingPlacement() * Vec4(VelocityOverLifetime, 0, 0)))
                           : Vec2(0);
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Drifted += drift * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
    // A run that has emitted everything still counts as playing until its last particle is gone.
    if (!IsEmitting() && _particles.empty())
        _isPlaying = false;
}

void ParticleSystem::AdvanceEmission(float seconds)
{
    _time += seconds;
    if (_time <= 0)
        return;

    // Only the part of the step after the delay counts: going from -0.03 to 0.02 emits for 0.02
    // seconds. Fractions are carried over, so 0.5 owed per step gives one particle every second
    // step.
    _owedParticles += Rate * std::min(seconds, _time);
    const int steady = static_cast<int>(_owedParticles);
    _owedParticles -= static_cast<float>(steady);
    // The burst and the steady share are used up even while emission is off, so switching it on
    // later releases no backlog.
    const int burst = std::exchange(_isBurstDue, false) ? Burst : 0;
    if (IsEmissionOn)
        Emit(burst + steady);

    if (Loop && _time >= Duration()) {
        // Keeps the overshoot: with a duration of 1, a time of 1.02 goes on at 0.02. The delay is
        // not repeated.
        _time -= Duration();
        _isBurstDue = true;
    }
}

ParticleSystem::Particle ParticleSystem::MakeParticle() const
{
    const Vec2 heading = Rotated({1, 0}, Direction + Spread * Random::Range(-0.5f, 0.5f));
    Particle particle{
        .Picture = OneOf<Sprite*>(Sprites, nullptr),
        .Tint = OneOf(Colors, Color::White),
        .Origin = Area * Vec2{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)} + heading * Radius,
        .Velocity = heading * DrawFrom(Speed),
        .Size = DrawFrom(Size),
        .Angle = Spin.Min == 0 && Spin.Max == 0 ? 0 : Random::Range(0.0f, 360.0f),
        .Spin = DrawFrom(Spin),
        .SwayPhase = Random::Value(),
        .Life = DrawFrom(Life),
    };
    // From here on the particle no longer follows the node. Its velocity is turned and scaled but
    // not shifted, and Scale takes the length of the y axis for size, sway and fall. A local one
    // keeps a Scale of 1, as its placement scales it when drawn.
    if (!Local) {
        const Matrix toWorld = FacingPlacement();
        particle.Origin = toWorld * Vec4(particle.Origin, 0, 1);
        particle.Velocity = toWorld * Vec4(particle.Velocity, 0, 0);
        particle.Scale = glm::length(Vec2(toWorld[1]));
    }
    return particle;
}

Matrix ParticleSystem::FacingPlacement() const
{
    const Matrix& toWorld = GetNode()->WorldMatrix();
    // Each axis is laid back into the screen at its full length; one seen edge-on is taken square to the other.
    constexpr float EdgeOn = 1e-4f;
    // An axis tilted 60 degrees out of the screen, (0, 0.5, 0.87), becomes (0, 1). Zero marks one
    // seen edge-on.
    const auto laidFlat = [](Vec3 axis) {
        const Vec2 seen(axis);
        const float length = glm::length(axis);
        return glm::length(seen) > EdgeOn * std::max(length, 1.0f) ? Normalized(seen) * length : Vec2(0);
    };
    Vec2 x = laidFlat(Vec3(toWorld[0]));
    Vec2 y = laidFlat(Vec3(toWorld[1]));
    const float xLength = glm::length(Vec3(toWorld[0]));
    const float yLength = glm::length(Vec3(toWorld[1]));
    if (x == Vec2(0) && y == Vec2(0)) {
        x = {xLength, 0};
        y = {0, yLength};
    } else if (y == Vec2(0)) {
        // A quarter turn of the other axis, brought to this one's own length. The turn below goes
        // the opposite way, so both cases keep the same handedness.
        y = Vec2(-x.y, x.x) * (yLength / xLength);
    } else if (x == Vec2(0)) {
        x = Vec2(y.y, -y.x) * (xLength / yLength);
    }
    Matrix facing(1);
    facing[0] = Vec4(x, 0, 0);
    facing[1] = Vec4(y, 0, 0);
    facing[3] = Vec4(Vec2(toWorld[3]), toWorld[3].z, 1);
    return facing;
}

Vec2 ParticleSystem::PositionOf(const Particle& particle) const
{
    const float age = particle.Age;
    // The distance covered per unit of starting speed when drag slows it exponentially. It nears 1
    // / Drag, so at a drag of 3 a particle gets no further than a third of its velocity. Without
    // drag the formula would divide by zero, hence the plain age.
    const float coasted = Drag > 0 ? (1 - std::exp(-Drag * age)) / Drag : age;
    const float fallen = Gravity * (Drag > 0 ? (age - coasted) / Drag : age * age / 2);
    const auto swayAt = [&](float time) { return std::sin(2 * Pi * (particle.SwayPhase + time * SwaysPerSecond)); };
    // Taking away the sway at age 0 lets each particle begin exactly at its origin, whatever its
    // phase.
    const float swayed = Sway == 0 ? 0 : Sway * (swayAt(age) - swayAt(0));
    return particle.Origin + particle.Velocity * coasted + particle.Drifted + Vec2(swayed, -fallen) * particle.Scale;
}

Rect ParticleSystem::Bounds() const
{
    if (_particles.empty())
        return Rect::Around(Vec2(GetNode()->Position()), {0, 0});

    // A spinning square reaches as far as its diagonal, and the size is largest at birth when
    // Growth is below 1.
    const float widest = std::max(Growth, 1.0f) * std::sqrt(2.0f);
    Rect bounds = Rect::Around(PositionOf(_particles.front()), {0, 0});
    for (const Particle& particle : _particles)
        bounds = bounds.Including(Rect::Around(PositionOf(particle), Vec2(particle.Size * particle.Scale * widest)));
    return Local ? bounds.Transformed(FacingPlacement()) : bounds;
}

void ParticleSystem::Draw(DrawList& list)
{
    list.SetAdditive(Glow);
    const Matrix placement = Local ? FacingPlacement() : Matrix(1);
    for (const Particle& particle : _particles) {
        const Sprite& picture = particle.Picture ? *particle.Picture : State<ParticleDot>().Picture;
        const float progress = particle.Age / particle.Life;
        const float size = particle.Size * particle.Scale * Lerp(1.0f, Growth, progress);
        // Its length is the pop-in: at 6 percent of life it is 0.5, and from 12 percent on it is
        // 1. The second axis is built from it and grows along.
        const Vec2 right = Rotated({Clamp01(progress / PopIn), 0}, particle.Angle + particle.Spin * particle.Age);

        Matrix pose(1);
        pose[0] = Vec4(right, 0, 0);
        pose[1] = Vec4(-right.y, right.x, 0, 0);
        pose[3] = Vec4(PositionOf(particle), 0, 1);

        Color tint = particle.Tint * GetColor();
        // With a Fade of 0.4 the colour is full until 60 percent of life and at half strength at
        // 80 percent.
        tint.a *= Fade > 0 ? Clamp01((1 - progress) / Fade) : 1;
        // Scales the longer side to 1: a picture of 200 by 100 gets the shape (1, 0.5).
        const Vec2 shape = picture.Size() / std::max(picture.Size().x, picture.Size().y);
        list.AddSprite(picture, Rect::Around({0, 0}, shape * size), placement * pose, tint);
    }
}

} // namespace engine
