/*
 * Plays the feeding in rounds: a group is drawn, its food appears in the bubble, and an answer or
 * the end of the time leads to the next draw, until no portions are left. ToNextStep opens a round
 * and, after a delay, unlocks the input and sets the time; an answer or a timeout locks it again
 * and schedules ToNextStep. The lock, the time left and the current group are the state they
 * share. A tap goes from the finger handler to the tapped area and returns to the game through a
 * callback.
 */
#include "content/transport/train/eat_game.h"

#include "engine/core/random.h"

namespace content::train {

REGISTER_TYPE(ClickedGroup);
REGISTER_TYPE(EatGame);

void FoodItem::SetCount(int count)
{
    // The count starts at -1, so the first call sets the text even for 0; a call with the same
    // number leaves it alone.
    if (std::exchange(_count, count) != count)
        _counter->SetText(fmt::format("x{}", count));
}

Vec2 FoodItem::PlayerPos() const
{
    return _eatAnimations.front()->GetNode()->Position();
}

void FoodItem::PlayEatAnimation(Entity* sender) const
{
    const auto eat = scenario::AnimatedObjectClickBehaviour::AnimatedObjectClickArgs::DefaultClickEvent();
    for (scenario::AnimatedObjectClick* animal : _eatAnimations)
        animal->OnClick(sender, eat);
}

void FoodItem::Pulsate() const
{
    for (scenario::AnimatedObjectClick* animal : _eatAnimations) {
        Node* body = animal->SkeletonComponent()->GetNode();
        // A pulse still running is brought to its end first, so that the scale read next is the
        // resting one and pulses don't build on each other.
        CompleteTweens(body);
        PunchScale(body, body->LocalScale() * PulseShare, PulseSeconds, {.Vibrato = 4, .Elasticity = 1});
    }
}

void TaskItem::CheckFields() const
{
    for (size_t i = 0; i < _foods.size(); ++i) {
        for (size_t j = i + 1; j < _foods.size(); ++j) {
            // EnableFood would turn on both pictures but keep only the later one as current, so
            // the other would never be animated.
            if (_foods[i].Type == _foods[j].Type)
                throw std::invalid_argument(fmt::format("the bubble has two pictures of {}", NameOf(_foods[i].Type)));
        }
    }
}

bool TaskItem::Shows(FoodType type) const
{
    return std::ranges::any_of(_foods, [type](const FoodTransform& food) { return food.Type == type; });
}

void TaskItem::Initialize()
{
    _isInitialized = true;
    for (const FoodTransform& food : _foods) {
        // The key is the address of the element in _foods, so that list must not grow or be
        // reordered once this has run.
        _foodGraphicsDictionary[&food] = food.Item->FindAllBelow<SpriteRenderer>(Inactive::Include);
        food.Item->SetActive(false);
    }
    _parent->SetLocalScale(Vec3(0));
    TweenScale(_parent, Vec3(1), AppearSeconds).SetEase(Ease::OutCirc);
}

void TaskItem::EnableFood(FoodType type)
{
    if (!_isInitialized)
        Initialize();
    _current = nullptr;
    for (const FoodTransform& food : _foods) {
        food.Item->SetActive(food.Type == type);
        if (food.Type == type)
            _current = &food;
    }
}

Node* TaskItem::RestartCurrent(float scale)
{
    // EnableFood may already have switched to another picture, so the old flight is stopped
    // through the sequence and not through the item.
    _sequence.Kill();
    Node* item = CurrentItem();
    if (!item)
        return nullptr;
    KillTweens(item);
    item->SetLocalPosition(Vec3(0));
    item->SetLocalScale(Vec3(scale));
    return item;
}

void TaskItem::EnableAnimation()
{
    Node* item = RestartCurrent(0);
    if (!item)
        return;
    TweenScale(item, Vec3(1), GrowSeconds);
    // A flight takes 0.6 seconds, as long as the wait before the next food, so one cut short here
    // may have left its sprites partly transparent.
    for (SpriteRenderer* sprite : _foodGraphicsDictionary[_current]) {
        KillTweens(sprite);
        sprite->SetColor(Color::White);
    }
}

void TaskItem::DisableAnimation()
{
    Node* item = RestartCurrent(1);
    if (!item)
        return;
    TweenScale(item, Vec3(0), GrowSeconds);
}

void TaskItem::WrongActionAnimation()
{
    ShakePosition(_parent, Vec3(ShakeStrength), ShakeSeconds, {.Vibrato = 10, .Randomness = 90, .FadeOut = true});
    _smokeParticleSystem->Play();
    DisableAnimation();
}

void TaskItem::RightActionAnimation(Vec2 toPoint)
{
    Node* item = RestartCurrent(1);
    if (!item)
        return;
    const std::vector<SpriteRenderer*> sprites = _foodGraphicsDictionary[_current];
    _sequence = Sequence(item).Append(TweenScale(item, Vec3(0), FlySeconds)).Join(TweenMove(item, toPoint, FlySeconds));
    for (SpriteRenderer* sprite : sprites)
        _sequence.Insert(FadeDelay, TweenFade(sprite, 0, FadeSeconds));
    _sequence.OnComplete([item, sprites] {
        for (SpriteRenderer* sprite : sprites)
            sprite->SetColor(Color::White);
        item->SetLocalPosition(Vec3(0));
        item->SetLocalScale(Vec3(1));
    });
}

void ClickedGroup::OnClick(Entity*, const scenario::ClickArgs& args)
{
    // The callback set in EatGame::OnInitialize comes in with the args, so this component needs no
    // link to the game.
    scenario::ReportingClick<FoodType>::Send(args, _foodType);
}

void EatGame::CheckFields() const
{
    MiniGame::CheckFields();
    for (const FoodItem& group : _foodItems) {
        if (!_taskItem.Shows(group.Food()))
            throw std::invalid_argument(fmt::format("the bubble has no picture of {}", NameOf(group.Food())));
    }
    if (_startTimeOnTask <= 0 || _decreaseTimeCoefficient <= 0)
        throw std::invalid_argument("the time to answer must be above 0");
}

void EatGame::Reset()
{
    for (FoodItem& group : _foodItems)
        group.SetCount(engine::Random::Range(FewestPortions, MostPortions + 1));
}

bool EatGame::MoveNext()
{
    int total = 0;
    for (const FoodItem& group : _foodItems)
        total += group.Count();
    if (total <= 0)
        return false;
    const float draw = engine::Random::Value();
    int sum = 0;
    for (FoodItem& group : _foodItems) {
        // A group that has eaten all its portions is never drawn, however the draw falls.
        if (group.Count() <= 0)
            continue;
        // With 5, 0 and 10 portions left, a draw of 0.2 is within 5/15 and takes the first group,
        // while 0.5 passes it and takes the third at 15/15. _current is set before the test, so
        // the last group with portions is the fallback.
        sum += group.Count();
        _current = &group;
        if (draw <= static_cast<float>(sum) / static_cast<float>(total))
            break;
    }
    return true;
}

void EatGame::OnInitialize()
{
    Reset();
    _current = nullptr;
    _clickArgs.Report = [this](const FoodType& type) { OnFoodGroupClicked(type); };
    // Added once, however often the game is initialized, or each touch would be handled twice.
    if (!std::exchange(_isListening, true))
        BaseInput.OnFingerDown.Add(this, &EatGame::OnFingerDown);
}

void EatGame::OnStartScenario()
{
    // Nothing is asked yet: a tap must not answer before the first food is shown.
    BaseInput.IsLock = true;
    _taskItem.Initialize();
    After(FirstFoodDelay, [this] { ToNextStep(); });
}

void EatGame::ToNextStep()
{
    // No food comes once the story has stopped the game.
    if (HasEnded())
        return;
    if (!MoveNext())
        return Win();
    _taskItem.EnableFood(_current->Food());
    _taskItem.EnableAnimation();
    PlayActionSound(ActionSound::Appear, true);
    After(AnswerSeconds, [this] {
        // With the default times, no success gives 5 seconds, three give lerp(5, 2.5, 0.6) = 3.5,
        // and five or more give 2.5. A count below zero is clamped and also gives 5.
        const float share = Clamp01(static_cast<float>(_successCount) / SuccessesForQuickest);
        _nextTaskTime = std::lerp(_startTimeOnTask, _startTimeOnTask / _decreaseTimeCoefficient, share);
        BaseInput.IsLock = false;
        if (!std::exchange(_isTutorialPlayed, true))
            FingerHelp();
    });
}

void EatGame::OnFrame()
{
    // The idle time stands still between two foods, and runs on from one food to the next.
    if (BaseInput.IsLock) {
        TimeHelpInvoker.Suspend();
    } else if ((_nextTaskTime -= Time::Delta()) <= 0) {
        // Too slow: the food goes, still counted, and another comes.
        _nextTaskTime = std::numeric_limits<float>::max();
        BaseInput.IsLock = true;
        _taskItem.DisableAnimation();
        After(AnswerSeconds, [this] { ToNextStep(); });
        return;
    }
    MiniGameBase::OnFrame();
}

void EatGame::OnFingerDown(const FingerHit& hit)
{
    // Kept before the click is passed on, since a right answer puts its particles at this point.
    _lastInputPos = hit.Point();
    TimeHelpInvoker.Reset();
    if (!hit.GetFirstTransform())
        return MisTapHelpInvoker.MisTap();
    BaseInput::Click(hit, this, _clickArgs);
}

void EatGame::OnFoodGroupClicked(FoodType type)
{
    if (!_current || BaseInput.IsLock)
        return;
    BaseInput.IsLock = true;
    _nextTaskTime = std::numeric_limits<float>::max();
    HideFinger();
    if (type == _current->Food()) {
        ++_successCount;
        _current->SetCount(_current->Count() - 1);
        _current->PlayEatAnimation(this);
        _taskItem.RightActionAnimation(_current->PlayerPos());
        PlayShortParticlesAtPoint(_lastInputPos);
        PlayActionSound(ActionSound::RightAction, true);
    } else {
        // This can go below zero, and right answers must then make up for the wrong ones before
        // the time gets shorter. The portion stays, so this food can be drawn again.
        --_successCount;
        _taskItem.WrongActionAnimation();
        PlayIncorrectSound();
    }
    After(AnswerSeconds, [this] { ToNextStep(); });
}

void EatGame::PulseHelp()
{
    if (_current)
        _current->Pulsate();
}

void EatGame::FingerHelp()
{
    if (_current)
        ShowFingerAtPoint(_current->PlayerPos());
}

void EatGame::Win()
{
    // Help and answers that come during the ending find no group and do nothing.
    _current = nullptr;
    // The end waits for the longer of the praise and the least time.
    End({.LastPart = [this](float praise, Action over) { After(std::max(praise, EndSeconds), std::move(over)); }});
}

} // namespace content::train
