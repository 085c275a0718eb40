/*
 * Gives an open SDL window an OpenGL ES 3 context through GLX on X, and can put a picture into
 * such a window with plain Xlib before there is any context. `WindowContext::For` takes the X
 * handles out of the SDL window, loads the GLX functions, picks a configuration of the window's
 * own visual and makes the context current; `ShowWithoutContext` needs the X handles alone. Both
 * gather the display's errors in a `DisplayErrors` and call `XSync` before they read it, for X
 * reports a refusal late. Built without X, they answer null and false.
 */
#include "engine/platform/window_context.h"

#include "engine/platform/display_errors.h"
#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <GL/glx.h>
#endif

namespace engine {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// Both are borrowed from SDL: nothing here closes the connection or destroys the window.
struct XWindow {
    Display* Connection = nullptr;
    ::Window Id = 0;
};

std::optional<XWindow> XWindowOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    // SDL reads the version to learn which layout of the struct the caller was built with, so it
    // must be set before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    return XWindow{info.info.x11.display, info.info.x11.window};
}

/// The display's functions for contexts, from the library that every driver of the desktop goes through. It stays
/// loaded, as the driver does.
struct Glx {
    using GetProcAddress = void* (*)(const GLubyte*);
    using CreateContextAttribs = GLXContext (*)(Display*, GLXFBConfig, GLXContext, Bool, const int*);
    using SwapIntervalExt = void (*)(Display*, GLXDrawable, int);
    using SwapIntervalMesa = int (*)(unsigned);

    static const Glx* Load()
    {
        // Runs once in the process, and a failure is kept as well as a success. The pointer handed
        // out stays good, which lets `GlxContext` hold a reference.
        static const std::optional<Glx> glx = []() -> std::optional<Glx> {
            void* library = SDL_LoadObject("libGLX.so.0");
            if (!library)
                library = SDL_LoadObject("libGL.so.1");
            if (!library)
                return std::nullopt;
            Glx glx;
            const auto load = [library](auto& function, const char* name) {
                function =
                    reinterpret_cast<std::remove_reference_t<decltype(function)>>(SDL_LoadFunction(library, name));
                return function != nullptr;
            };
            // All or nothing: the members are called later without a check for null.
            if (!load(glx.LookUp, "glXGetProcAddressARB") || !load(glx.QueryExtensions, "glXQueryExtensionsString") ||
                !load(glx.GetConfigs, "glXGetFBConfigs") || !load(glx.GetConfigAttribute, "glXGetFBConfigAttrib") ||
                !load(glx.MakeCurrent, "glXMakeCurrent") || !load(glx.SwapBuffers, "glXSwapBuffers") ||
                !load(glx.DestroyContext, "glXDestroyContext"))
                return std::nullopt;
            return glx;
        }();
        return glx ? &*glx : nullptr;
    }

    // A function that is found is no proof that the display supports it, for GLX may return an
    // address for a name it merely knows. Callers look for the extension's name too.
    template <class Function>
    Function Extension(const char* name) const
    {
        return reinterpret_cast<Function>(LookUp(reinterpret_cast<const GLubyte*>(name)));
    }

    GetProcAddress LookUp = nullptr;
    const char* (*QueryExtensions)(Display*, int) = nullptr;
    GLXFBConfig* (*GetConfigs)(Display*, int, int*) = nullptr;
    int (*GetConfigAttribute)(Display*, GLXFBConfig, int, int*) = nullptr;
    Bool (*MakeCurrent)(Display*, GLXDrawable, GLXContext) = nullptr;
    void (*SwapBuffers)(Display*, GLXDrawable) = nullptr;
    void (*DestroyContext)(Display*, GLXContext) = nullptr;
};

// Matches whole words of a list parted by spaces. In "GLX_EXT_swap_control_tear
// GLX_EXT_swap_control", the name "GLX_EXT_swap_control" is first found at 0, but a '_' follows at
// 20, so the search goes on and accepts the one at 26.
bool HasExtension(std::string_view extensions, std::string_view name)
{
    for (std::size_t at = extensions.find(name); at != std::string_view::npos; at = extensions.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || extensions[at - 1] == ' ') && (end == extensions.size() || extensions[end] == ' '))
            return true;
    }
    return false;
}

