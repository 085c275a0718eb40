/*
 * Shows and hides items and plays their reactions. The base class decides when to fade and scale,
 * and calls FadeEffect, through which each kind of view names the renderers that belong to it. The
 * fades here go through FadeTogether and come back as tweens, which lets Hide combine them with
 * the scaling and wait for the end.
 */
#include "standalone_games/items/discoverable_item_views.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace standalone_games::items {
namespace {

constexpr float SwellScale = 1.2f;
constexpr float SwellSeconds = 1;
constexpr float AppleSwell = 1.5f;
constexpr float AppleSwellSeconds = 0.5f;
// Each apple waits a random time up to this.
constexpr float AppleMostDelay = 0.5f;
constexpr float FlowersRiseSeconds = 1;
/// There and back.
constexpr int SwellLaps = 2;

/// One tween for many pictures, which all take the first one's alpha.
Tween FadeTogether(Owner owner, std::vector<Renderer*> renderers, float alpha, Ease ease, float seconds)
{
    std::erase(renderers, nullptr);
    // With nothing to fade, a delay of the same length is returned, so a sequence built on it
    // keeps its timing and still completes.
    if (renderers.empty())
        return Delay(owner, seconds, {});
    // If the first picture stands at alpha 1 and another at 0.4, the other takes on the first
    // one's value as soon as the tween writes.
    const float from = renderers.front()->Alpha();
    return TweenValue(owner, from, alpha, seconds,
                      [renderers = std::move(renderers)](float value) {
                          for (Renderer* renderer : renderers)
                              renderer->SetAlpha(value);
                      })
        .SetEase(ease);
}

// The second lap runs the first one backwards, so the node ends at the scale it had, after twice
// `seconds`.
Tween Swell(Node* node, Vec3 to, float seconds)
{
    return TweenScale(node, to, seconds).SetLoops(SwellLaps, Loop::Yoyo);
}

// Puts a skeleton into the state it waits in before its reaction: the transition animation on
// track 0, or that track faded out if the reaction names none.
void StandReady(SkeletonRenderer* skeleton, const scenario::Reaction* reaction)
{
    if (reaction->TransitionKey().IsEmpty())
        skeleton->FadeOutTrack(0, 0);
    else
        skeleton->Play(reaction->TransitionKey(), {.Track = 0, .Loop = reaction->IsLooped});
}

} // namespace

REGISTER_TYPE(DiscoverableItemSpriteView);
REGISTER_TYPE(DiscoverableItemSpriteWithParticlesView);
REGISTER_TYPE(DiscoverableItemAppleView);
REGISTER_TYPE(DiscoverableItemVaseView);
REGISTER_TYPE(DiscoverableItemSpriteArrayView);
REGISTER_TYPE(DiscoverableItemSpineView);
REGISTER_TYPE(DiscoverableItemSpineArrayView);

void BaseDiscoverableItemView::Show()
{
    GetNode()->SetActive(true);
    // The fade starts from the alpha the pictures have now, whereas the scale is set to 0 first
    // and always grows from there to 1.
    if (_appearFadeEase)
        FadeEffect(1, *_appearFadeEase, _appearDuration);
    if (_appearScaleEase) {
        GetNode()->SetLocalScale(Vec3(0));
        ScaleEffect(1, *_appearScaleEase, _appearDuration);
    }
}

void BaseDiscoverableItemView::Hide(Action onHidden)
{
    // With no effect to wait for, the callback runs inside this call, before Hide returns.
    if (!_disappearFadeEase && !_disappearScaleEase) {
        GetNode()->SetActive(false);
        if (onHidden)
            onHidden();
        return;
    }
    Sequence both(this);
    bool isFirst = true;
    // The first effect is appended and a second one joins it, so they run side by side; if only
    // the scale is set, it becomes the first.
    const auto together = [&](Tween effect) {
        if (std::exchange(isFirst, false))
            both.Append(effect);
        else
            both.Join(effect);
    };
    if (_disappearFadeEase)
        together(FadeEffect(0, *_disappearFadeEase, _disappearDuration));
    if (_disappearScaleEase)
        together(ScaleEffect(0, *_disappearScaleEase, _disappearDuration));
    // The node stays on until the effects are done, and is off by the time the callback runs.
    both.OnComplete([this, onHidden = std::move(onHidden)] {
        GetNode()->SetActive(false);
        if (onHidden)
            onHidden();
    });
}

Tween BaseDiscoverableItemView::ScaleEffect(float scale, Ease ease, float seconds)
{
    return TweenScale(GetNode(), scale, seconds).SetEase(ease);
}

