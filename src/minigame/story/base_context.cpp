/*
 * Completes a story's scene references, stopping with an error at the first required one that
 * cannot be found.
 */
#include "minigame/story/base_context.h"

namespace minigame {
namespace {

template <class T>
void FillIfEmpty(T*& reference, T* found)
{
    // A reference to a destroyed object is not null, so a null test alone would keep it.
    if (!IsAlive(dynamic_cast<Entity*>(reference)))
        reference = found;
    if (!reference)
        throw ContentError(fmt::format("The scene '{}' has no {}", Scenes::CurrentName(), TypeName(typeid(T))));
}

} // namespace

void BaseContext::Validate()
{
    const Node* fade = FindNode("FadeScreen");
    FillIfEmpty(MainCamera, Camera::Main());
    FillIfEmpty(FadeScreen, fade ? fade->Attached<Renderer>() : nullptr);
    // Looked up apart from the rest because a scene may lack it.
    if (!GameOverController)
        GameOverController = FindComponent<IGameOverScreen>(Inactive::Include);
    FillIfEmpty(ParticlePlayer, FindComponent<minigame::ParticlePlayer>());
    FillIfEmpty(Finger, FindComponent<minigame::Finger>());
    FillIfEmpty(Audio, FindComponent<CartoonAudioController>());
}

} // namespace minigame