/// Double-buffered colour of eight bits a channel in the window's own visual, with as little besides as there is.
std::optional<GLXFBConfig> ConfigFor(const Glx& glx, const XWindow& window, int screen)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(window.Connection, window.Id, &attributes))
        return std::nullopt;
    // The window exists already and its visual cannot change, so the configuration must suit it; a
    // context of another visual could not be made current on it.
    const VisualID visual = XVisualIDFromVisual(attributes.visual);
    int count = 0;
    GLXFBConfig* configs = glx.GetConfigs(window.Connection, screen, &count);
    if (!configs)
        return std::nullopt;
    std::optional<GLXFBConfig> best;
    int leastExtra = 0;
    for (int i = 0; i < count; ++i) {
        const auto attribute = [&](int name) {
            // Stays 0 if the query fails, which then fails the checks below.
            int value = 0;
            glx.GetConfigAttribute(window.Connection, configs[i], name, &value);
            return value;
        };
        if (static_cast<VisualID>(attribute(GLX_VISUAL_ID)) != visual || !attribute(GLX_DOUBLEBUFFER) ||
            !(attribute(GLX_RENDER_TYPE) & GLX_RGBA_BIT) || !(attribute(GLX_DRAWABLE_TYPE) & GLX_WINDOW_BIT) ||
            attribute(GLX_RED_SIZE) != 8 || attribute(GLX_GREEN_SIZE) != 8 || attribute(GLX_BLUE_SIZE) != 8)
            continue;
        // A plain configuration counts 0, and one with 24 bits of depth and 8 of stencil counts 32
        // and loses to it. Among equals the first stays.
        const int extra = attribute(GLX_DEPTH_SIZE) + attribute(GLX_STENCIL_SIZE) + attribute(GLX_SAMPLES) +
                          attribute(GLX_ACCUM_RED_SIZE);
        if (!best || extra < leastExtra) {
            best = configs[i];
            leastExtra = extra;
        }
    }
    // Frees the array alone; the chosen handle in `best` remains valid.
    XFree(configs);
    return best;
}

// Owns the context but not the window, and uses the connection as it is destroyed, so it must go
// before the SDL window does.
class GlxContext final : public WindowContext {
public:
    GlxContext(const Glx& glx, XWindow window, GLXContext context) : _glx(glx), _window(window), _context(context) {}

    ~GlxContext() override
    {
        // Released first, because GLX puts off destroying a context for as long as it is current.
        _glx.MakeCurrent(_window.Connection, None, nullptr);
        _glx.DestroyContext(_window.Connection, _context);
    }

    void Swap() override { _glx.SwapBuffers(_window.Connection, _window.Id); }

    std::unique_ptr<WindowParts> Parts() override
    {
        // The lookup is used only during this call, so capturing `this` does not tie the parts to
        // this object. The context must be current, as the renderer's name is asked for.
        return WindowParts::For(_window.Connection, _window.Id, [this](const char* name) {
            return reinterpret_cast<void*>(_glx.LookUp(reinterpret_cast<const GLubyte*>(name)));
        });
    }

private:
    const Glx& _glx;
    XWindow _window;
    GLXContext _context;
};

} // namespace

