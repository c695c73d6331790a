// Runs the game's benchmark program and the hand-written floors side by side, alternating them,
// and prints each figure of the game as a ratio to its floor. See bench/README.md.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// POSIX leaves the declaration of this variable to the program; Environment copies the inherited
// variables from it.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// The monotonic clock is shared by the processes on the machine, so a time that a child prints can
// be set against one taken here. A time of 2 s and 5 ns becomes 2,000,000,005.
std::int64_t NowNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "bench: %s\n", why.c_str());
  std::exit(1);
}

struct Outcome {
  std::int64_t started = 0;  // just before the program was started
  std::int64_t ended = 0;    // once it had exited
  std::string out;
  std::string err;
  int status = 0;
  // Linux gives ru_maxrss in KiB; it is divided by 1024 for the tables, which show MiB.
  long peakKiB = 0;
};

// Starts `argv` with `env`, collects its output and waits for it.
Outcome Run(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  // Close-on-exec removes the child's spare copies of the pipe ends. The copies that dup2 puts on
  // 1 and 2 do not inherit the flag, so those stay open in the child.
  int outPipe[2], errPipe[2];
  if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0) Fail("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
  // The pointers borrow the strings' storage, so argv and env must outlive the spawn, and both
  // lists need a closing null.
  std::vector<char*> args, vars;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  for (const auto& v : env) vars.push_back(const_cast<char*>(v.c_str()));
  args.push_back(nullptr);
  vars.push_back(nullptr);

  Outcome outcome;
  pid_t pid = 0;
  outcome.started = NowNs();
  // posix_spawn does no PATH search, so argv[0] must be a path. It returns an error number rather
  // than setting errno, and zero means success.
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), vars.data()) != 0)
    Fail("cannot start " + argv[0]);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its write ends: while one is open, read would not report the end of the
  // output and the loop below would not finish.
  close(outPipe[1]);
  close(errPipe[1]);
  // Both pipes are drained together, since a child blocks once a pipe it writes to is full, and
  // would hang if the other one were read to its end first.
  pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&outcome.out, &outcome.err};
  int open = 2;
  char buffer[65536];
  while (open > 0) {
    if (poll(fds, 2, -1) < 0) continue;
    for (int i = 0; i < 2; ++i) {
      // poll skips negative descriptors, which is how a closed pipe drops out. A hang-up is read
      // too, because the last bytes may still be in the pipe; the read after them returns 0 and
      // closes it.
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
      const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        sinks[i]->append(buffer, std::size_t(got));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  rusage usage{};
  // wait4 reports the resources of this one child, so the peak of an earlier program does not leak
  // into the figure.
  if (wait4(pid, &outcome.status, 0, &usage) != pid) Fail("wait4");
  outcome.ended = NowNs();
  outcome.peakKiB = usage.ru_maxrss;
  if (!WIFEXITED(outcome.status) || WEXITSTATUS(outcome.status) != 0)
    Fail(argv[0] + " " + (argv.size() > 1 ? argv[1] : "") + " failed (status " +
         std::to_string(outcome.status) + "):\n" + outcome.err);
  return outcome;
}

// Takes a copy because it sorts. An even count gives the mean of the middle two: 4, 1, 3, 2 gives
// 2.5.
double Median(std::vector<double> values) {
  if (values.empty()) Fail("no samples");
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The median of the ratios of `game` to `floor` taken round by round. The machine's speed wanders
// between states over seconds; programs run in the same round meet the same state, so the ratio of
// a round is steadier than the ratio of two medians taken over all rounds.
double PairedRatio(const std::vector<double>& game, const std::vector<double>& floor) {
  // Game times 12, 10, 22 against floor times 10, 10, 20 give 1.2, 1.0 and 1.1, so the result is
  // 1.1, where the two medians alone would give 12 / 10 = 1.2.
  std::vector<double> ratios;
  for (std::size_t i = 0; i < game.size() && i < floor.size(); ++i)
    ratios.push_back(game[i] / floor[i]);
  return Median(ratios);
}

double Ms(std::int64_t ns) {
  return double(ns) / 1e6;
}

struct Program {
  std::string label;
  std::string path;
};

// Entry n of a list comes from round n, which is what lets PairedRatio match the programs by
// index.
struct StartupFigures {
  std::vector<double> toPaint, whole, peakMiB;
};

void Startup(const std::vector<Program>& programs, const std::vector<std::string>& env, int runs,
             std::vector<StartupFigures>& figures) {
  figures.assign(programs.size(), {});
  // One unmeasured round first, so that every program meets the same warm file cache.
  for (const Program& p : programs) Run({p.path, "startup"}, env);
  for (int run = 0; run < runs; ++run)
    for (std::size_t k = 0; k < programs.size(); ++k) {
      // Alternate, and rotate who goes first, so drift over time is shared out evenly.
      const std::size_t i = (k + std::size_t(run)) % programs.size();
      const Outcome o = Run({programs[i].path, "startup"}, env);
      long long painted = 0;
      // The program prints the clock reading of its first frame, not a duration, so the start time
      // is subtracted below.
      if (std::sscanf(o.out.c_str(), "painted %lld", &painted) != 1)
        Fail(programs[i].label + " reported no frame:\n" + o.out + o.err);
      figures[i].toPaint.push_back(Ms(painted - o.started));
      figures[i].whole.push_back(Ms(o.ended - o.started));
      figures[i].peakMiB.push_back(double(o.peakKiB) / 1024);
    }
}

struct SessionFigures {
  std::vector<double> open, next, peakMiB;
  int sessions = 0;
};

// Runs whole sessions in the same rotating order as Startup, but with no unmeasured round. One
// session adds 25 open times, 24 Next times and one memory peak to its program's figures.
void Sessions(const std::vector<Program>& programs, const std::vector<std::string>& env,
              int sessions, std::vector<SessionFigures>& figures) {
  figures.assign(programs.size(), {});
  for (int run = 0; run < sessions; ++run)
    for (std::size_t k = 0; k < programs.size(); ++k) {
      const std::size_t i = (k + std::size_t(run)) % programs.size();
      const Outcome o = Run({programs[i].path, "session"}, env);
      std::istringstream lines(o.out);
      std::string what;
      int puzzle = 0;
      long long ns = 0;
      int opened = 0, walked = 0;
      // A line such as "open 3 1500000" adds 1.5 ms to the open times. Reading stops at the first
      // line that does not have this form, and the count check below then catches missing results.
      while (lines >> what >> puzzle >> ns) {
        if (what == "open") figures[i].open.push_back(Ms(ns)), ++opened;
        if (what == "next") figures[i].next.push_back(Ms(ns)), ++walked;
      }
      if (opened != 25 || walked != 24)
        Fail(programs[i].label + ": a session opened " + std::to_string(opened) +
             " puzzles and walked " + std::to_string(walked) + " with Next:\n" + o.out + o.err);
      figures[i].peakMiB.push_back(double(o.peakKiB) / 1024);
      ++figures[i].sessions;
    }
}

std::string Verdict(double ratio, double target) {
  return ratio <= target ? "within" : "ABOVE";
}

void PrintRatio(const char* what, double ratio, double target) {
  std::printf("  %-44s %6.3f   (target <= %.2f: %s)\n", what, ratio, target,
              Verdict(ratio, target).c_str());
}

// Copies the current environment but replaces the display settings, so that the caller's own
// cannot steer the run. An empty display leaves DISPLAY unset.
std::vector<std::string> Environment(const std::string& platform, const std::string& display) {
  std::vector<std::string> env;
  for (char** var = environ; *var; ++var) {
    const std::string_view v(*var);
    if (v.starts_with("QT_QPA_PLATFORM=") || v.starts_with("DISPLAY=")) continue;
    env.emplace_back(v);
  }
  env.push_back("QT_QPA_PLATFORM=" + platform);
  if (!display.empty()) env.push_back("DISPLAY=" + display);
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    const fs::path runtime = fs::temp_directory_path() / "wordlooms-bench-runtime";
    fs::create_directories(runtime);
    // Leaves the directory to its owner alone, as the XDG rules for a runtime directory demand.
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    env.push_back("XDG_RUNTIME_DIR=" + runtime.string());
  }
  return env;
}

std::string Machine() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string line, model = "unknown processor";
  while (std::getline(cpuinfo, line))
    if (line.starts_with("model name")) {
      model = line.substr(line.find(':') + 2);
      break;
    }
  return model + ", " + std::to_string(sysconf(_SC_NPROCESSORS_ONLN)) + " cores online";
}

