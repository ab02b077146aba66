#include "tests/support/virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

extern char** environ;

namespace testing_support {
namespace {

constexpr int kStartTimeoutMs = 10000;

struct Server {
    pid_t pid = 0;
    std::string name;
    std::string reason;

    Server() {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) {
            reason = "cannot make a pipe";
            return;
        }
        const std::string fd = std::to_string(pipeFds[1]);
        const char* argv[] = {"Xvfb",        "-displayfd", fd.c_str(), "-screen",  "0",
                              "1280x800x24", "-nolisten",  "tcp",      "-noreset", nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFds[1]);
        if (spawned != 0) {
            pid = 0;
            close(pipeFds[0]);
            reason = "Xvfb is not installed";
            return;
        }
        // Xvfb writes the display's number to the pipe once it accepts clients.
        std::string number;
        pollfd ready{pipeFds[0], POLLIN, 0};
        while (poll(&ready, 1, kStartTimeoutMs) > 0) {
            char c = 0;
            if (read(pipeFds[0], &c, 1) != 1 || c == '\n') break;
            number.push_back(c);
        }
        close(pipeFds[0]);
        if (number.empty()) {
            reason = "Xvfb did not start";
            Stop();
            return;
        }
        name = ":" + number;
        setenv("DISPLAY", name.c_str(), 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        unsetenv("WAYLAND_DISPLAY");
    }
    ~Server() { Stop(); }

    void Stop() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        pid = 0;
    }
};

Server& Shared() {
    static Server server;
    return server;
}

}  // namespace

const std::string& VirtualDisplay::Name() {
    return Shared().name;
}

const std::string& VirtualDisplay::Reason() {
    return Shared().reason;
}

}  // namespace testing_support
