#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tween/tween.h"
#include "scenario/companion/tap_reactions.h"

#include <optional>

namespace standalone_games::items {

using namespace engine;

/// The picture that belongs to a symbol: it comes up, says its sound, plays a short reaction and goes. An ease left
/// out switches that effect off.
class BaseDiscoverableItemView : public Component {
public:
    AudioClip* ViewSound() const { return _sound; }

    virtual void Show();
    /// Deactivates the picture once both effects have ended, then calls back.
    virtual void Hide(Action onHidden);
    virtual void PlayReaction() = 0;

protected:
    virtual Tween FadeEffect(float alpha, Ease ease, float seconds) = 0;
    virtual Tween ScaleEffect(float scale, Ease ease, float seconds);

    float AppearDuration() const { return _appearDuration; }

private:
    AudioClip* _sound = nullptr;
    std::optional<Ease> _appearScaleEase = Ease::OutBack;
    std::optional<Ease> _appearFadeEase = Ease::Linear;
    float _appearDuration = 1;
    std::optional<Ease> _disappearScaleEase = Ease::InBack;
    std::optional<Ease> _disappearFadeEase = Ease::Linear;
    float _disappearDuration = 1;

    FIELDS(Component, _sound, _appearScaleEase, _appearFadeEase, _appearDuration, _disappearScaleEase,
           _disappearFadeEase, _disappearDuration)
};

/// One picture that swells twice.
class DiscoverableItemSpriteView : public BaseDiscoverableItemView {
public:
    void PlayReaction() override;

protected:
    Tween FadeEffect(float alpha, Ease ease, float seconds) override;

    SpriteRenderer* _renderer = nullptr;

    FIELDS(BaseDiscoverableItemView, Required(_renderer))
};

/// A picture that swells and sparkles.
class DiscoverableItemSpriteWithParticlesView : public DiscoverableItemSpriteView {
public:
    void PlayReaction() override;

private:
    ParticleSystem* _particles = nullptr;

    FIELDS(DiscoverableItemSpriteView, Required(_particles))
};

/// A tree whose apples swell one after another.
class DiscoverableItemAppleView : public DiscoverableItemSpriteView {
public:
    void PlayReaction() override;

protected:
    Tween FadeEffect(float alpha, Ease ease, float seconds) override;

private:
    std::vector<SpriteRenderer*> _apples;

    FIELDS(DiscoverableItemSpriteView, _apples)
};

/// A vase whose flowers rise out of it.
class DiscoverableItemVaseView : public DiscoverableItemSpriteView {
public:
    void Show() override;
    void PlayReaction() override;

protected:
    Tween FadeEffect(float alpha, Ease ease, float seconds) override;

private:
    Node* _flowersContainer = nullptr;
    std::vector<SpriteRenderer*> _flowers;
    float _flowersStartOffset = 10;

    FIELDS(DiscoverableItemSpriteView, Required(_flowersContainer), _flowers, _flowersStartOffset)
};

/// Several pictures that swell together.
class DiscoverableItemSpriteArrayView : public BaseDiscoverableItemView {
public:
    void PlayReaction() override;

protected:
    Tween FadeEffect(float alpha, Ease ease, float seconds) override;

private:
    std::vector<SpriteRenderer*> _renderers;

    FIELDS(BaseDiscoverableItemView, _renderers)
};

/// A character and its reaction.
class DiscoverableItemSpineView : public BaseDiscoverableItemView {
public:
    void Show() override;
    void PlayReaction() override;

protected:
    Tween FadeEffect(float alpha, Ease ease, float seconds) override;

private:
    SkeletonRenderer* _renderer = nullptr;
    scenario::Reaction* _reaction = nullptr;

    FIELDS(BaseDiscoverableItemView, Required(_renderer), Required(_reaction))
};

struct SpineData {
    SkeletonRenderer* Animator = nullptr;
    scenario::Reaction* Reaction = nullptr;

    RECORD_FIELDS(Required(Animator), Required(Reaction))
};

/// Several characters, each with its reaction.
class DiscoverableItemSpineArrayView : public BaseDiscoverableItemView {
public:
    void Show() override;
    void PlayReaction() override;

protected:
    Tween FadeEffect(float alpha, Ease ease, float seconds) override;

private:
    std::vector<SpineData> _spinesData;

    FIELDS(BaseDiscoverableItemView, _spinesData)
};

} // namespace standalone_games::items
