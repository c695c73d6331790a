// The game as the benchmark runs it: the same start as app/main.cpp, with a watch for the first
// finished frame. `startup` quits right after the menu's first frame, `session` opens every puzzle
// and walks them with Next, `ops` runs the board's handlers on puzzle 3 for callgrind to count.
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "app/main_menu.h"
#include "board/control_names.h"
#include "catalogue/catalogue.h"
#include "probe.h"
#include "toolkit/qt/qt_backend.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define WORDLOOMS_COUNT(name, ...) \
  do {                             \
    CALLGRIND_TOGGLE_COLLECT;      \
    __VA_ARGS__;                   \
    CALLGRIND_TOGGLE_COLLECT;      \
    CALLGRIND_DUMP_STATS_AT(name); \
  } while (false)
#else
#define WORDLOOMS_COUNT(name, ...) \
  do {                             \
    __VA_ARGS__;                   \
  } while (false)
#endif

namespace {

// Each operation is counted on its own, and the repaint it causes separately. Everything runs
// twice and only the second pass is counted, so no first-use cost (glyphs, caches) is included.
void CountOperations(app::MainMenu& menu) {
  board::Board& board = menu.frmQuote();
  const auto repaint = [] { QCoreApplication::processEvents(); };
  const catalogue::Puzzle* largest = catalogue::FindPuzzle(3);
  menu.PuzzleNum = 2;
  board.Show();
  repaint();
  for (int pass = 1; pass <= 2; ++pass) {
    const bool count = pass == 2;
    // Next from puzzle 2 sets up puzzle 3.
    menu.PuzzleNum = 2;
    if (count) {
      WORDLOOMS_COUNT("setup", board.CmdNext_Click());
      WORDLOOMS_COUNT("setup-repaint", repaint());
      WORDLOOMS_COUNT("answers", board.CmdAnswer_Click());
      WORDLOOMS_COUNT("answers-repaint", repaint());
    } else {
      board.CmdNext_Click();
      repaint();
      board.CmdAnswer_Click();
      repaint();
    }
    // Start again and type every answer, as a player would, before Update.
    menu.PuzzleNum = 2;
    board.CmdNext_Click();
    repaint();
    for (int row = 1; row <= catalogue::kRowCount; ++row)
      for (const catalogue::ClueBox& box : largest->Row(row).Boxes())
        board.Me()
            .TextBoxNamed(board::BoxName(row, box.Column))
            .SetText(std::string(1, box.Letter));
    repaint();
    if (count) {
      WORDLOOMS_COUNT("update", board.cmdUpdate_Click());
      WORDLOOMS_COUNT("update-repaint", repaint());
    } else {
      board.cmdUpdate_Click();
      repaint();
    }
  }
  std::printf("counted %d letters\n", largest->LetterCount);
}

}  // namespace

int main(int argc, char** argv) {
  const char* mode = argc > 1 ? argv[1] : "startup";
  toolkit::qt::QtBackend backend(argv[0]);
  toolkit::Program program(backend);
  app::MainMenu menu(program);
  bench::PaintWatch watch;
  watch.Expect("FrmMain", [&] {
    if (std::strcmp(mode, "startup") == 0) {
      bench::ReportPainted();
    } else if (std::strcmp(mode, "session") == 0) {
      bench::RunSession(watch);
    } else if (std::strcmp(mode, "ops") == 0) {
      CountOperations(menu);
    } else {
      std::fprintf(stderr, "unknown mode %s\n", mode);
    }
    menu.CmdExit_Click();
  });
  menu.Show();
  return program.Run();
}
