#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bake {

/// An outside program, started without a shell. What it prints, errors included, can be read line by line.
class Program {
public:
    explicit Program(const std::vector<std::string>& command);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Write(std::string_view text);

    /// Waits for a line, which keeps its line break. Empty once the program has ended.
    std::optional<std::string> ReadLine();

    /// Ends its input and waits for it. True if it succeeded.
    bool Finish();

    /// Runs a program to its end and returns what it printed. Failure throws with that text.
    static std::string Run(const std::vector<std::string>& command);

private:
    int _process = 0;
    int _socket = -1;
    std::string _unread;
};

} // namespace bake
