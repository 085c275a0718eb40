#pragma once

#include "content/sky/morning/audio_names.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "templates/find_all/find_all_game.h"

namespace content::morning {

using namespace minigame;

struct FindMorningToolsGameData {
    MorningGameAudio* Audio = nullptr;
    /// Carries the reactions "ShowObjects" and "FindObject".
    Node* Tumo = nullptr;
};

/// Nine things in Tumo's room: the child finds the five of the morning (the brush, the toothbrush, the cereals, the
/// clothes and the tap), each of which shows what it is for and fades; the book, the pyjamas, the sun hat and the
/// pillow only wobble.
class FindMorningTools : public MiniGame<FindMorningToolsGameData, templates::FindAllGame> {
private:
    void OnInitialize() override;
    void OnAllFound(Thing& found) override;

    Thing::Answer ShakeAndFade(SpriteRenderer* sprite, float seconds, ParticleSystem* particles = nullptr);
    Thing::Answer Brush();
    Thing::Answer RunTheTap();
    Thing::Answer Wobble(Node* thing, ParticleSystem* particles = nullptr);
    /// The tap's handle turns: its two pictures take turns seven times.
    void TurnTheHandle(Action then);

    SpriteRenderer* _hairBrush = nullptr;
    SpriteRenderer* _toothBrush = nullptr;
    ParticleSystem* _toothpasteFoam = nullptr;
    SpriteRenderer* _waterTap = nullptr;
    SpriteRenderer* _waterTapHandle1 = nullptr;
    SpriteRenderer* _waterTapHandle2 = nullptr;
    ParticleSystem* _waterParticle = nullptr;
    SpriteRenderer* _cereals = nullptr;
    ParticleSystem* _cerealsParticle = nullptr;
    SpriteRenderer* _clothes = nullptr;
    Node* _book = nullptr;
    Node* _pajamas = nullptr;
    Node* _sunHat = nullptr;
    Node* _pillow = nullptr;
    ParticleSystem* _feathersParticle = nullptr;

    FIELDS(MiniGame, Required(_hairBrush), Required(_toothBrush), Required(_toothpasteFoam), Required(_waterTap),
           Required(_waterTapHandle1), Required(_waterTapHandle2), Required(_waterParticle), Required(_cereals),
           Required(_cerealsParticle), Required(_clothes), Required(_book), Required(_pajamas), Required(_sunHat),
           Required(_pillow), Required(_feathersParticle))
};

} // namespace content::morning
