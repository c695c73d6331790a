// A long session of opening and closing screens must not grow: every unloaded form gives back
// what it took. (Leaks themselves are caught by the sanitizer build's leak checker.)
#include <gtest/gtest.h>

#include <unistd.h>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <functional>

#include "app/main_menu.h"
#include "gui_helpers.h"
#include "toolkit/qt/qt_backend.h"

namespace {

using testing_gui::Control;
using testing_gui::FindForm;
using testing_gui::WhileModal;

long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

void Click(const char* form, const char* control) {
  QTest::mouseClick(Control(form, control), Qt::LeftButton);
}

TEST(SessionMemory, OpeningAndClosingScreensAThousandTimesDoesNotGrow) {
  char programName[10] = "wordlooms";
  toolkit::qt::QtBackend backend{programName};
  toolkit::Program program{backend};
  app::MainMenu menu{program};
  menu.Show();

  // Each screen is drawn once before it closes, as a player would see it.
  const auto draw = [](const char* form) { FindForm(form)->grab(); };
  // Each way a board closes, in turn: Exit, the close control, and Next past the last puzzle.
  const std::vector<std::function<void()>> boardCycles = {
      [&] {
        WhileModal([&] { Click("FrmMain", "CmdPuz07"); },
                   [&] {
                     draw("frmQuote");
                     Click("frmQuote", "CmdExit");
                   });
      },
      [&] {
        WhileModal([&] { Click("FrmMain", "CmdPuz13"); },
                   [&] {
                     draw("frmQuote");
                     FindForm("frmQuote")->close();
                   });
      },
      [&] {
        WhileModal([&] { Click("FrmMain", "CmdPuz25"); },
                   [&] {
                     draw("frmQuote");
                     Click("frmQuote", "CmdNext");
                   });
      },
  };
  const std::function<void()> instructionsCycle = [&] {
    WhileModal([&] { Click("FrmMain", "CmdInstructions"); },
               [&] {
                 draw("FrmInstructions");
                 Click("FrmInstructions", "cmdOK");
               });
  };

  long afterTenth = 0;
  for (int cycle = 1; cycle <= 1000; ++cycle) {
    boardCycles[cycle % boardCycles.size()]();
    instructionsCycle();
    testing_gui::FlushDeletedWindows();
    ASSERT_FALSE(menu.frmQuote().IsLoaded() || menu.FrmInstructions().IsLoaded()) << cycle;
    if (cycle == 10) afterTenth = ResidentBytes();
  }
  const long afterLast = ResidentBytes();
  std::cout << "resident after cycle 10: " << afterTenth
            << " bytes, after cycle 1000: " << afterLast << " bytes" << std::endl;
  EXPECT_TRUE(menu.IsLoaded());
#ifdef WORDLOOMS_SANITIZED
  // The sanitizers' own bookkeeping grows the heap: the leak checker judges this build instead.
#else
  EXPECT_LT(afterLast - afterTenth, 1L << 20);
#endif
  menu.Unload();
  testing_gui::FlushDeletedWindows();
}

}  // namespace
