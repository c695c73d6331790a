// A test's wait that passed its bound fails the test with what it waited for and the windows that
// were up, so that a lost answer shows in seconds, not at the test's time limit.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace driver {

// How long a test waits for a window to come up, or to go once it was answered or closed.
inline constexpr int kPatienceMs = 5000;

inline void ReportStall(std::string_view waitedFor, const std::vector<std::string>& windowsUp) {
  std::string windows;
  for (const std::string& window : windowsUp) windows += (windows.empty() ? "" : ", ") + window;
  ADD_FAILURE() << "waited " << kPatienceMs << " ms for " << waitedFor
                << "; windows up: " << (windows.empty() ? "none" : windows);
}

// For a wait that nothing can free: the test ends here rather than at its time limit.
[[noreturn]] inline void GiveUp(std::string_view waitedFor,
                                const std::vector<std::string>& windowsUp) {
  ReportStall(waitedFor, windowsUp);
  std::fflush(nullptr);
  std::abort();
}

}  // namespace driver
