#pragma once

#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_image.h"
#include "foundation/random_list.h"
#include "toolkit/effects/poolable_particle.h"

namespace menu {

using namespace engine;

struct BubbleColor {
    Color BackColor = Color::Clear;
    Color FrontColor = Color::Clear;

    RECORD_FIELDS(BackColor, FrontColor)
};

/// A bubble on a canvas, which pops as soon as it is touched.
class BlownBubble final : public Component, public foundation::IPoolable, public IPressTarget {
public:
    Color BubbleColor() const { return _mainImage->GetColor(); }
    void SetColor(const menu::BubbleColor& colorToSet);

    void InitializeItem() override {}
    void ResetPoolItem() override;
    void OnPointerDown(const PointerEvent& event) override;

    /// Popped in its current flight.
    bool IsBlown = false;
    Event<BlownBubble*> OnDestroyed;

private:
    UiImage* _mainImage = nullptr;
    UiImage* _backImage = nullptr;
    std::vector<UiImage*> _flares;

    FIELDS(Component, Required(_mainImage), Required(_backImage), _flares)
};

/// The treat at the end of an episode: bubbles float up for the child to pop, with no task and no end.
/// It runs in real time, because the game stands still meanwhile.
class BlowBubblesEndGame final : public Component {
public:
    /// Where bubbles come from, and where they first fly to.
    class SpawnArea {
    public:
        void Initialize();
        Vec3 GetSpawnPosition() const;
        Vec3 GetMovingTarget() const;

    private:
        float _spawnOffset = 0;
        Node* _spawnPoint = nullptr;
        /// The targets fill a rectangle as large as the one between the anchors, which begins halfway along its top
        /// and half its height further up.
        Node* _minSpawnAnchor = nullptr;
        Node* _maxSpawnAnchor = nullptr;
        Rect _spawnRect;

        RECORD_FIELDS(Required(_spawnPoint), Required(_minSpawnAnchor), Required(_maxSpawnAnchor), _spawnOffset)
    };

    void StarGame();

    void CheckFields() const override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Spawn();
    void Fly(BlownBubble* bubble, Vec3 target) const;
    void OnBubbleDestroyedHandler(BlownBubble* destroyedBubble);

    /// Free bubbles wait here, so it must lie out of view.
    Node* _poolContainer = nullptr;
    BlownBubble* _bubblePrefab = nullptr;
    toolkit::PoolableParticle* _bubbleParticle = nullptr;
    // Pixels a second, of the first flight and of the rise after it.
    float _startBubblesSpeed = 0;
    float _idleBubblesSpeed = 0;
    /// Seconds between two bubbles.
    float _spawnDelta = 1;
    Node* _bubblesDestroyPoint = nullptr;
    std::vector<SpawnArea> _spawnAreas;
    float _minBubbleSize = 0;
    std::vector<BubbleColor> _colors;

    foundation::RandomList<const SpawnArea*> _randomizedSpawnPoints;
    foundation::PoolFactory* _bubblesFactory = nullptr;
    foundation::PoolFactory* _blowParticlesFactory = nullptr;
    bool _isSpawnAllowed = false;
    double _nextSpawnTime = 0;

    FIELDS(Component, Required(_poolContainer), Required(_bubblePrefab), Required(_bubbleParticle), _startBubblesSpeed,
           _idleBubblesSpeed, _spawnDelta, Required(_bubblesDestroyPoint), Required(_spawnAreas), _minBubbleSize,
           _colors)
};

} // namespace menu
