/*
 * Fills a page in memory picture by picture, from the top left, and writes it to a numbered PNG
 * when it is full or when Finish is called. The count of pictures on the page drives it all: zero
 * makes the next Add start a new page.
 */
#include "playtest/contact_sheets.h"

#include "engine/ui/label.h"

#include <filesystem>
#include <fmt/core.h>

namespace playtest {
namespace {

constexpr int CaptionHeight = 26;
constexpr int CaptionInset = 5;
constexpr int CellGap = 2;
constexpr engine::Pixel Paper{255, 255, 255, 255};

} // namespace

ContactSheets::ContactSheets(const std::string& folder, const std::string& name, SheetLayout layout)
    : _pathStart(folder + "/" + name), _layout(layout)
{
    std::filesystem::create_directories(folder);
}

void ContactSheets::Add(const engine::Image& picture, std::string_view caption)
{
    const int cellWidth = picture.Width() + CellGap;
    const int cellHeight = picture.Height() + CaptionHeight;
    if (_picturesOnPage == 0)
        _page = engine::Image(cellWidth * _layout.Columns, cellHeight * _layout.Rows, Paper);

    const int left = _picturesOnPage % _layout.Columns * cellWidth;
    // Heights count from the page's lower edge, so the first row has the highest bottom. With 6
    // rows of 126 pixels, the page is 756 high and row 0 starts at 630.
    const int bottom = _page.Height() - (_picturesOnPage / _layout.Columns + 1) * cellHeight;
    _page.Paste(picture, left, bottom);
    engine::DrawLabel(_page, caption, {left + CaptionInset, bottom + picture.Height()});
    if (++_picturesOnPage == _layout.Columns * _layout.Rows)
        SavePage();
}

void ContactSheets::SavePage()
{
    // Rounds up, so a row begun counts whole: 9 pictures in 8 columns give (9 + 7) / 8 = 2 rows.
    const int usedRows = (_picturesOnPage + _layout.Columns - 1) / _layout.Columns;
    const int usedHeight = _page.Height() / _layout.Rows * usedRows;
    _saved.push_back(fmt::format("{}-{:02}.png", _pathStart, _saved.size() + 1));
    _page.Cropped(0, _page.Height() - usedHeight, _page.Width(), usedHeight).SavePng(_saved.back());
    _picturesOnPage = 0;
}

std::vector<std::string> ContactSheets::Finish()
{
    if (_picturesOnPage > 0)
        SavePage();
    return _saved;
}

} // namespace playtest
