/*
 * Damages JSON or raw bytes by random draws from one generator. SpoilJson parses its input and
 * sends a few faults down the tree through SpoilValue, which removes, repeats or replaces what it
 * reaches, or else it hands the whole text to SpoilBytes. The draws share the generator's state,
 * so adding or reordering one changes the cases that follow under the same seed.
 */
#include "robustness/mutator.h"

#include <gtest/gtest.h>

#include <climits>

namespace tests {

using engine::Json;

Mutator::Mutator() : _random(GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1) {}

std::string Mutator::SpoilJson(std::string_view json)
{
    Json value = Json::Parse(json);
    if (Below(6) == 0)
        return SpoilBytes(value.Write());
    // One to five faults, each on the tree that the last one left, so a later fault may land in an
    // already absurd value.
    for (size_t faults = 1 + Below(5); faults > 0; --faults)
        SpoilValue(value);
    return value.Write();
}

std::string Mutator::SpoilBytes(std::string bytes)
{
    // The bytes must not be empty, since Below takes a remainder by their count.
    const size_t at = Below(bytes.size());
    switch (Below(6)) {
    case 0: return bytes.substr(0, at);
    case 1: return bytes.erase(at, 1 + Below(8));
    case 2: return bytes.insert(at, bytes.substr(Below(bytes.size()), 1 + Below(32)));
    default: bytes[at] ^= static_cast<char>(1 << Below(CHAR_BIT)); return bytes;
    }
}

void Mutator::SpoilValue(Json& value)
{
    const bool goesDeeper = Below(12) != 0;
    if (goesDeeper && value.IsObject() && !value.Members().empty()) {
        // A copy, so that the key outlives the member that Remove takes out.
        const std::string key = value.Members()[Below(value.Members().size())].Key;
        if (Below(10) == 0)
            value.Remove(key);
        else
            SpoilValue(*value.Find(key));
    } else if (goesDeeper && value.IsArray() && !value.Items().empty()) {
        Json& item = value.Items()[Below(value.Items().size())];
        if (Below(5) == 0)
            value.Append(item);
        else
            SpoilValue(item);
    } else {
        value = AbsurdValueFor(value);
    }
}

Json Mutator::AbsurdValueFor(const Json& value)
{
    const std::vector<Json> numbers{0, -1, 2, 1000, INT_MAX, INT_MIN, INT64_MAX, INT64_MIN, 0.5, 1e30, -1e300, 1e-300};
    // The NUL needs an explicit length, as a plain literal would end before it.
    const std::vector<Json> texts{"",
                                  " ",
                                  "../../up",
                                  "{0}{1}%s%n{",
                                  "<b><color=#",
                                  "2147483647",
                                  "-1",
                                  std::string(1, '\0'),
                                  std::string(5000, 'W'),
                                  "\u202e\U0001F431",
                                  "9999-12-31T23:59:59Z"};
    const std::vector<Json> others{nullptr,       true, false, 7, "text", Json::Array(), Json::Array({nullptr}),
                                   Json::Object()};

    // Three in four numbers or texts keep their kind, which gets them past a reader's type check
    // to its range checks. A boolean or null draws from the mixed list.
    const bool keepsKind = (value.IsNumber() || value.IsText()) && Below(4) != 0;
    const std::vector<Json>& choice = !keepsKind ? others : value.IsNumber() ? numbers : texts;
    return choice[Below(choice.size())];
}

} // namespace tests
