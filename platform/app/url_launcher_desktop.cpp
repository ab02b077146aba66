/*
 * Starts the opener as a child process and remembers its pid until waitpid has collected it, so
 * finished children don't pile up as zombies.
 */
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "platform/app/url_launcher.h"
#include "platform/core/log.h"

extern char** environ;

namespace engine {

DesktopUrlLauncher::DesktopUrlLauncher(std::string program) : program_(std::move(program)) {
}

DesktopUrlLauncher::~DesktopUrlLauncher() {
    Reap(WNOHANG);
}

void DesktopUrlLauncher::Launch(const std::string& url) {
    Reap(WNOHANG);
    // argv takes pointers to writable characters, hence the local copies.
    std::string program = program_;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself instead of setting errno; no pid is recorded
    // after a failure.
    if (error != 0) {
        Debug::LogWarning(fmt::format("OpenURL: could not start {}: {}", program_, std::strerror(error)));
        return;
    }
    children_.push_back(pid);
}

void DesktopUrlLauncher::WaitForChildren() {
    Reap(0);
}

void DesktopUrlLauncher::Reap(int options) {
    std::erase_if(children_, [options](pid_t pid) {
        int status = 0;
        pid_t result = 0;
        // A signal can interrupt a blocking wait. Without the retry, the resulting -1 would drop a
        // child that is still running.
        do {
            result = waitpid(pid, &status, options);
        } while (result < 0 && errno == EINTR);
        return result != 0;  // exited, or no longer ours to wait for
    });
}

}  // namespace engine
