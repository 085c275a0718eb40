#pragma once

#include "content/transport/tram/audio_names.h"
#include "minigame/mini_game.h"
#include "toolkit/draggable/draggable_skeletons.h"
#include "toolkit/draggable/drop_place.h"
#include "toolkit/simple_line_helper.h"

namespace content::tram {

using namespace minigame;

struct SortAnimalsToTramsGameData {};

ENUM(AnimalsHabitat, Forest, Jungle);

/// An animal of the forest or the jungle, with its own seat in the tram that goes there.
class SortedAnimal : public toolkit::DraggableSpineAnimation {
public:
    AnimalsHabitat AnimalHabitat() const { return _animalHabitat; }
    Node* SeatInTram() const { return _seatInTram; }
    /// So that the skeleton stands on the point.
    void SetToPosition(Vec2 point);
    /// Grows in to its saved size, or shrinks away.
    void SetVisibility(bool visible, float duration = 0, Action onComplete = {}, bool deactivateOnEnd = false) override;
    void SeatAnimalInTrain(Action onComplete, float seatDuration);

protected:
    void Initialize() override;

private:
    AnimalsHabitat _animalHabitat = AnimalsHabitat::Forest;
    Node* _seatInTram = nullptr;
    int _sortingOrderInTram = 20;
    float _scaleXInTrain = 1;
    Vec3 _offsetToAnimator{0};

    FIELDS(DraggableSpineAnimation, _animalHabitat, Required(_seatInTram), _sortingOrderInTram, _scaleXInTrain)
};

/// Two trams wait, one for the forest and one for the jungle. Rows of animals grow in, and the child drags each into
/// the tram of its home, where it takes its seat; the tram lights up while the animal is held over it. When all are
/// seated the trams drive away.
class SortAnimalsToTrams : public MiniGame<SortAnimalsToTramsGameData> {
public:
    /// The tram of one home.
    class AnimalsTram {
    public:
        AnimalsHabitat Habitat() const { return _animalsHabitat; }
        /// The tram's node, whose collider is a region over it and its seats.
        Node* Area() const { return _sortingArea->GetNode(); }
        /// What the child sees of it: the tram as it is drawn now.
        toolkit::Silhouette Place() const
        {
            return toolkit::Silhouette::OfPlace(*_sortingArea->GetNode(), _sortingArea->Bounds());
        }
        void ShowDecorations() const;
        IGameScenario* MoveAway(float duration) const;
        void ShakeScale(float duration, float value);
        void EnableHighLight(bool enable);

    private:
        AnimalsHabitat _animalsHabitat = AnimalsHabitat::Forest;
        SkeletonRenderer* _animator = nullptr;
        Node* _moveAwayPoint = nullptr;
        std::vector<SpriteRenderer*> _decorations;
        Collider* _sortingArea = nullptr;
        SpriteRenderer* _backLight = nullptr;
        bool _isScaleLocked = false;
        bool _isHighlighted = false;

        RECORD_FIELDS(_animalsHabitat, Required(_animator), Required(_moveAwayPoint), _decorations,
                      Required(_sortingArea), Required(_backLight))
    };

    void CheckFields() const override;

private:
    static constexpr float SeatSeconds = 0.5f;
    static constexpr float ShrinkSeconds = 0.5f;
    static constexpr float RaiseOrder = 50;
    static constexpr float ReturnSpeed = 20;

    void OnInitialize() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void GameOver() override;
    void Win();
    void ResetHelpers();

    void GenerateAnimals(bool useTweenToShow, Action onComplete);
    const std::vector<SortedAnimal*>& GetAnimalsForGeneration();
    Routine Introduction();
    void LineTutorial(Action onComplete);
    void PulseHelp() override;
    void FingerHelp() override;
    void RightDecision(SortedAnimal* animal);
    void WrongDecision(SortedAnimal* animal);
    AnimalsTram* TramOf(AnimalsHabitat habitat);
    /// The tram that letting go of the animal now would put it on, whether its own or not; null for none.
    AnimalsTram* TramPutOn(const SortedAnimal& animal);

    void OnFingerDownHandler(const FingerHit& hit);
    void OnDragHandler(const FingerHit& hit);
    void OnFingerUpHandler(const FingerHit& hit);

    std::vector<AnimalsTram> _sortingTrams;
    std::vector<Node*> _generationPoints;
    std::vector<SortedAnimal*> _forestAnimals;
    std::vector<SortedAnimal*> _jungleAnimals;
    toolkit::SimpleLineHelper* _lineHelper = nullptr;
    float _showAnimalsDuration = 0.5f;
    float _tramsMoveAwayDuration = 3;

    std::vector<SortedAnimal*> _generatedAnimals;
    float _generationAreaWidth = 0;
    SortedAnimal* _draggedObject = nullptr;
    Vec3 _previousDragPosition{0};
    /// What is seen of the animal carried and of the trams, since it was taken.
    const SortedAnimal* _seenCarried = nullptr;
    std::optional<toolkit::Silhouette> _carriedSeen;
    std::vector<toolkit::Silhouette> _tramsSeen;

    FIELDS(MiniGame, Required(_sortingTrams), Required(_generationPoints), _forestAnimals, _jungleAnimals, _lineHelper,
           _showAnimalsDuration, _tramsMoveAwayDuration)
};

} // namespace content::tram
