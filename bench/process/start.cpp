// The program's start and its first call as a host sees them, timed from outside on a real X server (a
// private Xvfb when DISPLAY is unset), with the real program as built, sound and all:
//
// - BM_StartWindowPainted: from the process started to the start window painted (the last drawing into it, as
//   the X server's DAMAGE extension reports it), against a bare Qt Widgets window of the same size and the same
//   bare window linked against the sound and print libraries (which the program loads only when first needed);
//   interleaved, `runs` each, and the medians compared. Also when each was mapped.
// - BM_FirstCallSpeaks: from the click on Call A Number, the first call after the 75-ball caller opened, to the
//   voice file opened for playing (seen by inotify on the voice folder), `runs` starts of the program.
//
// --program=PATH times another build of the program in place of this one; --baseline=PATH adds another build
// (say, the one before a change) to both benchmarks, interleaved, for a before-and-after in one run.

#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "process/x_session.h"

namespace {

using namespace std::chrono_literals;
using process_bench::Child;
using process_bench::Clock;
using process_bench::Median;
using process_bench::Milliseconds;
using process_bench::WindowSeen;
using process_bench::XSession;

// The start window's inside (11400 by 8430 twips) and the 75-ball caller's (14640 by 9015), in pixels.
constexpr int kStartWidth = 760, kStartHeight = 562;
constexpr int kCallerWidth = 976, kCallerHeight = 601;
// Where a host clicks, in pixels of the window's inside: the middle of the start window's 75 Ball Bingo and of
// the caller's Call A Number.
constexpr int kChoose75X = (600 + 10215 / 2) / 15, kChoose75Y = (1320 + 2640 / 2) / 15;
constexpr int kCallX = (210 + 2310 / 2) / 15, kCallY = (4830 + 960 / 2) / 15;

// Nothing more drawn for this long: the window is as painted as it gets.
constexpr auto kQuiet = 400ms;
constexpr auto kTimeout = 30s;

std::string g_program = ORVIK_PROGRAM;
std::string g_baseline;

XSession& Session() {
  static XSession session;
  return session;
}

struct Start {
  double painted = 0, mapped = 0;  // ms from the process started
};

WindowSeen WaitWindow(XSession& x, int width, int height, const char* what) {
  std::optional<WindowSeen> w = x.WaitPainted(width, height, kQuiet, kTimeout);
  if (!w) throw std::runtime_error(std::string(what) + " was never painted");
  return *w;
}

Start StartOnce(const std::vector<std::string>& argv) {
  XSession& x = Session();
  x.Forget();
  Child child(argv);
  const WindowSeen w = WaitWindow(x, kStartWidth, kStartHeight, "the window");
  return {Milliseconds(*w.lastDrawn - child.Started()), Milliseconds(*w.mapped - child.Started())};
}

struct Contender {
  std::string name;
  std::vector<std::string> argv;
  std::vector<double> times;   // ms: to the window painted, or from the click to the voice
  std::vector<double> mapped;  // ms to the window mapped
};

// Runs `once` for each contender in turn, `runs` rounds, each round begun by the next one, so that a slow spell
// of the machine falls on all alike.
template <class Once>
void Interleave(std::vector<Contender>& contenders, int runs, Once once) {
  for (int round = 0; round < runs; ++round) {
    for (size_t k = 0; k < contenders.size(); ++k) once(contenders[(round + k) % contenders.size()]);
  }
}

template <class Body>
void Guarded(benchmark::State& state, Body body) {
  try {
    body();
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}

void BM_StartWindowPainted(benchmark::State& state) {
  Guarded(state, [&] {
    const std::string w = std::to_string(kStartWidth), h = std::to_string(kStartHeight);
    std::vector<Contender> contenders{{"program", {g_program}, {}, {}},
                                      {"bare", {BARE_QT_WINDOW, w, h}, {}, {}},
                                      {"bare_linked", {BARE_QT_WINDOW_LINKED, w, h}, {}, {}}};
    if (!g_baseline.empty()) contenders.push_back({"baseline", {g_baseline}, {}, {}});
    for (auto _ : state) {
      Interleave(contenders, static_cast<int>(state.range(0)), [](Contender& c) {
        const Start s = StartOnce(c.argv);
        c.times.push_back(s.painted);
        c.mapped.push_back(s.mapped);
      });
      state.SetIterationTime(Median(contenders[0].times) / 1000);
    }
    for (const Contender& c : contenders) {
      state.counters[c.name + "_ms"] = Median(c.times);
      state.counters[c.name + "_mapped_ms"] = Median(c.mapped);
    }
    state.counters["ratio"] = Median(contenders[0].times) / Median(contenders[1].times);
    if (!g_baseline.empty()) {
      state.counters["baseline_ratio"] = Median(contenders[3].times) / Median(contenders[1].times);
    }
  });
}
BENCHMARK(BM_StartWindowPainted)->Arg(9)->ArgName("runs")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Watches a folder for files opened in it.
class OpenWatch {
 public:
  explicit OpenWatch(const std::string& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ < 0 || inotify_add_watch(fd_, folder.c_str(), IN_OPEN) < 0) {
      throw std::runtime_error("cannot watch " + folder);
    }
  }
  ~OpenWatch() { close(fd_); }
  OpenWatch(const OpenWatch&) = delete;
  OpenWatch& operator=(const OpenWatch&) = delete;

  // Forgets what was opened so far.
  void Drain() {
    alignas(inotify_event) char buf[4096];
    while (read(fd_, buf, sizeof buf) > 0) {
    }
  }
  // The moment a voice file (a .wav, whatever its case) is next opened in the folder.
  Clock::time_point WaitOpened(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      pollfd p{fd_, POLLIN, 0};
      if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) throw std::runtime_error("no voice file was opened");
      const Clock::time_point at = Clock::now();
      alignas(inotify_event) char buf[4096];
      const ssize_t n = read(fd_, buf, sizeof buf);
      for (ssize_t off = 0; off < n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(buf + off);
        std::string name = e->len > 0 ? e->name : "";
        for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (!(e->mask & IN_ISDIR) && name.size() > 4 && name.compare(name.size() - 4, 4, ".wav") == 0) return at;
        off += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      }
    }
  }

 private:
  int fd_;
};

