#pragma once

#include "engine/core/math.h"

#include <map>
#include <string>
#include <vector>

namespace playtest {

/// What a child sees of the world at one moment, as far as it can be put in words: the camera, each character in view
/// with its place, size, facing, skins and animations, and which other things are shown.
struct ViewRecord {
    struct Character {
        engine::Vec2 Place{};
        /// -1 facing right, 1 facing left.
        int Facing = 1;
        /// How large it is drawn: its height in the world over its rig's own.
        float Size = 1;
        std::string Skins;
        std::string Animations;
        /// Moving on its own, as a butterfly does, so that its place and facing depend on the moment.
        bool IsMoving = false;
    };

    struct Thing {
        int Count = 0;
        /// Of the first of them.
        engine::Vec2 Place{};
        bool IsMoving = false;
    };

    engine::Vec2 CameraPlace{};
    float CameraSize = 0;
    bool IsCameraMoving = false;
    /// By the path of their nodes; several of one path are told apart by their order.
    std::map<std::string, Character> Characters;
    /// The other things shown, by path, but not sparks and other particles, which come and go.
    std::map<std::string, Thing> Shown;

    /// Of the scene that is loaded.
    static ViewRecord Take();
    /// Marks what has moved since `earlier`, a frame before.
    void NoteMotionSince(const ViewRecord& earlier);
};

/// Where two views of the same moment differ, one line for each difference; none when a child could not tell them
/// apart.
std::vector<std::string> DifferencesBetween(const ViewRecord& reached, const ViewRecord& resumed);

} // namespace playtest
