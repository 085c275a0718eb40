/*
 * Learns from X whether the window is wholly hidden: `WatchCovering` asks for visibility events
 * and has SDL pass raw X events on, and `CoveringIn` picks them out of SDL's events. Without X,
 * nothing is reported.
 */
#include "engine/platform/window_covering.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace engine {

void WatchCovering(SDL_Window* window)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    // The window already hears of other events, which must stay.
    XWindowAttributes attributes;
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0)
        return;
    // `XSelectInput` replaces this client's whole mask, so the bit is added to the old one.
    XSelectInput(info.info.x11.display, info.info.x11.window, attributes.your_event_mask | VisibilityChangeMask);
    // SDL holds raw events back unless they are enabled.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
#else
    (void)window;
#endif
}

std::optional<bool> CoveringIn(const SDL_Event& event)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    const XEvent& raw = event.syswm.msg->msg.x11.event;
    if (raw.type != VisibilityNotify)
        return std::nullopt;
    // A window covered in part gives false.
    return raw.xvisibility.state == VisibilityFullyObscured;
#else
    (void)event;
    return std::nullopt;
#endif
}

} // namespace engine
