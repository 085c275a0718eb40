#pragma once

#include "minigame/mini_game_data.h"

/// Declares an episode's context in a class derived from `BaseContext`: each entry `(Type, Name)` is a member, and a
/// field of the story's block in the scene. A pointer, or a list of them, must be given unless its entry ends in
/// `optional`; loading the scene says which is missing.
///
///     struct CatGameContext : BaseContext {
///         CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (cat::RopeGame*, RopeGame), (Node*, Clouds, optional),
///                 (CatGameAudio, GameAudio))
///     };
#define CONTEXT(Base, ...)                                                                                             \
    TUMO_CONTEXT_EACH(TUMO_CONTEXT_MEMBER, __VA_ARGS__)                                                                \
public:                                                                                                                \
    void VisitFields(::engine::FieldVisitor& visitor)                                                                  \
    {                                                                                                                  \
        Base::VisitFields(visitor);                                                                                    \
        TUMO_CONTEXT_EACH(TUMO_CONTEXT_VISIT, __VA_ARGS__)                                                             \
    }

#define TUMO_CONTEXT_MEMBER(entry) TUMO_CONTEXT_MEMBER_ entry
#define TUMO_CONTEXT_MEMBER_(Type, Name, ...) Type Name{};
#define TUMO_CONTEXT_VISIT(entry) TUMO_CONTEXT_VISIT_ entry
#define TUMO_CONTEXT_VISIT_(Type, Name, ...)                                                                           \
    static_assert(::minigame::IsContextMark(#__VA_ARGS__), "a context entry ends in its name, or in optional");        \
    ::minigame::VisitContextField(visitor, #Name, Name, std::string_view(#__VA_ARGS__) == "optional");

// Applies a macro to each of up to 80 entries.
#define TUMO_CONTEXT_EACH(macro, ...) __VA_OPT__(TUMO_CONTEXT_EXPAND(TUMO_CONTEXT_EACH_ONE(macro, __VA_ARGS__)))
#define TUMO_CONTEXT_EACH_ONE(macro, entry, ...)                                                                       \
    macro(entry) __VA_OPT__(TUMO_CONTEXT_EACH_AGAIN TUMO_CONTEXT_PARENS(macro, __VA_ARGS__))
#define TUMO_CONTEXT_EACH_AGAIN() TUMO_CONTEXT_EACH_ONE
#define TUMO_CONTEXT_PARENS ()
#define TUMO_CONTEXT_EXPAND(...) TUMO_CONTEXT_EXPAND4(TUMO_CONTEXT_EXPAND4(TUMO_CONTEXT_EXPAND4(__VA_ARGS__)))
#define TUMO_CONTEXT_EXPAND4(...) TUMO_CONTEXT_EXPAND3(TUMO_CONTEXT_EXPAND3(TUMO_CONTEXT_EXPAND3(__VA_ARGS__)))
#define TUMO_CONTEXT_EXPAND3(...) TUMO_CONTEXT_EXPAND2(TUMO_CONTEXT_EXPAND2(TUMO_CONTEXT_EXPAND2(__VA_ARGS__)))
#define TUMO_CONTEXT_EXPAND2(...) TUMO_CONTEXT_EXPAND1(TUMO_CONTEXT_EXPAND1(TUMO_CONTEXT_EXPAND1(__VA_ARGS__)))
#define TUMO_CONTEXT_EXPAND1(...) __VA_ARGS__

namespace minigame {

template <class T>
constexpr bool IsContextReference = std::is_pointer_v<T>;
template <class T>
constexpr bool IsContextReference<std::vector<T>> = std::is_pointer_v<T>;

constexpr bool IsContextMark(std::string_view mark)
{
    return mark.empty() || mark == "optional";
}

template <class T>
void VisitContextField(FieldVisitor& visitor, std::string_view name, T& field, bool isOptional)
{
    visitor.Visit({name, &field, FieldTypeOf<T>(), IsContextReference<T> && !isOptional});
}

/// What every episode's story refers to in its scene. An episode's own context adds its cast, games and voice lines.
struct BaseContext : IMiniGameDataContainer {
    Camera* MainCamera = nullptr;
    /// Covers the view during a cut.
    Renderer* FadeScreen = nullptr;
    IGameOverScreen* GameOverController = nullptr;
    minigame::ParticlePlayer* ParticlePlayer = nullptr;
    minigame::Finger* Finger = nullptr;
    CartoonAudioController* Audio = nullptr;

    IMiniGameData GetMiniGameData() const override { return {Audio, MainCamera, ParticlePlayer, Finger}; }
    AudioSource* VoiceSource() const { return Audio->VoicesSource(); }
    /// Each call may give another.
    AudioSource* CustomSoundSource() const { return Audio->GetFreeCustomSource(); }
    ActionSoundsPlayer* EffectSource() const { return Audio->ActionSoundsPlayer(); }
    scenario::BackgroundMusic* BackgroundMusic() const { return Audio->BackgroundMusic(); }

    /// Fills each of the references above that is empty or dead from the scene, so that a scene file need name none.
    /// Throws when the scene lacks one, but for the game-over screen.
    void Validate();

    RECORD_FIELDS(MainCamera, FadeScreen, GameOverController, ParticlePlayer, Finger, Audio)
};

} // namespace minigame
