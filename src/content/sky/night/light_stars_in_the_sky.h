#pragma once

#include "content/sky/night/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/random_list.h"
#include "minigame/hinted_game.h"
#include "toolkit/transformers.h"

namespace content::night {

using namespace minigame;

/// A star of the night sky: hidden until it is put, then growing in its colour; it glows when every star is out.
class NightStar : public Component {
public:
    NightStar() { SkipFrameHooks(); }

    void Hide() const;
    void SetColor(Color color) const;
    /// Grows to `scale`, drawn over the stars of a lower order, and then rocks.
    void Show(float scale, float duration, int sortingOrder);
    Tween LightOn(float alpha, float duration) const;

private:
    void OnCreate() override { _baseOrder = _sortingGroup->SortingOrder(); }

    SortingGroup* _sortingGroup = nullptr;
    std::vector<SpriteRenderer*> _starRenderers;
    SpriteRenderer* _backLight = nullptr;
    toolkit::AmplitudeRotateObjectTransformer* _rotationTransformer = nullptr;
    /// Where the stars lie among the scenery; a star's own order counts from it.
    int _baseOrder = 0;

    FIELDS(Component, Required(_sortingGroup), Required(_starRenderers), Required(_backLight),
           Required(_rotationTransformer))
};

struct LightStarsInTheSkyGameData {};

/// The night sky is empty: each tap on a free spot of it puts the next star there while a voice counts, and when
/// every star is out they all light up together. The crickets chirp now and then until then.
class LightStarsInTheSky : public MiniGame<LightStarsInTheSkyGameData, HintedGame> {
public:
    void CheckFields() const override;

private:
    void OnInitialize() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void FingerHelp() override;

    void OnFingerDown(const FingerHit& hit);
    void CheckAllShown();
    void CricketsSound();

    float _starShowingDuration = 0.6f;
    float _minStarScale = 0.7f;
    float _maxStarScale = 1.1f;
    std::vector<Color> _availableColors;
    std::vector<NightStar*> _availableStars;
    std::vector<AudioClip*> _counterClips;
    std::vector<Node*> _availableFingerPoints;
    AudioSource* _cricketsSoundSource = nullptr;
    float _minCricketsDelta = 4;
    float _maxCricketsDelta = 7;
    float _cricketsDuration = 2;

    std::vector<NightStar*> _starsToShow;
    std::vector<NightStar*> _shownStars;
    foundation::RandomList<Color> _randomizedColors;
    float _currentCricketsDelta = 0;
    float _cricketsTimer = 0;

    FIELDS(MiniGame, _starShowingDuration, _minStarScale, _maxStarScale, Required(_availableColors),
           Required(_availableStars), Required(_counterClips), Required(_availableFingerPoints),
           Required(_cricketsSoundSource), _minCricketsDelta, _maxCricketsDelta, _cricketsDuration)
};

} // namespace content::night
