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

// What a parent does with a game of its own.
/// With the pause button and then the resume button.
void PauseAndResume(Visit& visit);
/// Through the pause screen's home button, back to the menu; fails when it does not lead there.
void LeaveThroughThePauseScreen(Visit& visit);
/// A tap anywhere in view, below the buttons along its top.
void TapAnywhere(Visit& visit);
/// A scene without a tour of its own is looked at for a while.
Tour TourOf(const std::string& scene);

} // namespace playtest
