#pragma once
// Runs the busgame executable as a player's shell would, for the tests of the program end to end.

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace app_test {

struct Outcome {
    int exitCode = -1;
    std::string output;  // stdout and stderr
};

// `environment` goes before the command ("env -u DISPLAY").
inline Outcome RunBusgame(const std::string& arguments, const std::string& environment = "") {
    const std::string command = environment + " " + BUSGAME_EXECUTABLE + " " + arguments + " 2>&1";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return outcome;
    char buffer[4096];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe))
        outcome.output.append(buffer, read);
    const int status = pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

}  // namespace app_test
