#pragma once

// The ready-made tweens. The first argument of each is its owner and its target; where that is a node, a component
// stands for its node.

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <vector>

namespace engine {

// ---- Position. A `Vec2` leaves z alone; a single axis leaves the other two to other tweens.

Tween TweenMove(AnyNode node, Vec3 to, float seconds);
Tween TweenMove(AnyNode node, Vec2 to, float seconds);
Tween TweenMoveX(AnyNode node, float to, float seconds);
Tween TweenMoveY(AnyNode node, float to, float seconds);
Tween TweenMoveZ(AnyNode node, float to, float seconds);
Tween TweenLocalMove(AnyNode node, Vec3 to, float seconds);
Tween TweenLocalMove(AnyNode node, Vec2 to, float seconds);
Tween TweenLocalMoveX(AnyNode node, float to, float seconds);
Tween TweenLocalMoveY(AnyNode node, float to, float seconds);

struct JumpOptions {
    /// Height of each hop above the straight line.
    float Power = 1;
    int Count = 1;
};

/// Linear unless given an ease.
Tween TweenJump(AnyNode node, Vec3 to, float seconds, JumpOptions options = {});
Tween TweenLocalJump(AnyNode node, Vec3 to, float seconds, JumpOptions options = {});

enum class PathShape { Linear, CatmullRom };

/// From where the node stands through the way-points, at constant speed but for the ease.
Tween TweenPath(AnyNode node, std::vector<Vec3> waypoints, float seconds, PathShape shape = PathShape::Linear);
Tween TweenLocalPath(AnyNode node, std::vector<Vec3> waypoints, float seconds, PathShape shape = PathShape::Linear);

// ---- Local scale

Tween TweenScale(AnyNode node, Vec3 to, float seconds);
Tween TweenScale(AnyNode node, Vec2 to, float seconds);
Tween TweenScale(AnyNode node, float to, float seconds);
Tween TweenScaleX(AnyNode node, float to, float seconds);
Tween TweenScaleY(AnyNode node, float to, float seconds);

// ---- Rotation, in degrees. A single number is the z angle.

enum class Turn {
    Shortest,
    /// To the number as given, from an angle read as 0 to 360: 720 is two turns.
    Beyond360,
    /// By the number, from wherever it stands.
    By,
};

Tween TweenRotate(AnyNode node, Vec3 to, float seconds, Turn turn = Turn::Shortest);
Tween TweenRotate(AnyNode node, float to, float seconds, Turn turn = Turn::Shortest);
Tween TweenLocalRotate(AnyNode node, Vec3 to, float seconds, Turn turn = Turn::Shortest);
Tween TweenLocalRotate(AnyNode node, float to, float seconds, Turn turn = Turn::Shortest);

// ---- Punches and shakes, of the local pose. They end exactly where they began.

struct PunchOptions {
    /// Swings a second; there are at least two, out and back.
    int Vibrato = 10;
    /// How far it swings back beyond the start, 0 to 1.
    float Elasticity = 1;
};

Tween PunchPosition(AnyNode node, Vec3 punch, float seconds, PunchOptions options = {});
Tween PunchRotation(AnyNode node, Vec3 punch, float seconds, PunchOptions options = {});
Tween PunchScale(AnyNode node, Vec3 punch, float seconds, PunchOptions options = {});

struct ShakeOptions {
    /// Jolts a second; there are at least two.
    int Vibrato = 10;
    /// Degrees by which a jolt may stray from going straight back.
    float Randomness = 90;
    bool FadeOut = true;
};

Tween ShakePosition(AnyNode node, Vec3 strength, float seconds, ShakeOptions options = {});
Tween ShakeRotation(AnyNode node, Vec3 strength, float seconds, ShakeOptions options = {});
Tween ShakeScale(AnyNode node, Vec3 strength, float seconds, ShakeOptions options = {});

// ---- Whatever has a colour, an alpha or a volume

template <class T>
Tween TweenColor(T* target, Color to, float seconds)
{
    return TweenValue(
        target, [target] { return target->GetColor(); }, [target](Color color) { target->SetColor(color); }, to,
        seconds);
}

/// Changes the alpha alone.
template <class T>
Tween TweenFade(T* target, float to, float seconds)
{
    if constexpr (requires { target->SetAlpha(target->Alpha()); }) {
        return TweenValue(
            target, [target] { return target->Alpha(); }, [target](float alpha) { target->SetAlpha(alpha); }, to,
            seconds);
    } else {
        const auto setAlpha = [target](float alpha) { target->SetColor(target->GetColor().WithAlpha(alpha)); };
        return TweenValue(
            target, [target] { return target->GetColor().a; }, setAlpha, to, seconds);
    }
}

template <class T>
Tween TweenVolume(T* target, float to, float seconds)
{
    return TweenValue(
        target, [target] { return target->Volume(); }, [target](float volume) { target->SetVolume(volume); }, to,
        seconds);
}

} // namespace engine
