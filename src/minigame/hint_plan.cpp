#include "minigame/hint_plan.h"

namespace minigame {

HintPlan HintsOf(HintPreset preset)
{
    switch (preset) {
    case HintPreset::Usual: return {UsualHints<float>, UsualHints<int>};
    case HintPreset::Pointing:
        return {{.Finger = 9, .TaskSound = 7, .Restart = 9}, {.Finger = 7, .TaskSound = 5, .Restart = 7}};
    }
    return {};
}

namespace {

template <class TKey>
void ReadLadder(const Data* data, HintLadder<TKey>& ladder)
{
    if (!data)
        return;
    data->AllowOnly({"pulse", "finger", "taskSound", "restart"});
    for (const auto& [key, rung] : {std::pair{"pulse", &ladder.Pulse},
                                    {"finger", &ladder.Finger},
                                    {"taskSound", &ladder.TaskSound},
                                    {"restart", &ladder.Restart}}) {
        if (const Data* value = data->Find(key))
            *rung = static_cast<TKey>(value->AsDouble());
    }
}

} // namespace

void ReadValue(const Data& data, HintPlan& plan)
{
    if (data.IsScalar())
        return void(plan = HintsOf(static_cast<HintPreset>(ReadEnum(data, DescribeEnum(HintPreset{})))));
    data.AllowOnly({"idle", "wrong", "answers"});
    plan = {};
    ReadLadder(data.Find("idle"), plan.Idle);
    ReadLadder(data.Find("wrong"), plan.Wrong);
    if (const Data* answers = data.Find("answers"))
        plan.Answers = Read<std::vector<AnswerRung>>(*answers);
}

void AnswerRung::CheckFields() const
{
    if ((At > 0) == (Every > 0) || At < 0 || Every < 0)
        throw std::invalid_argument("a rung of wrong answers comes either at a count or every so many");
}

} // namespace minigame
