#include "playtest/command.h"

int main(int argumentCount, char** arguments)
{
    return playtest::RunCommandLine(argumentCount, arguments);
}
