/*
 * Measures programs from outside, as an X client: it starts them, notes when their windows are
 * mapped and drawn into, and fakes mouse clicks. Events reach the shared record of windows,
 * windows_, through Pump, which hands each one to Handle; WaitPainted pumps and searches that
 * record until a window of the wanted size has gone quiet. The session comes before the children,
 * since its constructor settles the DISPLAY they inherit. Forget belongs before each new start, or
 * a window left from an earlier run could match by size.
 */
#include "process/x_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace process_bench {

namespace {

// Ends a process this benchmark started and reaps it: asked first, then made to.
void EndProcess(pid_t pid) {
  // To kill, 0 means this process's own group and -1 every process it may signal, so neither may
  // get through.
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  // 200 looks 10 ms apart give the process about two seconds to end by itself; WNOHANG keeps each
  // look from blocking.
  for (int waited = 0; waited < 200; ++waited) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// The pointers in args borrow the strings of argv, which must hold at least the program's name. A
// name without a slash is looked up on PATH.
pid_t Spawn(const std::vector<std::string>& argv, posix_spawn_file_actions_t* actions) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, args[0], actions, nullptr, args.data(), environ) != 0) {
    throw std::runtime_error("could not start " + argv[0]);
  }
  return pid;
}

// Starts Xvfb on a display number it chooses itself and returns its pid; `display` becomes ":N".
pid_t StartXvfb(std::string& display) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("no pipe for Xvfb");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1366x768x24", "-nolisten", "tcp"},
                    &actions);
  posix_spawn_file_actions_destroy(&actions);
  // With this copy of the write end left open, the read below would never see end of file, and an
  // Xvfb that died without writing a number would hang it.
  close(fds[1]);
  std::string number;
  char ch;
  while (read(fds[0], &ch, 1) == 1 && ch != '\n') number += ch;
  close(fds[0]);
  if (number.empty()) {
    EndProcess(pid);
    throw std::runtime_error("Xvfb did not start");
  }
  display = ":" + number;
  return pid;
}

}  // namespace

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Takes a copy, so sorting leaves the caller's order alone. 3, 1, 2 gives 2; 4, 1, 3, 2 gives 2.5,
// the mean of the middle two; an empty list gives 0.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// ---- XSession -------------------------------------------------------------------------------------------

XSession::XSession() {
  // The processes watched draw on the X server, never on Qt's offscreen platform.
  unsetenv("QT_QPA_PLATFORM");
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    std::string own;
    xvfb_ = StartXvfb(own);
    // Set in the environment so that both the connection below and the programs started later find
    // this server.
    setenv("DISPLAY", own.c_str(), 1);
  }
  int screenNumber = 0;
  c_ = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(c_)) throw std::runtime_error("no X server to connect to");
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c_));
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&it);
  root_ = it.data->root;

  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c_, &xcb_damage_id);
  if (damage == nullptr || !damage->present) throw std::runtime_error("the X server has no DAMAGE extension");
  // The server assigns extension event codes at run time, so the code to compare with is its base
  // plus the offset.
  damageNotify_ = static_cast<std::uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
  // DAMAGE expects a client to announce its version before other requests; the reply is awaited,
  // then dropped.
  free(xcb_damage_query_version_reply(c_, xcb_damage_query_version(c_, 1, 1), nullptr));
  const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(c_, &xcb_test_id);
  if (xtest == nullptr || !xtest->present) throw std::runtime_error("the X server has no XTEST extension");

  // Every window made, mapped or moved on the screen is reported.
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(c_);
}

XSession::~XSession() {
  // The connection is closed before its server is ended.
  if (c_ != nullptr) xcb_disconnect(c_);
  EndProcess(xvfb_);
}

void XSession::Forget() {
  // A deadline of now handles what has already arrived without waiting, so those events cannot
  // refill the record after it is cleared.
  Pump(Clock::now());
  windows_.clear();
}

