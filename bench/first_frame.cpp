// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// What a program puts on screen, read from the X server as damage to the root window, with the
// memory and processor time it costs. Without a compositor every window draws into the one
// screen pixmap, so the root window's damage reports each drawing operation of every client:
// mapping, exposure and the toolkit's image uploads alike.
//
//   bench_first_frame [--quiet MS] [--timeout MS] [--verbose] -- COMMAND [ARGUMENT...]
//     Waits for the screen to be still, starts COMMAND, waits for its first frame (the last
//     drawing before MS milliseconds, 100 unless told, without any), ends it and prints
//       first_frame_ms=T peak_rss_kb=K cpu_ms=C
//     T counts from the moment COMMAND is executed. K is the VmHWM of the process, read just
//     before it is ended: the high-water mark of the program's own address space (the rusage
//     figure of a forked child also counts the fork's copy of this helper). C is the processor
//     time its threads have used by then, which unlike T hardly depends on what else the
//     machine is doing.
//
//   bench_first_frame --count SECONDS [--rect X,Y,W,H] [--cpu NAME=PID]... [--verbose]
//     Counts the frames drawn on the rectangle (root window pixels; anywhere when none is given)
//     during SECONDS: the drawing operations that touch it, those that follow one another within
//     2 ms counted as one frame, since a toolkit puts each changed part of a frame on screen as
//     an operation of its own. With them, the processor time each named process spends
//     meanwhile, as a percentage of one core, from utime + stime (clock ticks) and from the
//     scheduler's nanosecond run times of all its threads:
//       frames=N seconds=S frames_per_s=R NAME_cpu_pct=P NAME_sched_cpu_pct=Q ...
//
// Exits 0 on success, 1 when the display, the program or the measurement fails, 2 on bad usage.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

double NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

int Usage() {
  std::fputs(
      "usage: bench_first_frame [--quiet MS] [--timeout MS] [--verbose] -- COMMAND [ARG...]\n"
      "       bench_first_frame --count SECONDS [--rect X,Y,W,H] [--cpu NAME=PID]... "
      "[--verbose]\n",
      stderr);
  return 2;
}

struct Rect {
  long x = 0;
  long y = 0;
  long w = 0;
  long h = 0;

  bool Touches(const XRectangle& r) const {
    return r.x < x + w && x < r.x + long(r.width) && r.y < y + h && y < r.y + long(r.height);
  }
};

// The root window's damage, reported rectangle by rectangle as the server draws.
class RootDamage {
 public:
  bool Open(bool verbose) {
    verbose_ = verbose;
    display_ = XOpenDisplay(nullptr);
    if (!display_) {
      std::fputs("bench_first_frame: cannot open the display\n", stderr);
      return false;
    }
    int error_base = 0;
    int major = 1;
    int minor = 1;
    if (!XDamageQueryExtension(display_, &event_base_, &error_base) ||
        !XDamageQueryVersion(display_, &major, &minor)) {
      std::fputs("bench_first_frame: the display has no DAMAGE extension\n", stderr);
      return false;
    }
    damage_ = XDamageCreate(display_, DefaultRootWindow(display_), XDamageReportRawRectangles);
    XSync(display_, False);
    // The program started later must not inherit the connection.
    fcntl(ConnectionNumber(display_), F_SETFD, FD_CLOEXEC);
    return true;
  }

  ~RootDamage() {
    if (!display_) return;
    if (damage_) XDamageDestroy(display_, damage_);
    XCloseDisplay(display_);
  }

  // Reads damage until `until` or the time `stop()` names, whichever is earlier (monotonic ms;
  // stop is asked again after every wait). `on_damage` sees each rectangle with the time it
  // arrived and whether more rectangles of the same drawing operation follow.
  template <class OnDamage, class Stop>
  void Pump(double until, OnDamage on_damage, Stop stop) {
    for (;;) {
      while (XEventsQueued(display_, QueuedAfterReading) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type != event_base_ + XDamageNotify) continue;
        const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
        const double at = NowMs();
        if (verbose_) {
          std::fprintf(stderr, "damage %.3f %d,%d %ux%u%s\n", at, notify.area.x, notify.area.y,
                       notify.area.width, notify.area.height, notify.more ? " more" : "");
        }
        on_damage(at, notify.area, notify.more != 0);
      }
      const double now = NowMs();
      const double wait = std::min(until, stop()) - now;
      if (wait <= 0) return;
      pollfd fd{ConnectionNumber(display_), POLLIN, 0};
      // At most 50 ms at a time, so that a program that ends without drawing is noticed soon.
      poll(&fd, 1, std::clamp(int(wait + 0.5), 1, 50));
    }
  }

 private:
  Display* display_ = nullptr;
  Damage damage_ = 0;
  int event_base_ = 0;
  bool verbose_ = false;
};

