/*
 * Turns the hint ladders written in scene data into checked rungs and registers them on an
 * invoker. The short form, which gives a key to each usual hint, and the long form, a list of
 * rungs, both end as the same list, so that later steps see one form only. A plain name is looked
 * up among the plans of the shared asset. An idle ladder that would leave a waiting child without
 * hints gets a closing rung that starts it again.
 */
#include "minigame/hint_plan.h"

#include <algorithm>
#include <set>

namespace minigame {

namespace {

/// When each of the three usual hints comes, in the short form of a ladder. 0 leaves it out.
template <class TKey>
struct HintLadder {
    TKey Pulse = 0;
    TKey Finger = 0;
    TKey TaskSound = 0;
    /// The count starts again here, after any hint with the same key.
    TKey Restart = 0;
};

constexpr std::string_view PulseHint = "Pulse";
constexpr std::string_view FingerHint = "Finger";
constexpr std::string_view TaskHint = "TaskSound";
constexpr std::string_view RestartHint = "Restart";

// The set sorts the keys and merges equal ones, and the inner loop keeps a fixed order of hints
// within a rung. With finger 9, taskSound 7 and restart 9 this gives a rung at 7 with `TaskSound`,
// then one at 9 with `Finger` and `Restart`.
template <class TKey>
HintRungs RungsOf(const HintLadder<TKey>& ladder)
{
    HintRungs rungs;
    for (const TKey key : std::set{ladder.Pulse, ladder.Finger, ladder.TaskSound, ladder.Restart}) {
        if (key == 0)
            continue;
        HintRung& rung = rungs.emplace_back(HintRung{.At = static_cast<float>(key)});
        for (const auto& [at, hint] : {std::pair{ladder.Pulse, PulseHint},
                                       {ladder.Finger, FingerHint},
                                       {ladder.TaskSound, TaskHint},
                                       {ladder.Restart, RestartHint}}) {
            if (at == key)
                rung.Give.emplace_back(hint);
        }
    }
    return rungs;
}

template <class TKey>
HintLadder<TKey> ReadShortLadder(const Data& data)
{
    HintLadder<TKey> ladder;
    data.AllowOnly({"pulse", "finger", "taskSound", "restart"});
    for (const auto& [key, rung] : {std::pair{"pulse", &ladder.Pulse},
                                    {"finger", &ladder.Finger},
                                    {"taskSound", &ladder.TaskSound},
                                    {"restart", &ladder.Restart}}) {
        if (const Data* value = data.Find(key))
            *rung = static_cast<TKey>(value->AsDouble());
    }
    return ladder;
}

template <class TKey>
HintRungs ReadLadder(const Data* data)
{
    // A ladder that is left out counts as an empty one.
    if (!data)
        return {};
    HintRungs rungs = data->IsList() ? Read<HintRungs>(*data) : RungsOf(ReadShortLadder<TKey>(*data));
    std::set<float> keys;
    for (const HintRung& rung : rungs) {
        // Registration casts the key to `TKey`, so a fraction would be lost there: 2.5 becomes 2
        // here, differs from what was written, and fails.
        if constexpr (std::is_integral_v<TKey>) {
            if (rung.Key() != static_cast<float>(static_cast<TKey>(rung.Key())))
                data->Fail("a rung of wrong moves comes at a whole number of them");
        }
        // The invoker takes one hint for each key and throws for a second; checked here, the
        // failure is reported through the data that wrote it.
        if (!keys.insert(rung.Key()).second)
            data->Fail("two rungs of a ladder share a key: give both hints on one rung");
    }
    return rungs;
}

} // namespace

bool HintRung::Gives(std::string_view hint) const
{
    return std::ranges::find(Give, hint) != Give.end();
}

void HintRung::CheckFields() const
{
    // Exactly one of the two must be positive. The first test catches both and neither; the other
    // two catch a negative value beside a positive one, such as `At` 3 with `Every` -1.
    if ((At > 0) == (Every > 0) || At < 0 || Every < 0)
        throw std::invalid_argument("a rung of a ladder comes either at a count or every so many");
}

template <class TKey>
void RegisterRungs(HelpInvoker<TKey>& invoker, const HintRungs& ladder, const HintByName& hintNamed)
{
    const Action restart = [&invoker] { invoker.Reset(); };
    for (const HintRung& rung : ladder) {
        std::vector<Action> gifts;
        // Names are looked up now and not when the hint comes, so an unknown one throws during
        // registration.
        for (const std::string& name : rung.Give)
            gifts.push_back(name == RestartHint ? restart : hintNamed(name));
        const HintRepeat repeat = rung.Every > 0 ? HintRepeat::Looped : HintRepeat::Once;
        // The rung's hints run as one action under one key. A rung that gives nothing still
        // registers an action here, where an empty one would be ignored and would not take its
        // place.
        invoker.ActionRegistration(
            static_cast<TKey>(rung.Key()),
            [gifts = std::move(gifts)] {
                for (const Action& gift : gifts)
                    gift();
            },
            repeat);
    }
}

// The template's body is in this source file, so the key types that other files use must be
// instantiated here.
template void RegisterRungs(HelpInvoker<float>&, const HintRungs&, const HintByName&);
template void RegisterRungs(HelpInvoker<int>&, const HintRungs&, const HintByName&);

void ReadValue(const Data& data, HintPlan& plan)
{
    if (data.IsScalar()) {
        const HintPlan* named = HintPlans::Find(data.AsText());
        if (!named)
            data.Fail(fmt::format("no hint plan is named \"{}\" in {}", data.AsText(), HintPlans::AssetPath));
        return void(plan = *named);
    }
    data.AllowOnly({"idle", "wrong", "answers"});
    // Clears what the plan held, so that a ladder that the data leaves out ends up empty.
    plan = {};
    plan.Idle = ReadLadder<float>(data.Find("idle"));
    plan.Wrong = ReadLadder<int>(data.Find("wrong"));
    if (const Data* answers = data.Find("answers"))
        plan.Answers = Read<std::vector<AnswerRung>>(*answers);
}

void ReadValue(const Data& data, WrittenHintPlan& written)
{
    if (data.IsScalar())
        data.Fail("a hint plan is written out here, rung by rung or in the short form, and names no other");
    ReadValue(data, written.Plan);
}

// The result points into the asset's own map, not at a copy.
const HintPlan* HintPlans::Find(std::string_view name)
{
    const auto& plans = engine::Assets::Load<HintPlans>(AssetPath)->_plans;
    const auto found = plans.find(std::string(name));
    return found == plans.end() ? nullptr : &found->second.Plan;
}

const HintPlan& HintPlans::Named(std::string_view name)
{
    const HintPlan* plan = Find(name);
    if (!plan)
        throw ContentError(fmt::format("no hint plan is named \"{}\" in {}", name, AssetPath));
    return *plan;
}

REGISTER_TYPE(HintPlans);

// An empty ladder does not count as running out, so a game without idle hints stays without them.
bool RunsOut(const HintRungs& idle)
{
    return !idle.empty() &&
           std::ranges::none_of(idle, [](const HintRung& rung) { return rung.Every > 0 || rung.Gives(RestartHint); });
}

// Rungs at 6 and 10 without the task get a closing rung at 14 that gives `TaskSound`, then
// `Restart`. The result no longer runs out, so passing it in again changes nothing.
HintRungs RoundOfIdleHints(HintRungs idle)
{
    if (!RunsOut(idle))
        return idle;
    const float last = std::ranges::max(idle, {}, &HintRung::Key).Key();
    HintRung end{.At = last + RoundEndAfterLastRung};
    if (std::ranges::none_of(idle, [](const HintRung& rung) { return rung.Gives(TaskHint); }))
        end.Give.emplace_back(TaskHint);
    end.Give.emplace_back(RestartHint);
    idle.push_back(std::move(end));
    return idle;
}

// Since exactly one count is set, whoever takes `At` when it is not 0, and `Every` otherwise, has
// the rung's count.
void AnswerRung::CheckFields() const
{
    if ((At > 0) == (Every > 0) || At < 0 || Every < 0)
        throw std::invalid_argument("a rung of wrong answers comes either at a count or every so many");
}

} // namespace minigame
