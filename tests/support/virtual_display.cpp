#include "tests/support/virtual_display.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace testing_support {
namespace {

constexpr int kStartTimeoutMs = 10000;
constexpr const char* kSoftwareDriver = "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so";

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
        const pid_t parent = getpid();
        pid = fork();
        if (pid == 0) {
            // The server goes with the test, however the test ends (a crash, a failed check).
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent) _exit(1);
            close(pipeFds[0]);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1200x24", "-nolisten",
                   "tcp", "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeFds[1]);
        if (pid < 0) {
            pid = 0;
            close(pipeFds[0]);
            reason = "cannot start a process";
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
            reason = "Xvfb did not start (is it installed? tools/install-deps.sh installs it)";
            Stop();
            return;
        }
        name = ":" + number;
        setenv("DISPLAY", name.c_str(), 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // Mesa unloads its driver when the window closes; kept loaded, the leak checker can still
        // name it at exit (tests/support/lsan.supp lets its allocations be).
        dlopen(kSoftwareDriver, RTLD_NOW | RTLD_NODELETE);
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