// ----------------------------------------------------------------------------------------------
// Processes.

std::optional<long> StatusField(pid_t pid, const char* field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  const std::string prefix = std::string(field) + ":";
  while (std::getline(status, line)) {
    if (line.rfind(prefix, 0) == 0) return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
  }
  return std::nullopt;
}

struct CpuSample {
  long long ticks = 0;     // utime + stime
  long long sched_ns = 0;  // the scheduler's run time of all its threads, ended ones included
};

std::optional<CpuSample> ReadCpu(pid_t pid) {
  std::ifstream stat_file("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(stat_file)), std::istreambuf_iterator<char>());
  // The command name may hold spaces and parentheses; the fields after it do not.
  const std::size_t name_end = stat.rfind(')');
  if (name_end == std::string::npos) return std::nullopt;
  std::istringstream fields(stat.substr(name_end + 2));
  std::vector<std::string> after_name;
  for (std::string field; fields >> field;) after_name.push_back(field);
  // Field 3 (the state) comes first; utime and stime are fields 14 and 15.
  if (after_name.size() < 13) return std::nullopt;
  CpuSample sample;
  sample.ticks = std::atoll(after_name[11].c_str()) + std::atoll(after_name[12].c_str());

  // The process's processor-time clock, unlike the threads listed in /proc, still counts a
  // thread that has finished.
  clockid_t clock = 0;
  timespec run{};
  if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &run) != 0) {
    return std::nullopt;
  }
  sample.sched_ns = run.tv_sec * 1000000000LL + run.tv_nsec;
  return sample;
}

// Ends the child: TERM, then KILL if it lingers. Returns its rusage peak, or -1.
long EndChild(pid_t pid) {
  kill(pid, SIGTERM);
  rusage usage{};
  int status = 0;
  for (int i = 0; i < 300; ++i) {
    const pid_t done = wait4(pid, &status, WNOHANG, &usage);
    if (done == pid) return usage.ru_maxrss;
    if (done < 0) return -1;
    if (i == 200) kill(pid, SIGKILL);
    usleep(10000);
  }
  return -1;
}

// ----------------------------------------------------------------------------------------------
// The two measurements.

