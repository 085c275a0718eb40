#include "playtest/contact_sheets.h"

#include "engine/ui/font.h"
#include "engine/ui/typeface.h"

#include <filesystem>
#include <fmt/core.h>

namespace playtest {
namespace {

constexpr int CaptionHeight = 24;
constexpr int CaptionInset = 6;
constexpr float CaptionSize = 17;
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
    const int bottom = _page.Height() - (_picturesOnPage / _layout.Columns + 1) * cellHeight;
    _page.Paste(picture, left, bottom);
    Write(caption, left + CaptionInset, bottom + picture.Height() + CaptionInset);
    if (++_picturesOnPage == _layout.Columns * _layout.Rows)
        SavePage();
}

void ContactSheets::Write(std::string_view caption, int left, int baseline)
{
    const engine::Typeface& face = engine::Font::Default().Regular();
    float pen = static_cast<float>(left);
    for (const engine::Typeface::Glyph& glyph : face.Shape(caption)) {
        const engine::Typeface::Bitmap ink = face.Rasterize(glyph.Index, CaptionSize);
        for (int index = 0; index < std::ssize(ink.Coverage); ++index) {
            const int x = static_cast<int>(pen) + ink.Corner.x + index % ink.Size.x;
            const int y = baseline + ink.Corner.y + index / ink.Size.x;
            if (!_page.Contains(x, y))
                continue;
            const std::uint8_t grey = std::min<std::uint8_t>(_page.At(x, y).R, 255 - ink.Coverage[index]);
            _page.At(x, y) = {grey, grey, grey, 255};
        }
        pen += glyph.Advance * CaptionSize;
    }
}

void ContactSheets::SavePage()
{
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
