/*
 * Bundles the camera, the sound list and the players that the cow story's games share, with
 * shorthands for speaking a line and for turning the pointer's place on the screen into a world
 * point or a ray.
 */
#pragma once

#include "content/farm/cow/cow_game_audio.h"
#include "minigame/mini_game.h"

namespace content::cow {

using namespace minigame;

/// What the story hands each of its three games.
struct CowGameData {
    // The helpers below follow these pointers without a null test, so they must be set before the
    // first call.
    engine::Camera* Camera = nullptr;
    CowGameAudio* GameAudio = nullptr;
    engine::AudioSource* AudioSource = nullptr;
    ActionSoundsPlayer* ActionSounds = nullptr;
    minigame::ParticlePlayer* ParticlePlayer = nullptr;

    AudioClip* ClipOf(AudioNames line) const { return (*GameAudio)[line]; }
    /// Gives the line's length.
    float Say(AudioNames line) const { return GameAudio->PlayAudio(AudioSource, line); }
    Vec2 PointerPoint() const { return Camera->ScreenToWorld(Input::GetPointerPosition()); }
    Ray PointerRay() const { return Camera->RayThrough(Input::GetPointerPosition()); }
};

} // namespace content::cow
