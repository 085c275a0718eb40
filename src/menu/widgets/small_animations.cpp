/*
 * Holds small components that work independently of each other: a loading spinner, a fade-in, a
 * tap reaction and a scale fitted to the screen. Each acts on its own node or on the graphics it
 * is given, and is driven by the engine's callbacks or, for the tap, by a call from outside.
 */
#include "engine/core/screen.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"

namespace menu {

using namespace engine;

/// Dots on a circle, with a swelling that runs round them while something loads.
class Spinner final : public Component {
    static constexpr float FaintestAlpha = 0.2f;
    static constexpr float LargestScale = 2;

    void OnCreate() override
    {
        for (size_t i = 0; i < _segments.size(); ++i)
            _segments[i]->GetRect()->SetAnchoredPosition(Rotated({_radius, 0}, AngleOfSegment(i)));
    }

    void OnFrame() override
    {
        for (size_t i = 0; i < _segments.size(); ++i) {
            // Falls evenly over a full turn: 0.5 for a dot at `_angle`, 0.25 where the signed
            // difference is 90 and 0.75 where it is -90. The sign of the speed mirrors this, so
            // that the tail trails in either direction.
            const float strength = 1 - (Sign(_rotationSpeed) * DeltaAngle(AngleOfSegment(i), _angle) + 180) / 360;
            _segments[i]->GetNode()->SetLocalScale(Lerp(1.0f, LargestScale, strength));
            _segments[i]->SetColor(_color.WithAlpha(Lerp(FaintestAlpha, 1.0f, strength)));
        }
        // Wrapped so that the angle stays small however long the loading takes; at 40 degrees a
        // second a round lasts 9 seconds.
        _angle = Repeat(_angle + Time::Delta() * _rotationSpeed, 360);
    }

    float AngleOfSegment(size_t index) const
    {
        // Eight dots stand 45 degrees apart. Called only from loops over the dots, so the count is
        // not 0 here.
        return 360 * static_cast<float>(index) / static_cast<float>(_segments.size());
    }

    std::vector<UiImage*> _segments;
    float _radius = 90;
    /// Degrees a second, counter-clockwise.
    float _rotationSpeed = 40;
    Color _color;
    float _angle = 0;

    FIELDS(Component, _segments, _radius, _rotationSpeed, _color)
};

/// Fades a graphic in each time that it is shown.
class FadeOnEnable final : public Component {
    Graphic* Target() const { return _graphic ? _graphic : Attached<Graphic>(); }

    void OnEnable() override
    {
        // A fade left from an earlier showing would go on writing the alpha against the new one,
        // so it ends before the alpha is reset.
        KillTweens(Target());
        Target()->SetAlpha(0);
        TweenFade(Target(), _fade, _duration);
    }

    void CheckFields() const override
    {
        if (!Target())
            throw std::invalid_argument("FadeOnEnable needs a graphic");
    }

    Graphic* _graphic = nullptr;
    // The alpha at which the fade ends, not a time.
    float _fade = 1;
    float _duration = 0.4f;

    FIELDS(Component, _graphic, _fade, _duration)
};

/// Lets the skeleton on its node answer a button.
class UiCloudTap final : public Component {
    void Tap()
    {
        SkeletonRenderer& cloud = SkeletonFor(*this, _skeletonGraphic);
        // Further taps are ignored until the animation is over, rather than starting it again.
        if (cloud.CurrentAnimation() == "Tap")
            return;
        cloud.Play("Tap");
        cloud.Queue("Idle", {.Loop = true});
    }

    SkeletonRenderer* _skeletonGraphic = nullptr;

    METHODS(Component, &UiCloudTap::Tap)
};

/// Scales its node, within limits, by how wide the screen is for its height.
class ScaleComponent final : public Component {
    void OnFirstFrame() override
    {
        const float usualAspect = Screen::LandscapeSize.x / Screen::LandscapeSize.y;
        // Multiplies the scale the node already has, so a second run would compound it. With a
        // usual aspect of 2, a screen of 1.5 gives 0.75, which a `_scaleMin` of 0.8 raises to 0.8.
        GetNode()->SetLocalScale(GetNode()->LocalScale() *
                                 glm::clamp(Screen::Aspect() / usualAspect, _scaleMin, _scaleMax));
    }

    float _scaleMin = 1;
    float _scaleMax = 1;

    FIELDS(Component, _scaleMin, _scaleMax)
};

REGISTER_TYPE(Spinner);
REGISTER_TYPE(FadeOnEnable);
REGISTER_TYPE(UiCloudTap);
REGISTER_TYPE(ScaleComponent);

} // namespace menu
