// Runs GoogleTest in the page and tells the harness that waits on it how the run ended.
#include <gtest/gtest.h>

extern "C" void wd_finished(int status);

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  wd_finished(status);
  return status;
}