void XSession::Handle(const void* raw, Clock::time_point now) {
  const auto* event = static_cast<const xcb_generic_event_t*>(raw);
  // The top bit marks an event sent by another client; masked off, the type compares equal either
  // way.
  const std::uint8_t type = event->response_type & 0x7f;
  if (type == XCB_CREATE_NOTIFY) {
    const auto* e = static_cast<const xcb_create_notify_event_t*>(raw);
    if (e->parent != root_) return;
    WindowSeen& w = windows_[e->window];
    // Assigned whole, so a window id used again starts with no times from its predecessor.
    w = WindowSeen{e->window, e->x, e->y, e->width, e->height, {}, {}, {}};
    // Watched from its creation, well before anything can be drawn into it. A window that takes no drawing
    // (input only) refuses with an error, which is ignored.
    xcb_damage_create(c_, xcb_generate_id(c_), e->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(c_);
  } else if (type == XCB_CONFIGURE_NOTIFY) {
    const auto* e = static_cast<const xcb_configure_notify_event_t*>(raw);
    auto it = windows_.find(e->window);
    if (it == windows_.end()) return;
    it->second.x = e->x;
    it->second.y = e->y;
    it->second.width = e->width;
    it->second.height = e->height;
  } else if (type == XCB_MAP_NOTIFY) {
    const auto* e = static_cast<const xcb_map_notify_event_t*>(raw);
    auto it = windows_.find(e->window);
    // The first mapping counts; hiding and showing again does not move it.
    if (it != windows_.end() && !it->second.mapped) it->second.mapped = now;
  } else if (type == damageNotify_) {
    const auto* e = static_cast<const xcb_damage_notify_event_t*>(raw);
    auto it = windows_.find(e->drawable);
    if (it == windows_.end()) return;
    if (!it->second.firstDrawn) it->second.firstDrawn = now;
    // Moves with every drawing, while firstDrawn stays. Both are the time the event was read here.
    it->second.lastDrawn = now;
  }
}

void XSession::Pump(Clock::time_point until) {
  for (;;) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
      Handle(event, Clock::now());
      free(event);
    }
    if (xcb_connection_has_error(c_)) throw std::runtime_error("the X server went away");
    // Rounded down to whole milliseconds, so less than 1 ms left counts as none. The queue has
    // been emptied once by then, even for a deadline already past.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left <= 0) return;
    pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(std::min<long long>(left, 5)));
  }
}

std::optional<WindowSeen> XSession::WaitPainted(int width, int height, std::chrono::milliseconds quiet,
                                                std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    const auto now = Clock::now();
    for (const auto& [id, w] : windows_) {
      // With quiet at 400 ms, a window last drawn at 900 ms is returned from 1300 ms on; another
      // drawing at 1200 ms moves that to 1600 ms. The quiet spell is not part of the lastDrawn
      // returned.
      if (w.mapped && w.lastDrawn && w.width == width && w.height == height && now - *w.lastDrawn >= quiet) return w;
    }
    // Tested after the search, so a window that has just gone quiet at the deadline is still
    // found.
    if (now >= deadline) return std::nullopt;
    Pump(std::min(deadline, now + std::chrono::milliseconds(5)));
  }
}

void XSession::Click(int x, int y) {
  // The 0 after the event type makes the position absolute, in pixels of the root window, so
  // callers add the window's own corner.
  xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, static_cast<std::int16_t>(x),
                      static_cast<std::int16_t>(y), 0);
  xcb_test_fake_input(c_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_test_fake_input(c_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));  // the server has taken all three
}

// ---- Child ----------------------------------------------------------------------------------------------

Child::Child(const std::vector<std::string>& argv) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // Taken before the spawn, so creating the process counts in the times measured from it.
  started_ = Clock::now();
  pid_ = Spawn(argv, &actions);
  posix_spawn_file_actions_destroy(&actions);
}

// May block for about two seconds while the program ends, and longer if it has to be killed.
Child::~Child() { EndProcess(pid_); }

}  // namespace process_bench
