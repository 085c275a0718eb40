/*
 * Sets the text, slides the bubble out, pauses and slides it back. Both ends of the slide are
 * fixed when the step is made, not when it starts.
 */
#include "scenario/steps/hint_bubble_step.h"

#include "engine/core/screen.h"
#include "engine/tween/tweens.h"

namespace scenario {

ShowHintBubbleScenario::ShowHintBubbleScenario(ShowHintBubbleScenarioData data)
    : _data(std::move(data)), _targetTransform(_data.TargetText->GetNode()->Parent()),
      _startPosX(_targetTransform->Position().x)
{
    const float slide = Screen::Width() / 3.2f;
    // Left of the middle it goes right, otherwise left: on a width of 1920, from 100 to 700.
    _targetPosX = _startPosX + (_startPosX < Screen::Width() / 2 ? slide : -slide);
}

void ShowHintBubbleScenario::OnStart()
{
    _data.TargetText->SetText(_data.HintText);
    Sequence(_targetTransform)
        .Append(TweenMoveX(_targetTransform, _targetPosX, TIME_TO_MOVE_BUBBLE).SetEase(Ease::Linear))
        .AppendPause(_data.DelayTime)
        .Append(TweenMoveX(_targetTransform, _startPosX, TIME_TO_MOVE_BUBBLE).SetEase(Ease::Linear))
        .OnComplete(DoneCallback());
    if (!_data.WaitForEnd)
        ReportDone();
}

} // namespace scenario
