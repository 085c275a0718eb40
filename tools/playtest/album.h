#pragma once

#include "playtest/contact_sheets.h"

namespace playtest {

/// What the screen shows now, with a ring around each finger that is down.
engine::Image Screenshot();

/// The numbered pictures of one play, and contact sheets of them.
class Album {
public:
    /// The files are "<folder>/<name>-001.png" and "<folder>/<name>-sheet-01.png". Those of an earlier play are
    /// removed.
    Album(const std::string& folder, const std::string& name);

    void TakePicture(std::string_view caption);
    /// Gives the paths of the contact sheets.
    std::vector<std::string> Finish() { return _sheets.Finish(); }

private:
    std::string _pathStart;
    ContactSheets _sheets;
    int _pictures = 0;
};

} // namespace playtest
