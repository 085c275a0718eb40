#pragma once

#include "engine/core/math.h"
#include "playtest/contact_sheets.h"

#include <array>
#include <fstream>
#include <map>

namespace playtest {

/// A shape of window in which every picture of a play is taken.
struct WindowShape {
    std::string_view Name;
    /// Width over height.
    float Aspect = 1;
};

/// A wide screen, a wider one, and an old monitor or a tablet: among them the fixed screen gets a margin on every side.
/// The squarest comes last.
constexpr std::array<WindowShape, 3> PictureShapes{{{"16x9", 16.0f / 9}, {"21x9", 21.0f / 9}, {"4x3", 4.0f / 3}}};

/// The size of a picture of a window of this shape, `scale` times the pixels that such a window shows.
engine::Int2 PictureSize(float aspect, float scale);

/// What a window of this shape shows now, with a ring around each finger that is down. Where no picture covers the
/// window, and so the edge of the scenery shows, it is pink, and `uncovered` counts the share of such pixels.
engine::Image Screenshot(float aspect, float scale = 0.5f, float* uncovered = nullptr);
/// Of the fixed screen alone, without the margin of any window.
engine::Image Screenshot();

/// Where each thing of the scene stands, and the camera, by the id of its node.
using Places = std::map<std::pair<std::uint32_t, std::uint32_t>, engine::Vec2>;
Places PlacesOfThings();

/// The share of what a window of this shape shows where things of another passage of the scene are seen: another
/// backdrop than the one the camera stands in, or things beyond the fixed screen and outside that backdrop. A thing
/// that has come nearer to the fixed screen or gone further from it since it stood at its place `before`, or since the
/// camera stood at its own, is on its way in or out, and is not counted; one that has stayed is waiting there. `parts`
/// gets the names of what they belong to.
float ShareOfOtherPassages(float aspect, std::vector<std::string>& parts, const Places& before = {});

/// The numbered pictures of one play, in each of the `PictureShapes`, and contact sheets of them. Each is also judged:
/// a view that shows the edge of its scenery, or things of another passage, is a flaw.
class Album {
public:
    /// The files are "<folder>/<name>-001-16x9.png" and "<folder>/<name>-sheet-16x9-01.png", and the same for each
    /// shape; "<folder>/<name>-captions.txt" gives each picture's number and caption, a line each. Those of an earlier
    /// play are removed. Without a folder, the pictures are only judged, at a small size. With `isTaken` false, there
    /// are no pictures at all.
    Album(const std::string& folder, const std::string& name, bool isTaken = true);

    void TakePicture(std::string_view caption);
    /// Notes where things stand, so that the next picture tells what has moved since: a picture is planned a moment
    /// before it is taken.
    void Glance();
    /// Of the first picture that showed an edge, or things of another passage; empty while none has.
    const std::string& Flaw() const { return _flaw; }
    /// Gives the paths of the contact sheets.
    std::vector<std::string> Finish();

private:
    std::string _pathStart;
    std::vector<ContactSheets> _sheets;
    std::ofstream _captions;
    int _pictures = 0;
    std::string _flaw;
    Places _lastSeen;
    bool _isTaken = true;
};

} // namespace playtest