void StartupTable(const std::vector<Program>& programs, const std::string& platform,
                  const std::string& display, int runs) {
  std::vector<StartupFigures> f;
  Startup(programs, Environment(platform, display), runs, f);
  std::printf("\nStart-up under %s: exec to the menu's first frame; medians of %d rounds\n",
              platform.c_str(), runs);
  std::printf("  %-44s %9s %9s %9s\n", "", "to frame", "to exit", "peak RSS");
  for (std::size_t i = 0; i < programs.size(); ++i)
    std::printf("  %-44s %6.1f ms %6.1f ms %5.1f MiB\n", programs[i].label.c_str(),
                Median(f[i].toPaint), Median(f[i].whole), Median(f[i].peakMiB));
  // The order of the programs is fixed by main: floor 1, floor 2, and the game last.
  const std::size_t game = programs.size() - 1;
  PrintRatio("game / floor 2, to frame, round by round", PairedRatio(f[game].toPaint, f[1].toPaint),
             1.05);
  std::printf("  %-44s %6.3f\n", "game / floor 1, to frame (reference)",
              PairedRatio(f[game].toPaint, f[0].toPaint));
}

void SessionTable(const std::vector<Program>& programs, const std::string& platform,
                  const std::string& display, int sessions) {
  std::vector<SessionFigures> f;
  Sessions(programs, Environment(platform, display), sessions, f);
  std::printf(
      "\nOpening puzzles under %s: %d sessions each, alternating; each opens puzzles 1-25 from "
      "the menu, then walks 1 -> 25 with Next. Medians over all samples (25 and 24 a session)\n",
      platform.c_str(), sessions);
  std::printf("  %-44s %11s %11s %12s\n", "", "open", "Next", "peak RSS");
  for (std::size_t i = 0; i < programs.size(); ++i)
    std::printf("  %-44s %8.2f ms %8.2f ms %8.1f MiB\n", programs[i].label.c_str(),
                Median(f[i].open), Median(f[i].next), Median(f[i].peakMiB));
  // These compare medians over all sessions rather than round by round; index 0 is the floor and 1
  // the game.
  PrintRatio("game / floor 3, click to board's first frame", Median(f[1].open) / Median(f[0].open),
             1.1);
  PrintRatio("game / floor 3, Next to next puzzle's frame", Median(f[1].next) / Median(f[0].next),
             1.1);
  PrintRatio("game / floor 3, peak resident memory", Median(f[1].peakMiB) / Median(f[0].peakMiB),
             1.1);
}

