#pragma once

#include "playtest/player/player.h"

/// Says how a scene without a story is played, from the file that holds the tour.
#define REGISTER_TOUR(scene, Walk)                                                                                     \
    [[maybe_unused]] static const bool Walk##IsRegistered = ::playtest::RegisterTour(scene, Walk)

namespace playtest {

/// What a tour has to work with, besides `Eyes`.
struct Visit {
    playtest::Hands& Hands;
    playtest::Temper Temper;
    RandomSource Random;
    /// Does nothing unless pictures were asked for.
    std::function<void(std::string_view caption)> TakePicture;
};

/// Walks through a scene, which is loaded, and may go on to others. It fails by throwing.
using Tour = void (*)(Visit& visit);

bool RegisterTour(const char* scene, Tour tour);

// What the tours of the games of their own do alike.
/// Opens the pause screen and closes it again.
void PauseAndResume(Visit& visit);
/// Taps somewhere in the lower part of the view, as a child does who touches the screen for the fun of it.
void TapAnywhere(Visit& visit);
/// Leaves through the pause screen's home button, and fails unless that leads to the menu.
void LeaveThroughPause(Visit& visit);
/// A scene without a tour of its own is looked at for a while.
Tour TourOf(const std::string& scene);

/// What a restless child or a masher does now and then instead of playing: the one pauses once at the given level,
/// the other taps anywhere in the lower half of the view. Gives whether it did something.
bool Fidget(Visit& visit, int level, bool& hasPaused);

} // namespace playtest
