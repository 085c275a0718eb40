#pragma once

#include "content/farm/dog/find_dog.h"
#include "content/farm/dog/find_stick.h"
#include "content/farm/dog/select_dog_by_size.h"
#include "content/farm/dog/select_reflection.h"
#include "minigame/story/base_context.h"
#include "toolkit/parallax/parallax.h"

namespace content::dog {

struct DogGameContext : BaseContext {
    SkeletonRenderer* Tumo = nullptr;
    SkeletonRenderer* Cat = nullptr;
    SkeletonRenderer* Dog = nullptr;
    SkeletonRenderer* DogBig = nullptr;
    SkeletonRenderer* DogSmall = nullptr;
    Node* Clouds = nullptr;
    Node* DogSearchCloudsPoint = nullptr;
    Node* DogSelectionCloudPoint = nullptr;
    Node* StickSearchCloudsPoint = nullptr;
    Node* ReflectionSelectionCloudsPoint = nullptr;
    toolkit::TrackingCameraParallax* TrackCameraPart1 = nullptr;
    toolkit::TrackingCameraParallax* TrackCameraPart2 = nullptr;
    toolkit::TrackingCameraParallax* TrackCameraPart3 = nullptr;
    Node* Doghouse = nullptr;
    dog::FindDog* FindDog = nullptr;
    dog::SelectDogBySize* SelectDogBySize = nullptr;
    dog::FindStick* FindStick = nullptr;
    dog::SelectReflection* SelectReflection = nullptr;
    DogGameAudio GameAudio;

    FIELDS(BaseContext, Required(Tumo), Required(Cat), Required(Dog), Required(DogBig), Required(DogSmall),
           Required(Clouds), Required(DogSearchCloudsPoint), Required(DogSelectionCloudPoint),
           Required(StickSearchCloudsPoint), Required(ReflectionSelectionCloudsPoint), Required(TrackCameraPart1),
           Required(TrackCameraPart2), Required(TrackCameraPart3), Required(Doghouse), Required(FindDog),
           Required(SelectDogBySize), Required(FindStick), Required(SelectReflection), GameAudio)
};

} // namespace content::dog
