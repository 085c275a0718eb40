/*
 * Keeps a number of things in the water and scores the child's swipes at them. OnFrame reads input
 * first, then spawns until the drawn rule's counts are met, with a short random pause after each
 * attempt. A swipe passes from InputLogic to OnRelease, which picks the thing it touched most, and
 * on to ChangeScore, where rubbish brings the next stage nearer and other catches cost points and
 * throw two pieces back. _helpIndex counts catches of both sorts and decides when the hints end.
 */
#include "standalone_games/trash_hunt/trash_hunt_engine.h"

#include "app/analytics/statistic.h"
#include "engine/collision/collision.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

#include <cmath>

namespace standalone_games::trash_hunt {
namespace {

// Steps along a swipe; both ends are sampled, which makes eleven points.
constexpr int Samples = 10;
constexpr int FirstStageCatches = 3;
constexpr int LeastCatches = 3;
constexpr int MostCatches = 10;
/// Successful catches that the hints last for.
constexpr int HintedCatches = 3;
/// So long that a hinted thing waits for the child.
constexpr float HintLifeSeconds = 999999;
constexpr float ShortestDelay = 0.25f;
constexpr float LongestDelay = 0.5f;
constexpr float WrongCatchCost = 0.2f;
constexpr float ThrowStartScale = 0.1f;
constexpr float ThrowGrowSeconds = 0.6f;
constexpr float ThrowSeconds = 0.75f;
constexpr std::array<std::string_view, 3> HintStates{"Help-1", "Help-2", "Help-3"};
constexpr std::string_view HintHidden = "Hidden";

EnumTrashType AnyTrash()
{
    // Range leaves out its upper bound, so the values are 0 to 3.
    return static_cast<EnumTrashType>(Random::Range(0, 4));
}

} // namespace

REGISTER_TYPE(TrashHuntEngine);

// The outer list is indexed by stage; the inner one holds the alternatives from which
// GetCurrentRule draws one at random.
std::vector<std::vector<RuleStruct>> TrashHuntEngine::GenerateTasks()
{
    // Repeated through the whole first stage, so whichever entry is drawn there, the game opens
    // with the same rule.
    const RuleStruct first{1, 0, 3, 4};
    return {
        {first, first, first},
        {{2, 0, 3, 4}, {1, 1, 3, 4}, {3, 0, 3, 4}},
        {{1, 1, 3, 3}, {2, 1, 3, 3}, {3, 0, 3, 3}, {1, 2, 3, 3}},
        {{1, 0, 2.5f, 3}, {2, 0, 2.5f, 3}, {1, 3, 2.5f, 3}, {2, 3, 2.5f, 3}},
        {{1, 2, 2.3f, 3}, {2, 0, 2.3f, 2.5f}, {1, 5, 2.3f, 2.5f}, {2, 5, 2.3f, 2.5f}},
        {{2, 1, 2, 2.5f}, {3, 0, 2, 2.5f}, {1, 6, 2, 2.5f}, {2, 6, 2, 2.5f}},
        {{2, 0, 1.7f, 2}, {1, 2, 1.7f, 2}, {2, 1, 1.7f, 2}, {1, 7, 1.7f, 2}},
        {{2, 0, 1.5f, 2}, {1, 1, 1.5f, 2}, {2, 1, 1.5f, 2}, {1, 8, 1.5f, 2}},
    };
}

void TrashHuntEngine::CheckFields() const
{
    // TrashIsBack reads the points 0, 1 and 2 without further checks.
    if (_wrongPoints.size() < 3)
        throw std::runtime_error("Thrown-back rubbish needs a start and two places to land");
    if (_correct.empty())
        throw std::runtime_error("The end of a stage needs a word of praise");
}

int TrashHuntEngine::Stars() const
{
    // The fraction is kept in _stars and only the shown number is rounded: from 2, two wrong
    // catches give 1.6 and still show 2, while a third gives 1.4 and shows 1.
    return static_cast<int>(std::nearbyint(_stars)); // The default rounding mode sends a tie to the even number.
}

void TrashHuntEngine::OnCreate()
{
    _minigamePauseController->SetStarsContainer(this);
    // Presses on the pause screen are no swipes; a finger held across the pause is let go of.
    _minigamePauseController->Paused.Add(this, [this] {
        _isPaused = true;
        _mouseClickPos.reset();
    });
    _minigamePauseController->Resumed.Add(this, [this] {
        _isPaused = false;
        BaseInput.ExpectLostTouch();
    });
    // The table has to be filled before GetCurrentRule, whose at() throws on an empty one.
    _tasks = GenerateTasks();
    GetCurrentRule();
}

void TrashHuntEngine::OnFirstFrame()
{
    app::Statistic::Send("trash_started");
    _time = Time::Now();
    BaseInput.SetCamera(Camera::Main());
    _momSource->PlayClip(_momClip);
    HideHint();
    ShowScore();
}

void TrashHuntEngine::OnDestroy()
{
    // Both handlers capture this, so they must be removed before the object is gone.
    _minigamePauseController->Paused.RemoveAll(this);
    _minigamePauseController->Resumed.RemoveAll(this);
    app::Statistic::Send("trash_played", {{"times", _rulesCompleted}, {"time spent", Time::Now() - _time}});
}

void TrashHuntEngine::GetCurrentRule()
{
    // The index is zero only before the first catch, so the call from OnCreate asks for 3 pieces
    // and later ones for 3 to 10.
    _reqForNextLevel = _helpIndex == 0 ? FirstStageCatches : Random::Range(LeastCatches, MostCatches + 1);
    const std::vector<RuleStruct>& stage = _tasks.at(_currentRuleIndex);
    _currentRule = stage.at(Random::Range(0, static_cast<int>(stage.size())));
    // Counts rules as they are drawn, the first one from OnCreate included.
    ++_rulesCompleted;
    // From here on the index names the stage to come, not the one in play; past the last stage it
    // returns to RepeatedStage.
    if (++_currentRuleIndex >= StageCount)
        _currentRuleIndex = RepeatedStage;
}

void TrashHuntEngine::OnFrame()
{
    // Comes before the early returns below, so that swipes are handled during the pause between
    // spawns too.
    InputLogic();
    if (_delayTimer > 0) {
        _delayTimer -= Time::Delta();
        return;
    }
    // No new delay is set while the water is full, so once a thing leaves, its replacement comes
    // in the next frame that finds the timer run out.
    if (_objectPoolEngine->GetInGameActiveObjects() >= _currentRule.TrashCount + _currentRule.FishCount)
        return;
    Spawn();
    // Set even if Spawn got nothing from the pool, which is then asked again after the pause and
    // not every frame.
    _delayTimer = Random::Range(ShortestDelay, LongestDelay);
}

void TrashHuntEngine::Spawn()
{
    // Rubbish is topped up before fish: with 2 pieces and 1 fish wanted, a second piece comes
    // before the first fish.
    const bool isTrash = _objectPoolEngine->GetInGameTrashCount() < _currentRule.TrashCount;
    WaterObjectImplementor* object = isTrash ? _objectPoolEngine->CreateObject(EnumWaterObjectType::Trash, AnyTrash())
                                             : _objectPoolEngine->CreateObject(EnumWaterObjectType::Fish);
    if (!object)
        return;
    object->GetNode()->SetPosition(_objectPoolEngine->GetFreeFinalPoint());
    object->GetNode()->SetLocalScale(Vec3(1));
    const bool isHinted = _helpIndex < HintedCatches;
    // Set before SpawnObject, so that the action is in place from the moment the thing starts its
    // life.
    if (isHinted)
        object->HelpAction = [this, object] { ShowHint(object); };
    object->SpawnObject(true, isHinted ? HintLifeSeconds : _currentRule.LifeTimer);
}

void TrashHuntEngine::ShowHint(const WaterObjectImplementor* object)
{
    // The action was attached at spawning, and further catches may have come since. Past the third
    // there is no entry left in HintStates, and at() would throw.
    if (_helpIndex >= HintedCatches)
        return;
    Node* hand = _animatorHelper->GetNode();
    const Vec3 at = object->GetNode()->Position();
    hand->SetPosition(Vec3(at.x, at.y, hand->Position().z));
    _animatorHelper->Play(std::string(HintStates.at(_helpIndex)));
}

void TrashHuntEngine::HideHint()
{
    _animatorHelper->Play(std::string(HintHidden));
}

void TrashHuntEngine::InputLogic()
{
    BaseInput.Update();
    if (_isPaused)
        return;
    if (BaseInput.WasPressed())
        _mouseClickPos = Input::PointerPosition();
    // Taking the position out clears it, so one press gives at most one swipe. A release whose
    // press was dropped by a pause is ignored.
    if (BaseInput.WasReleased() && _mouseClickPos)
        OnRelease(*std::exchange(_mouseClickPos, std::nullopt), Input::PointerPosition());
}

void TrashHuntEngine::OnRelease(Vec2 pressed, Vec2 released)
{
    // Pixels of the game's fixed screen, whatever the window's size.
    const float distance = glm::length(released - pressed);
    // A mere tap is too short to catch anything. The lower limit itself is refused, the upper one
    // still accepted.
    if (distance <= ShortestSwipe || distance > LongestSwipe)
        return;
    const Camera* camera = Camera::Main();
    std::vector<std::pair<Collider*, int>> counts;
    // From the press on: a swipe that begins on a thing's tip and leaves it has touched it there.
    for (int sample = 0; sample <= Samples; ++sample) {
        // The points lie a tenth of the way apart: a swipe of 200 pixels is tested every 20.
        const Vec2 point = Lerp(pressed, released, static_cast<float>(sample) / Samples);
        const Hit hit = Collision::FirstAt2D(camera->ScreenToWorld(point));
        if (!hit)
            continue;
        // Counts stay in the order of first touch, which the choice below relies on. A thing hit
        // at samples 0 to 3 has 4, one hit at 4 to 8 has 5, and the second is chosen.
        const auto counted = std::ranges::find(counts, hit.Target, &std::pair<Collider*, int>::first);
        if (counted == counts.end())
            counts.emplace_back(hit.Target, 1);
        else
            ++counted->second;
    }
    if (counts.empty())
        return;
    // The first counted wins a tie.
    const auto chosen = std::ranges::max_element(counts, std::less{}, &std::pair<Collider*, int>::second);
    Node* node = chosen->first->GetNode();
    // Only the most touched thing is considered: if it has another tag, the swipe catches nothing,
    // whatever else it crossed.
    if (node->Tag() != "Misshit" && node->Tag() != "Fish")
        return;
    WaterObjectImplementor* object = node->FindAbove<WaterObjectImplementor>();
    // ClickObject stands last because it acts on the thing: it is reached only for an object that
    // the pool knows, and its refusal leaves the score alone.
    if (!object || !_objectPoolEngine->GetImplementorByGameObject(object->GetNode()) || !object->ClickObject())
        return;
    HideHint();
    // Raised before ChangeScore, which may draw the next rule: a zero there would bring back the
    // first stage's fixed number of catches.
    ++_helpIndex;
    ChangeScore(object->WaterType == EnumWaterObjectType::Trash);
}

void TrashHuntEngine::ChangeScore(bool raise)
{
    if (raise) {
        // Wrong catches leave this counter as it is, so they delay the next stage without undoing
        // progress. In the first stage it goes 3, 2, 1, and the third piece moves the game on.
        if (--_reqForNextLevel <= 0) {
            GetCurrentRule();
            if (!_momSource->IsPlaying())
                _momSource->PlayClip(_correct.at(Random::Range(0, static_cast<int>(_correct.size()))));
        } else {
            _momSource->PlayClip(_catchSound);
        }
        _stars += StarsPerItem;
    } else {
        if (!_momSource->IsPlaying())
            _momSource->PlayClip(_unCorrect);
        _stars -= WrongCatchCost;
        TrashIsBack();
    }
    // A wrong catch at 0 would give -0.2; the score stays at 0 instead.
    _stars = std::max(0.f, _stars);
    ShowScore();
}

void TrashHuntEngine::ShowScore()
{
    _scoreTextLable->SetText(std::to_string(Stars()));
}

void TrashHuntEngine::TrashIsBack()
{
    for (int k = 0; k < 2; ++k) {
        WaterObjectImplementor* piece = _objectPoolEngine->CreateObject(EnumWaterObjectType::Trash, AnyTrash());
        // If the pool has no piece to give, this one is left out and the other is still tried.
        if (!piece)
            continue;
        Node* node = piece->GetNode();
        node->SetLocalScale(Vec3(ThrowStartScale));
        // Growing takes 0.6 seconds and the flight 0.75, so a piece has its full size before it
        // lands.
        TweenScale(node, 1, ThrowGrowSeconds).SetEase(Ease::Linear);
        node->SetPosition(_wrongPoints[0]->Position());
        // Point 0 is the shared start, so the two pieces fly to points 1 and 2.
        piece->MoveObject(_wrongPoints[k + 1]->Position(), ThrowSeconds, false, 0);
    }
}

} // namespace standalone_games::trash_hunt
