#pragma once
// Hands an already vetted URL to something outside the process that shows it. Application decides
// whether a URL may be opened at all; a launcher only carries it out and reports nothing back.

#include <sys/types.h>
#include <string>
#include <vector>

namespace engine {

class UrlLauncher {
  public:
    virtual ~UrlLauncher() = default;
    virtual void Launch(const std::string& url) = 0;
};

// The desktop's opener: runs `program url` (xdg-open by default) without a shell, so the URL is one
// argument and never parsed as a command line. Finished children are reaped at the next launch and
// at destruction; a child still running then is left to finish on its own.
class DesktopUrlLauncher : public UrlLauncher {
  public:
    explicit DesktopUrlLauncher(std::string program = "xdg-open");
    ~DesktopUrlLauncher() override;
    DesktopUrlLauncher(const DesktopUrlLauncher&) = delete;
    DesktopUrlLauncher& operator=(const DesktopUrlLauncher&) = delete;

    void Launch(const std::string& url) override;
    // Blocks until every child started so far has exited.
    void WaitForChildren();

  private:
    void Reap(int options);

    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace engine
