#include "playtest/contact_sheets.h"

#include <algorithm>
#include <filesystem>
#include <fmt/core.h>
#include <stb/stb_easy_font.h>

namespace playtest {
namespace {

constexpr int CaptionHeight = 26;
constexpr int CaptionInset = 5;
constexpr float CaptionZoom = 2;
constexpr int CellGap = 2;
constexpr engine::Pixel Paper{255, 255, 255, 255};
constexpr engine::Pixel Ink{40, 40, 60, 255};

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
    Write(std::string(caption), left + CaptionInset, bottom + cellHeight - CaptionInset);
    if (++_picturesOnPage == _layout.Columns * _layout.Rows)
        SavePage();
}

void ContactSheets::Write(std::string caption, int left, int top)
{
    // The font comes as strokes, each an upright rectangle of four corners with y down.
    struct Corner {
        float X, Y, Z;
        engine::Pixel Color;
    };
    constexpr size_t MostCornersOfALetter = 64;
    std::vector<Corner> corners(caption.size() * MostCornersOfALetter);
    std::ranges::replace_if(
        caption, [](char letter) { return letter < ' ' || letter > '~'; }, '?');
    const int strokes = stb_easy_font_print(0, 0, caption.data(), nullptr, corners.data(),
                                            static_cast<int>(corners.size() * sizeof(Corner)));
    const auto scaled = [](float length) { return static_cast<int>(length * CaptionZoom); };
    for (int stroke = 0; stroke < strokes; ++stroke) {
        const Corner& from = corners[stroke * 4];
        const Corner& to = corners[stroke * 4 + 2];
        const engine::Image bar(scaled(to.X - from.X), scaled(to.Y - from.Y), Ink);
        _page.Paste(bar, left + scaled(from.X), top - scaled(to.Y));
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
