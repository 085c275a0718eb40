#pragma once

#include "engine/core/math.h"
#include "engine/formats/json.h"

#include <functional>

namespace playtest {

constexpr engine::Int2 BenchWindow{1280, 720};

/// What some work took. Processor times hardly depend on what else the machine is doing.
struct Cost {
    double WallMilliseconds = 0;
    double MainThreadMilliseconds = 0;
    /// With the threads of the graphics driver and of the decoder.
    double ProcessMilliseconds = 0;
    /// On the main thread.
    size_t Allocations = 0;
};

Cost CostOf(const std::function<void()>& work);

void DrawBenchWindow();
void RunDrawnFrame();

/// To a thousandth.
double Rounded(double value);

/// Something that happens allocates for a frame or two. A long run means that a steady frame does.
class AllocatingRuns {
public:
    void AddFrame(const Cost& cost)
    {
        _current = cost.Allocations > 0 ? _current + 1 : 0;
        _longest = std::max(_longest, _current);
    }
    int Longest() const { return _longest; }

private:
    int _current = 0;
    int _longest = 0;
};

class Samples {
public:
    void Add(double value) { _values.push_back(value); }
    double Mean() const;
    double Percentile(double percent);
    engine::Json Summary();

private:
    std::vector<double> _values;
};

} // namespace playtest
