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
/// A scene without a tour of its own is looked at for a while.
Tour TourOf(const std::string& scene);

/// Opens the pause screen and closes it again at once, as a child who touched it by chance.
void PauseAndResume(Visit& visit);
/// What a restless child or a masher does now and then instead of playing: the one pauses once at the given level,
/// the other taps anywhere in the lower half of the view. Gives whether it did something.
bool Fidget(Visit& visit, int level, bool& hasPaused);
/// Opens the pause screen, looks at the stars there, and goes home by it; fails unless the menu comes.
void LeaveThroughPauseScreen(Visit& visit);

} // namespace playtest
