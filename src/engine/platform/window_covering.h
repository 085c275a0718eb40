#pragma once

#include <optional>

struct SDL_Window;
union SDL_Event;

namespace engine {

/// Asks the display to say when the window is wholly covered by others, where it can.
void WatchCovering(SDL_Window* window);
/// True when the event says that the window is now wholly covered, false when some of it shows again.
std::optional<bool> CoveringIn(const SDL_Event& event);

} // namespace engine
