#pragma once

#include "engine/core/random.h"
#include "engine/formats/json.h"

namespace tests {

/// Spoils good input as a bad disk or a careless server would. It is the same on every run, except that
/// `--gtest_shuffle --gtest_repeat=N` gives each repetition another seed.
class Mutator {
public:
    Mutator();

    /// Mostly well-formed JSON with a few absurd values, since that gets furthest into a reader.
    std::string SpoilJson(std::string_view json);
    std::string SpoilBytes(std::string bytes);
    bool Chance() { return Below(2) == 0; }

private:
    void SpoilValue(engine::Json& value);
    engine::Json AbsurdValueFor(const engine::Json& value);
    size_t Below(size_t count) { return _random.Next() % count; }

    engine::RandomSource _random;
};

} // namespace tests
