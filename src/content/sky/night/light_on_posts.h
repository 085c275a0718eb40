#pragma once

#include "content/sky/night/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/random_list.h"
#include "minigame/hinted_game.h"
#include "scenario/companion/slot_setters.h"
#include "templates/movers/skeleton_movers.h"

namespace content::night {

using namespace minigame;

/// A street lamp: its light, the post that is touched (it has the collider), and its head, which swells as a hint.
struct StreetLamp {
    SpriteRenderer* Light = nullptr;
    Node* Post = nullptr;
    Node* Head = nullptr;

    /// Dark, and ready to be touched.
    void Initialize() const;
    void TurnOn(bool useTween) const;
    void Pulse(float value, float duration);

    RECORD_FIELDS(Required(Light), Required(Post), Required(Head))

private:
    bool _isScaleLocked = false;
};

/// Where a car comes into the street, and where it leaves it; one car at a time.
struct CarRoute {
    Node* StartPoint = nullptr;
    Node* EndPoint = nullptr;
    bool IsEmployed = false;

    RECORD_FIELDS(Required(StartPoint), Required(EndPoint))
};

/// A car that drives along the street in a paint job of the bag, humming as it passes.
struct RidingCar {
    templates::SpineMovableObject* Car = nullptr;
    AudioSource* EngineSource = nullptr;
    scenario::ShadowAttachmen* ShadowAttachment = nullptr;
    float Speed = 6;
    float EngineVolume = 0.3f;
    bool IsEmployed = false;

    /// The new paint shows in this very frame, with the car's shadow under it.
    void SetSkin(const std::string& skin) const;
    void RideRoute(CarRoute& route);
    void StopEngine() const;

    RECORD_FIELDS(Required(Car), Required(EngineSource), Required(ShadowAttachment), Speed, EngineVolume)
};

struct LightOnPostsGameData {};

/// A street at night with lamps, some of them already lit: the child taps each dark lamp to light it while a voice
/// counts, and cars drive by now and then. When the last lamp is lit, the game praises the child and ends.
class LightOnPosts : public MiniGame<LightOnPostsGameData, HintedGame> {
public:
    void CheckFields() const override;
    /// Once the street is out of sight: a car still on its way would drive on into the next place's view, where a
    /// story resumed there has none.
    void ParkCars() const;

private:
    void OnInitialize() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void GameOver() override;
    void PulseHelp() override;
    void FingerHelp() override;

    void OnFingerDown(const FingerHit& hit);
    /// Every lamp lit: the game ends with the praise.
    void CheckAllLit();
    void StopEngines() const;
    void RoadLifespan();

    int _targetLightsCount = 4;
    std::vector<StreetLamp> _availablePosts;
    std::vector<AudioClip*> _counterClips;
    std::vector<std::string> _availableSkins;
    std::vector<RidingCar> _cars;
    std::vector<CarRoute> _carsRoutes;
    float _minCarSpawnDelta = 3;
    float _maxCarSpawnDelta = 6;

    std::vector<StreetLamp*> _darkPosts;
    foundation::RandomList<std::string> _randomizedCarsSkins;
    float _currentCarSpawnDelta = 0;
    float _carSpawnTimer = 0;

    FIELDS(MiniGame, _targetLightsCount, Required(_availablePosts), Required(_counterClips), Required(_availableSkins),
           Required(_cars), Required(_carsRoutes), _minCarSpawnDelta, _maxCarSpawnDelta)
};

} // namespace content::night
