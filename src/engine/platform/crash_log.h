#pragma once

#include <string>
#include <string_view>

/// A text file in the game's home folder that tells afterwards what went wrong. It is never sent anywhere.
namespace engine::CrashLog {

std::string Path();

/// From here on, a fatal signal or an uncaught exception is written to the log with its call stack.
void CatchCrashes();

/// Later entries carry it.
void SetUserId(std::string_view id);

/// Adds an entry with the date and the game's version. Never fails: there would be nowhere left to say so.
void Record(std::string_view text);

} // namespace engine::CrashLog