std::unique_ptr<WindowContext> WindowContext::For(SDL_Window* sdlWindow)
{
    const std::optional<XWindow> window = XWindowOf(sdlWindow);
    const Glx* glx = window ? Glx::Load() : nullptr;
    if (!glx)
        return nullptr;
    const int screen = DefaultScreen(window->Connection);
    // Must stand before the context is created: a refusal comes as an X error, and Xlib's default
    // handler ends the process on one.
    const DisplayErrors errors;
    const char* extensions = glx->QueryExtensions(window->Connection, screen);
    const auto create = glx->Extension<Glx::CreateContextAttribs>("glXCreateContextAttribsARB");
    if (!extensions || !create || !HasExtension(extensions, "GLX_ARB_create_context") ||
        !HasExtension(extensions, "GLX_EXT_create_context_es2_profile"))
        return nullptr;
    const std::optional<GLXFBConfig> config = ConfigFor(*glx, *window, screen);
    if (!config)
        return nullptr;

    // The ES2 bit covers later versions of ES too; it is the version, 3.0, that asks for ES 3.
    // `None` ends the list.
    const int attributes[] = {
        GLX_CONTEXT_MAJOR_VERSION_ARB,   3,   GLX_CONTEXT_MINOR_VERSION_ARB, 0, GLX_CONTEXT_PROFILE_MASK_ARB,
        GLX_CONTEXT_ES2_PROFILE_BIT_EXT, None};
    const GLXContext context = create(window->Connection, *config, nullptr, True, attributes);
    // Waits for the display's answer, so that a refusal is known before the check below.
    XSync(window->Connection, False);
    if (!context || !errors.First().empty())
        throw std::runtime_error(errors.First().empty() ? "no OpenGL ES 3 context" : errors.First());
    if (!glx->MakeCurrent(window->Connection, window->Id, context)) {
        // No `GlxContext` owns it yet, so it is destroyed by hand.
        glx->DestroyContext(window->Connection, context);
        throw std::runtime_error("the OpenGL ES 3 context does not draw into the window");
    }
    // In step with the display, where it can wait for it.
    if (HasExtension(extensions, "GLX_EXT_swap_control")) {
        if (const auto swapInterval = glx->Extension<Glx::SwapIntervalExt>("glXSwapIntervalEXT"))
            swapInterval(window->Connection, window->Id, 1);
    } else if (HasExtension(extensions, "GLX_MESA_swap_control")) {
        // This one takes no window and acts on the current context, so it has to come after
        // `MakeCurrent`.
        if (const auto swapInterval = glx->Extension<Glx::SwapIntervalMesa>("glXSwapIntervalMESA"))
            swapInterval(1);
    }
    return std::make_unique<GlxContext>(*glx, *window, context);
}

bool ShowWithoutContext(SDL_Window* sdlWindow, Image picture)
{
    const std::optional<XWindow> window = XWindowOf(sdlWindow);
    XWindowAttributes attributes;
    if (!window || picture.IsEmpty() || !XGetWindowAttributes(window->Connection, window->Id, &attributes))
        return false;
    const Visual* visual = attributes.visual;
    // A direct colour visual's colour maps start out as the identity, as a true colour one's are.
    if ((visual->c_class != TrueColor && visual->c_class != DirectColor) ||
        (attributes.depth != 24 && attributes.depth != 32) || visual->red_mask != 0xff0000 ||
        visual->green_mask != 0xff00 || visual->blue_mask != 0xff)
        return false;

    const DisplayErrors errors;
    // The image borrows the picture's pixels without copying them, so what follows must change
    // them in place. A row length of 0 lets Xlib work it out from the width.
    XImage* image =
        XCreateImage(window->Connection, attributes.visual, attributes.depth, ZPixmap, 0,
                     reinterpret_cast<char*>(picture.Pixels().data()), picture.Width(), picture.Height(), 32, 0);
    if (!image)
        return false;
    // The display's rows go from the top, in pixels of four bytes in its order: made so in the picture's own memory,
    // for fresh memory of a window's size costs more to come by than to fill.
    picture.FlipVertically();
    // With a depth of 32 the fourth byte is alpha to a compositor, and 0 there would let the
    // desktop show through. With 24 it is padding.
    const std::uint8_t opaque = attributes.depth == 32 ? UINT8_MAX : 0;
    const bool lowFirst = image->byte_order == LSBFirst;
    // Red 0x11, green 0x22 and blue 0x33 make the value 0x112233 under the masks checked above:
    // bytes 33 22 11 and then `opaque` when the low byte comes first, `opaque` and then 11 22 33
    // otherwise.
    for (Pixel& pixel : picture.Pixels())
        pixel = lowFirst ? Pixel{pixel.B, pixel.G, pixel.R, opaque} : Pixel{opaque, pixel.R, pixel.G, pixel.B};
    const int width = picture.Width();
    const int height = picture.Height();
    const GC context = XCreateGC(window->Connection, window->Id, 0, nullptr);
    XPutImage(window->Connection, window->Id, context, image, 0, 0, 0, 0, width, height);
    XFreeGC(window->Connection, context);
    // The pixels are the picture's.
    image->data = nullptr;
    // Frees `data` too where it is set, which is why it was cleared.
    XDestroyImage(image);
    XSync(window->Connection, False);
    return errors.First().empty();
}

#else

std::unique_ptr<WindowContext> WindowContext::For(SDL_Window*)
{
    return nullptr;
}

bool ShowWithoutContext(SDL_Window*, Image)
{
    return false;
}

#endif

} // namespace engine
