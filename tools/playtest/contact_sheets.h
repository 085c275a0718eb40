#pragma once

#include "engine/render/image.h"

namespace playtest {

struct SheetLayout {
    int Columns = 8;
    int Rows = 6;
};

/// Lays pictures of one size out in rows, each under its caption, on as many pages as they need.
/// The bundles must be mounted, for the font.
class ContactSheets {
public:
    /// The pages are "<folder>/<name>-01.png" and so on. The folder is made if need be.
    ContactSheets(const std::string& folder, const std::string& name, SheetLayout layout);

    /// A caption may run on over the pictures to its right that have none.
    void Add(const engine::Image& picture, std::string_view caption = {});
    /// Saves the last page, and gives the paths of all.
    std::vector<std::string> Finish();

private:
    void SavePage();

    std::string _pathStart;
    SheetLayout _layout;
    engine::Image _page;
    int _picturesOnPage = 0;
    std::vector<std::string> _saved;
};

} // namespace playtest
