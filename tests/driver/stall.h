// A test's wait that passed its bound fails the test with what it waited for, what it saw and the
// windows that were up, so that a lost answer shows within the bound, not at the test's time limit.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace driver {

// How long a test waits for what the program or the platform is to do: a window to come up or to
// go once answered or closed, the browser or Wine to deliver an input, the program to take it. A
// loaded two-core machine meets it with room to spare: it stops a hang, it does not time the
// machine. WORDLOOMS_TEST_PATIENCE_MS sets another (the tests of the waits themselves take a
// short one, to fail quickly where they mean to).
inline int PatienceMs() {
  static const int patience = [] {
    const char* set = std::getenv("WORDLOOMS_TEST_PATIENCE_MS");
    const int ms = set ? std::atoi(set) : 0;
    return ms > 0 ? ms : 30000;
  }();
  return patience;
}

inline bool PatienceOver(std::chrono::steady_clock::time_point since) {
  return std::chrono::steady_clock::now() - since > std::chrono::milliseconds(PatienceMs());
}

inline std::string StallMessage(std::string_view waitedFor,
                                const std::vector<std::string>& windowsUp) {
  std::string windows;
  for (const std::string& window : windowsUp) windows += (windows.empty() ? "" : ", ") + window;
  return "waited " + std::to_string(PatienceMs()) + " ms for " + std::string(waitedFor) +
         "; windows up: " + (windows.empty() ? "none" : windows);
}

inline void ReportStall(std::string_view waitedFor, const std::vector<std::string>& windowsUp) {
  ADD_FAILURE() << StallMessage(waitedFor, windowsUp);
}

// For a wait that nothing can free: the test ends here rather than at its time limit, and says
// why on the error stream too, the one a crash's report keeps.
[[noreturn]] inline void GiveUp(std::string_view waitedFor,
                                const std::vector<std::string>& windowsUp) {
  ReportStall(waitedFor, windowsUp);
  std::fprintf(stderr, "%s\n", StallMessage(waitedFor, windowsUp).c_str());
  std::fflush(nullptr);
  std::abort();
}

// The test's own waits for a window it asked for (a message box it answers, a modal window it
// works in) that are running now.
inline int windowsAwaited = 0;

class AwaitingWindow {
 public:
  AwaitingWindow() { ++windowsAwaited; }
  ~AwaitingWindow() { --windowsAwaited; }
  AwaitingWindow(const AwaitingWindow&) = delete;
  AwaitingWindow& operator=(const AwaitingWindow&) = delete;
};

inline constexpr char kUnaskedWindow[] =
    "an answer to a modal window or message box that came up where the test opened none "
    "(a click or key that should have opened nothing)";

// A modal window or message box up while the test awaits none is one nothing will answer: the
// handler that showed it never returns. Drivers tick this from a timer, which runs inside that
// window's loop too, and give up once it is overdue.
class UnaskedWindowWatch {
 public:
  bool Overdue(bool modalUp) {
    if (!modalUp || windowsAwaited > 0) {
      since_.reset();
      return false;
    }
    const auto now = std::chrono::steady_clock::now();
    if (!since_) since_ = now;
    return now - *since_ > std::chrono::milliseconds(PatienceMs());
  }

 private:
  std::optional<std::chrono::steady_clock::time_point> since_;
};

}  // namespace driver