int FirstFrame(double quiet_ms, double timeout_ms, bool verbose, char** command) {
  RootDamage damage;
  if (!damage.Open(verbose)) return 1;

  // A window that went away just before still repaints the root behind it; let that pass.
  double last = NowMs();
  const double settle_end = last + 3000.0;
  damage.Pump(
      settle_end, [&](double at, const XRectangle&, bool) { last = at; },
      [&] { return last + 150.0; });

  // The child notes the moment it executes the command in a page it shares with us.
  auto* exec_ms = static_cast<volatile double*>(
      mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  if (exec_ms == MAP_FAILED) return 1;
  *exec_ms = 0.0;
  const pid_t pid = fork();
  if (pid < 0) return 1;
  if (pid == 0) {
    *exec_ms = NowMs();
    execvp(command[0], command);
    std::perror(command[0]);
    _exit(127);
  }

  double first_damage = -1.0;
  double last_damage = -1.0;
  bool ended = false;
  const double deadline = NowMs() + timeout_ms;
  damage.Pump(
      deadline,
      [&](double at, const XRectangle&, bool) {
        if (first_damage < 0) first_damage = at;
        last_damage = at;
      },
      [&] {
        if (!ended && waitpid(pid, nullptr, WNOHANG) == pid) ended = true;
        if (ended) return 0.0;
        return last_damage < 0 ? deadline : last_damage + quiet_ms;
      });

  if (ended) {
    std::fprintf(stderr, "bench_first_frame: %s ended before its first frame\n", command[0]);
    return 1;
  }
  const std::optional<long> hwm = StatusField(pid, "VmHWM");
  const std::optional<CpuSample> cpu = ReadCpu(pid);
  const long ru_maxrss = EndChild(pid);
  if (last_damage < 0) {
    std::fprintf(stderr, "bench_first_frame: %s drew nothing within %.0f ms\n", command[0],
                 timeout_ms);
    return 1;
  }
  if (!hwm || !cpu) {
    std::fputs("bench_first_frame: no memory or processor figures for the program\n", stderr);
    return 1;
  }
  if (verbose) {
    std::fprintf(stderr, "first damage %.1f ms, last %.1f ms after exec; rusage peak %ld kB\n",
                 first_damage - *exec_ms, last_damage - *exec_ms, ru_maxrss);
  }
  std::printf("first_frame_ms=%.1f peak_rss_kb=%ld cpu_ms=%.1f\n", last_damage - *exec_ms, *hwm,
              double(cpu->sched_ns) / 1e6);
  return 0;
}

struct Watched {
  std::string name;
  pid_t pid = 0;
  CpuSample before;
};

int Count(double seconds, const std::optional<Rect>& rect, std::vector<Watched> watched,
          bool verbose) {
  RootDamage damage;
  if (!damage.Open(verbose)) return 1;

  // Far shorter than any frame period measured, far longer than a frame's parts take to arrive.
  constexpr double kSameFrameMs = 2.0;
  long frames = 0;
  bool touched = false;
  double last_touch_ms = -1e300;
  const auto on_damage = [&](double at, const XRectangle& area, bool more) {
    if (!rect || rect->Touches(area)) touched = true;
    // One operation reports its rectangles together, the last without "more".
    if (!more) {
      if (touched) {
        if (at - last_touch_ms >= kSameFrameMs) ++frames;
        last_touch_ms = at;
      }
      touched = false;
    }
  };
  const auto never = [] { return 1e300; };
  const auto ignore = [](double, const XRectangle&, bool) {};
  // Damage already queued belongs to before the interval.
  damage.Pump(NowMs(), ignore, never);

  for (Watched& w : watched) {
    const std::optional<CpuSample> sample = ReadCpu(w.pid);
    if (!sample) {
      std::fprintf(stderr, "bench_first_frame: no process %d (%s)\n", int(w.pid), w.name.c_str());
      return 1;
    }
    w.before = *sample;
  }
  const double start = NowMs();
  damage.Pump(start + seconds * 1e3, on_damage, never);
  const double elapsed_s = (NowMs() - start) / 1e3;

  std::printf("frames=%ld seconds=%.3f frames_per_s=%.2f", frames, elapsed_s,
              double(frames) / elapsed_s);
  const double ticks_per_s = double(sysconf(_SC_CLK_TCK));
  for (const Watched& w : watched) {
    const std::optional<CpuSample> after = ReadCpu(w.pid);
    if (!after) {
      std::fprintf(stderr, "\nbench_first_frame: process %d (%s) ended\n", int(w.pid),
                   w.name.c_str());
      return 1;
    }
    const double cpu_s = double(after->ticks - w.before.ticks) / ticks_per_s;
    const double sched_s = double(after->sched_ns - w.before.sched_ns) / 1e9;
    std::printf(" %s_cpu_pct=%.2f %s_sched_cpu_pct=%.3f", w.name.c_str(), 100.0 * cpu_s / elapsed_s,
                w.name.c_str(), 100.0 * sched_s / elapsed_s);
  }
  std::printf("\n");
  return 0;
}

bool ParseNumber(const char* text, double& value) {
  char* end = nullptr;
  value = std::strtod(text, &end);
  return end != text && *end == '\0' && value > 0;
}

}  // namespace

int main(int argc, char** argv) {
  double quiet_ms = 100.0;
  double timeout_ms = 10000.0;
  double count_s = 0.0;
  bool verbose = false;
  std::optional<Rect> rect;
  std::vector<Watched> watched;

  int i = 1;
  for (; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--") {
      ++i;
      break;
    } else if (arg == "--verbose") {
      verbose = true;
    } else if (arg == "--quiet" && has_value) {
      if (!ParseNumber(argv[++i], quiet_ms)) return Usage();
    } else if (arg == "--timeout" && has_value) {
      if (!ParseNumber(argv[++i], timeout_ms)) return Usage();
    } else if (arg == "--count" && has_value) {
      if (!ParseNumber(argv[++i], count_s)) return Usage();
    } else if (arg == "--rect" && has_value) {
      Rect r;
      if (std::sscanf(argv[++i], "%ld,%ld,%ld,%ld", &r.x, &r.y, &r.w, &r.h) != 4) return Usage();
      rect = r;
    } else if (arg == "--cpu" && has_value) {
      const std::string named = argv[++i];
      const std::size_t eq = named.find('=');
      if (eq == std::string::npos || eq == 0) return Usage();
      watched.push_back({named.substr(0, eq), pid_t(std::atol(named.c_str() + eq + 1)), {}});
      if (watched.back().pid <= 0) return Usage();
    } else {
      return Usage();
    }
  }

  if (count_s > 0) {
    if (i < argc) return Usage();
    return Count(count_s, rect, watched, verbose);
  }
  if (i >= argc) return Usage();
  return FirstFrame(quiet_ms, timeout_ms, verbose, argv + i);
}
