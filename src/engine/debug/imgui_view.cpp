/*
 * Runs Dear ImGui inside the engine's own canvas. Each view owns a context and a texture of its
 * glyphs. While enabled, a routine passes the engine's input to that context once a frame, lets
 * the subclass compose its widgets and has ImGui render them to vertex lists. Draw later turns
 * those lists into clipped meshes for the draw list. ImGui counts y downwards and the engine
 * upwards, so points are flipped on the way in and on the way out.
 */
#include "engine/debug/imgui_view.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/platform/host.h"

#include <cstring>
#include <imgui.h>

namespace engine {
namespace {

/// The built-in font is drawn on a grid of 13 pixels, and looks best at a multiple of that.
constexpr float WidgetScale = 3;
constexpr float BuiltInFontSize = 13;

constexpr std::pair<Key, ImGuiKey> WidgetKeys[] = {
    {Key::Enter, ImGuiKey_Enter}, {Key::Backspace, ImGuiKey_Backspace}, {Key::Delete, ImGuiKey_Delete},
    {Key::Tab, ImGuiKey_Tab},     {Key::Left, ImGuiKey_LeftArrow},      {Key::Right, ImGuiKey_RightArrow},
    {Key::Up, ImGuiKey_UpArrow},  {Key::Down, ImGuiKey_DownArrow},      {Key::Home, ImGuiKey_Home},
    {Key::End, ImGuiKey_End},
};

// Leaves the new context current, which CurrentGlyphs relies on. The font has to be set up here,
// before the glyph atlas is first built.
ImGuiContext* CreateWidgetContext()
{
    ImGuiContext* context = ImGui::CreateContext();
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from writing its window layout to a file.
    io.IniFilename = nullptr;
    io.DeltaTime = Time::FrameLength;
    // Tells ImGui at which index of KeysDown to look for each of its keys; FeedWidgets fills the
    // same indexes, so both must use the engine's key number.
    for (const auto& [key, widgetKey] : WidgetKeys)
        io.KeyMap[widgetKey] = static_cast<int>(key);

    ImFontConfig font;
    font.SizePixels = BuiltInFontSize * WidgetScale;
    font.OversampleH = 1;
    io.Fonts->AddFontDefault(&font);
    io.Fonts->TexGlyphPadding = 4;

    ImGuiStyle& style = ImGui::GetStyle();
    style.FramePadding = {10, 8};
    style.FrameRounding = 4;
    style.AntiAliasedLinesUseTex = false;
    // Comes after the sizes above, so that they grow too: the padding of 10 by 8 becomes 30 by 24.
    style.ScaleAllSizes(WidgetScale);
    return context;
}

// The pixels belong to the font atlas, so they are copied into an image of our own. The copy needs
// four bytes a pixel on both sides.
Image CurrentGlyphs()
{
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    // The rows keep their order, and so the widgets' texture coordinates hold as they are.
    Image glyphs(width, height);
    std::memcpy(static_cast<void*>(glyphs.Pixels().data()), pixels, glyphs.Pixels().size_bytes());
    return glyphs;
}

void FeedWidgets()
{
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Width(), Screen::Height()};
    const Vec2 pointer = Input::PointerPosition();
    // On a screen 1080 high, a pointer at y 1000 lies 80 below the top.
    io.MousePos = {pointer.x, Screen::Height() - pointer.y};
    // A quick tap begins and ends within one frame.
    io.MouseDown[ImGuiMouseButton_Left] = Input::IsPointerHeld() || Input::WasPointerPressed();
    io.MouseWheel = Input::Wheel().y;
    for (const auto& [key, widgetKey] : WidgetKeys)
        io.KeysDown[static_cast<int>(key)] = Input::IsKeyHeld(key);
    io.AddInputCharactersUTF8(std::string(Input::TypedText()).c_str());
    // Pasting is done by feeding the clipboard's text in as if it had been typed.
    if (Input::WasKeyTyped(Key::Paste))
        io.AddInputCharactersUTF8(Host::Current().ClipboardText().c_str());
}

Vec2 FromWidgetPoint(float x, float y)
{
    return {x, Screen::Height() - y};
}

Vertex FromWidgetVertex(const ImDrawVert& vertex)
{
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    return {
        FromWidgetPoint(vertex.pos.x, vertex.pos.y), {vertex.uv.x, vertex.uv.y}, {color.x, color.y, color.z, color.w}};
}

} // namespace

// The order matters: the context is created and made current before the glyphs are read from it.
ImGuiView::ImGuiView() : _context(CreateWidgetContext()), _glyphs(CurrentGlyphs())
{
    _glyphs.SetMipmapped(false);
}

ImGuiView::~ImGuiView()
{
    ImGui::DestroyContext(_context);
}

void ImGuiView::OnEnable()
{
    StartRoutine(Run());
}

Routine ImGuiView::Run()
{
    while (true) {
        co_await NextFrame();
        // Another view may have made its own context current since the last frame.
        ImGui::SetCurrentContext(_context);
        FeedWidgets();
        ImGui::NewFrame();
        Compose();
        ImGui::Render();
        // Until the first Render there is no draw data, and Draw must not ask for it.
        _hasPicture = true;
    }
}

void ImGuiView::Draw(DrawList& list)
{
    if (!_hasPicture)
        return;
    ImGui::SetCurrentContext(_context);
    const ImDrawData& picture = *ImGui::GetDrawData();
    for (const ImDrawList* layer : std::span(picture.CmdLists, picture.CmdListsCount)) {
        for (const ImDrawCmd& command : layer->CmdBuffer) {
            // An empty command has no smallest or largest index to look for.
            if (command.ElemCount == 0)
                continue;
            // A command uses a short run of its layer's vertices.
            const std::span indices(layer->IdxBuffer.Data + command.IdxOffset, command.ElemCount);
            // Only the vertices from the smallest to the largest index are copied, and the indices
            // are shifted to match: 40, 41, 42, 40, 42, 43 copies four vertices and becomes 0, 1,
            // 2, 0, 2, 3.
            const auto [first, last] = std::ranges::minmax(indices);
            _vertices.clear();
            _indices.clear();
            for (int index = first; index <= last; ++index)
                _vertices.push_back(FromWidgetVertex(layer->VtxBuffer[index]));
            for (const ImDrawIdx index : indices)
                _indices.push_back(index - first);

            const ImVec4 clip = command.ClipRect;
            // The flip swaps top and bottom, so the low corner takes the rectangle's w and the
            // high one its y. With a height of 1080, y 100 to 300 becomes 780 to 980.
            list.PushClip({FromWidgetPoint(clip.x, clip.w), FromWidgetPoint(clip.z, clip.y)});
            list.AddMesh(&_glyphs, _vertices, _indices, Matrix(1));
            list.PopClip();
        }
    }
}

} // namespace engine