// From the click on Call A Number to the voice file opened for playing, on the first call of a fresh start.
double FirstCallOnce(const std::string& program) {
  XSession& x = Session();
  const std::string voices = (std::filesystem::path(program).parent_path() / "EnglishNumbers").string();
  if (!std::filesystem::is_directory(voices)) {
    throw std::runtime_error("no voice recordings beside " + program + " (they are made when espeak-ng is installed)");
  }
  OpenWatch watch(voices);
  x.Forget();
  Child child({program});
  const WindowSeen start = WaitWindow(x, kStartWidth, kStartHeight, "the start window");
  x.Click(start.x + kChoose75X, start.y + kChoose75Y);
  const WindowSeen caller = WaitWindow(x, kCallerWidth, kCallerHeight, "the 75-ball caller");
  watch.Drain();
  x.Click(caller.x + kCallX, caller.y + kCallY);
  const Clock::time_point clicked = Clock::now();
  return Milliseconds(watch.WaitOpened(5s) - clicked);
}

void BM_FirstCallSpeaks(benchmark::State& state) {
  Guarded(state, [&] {
    std::vector<Contender> contenders{{"program", {g_program}, {}, {}}};
    if (!g_baseline.empty()) contenders.push_back({"baseline", {g_baseline}, {}, {}});
    for (auto _ : state) {
      Interleave(contenders, static_cast<int>(state.range(0)),
                 [](Contender& c) { c.times.push_back(FirstCallOnce(c.argv[0])); });
      state.SetIterationTime(Median(contenders[0].times) / 1000);
    }
    for (const Contender& c : contenders) state.counters[c.name + "_ms"] = Median(c.times);
  });
}
BENCHMARK(BM_FirstCallSpeaks)->Arg(9)->ArgName("runs")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--program=", 0) == 0) g_program = arg.substr(10);
    else if (arg.rfind("--baseline=", 0) == 0) g_baseline = arg.substr(11);
    else {
      fprintf(stderr, "unknown option %s (this benchmark also takes --program=PATH and --baseline=PATH)\n", argv[i]);
      return 1;
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
