#pragma once

#include "content/holidays/halloween/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "minigame/hinted_game.h"

namespace content::halloween {

using namespace minigame;

ENUM(DecorType, Bone, ChocolateSpider, JellyWorm, JellyGhost, VampireTeeth, Web);

/// A Halloween cookie with spots for sweets on top.
class DecoratedSweet : public Component {
public:
    /// A spot on the cookie, and how each kind of sweet sits there.
    struct DecorOnSweet {
        struct DecorSettings {
            DecorType _decorType = DecorType::Bone;
            Vec2 _localPosition{0};
            Vec2 _localScale{1};
            /// Degrees.
            float _rotationZ = 0;

            RECORD_FIELDS(Required(_decorType), _localPosition, _localScale, _rotationZ)
        };

        Node* Transform() const { return _decorRenderer->GetNode(); }
        bool HasSettingsFor(DecorType type) const;
        /// The sweet grows into the spot over `duration`; `onComplete` runs when it is there.
        void SetDecor(DecorType decorToSet, Sprite* spriteToSet, Action onComplete, float duration);
        void ResetDecor();

        bool IsInstalled = false;
        SpriteRenderer* _decorRenderer = nullptr;
        std::vector<DecorSettings> _decorSettings;

        RECORD_FIELDS(Required(_decorRenderer), Required(_decorSettings))
    };

    /// As the scene gives it.
    Vec3 DefaultScale{1};

    std::vector<DecorOnSweet>& Spots() { return _decorsOnSweet; }
    const std::vector<DecorOnSweet>& Spots() const { return _decorsOnSweet; }
    bool AreAllSpotsInstalled() const;
    /// Without a tween the scale is set at once, and `onComplete` runs at once.
    void Scale(Vec3 targetScale, bool useTween, Action onComplete = {}, float duration = 0.7f);
    void ResetDecor();

private:
    std::vector<DecorOnSweet> _decorsOnSweet;

    FIELDS(Component, Required(_decorsOnSweet))
};

struct SweetsDecorationGameData {
    HalloweenGameAudio* Audio = nullptr;
};

/// The child decorates Halloween cookies one after another: every tap on a bowl puts its sweet on a free spot of the
/// cookie. A cookie is done when its spots are full, or a while after the last sweet put on it.
class SweetsDecoration : public SteppedMiniGame<SweetsDecorationGameData, DecoratedSweet*, HintedGame> {
public:
    /// A bowl of one kind of sweet, and the place on the screen that a tap on it must hit.
    struct DecorBowl {
        DecorType GetDecorType() const { return _decorType; }
        Sprite* DecorSprite() const { return _decorSprite; }
        Node* Transform() const { return _transform; }

        /// The bowl's node, whose collider a tap on the bowl and the sweets in it answers on.
        Node* Bowl() const { return _transform; }
        void PunchHelp(float value, float duration);

        DecorType _decorType = DecorType::Bone;
        Node* _transform = nullptr;
        Sprite* _decorSprite = nullptr;
        bool _isScaling = false;

        RECORD_FIELDS(Required(_decorType), Required(_transform), Required(_decorSprite))
    };

    void CheckFields() const override;

private:
    static constexpr float IntroDelay = 1;
    static constexpr float BowlsGrowSeconds = 2;
    static constexpr float SweetSeconds = 0.7f;
    static constexpr float DecorSeconds = 0.5f;
    static constexpr float PraiseDelay = 1;
    static constexpr float EndDelay = 2;

    void OnInitialize() override;
    void OnStartScenario() override;
    void GameOver() override;
    void InitializeSteps() override;
    void InitializeStep() override;
    void ToNextStep() override;
    void PulseHelp() override;
    void FingerHelp() override;

    void OnFingerDown(const FingerHit& hit);
    void OnDecorated(Vec2 spot);
    void StartSkipTimer();
    Routine Introduce();

    std::vector<DecoratedSweet*> _sweetsToDecorate;
    Node* _bowlsContainer = nullptr;
    std::vector<DecorBowl> _bowls;
    float _skipTimerDuration = 5;

    Tween _skipTween;
    /// The pause before a finished sweet is praised.
    Tween _admiring;
    bool _isSweetDecorated = false;
    bool _isTutorialDone = false;

    FIELDS(HintedGame, Required(_sweetsToDecorate), Required(_bowlsContainer), Required(_bowls), _skipTimerDuration)
};

} // namespace content::halloween
