/*
 * Gives sprite renderers, skeletons and audio sources one common interface for reading and setting
 * the single asset that each refers to. `For` tries each kind in turn and returns the parser that
 * fits the component, through which the caller then gets or sets the asset.
 */
#include "delivery/bundles/reference_parsers.h"

#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"

namespace delivery {
namespace {

using engine::Asset;
using engine::AudioSource;
using engine::Component;
using engine::Skeleton;
using engine::SpriteRenderer;

template <class Holder, class Kind, auto Getter, auto Setter>
class ReferenceParser final : public IStandardComponentsReferenceParser {
public:
    static const IStandardComponentsReferenceParser* IfFitting(const Component& component)
    {
        // The parser has no state, so one static instance serves all components of its kind;
        // callers must not delete it.
        static const ReferenceParser parser;
        return dynamic_cast<const Holder*>(&component) ? &parser : nullptr;
    }

    Asset* GetAsset(const Component& component) const override
    {
        // The cast to a reference throws std::bad_cast for another kind of component, so use a
        // parser only with components that `IfFitting` accepts.
        return (dynamic_cast<const Holder&>(component).*Getter)();
    }

    // An asset that is not a `Kind` reaches the setter as null, just as a null asset does.
    void SetAsset(Component& component, Asset* asset) const override
    {
        (dynamic_cast<Holder&>(component).*Setter)(dynamic_cast<Kind*>(asset));
    }

    // This is the type of the pointer, so it equals typeid(engine::Sprite*), not
    // typeid(engine::Sprite).
    const std::type_info& AssetType() const override { return typeid(Kind*); }
};

/// A mask is a sprite renderer too.
using SpriteRendererReferenceParser =
    ReferenceParser<SpriteRenderer, engine::Sprite, &SpriteRenderer::GetSprite, &SpriteRenderer::SetSprite>;
using SkeletonRendererReferenceParser = ReferenceParser<Skeleton, engine::Rig, &Skeleton::GetRig, &Skeleton::SetRig>;
using AudioSourceReferenceParser =
    ReferenceParser<AudioSource, engine::AudioClip, &AudioSource::Clip, &AudioSource::SetClip>;

} // namespace

const IStandardComponentsReferenceParser* IStandardComponentsReferenceParser::For(const Component& component)
{
    for (const auto ifFitting : {SpriteRendererReferenceParser::IfFitting, SkeletonRendererReferenceParser::IfFitting,
                                 AudioSourceReferenceParser::IfFitting}) {
        if (const IStandardComponentsReferenceParser* parser = ifFitting(component))
            return parser;
    }
    return nullptr;
}

} // namespace delivery
