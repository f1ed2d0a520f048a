#pragma once
// Watching other processes' windows on a real X server, from outside: when each top-level window is mapped and
// when anything was last drawn into it (the X DAMAGE extension reports every drawing into a window, whoever
// draws it), and sending real clicks (XTEST). Nothing in the watched program is changed or told. When no
// DISPLAY is set, a private Xvfb is started for the benchmark and ended with it.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct xcb_connection_t;

namespace process_bench {

using Clock = std::chrono::steady_clock;

// A top-level window another process made, as the server saw it.
struct WindowSeen {
  std::uint32_t id = 0;
  int x = 0, y = 0, width = 0, height = 0;  // on the screen, in pixels
  std::optional<Clock::time_point> mapped;
  std::optional<Clock::time_point> firstDrawn, lastDrawn;
};

class XSession {
 public:
  // Connects to DISPLAY, or to a private Xvfb started for the purpose (DISPLAY is then set for the processes
  // started after it).
  XSession();
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // Forgets every window seen so far: the next one waited for is a new one.
  void Forget();

  // Handles the server's events until a mapped window of this size has been drawn into and nothing more has
  // been drawn into it for `quiet`; then it is the window as last drawn. Empty if none was within `timeout`.
  std::optional<WindowSeen> WaitPainted(int width, int height, std::chrono::milliseconds quiet,
                                        std::chrono::milliseconds timeout);

  // A real click of the left button at a point of the screen; returns when the release has been sent.
  void Click(int x, int y);

 private:
  void Handle(const void* event, Clock::time_point now);
  // Handles every event that arrives until `until`.
  void Pump(Clock::time_point until);

  xcb_connection_t* c_ = nullptr;
  std::uint32_t root_ = 0;
  std::uint8_t damageNotify_ = 0;  // the response type of a damage event
  pid_t xvfb_ = -1;
  std::map<std::uint32_t, WindowSeen> windows_;
};

// A process started with its output thrown away; ended and reaped when this goes.
class Child {
 public:
  explicit Child(const std::vector<std::string>& argv);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // The moment it was started, taken just before the process was made.
  Clock::time_point Started() const { return started_; }

 private:
  pid_t pid_ = -1;
  Clock::time_point started_;
};

double Milliseconds(Clock::duration d);
double Median(std::vector<double> values);

}  // namespace process_bench