void DiscoverableItemSpriteView::PlayReaction()
{
    // The target is an absolute scale, not a multiple of the node's own: a node at scale 1 grows
    // to 1.2 and returns.
    Swell(GetNode(), Vec3(SwellScale), SwellSeconds);
}

Tween DiscoverableItemSpriteView::FadeEffect(float alpha, Ease ease, float seconds)
{
    return FadeTogether(this, {_renderer}, alpha, ease, seconds);
}

void DiscoverableItemSpriteWithParticlesView::PlayReaction()
{
    // The swell comes from the parent class; the particles, child systems included, start along
    // with it.
    DiscoverableItemSpriteView::PlayReaction();
    _particles->Play(ParticleReach::WithChildren);
}

void DiscoverableItemAppleView::PlayReaction()
{
    for (SpriteRenderer* apple : _apples) {
        Node* node = apple->GetNode();
        // Here the target is relative, so apples of different sizes keep their proportions. With
        // the longest delay, an apple is done after 0.5 + 2 * 0.5 = 1.5 s.
        Swell(node, node->LocalScale() * AppleSwell, AppleSwellSeconds).SetDelay(Random::Range(0.f, AppleMostDelay));
    }
}

Tween DiscoverableItemAppleView::FadeEffect(float alpha, Ease ease, float seconds)
{
    // The main picture goes first, so its alpha is the one from which the apples fade too.
    std::vector<Renderer*> all{_renderer};
    all.insert(all.end(), _apples.begin(), _apples.end());
    return FadeTogether(this, std::move(all), alpha, ease, seconds);
}

void DiscoverableItemVaseView::Show()
{
    DiscoverableItemSpriteView::Show();
    // The flowers wait out of sight at their start offset until the vase has had its time to
    // appear, and PlayReaction then raises them.
    _flowersContainer->SetActive(false);
    _flowersContainer->SetLocalPosition(Vec3(0, _flowersStartOffset, 0));
    Delay(this, AppearDuration(), [this] { _flowersContainer->SetActive(true); });
}

void DiscoverableItemVaseView::PlayReaction()
{
    // Moves to local height 0. Once they are up, a further reaction has nothing left to raise
    // until Show lowers them again.
    TweenLocalMoveY(_flowersContainer, 0, FlowersRiseSeconds);
}

Tween DiscoverableItemVaseView::FadeEffect(float alpha, Ease ease, float seconds)
{
    // The flowers fade along with the vase even while they are switched off, so their alpha
    // matches it when they come on.
    std::vector<Renderer*> all{_renderer};
    all.insert(all.end(), _flowers.begin(), _flowers.end());
    return FadeTogether(this, std::move(all), alpha, ease, seconds);
}

void DiscoverableItemSpriteArrayView::PlayReaction()
{
    for (SpriteRenderer* renderer : _renderers)
        Swell(renderer->GetNode(), Vec3(SwellScale), SwellSeconds);
}

Tween DiscoverableItemSpriteArrayView::FadeEffect(float alpha, Ease ease, float seconds)
{
    // The iterator pair builds a list of base pointers from the sprite renderers.
    return FadeTogether(this, {_renderers.begin(), _renderers.end()}, alpha, ease, seconds);
}

void DiscoverableItemSpineView::Show()
{
    BaseDiscoverableItemView::Show();
    // Done at each showing, so the item begins in its waiting state and not where an earlier
    // reaction left it.
    StandReady(_renderer, _reaction);
}

void DiscoverableItemSpineView::PlayReaction()
{
    _reaction->PlayReaction();
}

Tween DiscoverableItemSpineView::FadeEffect(float alpha, Ease ease, float seconds)
{
    return FadeTogether(this, {_renderer}, alpha, ease, seconds);
}

void DiscoverableItemSpineArrayView::Show()
{
    BaseDiscoverableItemView::Show();
    for (const SpineData& spine : _spinesData)
        StandReady(spine.Animator, spine.Reaction);
}

void DiscoverableItemSpineArrayView::PlayReaction()
{
    // The reactions are started in the same call and none waits for another.
    for (const SpineData& spine : _spinesData)
        spine.Reaction->PlayReaction();
}

Tween DiscoverableItemSpineArrayView::FadeEffect(float alpha, Ease ease, float seconds)
{
    // If there are no skeletons the list stays empty, and FadeTogether answers with a plain delay.
    std::vector<Renderer*> all;
    for (const SpineData& spine : _spinesData)
        all.push_back(spine.Animator);
    return FadeTogether(this, std::move(all), alpha, ease, seconds);
}

} // namespace standalone_games::items
