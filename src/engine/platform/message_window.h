#pragma once

#include <string>

namespace engine {

/// Shows a few lines in a small window of their own, with a button that closes it, and returns once it is closed.
/// It needs nothing of the game: no graphics driver, no bundles. False when there is no display to show it on.
bool ShowMessageWindow(const std::string& title, const std::string& text);

} // namespace engine