// Counts with callgrind the instructions of the board's handlers on puzzle 3 (50 letters).
void Operations(const std::string& valgrind, const std::string& game) {
  // mkdtemp writes the unique name over the X's, so this must be a writable array.
  char pattern[] = "/tmp/wordlooms-callgrind-XXXXXX";
  if (!mkdtemp(pattern)) Fail("mkdtemp");
  const fs::path dir(pattern);
  // Counting is off at the start, so the program's start-up stays out of the counts. Callgrind can
  // write several dumps under names that begin with "counts", hence the walk over the directory
  // below.
  Run({valgrind, "--tool=callgrind", "--collect-atstart=no",
       "--callgrind-out-file=" + (dir / "counts").string(), game, "ops"},
      Environment("offscreen", ""));
  std::map<std::string, long long> counts;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::ifstream dump(entry.path());
    std::string line, trigger;
    // -1 means that no total was found. A summary line wins over a totals line, whichever comes
    // first.
    long long total = -1;
    while (std::getline(dump, line)) {
      constexpr std::string_view kTrigger = "desc: Trigger: Client Request: ";
      if (line.starts_with(kTrigger)) trigger = line.substr(kTrigger.size());
      if (line.starts_with("summary: ")) total = std::stoll(line.substr(9));
      if (line.starts_with("totals: ") && total < 0) total = std::stoll(line.substr(8));
    }
    // Dumps without a client request's name, such as the one at program exit, are dropped.
    if (!trigger.empty() && total >= 0) counts[trigger] = total;
  }
  fs::remove_all(dir);
  std::printf(
      "\nWork per operation on puzzle 3 (50 letters): instructions (callgrind, offscreen)\n");
  std::printf("  %-28s %14s %16s\n", "", "handler", "repaint after");
  const std::pair<const char*, const char*> kRows[] = {{"SetUpPuzzle (Next 2 -> 3)", "setup"},
                                                       {"Get the Answers", "answers"},
                                                       {"Update (every box typed)", "update"}};
  for (const auto& [label, key] : kRows) {
    const auto handler = counts.find(key);
    // Each operation needs two dumps, for example "setup" for the handler and "setup-repaint" for
    // the painting after it.
    const auto repaint = counts.find(std::string(key) + "-repaint");
    if (handler == counts.end() || repaint == counts.end())
      Fail(std::string("callgrind gave no count for ") + key);
    std::printf("  %-28s %14lld %16lld\n", label, handler->second, repaint->second);
  }
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 30, sessions = 5;
  std::string display, valgrind;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Steps i past the value, so the loop goes on with the next option.
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) Fail(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--runs")
      runs = std::stoi(value());
    else if (arg == "--sessions")
      sessions = std::stoi(value());
    else if (arg == "--xvfb-display")
      display = value();
    else if (arg == "--valgrind")
      valgrind = value();
    else
      Fail(
          "usage: wordlooms_bench [--runs N] [--sessions N] [--xvfb-display :N] "
          "[--valgrind PATH]");
  }
  if (runs < 10) Fail("medians need at least 10 runs");
  // The other programs are looked for beside this one, whatever the current directory is.
  const fs::path here = fs::canonical("/proc/self/exe").parent_path();
  const auto at = [&](const char* name) { return (here / name).string(); };
  const std::vector<Program> startupPrograms = {
      {"floor 1: blank window with the icon", at("wordlooms_floor_blank")},
      {"floor 2: menu, hand-written Qt", at("wordlooms_floor_menu")},
      {"game: menu", at("wordlooms_bench_game")}};
  const std::vector<Program> sessionPrograms = {
      {"floor 3: menu + board, hand-written Qt", at("wordlooms_floor_board")},
      {"game", at("wordlooms_bench_game")}};

  std::printf("Machine: %s\n", Machine().c_str());
  StartupTable(startupPrograms, "offscreen", "", runs);
  SessionTable(sessionPrograms, "offscreen", "", sessions);
  if (!display.empty()) {
    StartupTable(startupPrograms, "xcb", display, runs);
    SessionTable(sessionPrograms, "xcb", display, sessions);
  }
  if (!valgrind.empty()) Operations(valgrind, at("wordlooms_bench_game"));
  return 0;
}
