#include "playtest/idle_ladder.h"

#include <algorithm>

namespace playtest {

using namespace engine;

namespace {

/// The scene's idle ladder of a game, where its record has one.
const minigame::HintPlan* SceneHintsIn(const Field& field)
{
    using Kind = FieldType::Kind;
    if (field.Type.Type == typeid(std::optional<minigame::HintPlan>)) {
        const auto& plan = *static_cast<const std::optional<minigame::HintPlan>*>(field.Address);
        return plan ? &*plan : nullptr;
    }
    if (field.Type.Shape != Kind::Record && field.Type.Shape != Kind::Polymorphic)
        return nullptr;
    for (const Field& member : FieldsOf(field)) {
        if (const minigame::HintPlan* plan = SceneHintsIn(member))
            return plan;
    }
    return nullptr;
}

} // namespace

std::optional<float> LongestWaitOn(const minigame::HintLadder<float>& idle)
{
    std::vector<float> helps;
    for (const float rung : {idle.TaskSound, idle.Finger}) {
        // A rung beyond the restart never comes.
        if (rung > 0 && (idle.Restart <= 0 || rung <= idle.Restart))
            helps.push_back(rung);
    }
    if (helps.empty())
        return std::nullopt;
    std::ranges::sort(helps);
    float longest = helps.front();
    for (size_t index = 1; index < helps.size(); ++index)
        longest = std::max(longest, helps[index] - helps[index - 1]);
    if (idle.Restart > 0)
        longest = std::max(longest, idle.Restart - helps.back() + helps.front());
    return longest;
}

std::optional<float> LongestUnhelpedWait(minigame::MiniGameBase& game)
{
    const minigame::HintPlan* plan = SceneHintsIn(AsField(game));
    return plan ? LongestWaitOn(plan->Idle) : std::nullopt;
}

} // namespace playtest
