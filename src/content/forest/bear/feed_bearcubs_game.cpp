/*
 * Runs a tapping game with one round per cub, in which the child first finds the cub that is asked
 * for and then feeds it piece by piece. _currentProgressType tells which of the two a tap is
 * judged by, and _foodToEat holds what is left of the round. Walking, eating and speaking are
 * coroutines: input is closed before they start and opened again when the child may act. The last
 * bite sends the cub back to where it stood, and ToNextStep then ends the round.
 */
#include "content/forest/bear/feed_bearcubs_game.h"

namespace content::bear {
namespace {

// InitializeSteps reads the cubs at indexes 0 to 2, so this number and the steps there must change
// together.
constexpr int Cubs = 3;
constexpr float WalkSpeed = 2;
constexpr float NormalWalkSpeed = 1.5f;
constexpr float FoodGrowth = 1.5f;
constexpr float FoodGrowSeconds = 0.4f;
constexpr float FoodFlightSeconds = 0.5f;
// Shorter than the 2 seconds before the next shake is allowed, so one shake is over half a second
// before another can start.
constexpr float FoodShakeSeconds = 1.5f;
constexpr float FoodShakeAgainSeconds = 2;
/// The finger and the sparkles point at a cub's middle, not at its feet.
constexpr Vec2 CubMiddle{0, 0.6f};

using enum AudioNames;

} // namespace

REGISTER_TYPE(FeedBearcubsGame);

// The limits equal the number of reply lines per cub in InitializeSteps. Eat picks the reply with
// at(), so a third berry would ask for index 2 of two lines and throw in the middle of the game;
// here it fails early.
void FeedBearcubsGame::CheckFields() const
{
    // Each cub has a line for every bite it takes.
    if (_acorns.size() > 1 || _berries.size() > 2 || _nuts.size() > 3)
        throw std::invalid_argument("the cubs eat at most one acorn, two berries and three nuts");
}

void FeedBearcubsGame::OnInitialize()
{
    if (Data.Bearcubs.size() != Cubs)
        throw std::invalid_argument("the bear has three cubs to feed");
    SteppedCharacterMiniGame::OnInitialize();
    // The lists are emptied first so that a repeated initialization does not enter the same food
    // or cubs twice.
    _allFood.clear();
    for (const auto* food : {&_acorns, &_berries, &_nuts})
        _allFood.insert(_allFood.end(), food->begin(), food->end());
    _bearDescriptors.clear();
    _negativeReactions.clear();
    for (SkeletonRenderer* cub : Data.Bearcubs) {
        // A cub without a descriptor is left out, so PlayMood needs no null check.
        if (auto* descriptor = cub->Attached<AnimationDescriptor>())
            _bearDescriptors.push_back(descriptor);
        for (BaseReactionComponent* reaction : cub->GetNode()->AllAttached<BaseReactionComponent>()) {
            if (reaction->Description == "Negative") {
                _negativeReactions.push_back(reaction);
                // Takes at most one negative reaction per cub, the first that matches.
                break;
            }
        }
    }
}

void FeedBearcubsGame::InitializeSteps()
{
    const auto step = [this](SkeletonRenderer* cub, const std::vector<Node*>& food, AudioNames start, AudioNames fit,
                             std::initializer_list<AudioNames> complete) {
        FeedBearcubsGameStep made;
        made.Character = cub;
        made.StartSound = ClipOf(start);
        made.Food = food;
        made.FitTaskSound = ClipOf(fit);
        for (const AudioNames line : complete)
            made.CompleteSounds.push_back(ClipOf(line));
        GameSteps.push_back(made);
    };
    GameSteps.clear();
    // Index, food and lines belong together: the little cub gets the acorn, the middle one the
    // berries and the biggest the nuts. The list in braces is read by bite, so the biggest cub
    // says the same line after its first two nuts and another after the third.
    step(Data.Bearcubs[0], _acorns, MOM_12, MOM_13, {BEAR_CUB_small_14});
    step(Data.Bearcubs[1], _berries, MOM_15, MOM_16, {BEAR_CUB_big_17, BEAR_CUB_big_18});
    step(Data.Bearcubs[2], _nuts, MOM_19, MOM_20,
         {BEAR_CUB_the_biggest_21, BEAR_CUB_the_biggest_21, BEAR_CUB_the_biggest_22});
}

void FeedBearcubsGame::InitializeHelpers()
{
    // Both ladders go from mild to plain help, ending with the finger. The lambdas work out the
    // position when they run, so the same entry points at the cub during the search and at food
    // during the meal.
    TimeHelpInvoker.ActionRegistration(4, [this] { PlaySadAnimation(); });
    TimeHelpInvoker.ActionRegistration(5, [this] { HighlightCorrectItem(); });
    TimeHelpInvoker.ActionRegistration(7, [this] { PlayTaskSound(); });
    TimeHelpInvoker.ActionRegistration(9, [this] { ShowFingerAtPoint(GetCorrectItemPosition(), true); });
    MisTapHelpInvoker.ActionRegistration(5, [this] { HighlightCorrectItem(); });
    MisTapHelpInvoker.ActionRegistration(8, [this] { ShowFingerAtPoint(GetCorrectItemPosition(), true); });
}

void FeedBearcubsGame::OnStartScenario()
{
    SteppedCharacterRules::OnStartScenario();
    // The first round starts from the callback, so the opening line and the first request do not
    // overlap.
    PlayCustomSound(ClipOf(MOM_11), true, [this] { InitializeStep(); });
}

void FeedBearcubsGame::InitializeStep()
{
    SteppedCharacterMiniGame::InitializeStep();
    const FeedBearcubsGameStep step = CurrentStep();
    _foodToEat = step.Food;
    // Place and facing are saved before the cub moves, because Eat uses them to send it back.
    _startPosition = step.Character->GetNode()->Position();
    _startSkeletonScale = step.Character->SkeletonScale().x;
    _currentProgressType = StepProgressType::BearSelection;
    CurrentTaskSound = step.StartSound;
    PlayCustomSound(step.StartSound, true, [this] { AllowInput(true); });
}

void FeedBearcubsGame::AllowInput(bool allow)
{
    SteppedCharacterMiniGame::AllowInput(allow);
    // Without steps there is no current cub to block or unblock.
    if (GameSteps.empty())
        return;
    SkeletonRenderer* cub = CurrentStep().Character;
    if (allow)
        UnblockCharacter(cub);
    else
        BlockCharacter(cub);
}

void FeedBearcubsGame::HandleTapOnObject(const Hit& hit)
{
    // Clears a sad or negative pose first; a wrong tap then plays its own reaction on top.
    PlayIdleAnimation();
    Node* tapped = hit.GetNode();
    bool isRight = false;
    if (_currentProgressType == StepProgressType::BearSelection) {
        if (tapped == CurrentStep().Character->GetNode()) {
            PlayPraise();
            PlayShortParticlesAtPoint(hit.Point);
            InitializeBearFeeding();
            isRight = true;
        } else if (std::ranges::count(_allFood, tapped) > 0) {
            // Food tapped too early shakes but still counts as a wrong tap below.
            PlayFoodAnimation();
        }
    } else if (std::ranges::count(_foodToEat, tapped) > 0) {
        PlayShortParticlesAtPoint(hit.Point);
        FeedBear(tapped);
        isRight = true;
    }

    if (isRight)
        return MisTapHelpInvoker.Reset();
    MisTapHelpInvoker.MisTap();
    PlayIncorrectSound();
    PlayNegativeAnimation();
}

void FeedBearcubsGame::HandleTapOnScreen()
{
    // A tap that hits nothing counts towards the help, but brings no error sound or negative
    // reaction.
    MisTapHelpInvoker.MisTap();
    PlayIdleAnimation();
}

void FeedBearcubsGame::HandleTapOnAnimatedObject(AnimatedObjectClick* click)
{
    // The current cub gets no default click reaction, since a tap on it is an answer to the task.
    // The empty check must come first, as CurrentStep() needs a step.
    if (GameSteps.empty() || click->SkeletonComponent() != CurrentStep().Character)
        click->OnClick(this, AnimatedObjectClickBehaviour::AnimatedObjectClickArgs::DefaultClickEvent());
}

void FeedBearcubsGame::PlayMood(AnimationDescriptor::DefaultAnimationType mood) const
{
    for (AnimationDescriptor* descriptor : _bearDescriptors)
        descriptor->PlayReaction(mood);
}

void FeedBearcubsGame::PlayNegativeAnimation() const
{
    for (BaseReactionComponent* reaction : _negativeReactions)
        reaction->PlayReaction();
}

void FeedBearcubsGame::PlayFoodAnimation()
{
    // Reads the flag and clears it in one go, so further taps do nothing until the delay sets it
    // again.
    if (!std::exchange(_canPlayFoodAnimation, false))
        return;
    for (Node* food : _allFood)
        ShakeScale(food, Vec3(0.4f), FoodShakeSeconds, {.Vibrato = 10, .Randomness = 90, .FadeOut = true});
    Delay(this, FoodShakeAgainSeconds, [this] { _canPlayFoodAnimation = true; });
}

Vec2 FeedBearcubsGame::GetCorrectItemPosition() const
{
    if (_currentProgressType == StepProgressType::Feed && !_foodToEat.empty())
        return _foodToEat.front()->Position();
    // For a cub at (71.8, -3.4) this gives (71.8, -2.8).
    return Vec2(CurrentStep().Character->GetNode()->Position()) + CubMiddle;
}

void FeedBearcubsGame::InitializeBearFeeding()
{
    const FeedBearcubsGameStep step = CurrentStep();
    // From here on, help that repeats the task asks for the food and no longer for the cub.
    CurrentTaskSound = step.FitTaskSound;
    HideFinger();
    AllowInput(false);
    StartRoutine(WalkToTheFood(step));
}

// The step is taken by value because the coroutine outlives the local copy in its caller.
Routine FeedBearcubsGame::WalkToTheFood(FeedBearcubsGameStep step)
{
    co_await MoveBearOnPosition(step.Character, _bearFitPoint->Position(), -1.0f);
    const Completion asked;
    PlayCustomSound(step.FitTaskSound, true, asked.Callback());
    co_await asked.Wait();
    AllowInput(true);
    // The cub's first child marks the mouth; with no child this is null, and Eat aims at the cub's
    // own position.
    _currentBearMouth = step.Character->GetNode()->ChildCount() > 0 ? step.Character->GetNode()->Child(0) : nullptr;
    _currentProgressType = StepProgressType::Feed;
}

void FeedBearcubsGame::FeedBear(Node* food)
{
    HideFinger();
    AllowInput(false);
    StartRoutine(Eat(CurrentStep(), food));
}

// The count of eaten pieces picks the reply. With two berries the first bite gives 2 - 2 = 0 and
// the second 2 - 1 = 1, because each piece is erased only after its line has been said.
Routine FeedBearcubsGame::Eat(FeedBearcubsGameStep step, Node* food)
{
    // The i-th bite, from 0, is answered by the i-th line.
    const size_t bite = step.Food.size() - _foodToEat.size();
    SkeletonRenderer* cub = step.Character;
    const Vec2 mouth = _currentBearMouth ? _currentBearMouth->Position() : cub->GetNode()->Position();
    // Growth is relative to the food's own size: a piece at scale 0.8 swells to 1.2, then shrinks
    // to 0 while it flies.
    const Vec3 size = food->LocalScale();
    co_await Sequence(this)
        .Append(TweenScale(food, size * FoodGrowth, FoodGrowSeconds))
        .Append(TweenMove(food, mouth, FoodFlightSeconds))
        .Join(TweenScale(food, 0.0f, FoodFlightSeconds));
    co_await PerformAnimation(cub, AnimationBearCub::Eat);

    const Completion said;
    PlayTalkAnimation(cub, NameOf(AnimationBearCub::Talk), NameOf(AnimationBearCub::Idle), step.CompleteSounds.at(bite),
                      true, said.Callback());
    co_await said.Wait();
    AllowInput(true);
    std::erase(_foodToEat, food);
    food->SetActive(false);
    if (!_foodToEat.empty())
        co_return;

    // Input closes again for the walk home. ToNextStep has to wait for the walk, since the next
    // round overwrites the saved place and facing.
    AllowInput(false);
    co_await MoveBearOnPosition(cub, _startPosition, _startSkeletonScale);
    ToNextStep();
}

Routine FeedBearcubsGame::MoveBearOnPosition(SkeletonRenderer* bear, Vec2 targetPosition,
                                             std::optional<float> endSkeletonScale)
{
    Node* node = bear->GetNode();
    // Turns the cub by the side its goal lies on: from x 71.8 to x 75 the sign is -1, and on the
    // way back it is 1.
    bear->SetSkeletonScale({Sign(node->Position().x - targetPosition.x), 1});
    IGameScenario* walk = Make<SkeletonMoveScenario>(SkeletonMoveScenarioData{
        .Target = bear,
        .Point = Vec3(targetPosition, node->Position().z),
        .StartAnimation = AnimationBearCub::Walk,
        .EndAnimation = NameOf(AnimationBearCub::Idle),
        .Speed = WalkSpeed,
        .NormalSpeed = NormalWalkSpeed,
        .WaitForEnd = true,
    });
    co_await Perform(walk);
    if (endSkeletonScale)
        bear->SetSkeletonScale({*endSkeletonScale, 1});
}

} // namespace content::bear
