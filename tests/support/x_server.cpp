#include "support/x_server.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

extern char** environ;

namespace mirq::test {

std::unique_ptr<XServer> XServer::Start(Use use, const std::string& screen) {
  std::unique_ptr<XServer> server(new XServer);
  if (const char* display = std::getenv("DISPLAY")) {
    server->hadDisplay_ = true;
    server->previousDisplay_ = display;
    if (use == Use::kExistingOrXvfb)
      return (server->display_ = XOpenDisplay(nullptr)) != nullptr ? std::move(server) : nullptr;
  }
  return server->StartXvfb(screen) ? std::move(server) : nullptr;
}

bool XServer::StartXvfb(const std::string& screen) {
  // Servers started at the same moment by test programs running side by side can pick the
  // same display; one window test at a time keeps each on its own server.
  lock_ = open("/tmp/mirq-test-xvfb.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (lock_ < 0 || flock(lock_, LOCK_EX) != 0) return false;
  const char* program = "/usr/bin/Xvfb";
  if (!std::filesystem::exists(program)) return false;
  // The server picks a free display itself and tells us which: test programs running side
  // by side never race for the same number.
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return false;
  const std::string fd = std::to_string(pipeFds[1]);
  const char* argv[] = {program, "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", nullptr};
  pid_t pid = 0;
  const bool spawned = posix_spawn(&pid, program, nullptr, nullptr, const_cast<char**>(argv), environ) == 0;
  close(pipeFds[1]);
  if (!spawned) {
    close(pipeFds[0]);
    return false;
  }
  xvfb_ = pid;
  std::string number;
  pollfd ready{pipeFds[0], POLLIN, 0};
  char c = 0;
  while (poll(&ready, 1, 10000) > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
  close(pipeFds[0]);
  if (number.empty()) return false;
  const std::string name = ":" + number;
  display_ = XOpenDisplay(name.c_str());
  if (display_) setenv("DISPLAY", name.c_str(), 1);
  return display_ != nullptr;
}

XServer::~XServer() {
  if (display_) XCloseDisplay(display_);
  if (xvfb_ > 0) {
    kill(xvfb_, SIGTERM);
    waitpid(xvfb_, nullptr, 0);
    if (hadDisplay_) setenv("DISPLAY", previousDisplay_.c_str(), 1);
    else unsetenv("DISPLAY");
  }
  if (lock_ >= 0) close(lock_);  // releases the lock
}

}  // namespace mirq::test
