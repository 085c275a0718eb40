/*
 * Gathers what the dog episode's script and its small games need from the scene into one context
 * type.
 */
#pragma once

#include "content/farm/dog/find_dog.h"
#include "content/farm/dog/find_stick.h"
#include "content/farm/dog/select_dog_by_size.h"
#include "content/farm/dog/select_reflection.h"
#include "minigame/story/base_context.h"
#include "toolkit/parallax/parallax.h"

namespace content::dog {

// FindDog reaches this struct by a std::any_cast to DogGameContext*, which matches the exact type
// only: a BaseContext* put into the std::any would not be accepted.
struct DogGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Cat), (SkeletonRenderer*, Dog),
            (SkeletonRenderer*, DogBig), (SkeletonRenderer*, DogSmall), (Node*, Clouds), (Node*, DogSearchCloudsPoint),
            (Node*, DogSelectionCloudPoint), (Node*, StickSearchCloudsPoint), (Node*, ReflectionSelectionCloudsPoint),
            (toolkit::TrackingCameraParallax*, TrackCameraPart1), (toolkit::TrackingCameraParallax*, TrackCameraPart2),
            (toolkit::TrackingCameraParallax*, TrackCameraPart3), (Node*, Doghouse), (dog::FindDog*, FindDog),
            (dog::SelectDogBySize*, SelectDogBySize), (dog::FindStick*, FindStick),
            (dog::SelectReflection*, SelectReflection), (DogGameAudio, GameAudio))
};

} // namespace content::dog
