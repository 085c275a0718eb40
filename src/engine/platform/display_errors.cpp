#include "engine/platform/display_errors.h"

#include <X11/Xlib.h>

namespace engine {
namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);

// The display knows one handler for the whole process, and calls it without a word of ours.
struct Kept {
    ErrorHandler Previous = nullptr;
    std::string First;
};

Kept& TheKept()
{
    static Kept kept;
    return kept;
}

int Keep(Display* display, XErrorEvent* error)
{
    if (std::string& first = TheKept().First; first.empty()) {
        char text[256] = {};
        XGetErrorText(display, error->error_code, text, sizeof text);
        first = text;
    }
    return 0;
}

} // namespace

DisplayErrors::DisplayErrors()
{
    TheKept().First.clear();
    TheKept().Previous = XSetErrorHandler(Keep);
}

DisplayErrors::~DisplayErrors()
{
    XSetErrorHandler(TheKept().Previous);
}

const std::string& DisplayErrors::First() const
{
    return TheKept().First;
}

} // namespace engine
