/*
 * Turns places and reasons into lines of text and collects them under a mutex, for jobs on several
 * threads to share.
 */
#include "bake/framework/problems.h"

#include <fmt/core.h>

#include <algorithm>

namespace bake {
namespace {

std::string ProblemText(const Place& place, const std::string& reason)
{
    if (place.Line == 0)
        return fmt::format("{}: {}", place.File, reason);
    return fmt::format("{}:{}: {}", place.File, place.Line, reason);
}

} // namespace

BakeError::BakeError(const Place& place, const std::string& reason) : ContentError(ProblemText(place, reason)) {}

void Problems::Report(const Place& place, const std::string& reason)
{
    Add(ProblemText(place, reason));
}

void Problems::ReportCurrentException(const Place& fallback)
{
    try {
        // Throws the current exception again to learn its type, so this must be called from within
        // a catch block; elsewhere it would end the program.
        throw;
    } catch (const engine::ContentError& error) {
        Add(error.what());
    } catch (const std::exception& error) {
        Report(fallback, error.what());
    }
}

std::vector<std::string> Problems::Lines() const
{
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> lines = _lines;
    // Equal lines must be neighbours for unique to drop them. The order is that of text: "a:10"
    // comes before "a:9".
    std::ranges::sort(lines);
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

void Problems::Add(std::string line)
{
    const std::scoped_lock lock(_mutex);
    _lines.push_back(std::move(line));
}

} // namespace bake
