/*
 * Plays a car's sounds through two sources, so the horn can sound without taking over the source
 * on which the engine's clips follow each other.
 */
#include "content/weather/snow/car_event_listener.h"

#include "scenario/steps/flow_steps.h"

namespace content::snow {

using namespace scenario;

void CarEventListener::StartEngine(bool loop)
{
    SequenceScenarioData engine;
    // The first clip has WaitForEnd set, so the idle sound follows it instead of cutting it off.
    // The loop flag goes to the idle clip alone, and the starter plays once.
    engine
        .Append(Make<PlaySoundScenario>(PlaySoundScenarioData{
            .Clip = _startEngineSound, .Source = _engineSoundSource, .ParentComponent = this, .WaitForEnd = true}))
        .Append(Make<PlaySoundScenario>(PlaySoundScenarioData{.Clip = _idleEngineSound,
                                                              .Source = _engineSoundSource,
                                                              .ParentComponent = this,
                                                              .WaitForEnd = true,
                                                              .IsLoop = loop}));
    Make<SequenceScenario>(std::move(engine))->StartScenario({});
}

void CarEventListener::PlaySignal()
{
    _signalSoundSource->Play();
}

REGISTER_TYPE(CarEventListener);

} // namespace content::snow
