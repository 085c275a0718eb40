#pragma once

#include "engine/render/renderer.h"

namespace engine {

class Sprite;

/// A number drawn afresh for each particle. In data: `2`, or `[1, 3]`.
struct RandomRange {
    float Min = 0;
    float Max = 0;
};

void ReadValue(const Data& data, RandomRange& range);

/// Whether an operation reaches the particle systems on the nodes below as well.
enum class ParticleReach { WithChildren, Alone };

/// Sparkles, bubbles, confetti and rain. Particles pop in, fly, and fade out by themselves:
///
///     ParticleSystem: {sprites: [noto:star], burst: 14, speed: [3, 6], drag: 3, size: [0.3, 0.6], spin: [-200, 200]}
///     ParticleSystem: {rate: 30, loop: true, autoplay: true, area: [22, 0], direction: -90, spread: 0, speed: 9}
///
/// Lengths are in units and grow with the node's scale; angles are in degrees; times are in seconds.
class ParticleSystem : public Renderer {
public:
    /// Starts from the beginning, unless it is paused (it goes on) or emitting already. An inactive one does nothing.
    void Play(ParticleReach reach = ParticleReach::WithChildren);
    /// Emits no more; the particles in flight play out.
    void Stop(ParticleReach reach = ParticleReach::WithChildren);
    void Pause(ParticleReach reach = ParticleReach::WithChildren);
    void Clear(ParticleReach reach = ParticleReach::WithChildren);
    void Emit(int count);

    /// From `Play` until it is stopped or paused, or has run its course and its last particle is gone.
    bool IsPlaying() const { return _isPlaying && !_isPaused; }
    bool IsPaused() const { return _isPaused; }
    size_t ParticleCount() const { return _particles.size(); }
    /// How long one run emits for; unless the scene says otherwise, the longest life of a particle.
    float Duration() const { return _duration.value_or(Life.Max); }
    void SetDuration(float seconds) { _duration = seconds; }
    /// How far the current run has come.
    float GetTime() const { return std::clamp(_time, 0.0f, Duration()); }
    void SetTime(float seconds) { _time = seconds; }
    void SetStartColor(Color color) { Colors.assign(1, color); }

    Rect Bounds() const override;

    /// Each particle takes one picture and one colour at random. Without pictures it is a round dot.
    std::vector<Sprite*> Sprites;
    std::vector<Color> Colors;

    /// Emitted at once at the start of each run.
    int Burst = 0;
    /// Emitted in each second of a run.
    float Rate = 0;
    /// No more are alive at once; what would be emitted beyond is not.
    int MaxParticles = 1000;
    /// Switches off `Burst` and `Rate` while the system goes on playing.
    bool IsEmissionOn = true;
    float Delay = 0;
    bool Loop = false;
    /// Plays whenever it is enabled; one that loops is then in full swing from the start.
    bool Autoplay = false;
    /// Runs on while the game's clock stands still.
    bool Unscaled = false;

    /// Particles begin anywhere in this rectangle around the node, and `Radius` further along their way.
    Vec2 Area{0, 0};
    float Radius = 0;
    /// They fly within a fan that is `Spread` wide around `Direction`, where 90 is up.
    float Direction = 90;
    float Spread = 360;
    RandomRange Speed{1, 2};
    /// Negative gravity lifts.
    float Gravity = 0;
    /// How quickly they slow down: at 3, they come to rest in about a second.
    float Drag = 0;
    /// How far they waver from side to side.
    float Sway = 0;
    /// They move with the node, instead of being left behind.
    bool Local = false;
    /// Added to every particle's own velocity while it is switched on, in the system's own axes: a trail that drifts.
    Vec2 VelocityOverLifetime{0, 0};
    bool IsVelocityOverLifetimeOn = false;

    RandomRange Life{0.6f, 1};
    /// Of the picture's longer side.
    RandomRange Size{0.2f, 0.4f};
    /// The size at the end of life, as a multiple of the first.
    float Growth = 1;
    /// Degrees in a second. Spinning particles begin at any angle.
    RandomRange Spin;
    /// The share of life over which they fade out.
    float Fade = 0.4f;
    /// They add light to what lies behind.
    bool Glow = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Draw(DrawList& list) override;

private:
    /// Holds only how it was born; where it is follows from its age, and is worked out when it is drawn.
    struct Particle {
        const Sprite* Picture = nullptr;
        Color Tint;
        Vec2 Origin, Velocity;
        /// How far `VelocityOverLifetime` has taken it.
        Vec2 Drifted{0, 0};
        float Scale = 1, Size = 0, Angle = 0, Spin = 0, SwayPhase = 0, Age = 0, Life = 0;
    };

    void ForEach(ParticleReach reach, const std::function<void(ParticleSystem&)>& action);
    void Start();
    void Advance(float seconds);
    void AdvanceEmission(float seconds);
    bool IsEmitting() const { return _isPlaying && (Loop || _isBurstDue || _time < Duration()); }
    Particle MakeParticle() const;
    /// The node's placement as the particles see it: they are flat pictures that always face the viewer, so a
    /// system that the scene tilts out of the screen still spreads them across it.
    Matrix FacingPlacement() const;
    Vec2 PositionOf(const Particle& particle) const;

    std::optional<float> _duration;
    std::vector<Particle> _particles;
    /// Negative during the delay.
    float _time = 0;
    float _owedParticles = 0;
    bool _isBurstDue = false;
    bool _isPlaying = false;
    bool _isPaused = false;

public:
    void VisitFields(FieldVisitor& visitor) override;
    /// A scene's calls may name `Play`, `Stop` and `Emit`.
    void ListMethods(std::vector<Method>& methods) const override;
};

} // namespace engine
