/*
 * Works out how long a child who does nothing is left without help, from the ladder of idle hints
 * in a game's scene record. LongestUnhelpedWait digs the plan out of the reflected fields and
 * hands its rounds to LongestWaitOn, which measures the gaps.
 */
#include "playtest/idle_ladder.h"

#include <algorithm>

namespace playtest {

using namespace engine;

namespace {

/// The scene's ladders of a game, where its record has them.
const minigame::HintPlan* SceneHintsIn(const Field& field)
{
    using Kind = FieldType::Kind;
    if (field.Type.Type == typeid(std::optional<minigame::HintPlan>)) {
        const auto& plan = *static_cast<const std::optional<minigame::HintPlan>*>(field.Address);
        return plan ? &*plan : nullptr;
    }
    if (field.Type.Shape != Kind::Record && field.Type.Shape != Kind::Polymorphic)
        return nullptr;
    // Searches depth first. An optional plan that is not set gives null like any other miss, so
    // the search goes on to the next member.
    for (const Field& member : FieldsOf(field)) {
        if (const minigame::HintPlan* plan = SceneHintsIn(member))
            return plan;
    }
    return nullptr;
}

} // namespace

std::optional<float> LongestWaitOn(const minigame::HintRungs& idle)
{
    float restart = 0;
    for (const minigame::HintRung& rung : idle) {
        // The earliest restart counts, as it cuts off what follows; 0 stands for none found yet.
        if (rung.Gives("Restart") && (restart == 0 || rung.Key() < restart))
            restart = rung.Key();
    }
    std::vector<float> helps;
    for (const minigame::HintRung& rung : idle) {
        // A rung beyond the restart never comes.
        if ((rung.Gives("TaskSound") || rung.Gives("Finger")) && (restart <= 0 || rung.Key() <= restart))
            helps.push_back(rung.Key());
    }
    if (helps.empty())
        return std::nullopt;
    std::ranges::sort(helps);
    float longest = helps.front();
    for (size_t index = 1; index < helps.size(); ++index)
        longest = std::max(longest, helps[index] - helps[index - 1]);
    // The wait across the restart joins the tail of one round to the head of the next. With helps
    // at 5 and 12 and a restart at 20, the gaps are 5, 7 and 20 - 12 + 5 = 13, so 13 is the
    // answer.
    if (restart > 0)
        longest = std::max(longest, restart - helps.back() + helps.front());
    return longest;
}

std::optional<float> LongestUnhelpedWait(minigame::MiniGameBase& game)
{
    const minigame::HintPlan* plan = SceneHintsIn(AsField(game));
    return plan && !plan->Idle.empty() ? LongestWaitOn(minigame::RoundOfIdleHints(plan->Idle)) : std::nullopt;
}

std::string TaskNeverSaidAgain(const minigame::MiniGameBase& game)
{
    if (!minigame::RunsOut(game.IdleRungs()))
        return {};
    return "its idle hints run out and never come again: a child who waits hears nothing more of the task";
}

} // namespace playtest
