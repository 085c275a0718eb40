#pragma once

#include "engine/assets/asset.h"
#include "scenario/companion/tumo_skeleton_extensions.h"

namespace scenario {

/// A change that an animation makes some seconds after its start.
template <class T>
struct Delayed {
    T Value{};
    float Delay = 0;

    RECORD_FIELDS(Value, Delay)
};

/// What each of Tumo's composite animations is made of. Its file explains the columns.
class TumoMixingTable : public engine::DataAsset {
public:
    struct Row {
        std::vector<AnimationTumoBase> Layers;
        int Primary = 0;
        std::map<TumoItemSlotType, Delayed<TumoItemAttachmentType>> Items;
        std::map<TumoItemSlotType, float> Alphas;
        std::optional<Delayed<TumoSkinType>> Skin;
        std::optional<engine::Vec2> Eyes;
        std::optional<engine::Vec2> Head;
        std::optional<engine::Vec2> Hand;
        float Fade = 0.3f;

        RECORD_FIELDS(Required(Layers), Primary, Items, Alphas, Skin, Eyes, Head, Hand, Fade)
    };

    static const TumoMixingTable& Get();

    /// A few composites have none, and play nothing.
    std::map<AnimationTumo, Row> Rows;

    FIELDS(DataAsset, Rows)
};

} // namespace scenario
