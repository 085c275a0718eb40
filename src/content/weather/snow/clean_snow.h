#pragma once

#include "content/cast/car.h"
#include "content/weather/snow/audio_names.h"
#include "templates/paint_alpha/paint_alpha_game.h"

namespace content::snow {

struct CleanSnowGameData {};

/// The car stands under the snow, and the child rubs it clean. It flashes its lights at each patch wiped away. When
/// all the snow is mostly gone, what is left of it melts away at once.
class CleanSnow : public templates::PaintAlphaMiniGame<CleanSnowGameData> {
private:
    static constexpr float CheerSeconds = 2;

    void OnDraw(templates::PaintingAlpha* surface, Vec2 point) override;
    void OnImagePainted(templates::PaintingAlpha* surface) override;
    void ToNextStep() override
    {
        AdvanceSteps([this] { Win(); });
    }

    /// However the last snow goes, the game is won once.
    void Win();
    float MeanProgress() const;

    /// Seconds in which the snow left melts away.
    float _appearDuration = 1;
    /// The share of all the snow that, wiped away, cleans the car.
    float _progressToComplete = 1;
    SkeletonRenderer* _carAnimator = nullptr;
    bool _isMelting = false;

    FIELDS(PaintAlphaMiniGame, _appearDuration, _progressToComplete, Required(_carAnimator))
};

} // namespace content::snow
