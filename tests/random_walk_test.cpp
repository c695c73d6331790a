// A seeded random walk through real play, checking after every step what must always hold.
// WORDLOOMS_WALK_SEED replays a run; WORDLOOMS_WALK_STEPS sets its length (the soak uses a
// million).
#include <gtest/gtest.h>

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <random>
#include <sstream>

#include "app/main_menu.h"
#include "board/control_names.h"
#include "catalogue/catalogue.h"
#include "gui_helpers.h"
#include "toolkit/qt/qt_backend.h"

namespace {

using catalogue::CellKind;
using catalogue::Puzzle;
using testing_gui::FindForm;

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
  const QByteArray value = qgetenv(name);
  return value.isEmpty() ? fallback : value.toULongLong();
}

int Graphemes(const QString& text) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  int count = 0;
  while (finder.toNextBoundary() > 0) ++count;
  return count;
}

// What a player may type into a box: letters of both cases, digits, blanks, marks, accented and
// combining letters, an emoji and a right-to-left letter.
const QStringList kTyped = {"A",
                            "z",
                            "Q",
                            "m",
                            "7",
                            "0",
                            " ",
                            "&",
                            ",",
                            "'",
                            "-",
                            "?",
                            QString::fromUtf8("\xC3\xA9"),
                            QString::fromUtf8("\xCC\x81"),
                            QString::fromUtf8("\xF0\x9F\x98\x80"),
                            QString::fromUtf8("\xD7\x90")};
const QStringList kPasted = {"ABC",
                             "xy",
                             QString::fromUtf8("e\xCC\x81z"),
                             QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBDok"),
                             "  ",
                             "9&9"};

// The board's controls, found once for each board window.
struct BoardControls {
  // Tracked, not just remembered: a new board may be built where a deleted one was, and its
  // controls must then be found afresh.
  QPointer<QWidget> window;
  std::array<std::array<QLineEdit*, 9>, 7> boxes{};
  std::array<std::array<QLabel*, 9>, 7> boxNumbers{};
  std::array<QLabel*, 63> letters{};
  std::array<QLabel*, 63> squareNumbers{};

  void Bind(QWidget* board) {
    window = board;
    for (int row = 1; row <= 7; ++row)
      for (int column = 1; column <= catalogue::RowCapacity(row); ++column) {
        boxes[row - 1][column - 1] =
            board->findChild<QLineEdit*>(QString::fromStdString(board::BoxName(row, column)));
        boxNumbers[row - 1][column - 1] =
            board->findChild<QLabel*>(QString::fromStdString(board::BoxNumberName(row, column)));
      }
    for (int square = 1; square <= 63; ++square) {
      letters[square - 1] =
          board->findChild<QLabel*>(QString::fromStdString(board::LetterLabelName(square)));
      squareNumbers[square - 1] =
          board->findChild<QLabel*>(QString::fromStdString(board::SquareNumberName(square)));
    }
  }
  QLineEdit* Box(int row, int column) const { return boxes[row - 1][column - 1]; }
  QLineEdit* Box(catalogue::BoxPosition at) const { return Box(at.row, at.column); }
  QStringList Squares() const {
    QStringList shown;
    for (QLabel* letter : letters) shown << letter->text();
    return shown;
  }
};

enum class Expect { Unchanged, Updated, Revealed, SetUp };

class Walk {
 public:
  Walk(app::MainMenu& menu, std::uint64_t seed, std::uint64_t steps)
      : menu_(menu), seed_(seed), steps_(steps), random_(seed) {}

  void Run() {
    QTimer::singleShot(0, [this] { Step(); });
    outer_.exec();
  }
  std::uint64_t Taken() const { return taken_; }
  std::set<int> PuzzlesSeen() const { return seen_; }

 private:
  int Pick(int below) { return int(std::uniform_int_distribution<int>(0, below - 1)(random_)); }
  bool Chance(int percent) { return Pick(100) < percent; }

  void Fail(const std::string& what) {
    if (failed_) return;
    failed_ = true;
    ADD_FAILURE() << what << " at step " << taken_ << " after " << lastAction_
                  << " (replay with WORDLOOMS_WALK_SEED=" << seed_ << ")";
  }

  void Step() {
    const std::uint64_t mine = ++serial_;
    if (failed_ || taken_ >= steps_) {
      Unwind();
      return;
    }
    // Scheduled first: when this step opens a modal window, the walk goes on inside it.
    QTimer::singleShot(0, [this] { Step(); });
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A player cannot act between a modal window closing and the handler that opened it going on.
    if (!opened_.empty() && !StillOpen(opened_.back().modal, box)) return;
    ++taken_;

    if (box) {
      int& answer = opened_.back().answer;
      answer = Chance(50) ? QMessageBox::Ok : QMessageBox::Cancel;
      lastAction_ = answer == QMessageBox::Ok ? "message box OK" : "message box Cancel";
      if (QAbstractButton* button = box->button(QMessageBox::StandardButton(answer)))
        button->click();
      else
        box->close();  // the credit box has OK alone
      return;
    }
    if (menu_.FrmInstructions().IsLoaded()) {
      if (FindForm("FrmMain")->isVisible()) Fail("the menu shows while the instructions are open");
      lastAction_ = "instructions closed";
      if (Chance(50))
        QTest::mouseClick(Control("FrmInstructions", "cmdOK"), Qt::LeftButton);
      else
        FindForm("FrmInstructions")->close();
      return;
    }
    if (!menu_.frmQuote().IsLoaded()) {
      MenuAction();
      return;
    }
    BoardStep(mine);
  }

  enum class Modal { Board, Instructions, MessageBox };

  bool StillOpen(Modal modal, const QMessageBox* box) {
    switch (modal) {
      case Modal::Board:
        return menu_.frmQuote().IsLoaded();
      case Modal::Instructions:
        return menu_.FrmInstructions().IsLoaded();
      case Modal::MessageBox:
        return box != nullptr;
    }
    return false;
  }

  // Runs `open`, which shows a modal window and returns when it closes; returns the answer given
  // if the window was a message box.
  int Open(Modal modal, const std::function<void()>& open) {
    opened_.push_back({modal});
    open();
    const int answer = opened_.back().answer;
    opened_.pop_back();
    return answer;
  }

  QWidget* Control(const char* form, const char* name) {
    return FindForm(form)->findChild<QWidget*>(name);
  }

  void MenuAction() {
    if (!FindForm("FrmMain")->isVisible()) Fail("no screen shows");
    const int choice = Pick(20);
    if (choice == 0) {
      lastAction_ = "instructions opened";
      Open(Modal::Instructions,
           [&] { QTest::mouseClick(Control("FrmMain", "CmdInstructions"), Qt::LeftButton); });
    } else if (choice == 1) {
      lastAction_ = "credit line clicked";
      Open(Modal::MessageBox,
           [&] { QTest::mouseClick(Control("FrmMain", "lblMe"), Qt::LeftButton); });
    } else {
      const int puzzle = 1 + Pick(25);
      lastAction_ = "puzzle button " + std::to_string(puzzle);
      const std::string name =
          "CmdPuz" + std::string(puzzle < 10 ? "0" : "") + std::to_string(puzzle);
      Open(Modal::Board,
           [&] { QTest::mouseClick(Control("FrmMain", name.c_str()), Qt::LeftButton); });
    }
  }

  const Puzzle* Current() {
    if (menu_.PuzzleNum < 1 || menu_.PuzzleNum > 25) {
      Fail("PuzzleNum " + std::to_string(menu_.PuzzleNum) + " while the board is open");
      return nullptr;
    }
    return catalogue::FindPuzzle(menu_.PuzzleNum);
  }

  void BoardStep(std::uint64_t mine) {
    QWidget* window = FindForm("frmQuote");
    if (board_.window != window) {
      board_.Bind(window);
      Check(Expect::SetUp);  // a freshly opened board is set up and blank
      shadow_ = board_.Squares();
    }
    const Puzzle* puzzle = Current();
    if (!puzzle) return;
    seen_.insert(puzzle->Number);
    const Expect expect = BoardAction(*puzzle);
    if (serial_ != mine) {
      // Steps ran inside the box this one opened: check what the answer left on return.
      if (menu_.frmQuote().IsLoaded()) Check(expect);
    } else if (menu_.frmQuote().IsLoaded()) {
      Check(expect);
    }
    if (menu_.frmQuote().IsLoaded()) shadow_ = board_.Squares();
  }

  QLineEdit* RandomVisibleBox(const Puzzle& puzzle) {
    int row;
    do row = 1 + Pick(7);
    while (puzzle.Row(row).Boxes().empty());
    const auto boxes = puzzle.Row(row).Boxes();
    return board_.Box(row, boxes[Pick(int(boxes.size()))].Column);
  }

  void Type(QLineEdit* box, const QString& text) {
    QTest::mouseClick(box, Qt::LeftButton);
    if (text.size() == 1 && text[0].unicode() < 128) {
      QTest::keyClick(box, text[0].toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, text, Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, box, Qt::Key_unknown, text, Qt::NoModifier);
    }
  }

  void Click(const char* name) { QTest::mouseClick(Control("frmQuote", name), Qt::LeftButton); }

  Expect BoardAction(const Puzzle& puzzle) {
    const int choice = Pick(100);
    if (choice < 35) {
      const QString typed = kTyped[Pick(int(kTyped.size()))];
      lastAction_ = "typed " + typed.toStdString();
      Type(RandomVisibleBox(puzzle), typed);
    } else if (choice < 42) {
      lastAction_ = "Backspace or Delete";
      QLineEdit* box = RandomVisibleBox(puzzle);
      QTest::mouseClick(box, Qt::LeftButton);
      QTest::keyClick(box, Chance(50) ? Qt::Key_Backspace : Qt::Key_Delete);
    } else if (choice < 46) {
      const QString pasted = kPasted[Pick(int(kPasted.size()))];
      lastAction_ = "pasted " + pasted.toStdString();
      QLineEdit* box = RandomVisibleBox(puzzle);
      QTest::mouseClick(box, Qt::LeftButton);
      if (Chance(50)) box->selectAll();
      QGuiApplication::clipboard()->setText(pasted);
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else if (choice < 53) {
      lastAction_ = "Tab";
      if (QWidget* focus = board_.window->focusWidget())
        QTest::keyClick(focus, Qt::Key_Tab, Chance(50) ? Qt::ShiftModifier : Qt::NoModifier);
    } else if (choice < 57) {
      lastAction_ = "clicked a label";
      QTest::mouseClick(Chance(50) ? board_.letters[Pick(63)] : board_.squareNumbers[Pick(63)],
                        Qt::LeftButton);
    } else if (choice < 70) {
      lastAction_ = "Update";
      Click("cmdUpdate");
      return Expect::Updated;
    } else if (choice < 75) {
      lastAction_ = "hint";
      Click("ImgQmark");
    } else if (choice < 79) {
      lastAction_ = "Get the Answers";
      Click("CmdAnswer");
      return Expect::Revealed;
    } else if (choice < 83) {
      lastAction_ = "Start Over";
      const int answer = Open(Modal::MessageBox, [&] { Click("cmdStartOver"); });
      return answer == QMessageBox::Ok ? Expect::SetUp : Expect::Unchanged;
    } else if (choice < 95) {
      lastAction_ = "Next";
      const int before = menu_.PuzzleNum;
      Click("CmdNext");
      if (before == 25 && (menu_.frmQuote().IsLoaded() || menu_.PuzzleNum != 1))
        Fail("Next on puzzle 25 did not return to the menu at puzzle 1");
      if (before < 25 && menu_.PuzzleNum != before + 1) Fail("Next did not move on by one");
      return Expect::SetUp;
    } else {
      lastAction_ = "closed the board";
      const int before = menu_.PuzzleNum;
      if (Chance(50))
        Click("CmdExit");
      else
        board_.window->close();
      if (menu_.frmQuote().IsLoaded() || menu_.PuzzleNum != before)
        Fail("closing the board left it loaded or moved PuzzleNum");
    }
    return Expect::Unchanged;
  }

  void Check(Expect expect) {
    const Puzzle* puzzle = Current();
    if (!puzzle) return;
    if (board_.window->windowTitle().toStdString() != puzzle->Title())
      Fail("caption is not the title");
    const bool blank = expect == Expect::SetUp;
    for (int row = 1; row <= 7; ++row) {
      for (int column = 1; column <= catalogue::RowCapacity(row); ++column) {
        const catalogue::ClueBox* used = nullptr;
        for (const auto& box : puzzle->Row(row).Boxes())
          if (box.Column == column) used = &box;
        QLineEdit* box = board_.Box(row, column);
        const QString text = box->text();
        if (Graphemes(text) > 1 || !text.isValidUtf16())
          Fail("a box holds more than one character");
        if (box->isHidden() != !used) Fail("a box's visibility is not its puzzle's");
        if (!used && !text.isEmpty()) Fail("an unused box holds text");
        if (blank && !text.isEmpty()) Fail("a box is not empty after a set-up");
        if (expect == Expect::Revealed && used && text != QString(QChar(used->Letter)))
          Fail("a box does not show its answer letter");
        QLabel* number = board_.boxNumbers[row - 1][column - 1];
        if (number->isHidden() != !used) Fail("a box number's visibility is not its puzzle's");
        if (used && number->text() != QString("%1").arg(used->Number, 2, 10, QChar(' ')))
          Fail("a box number label shows another number");
      }
    }
    const QStringList squares = board_.Squares();
    for (int square = 1; square <= 63; ++square) {
      const auto& cell = puzzle->Cell(square);
      QLabel* letter = board_.letters[square - 1];
      QLabel* number = board_.squareNumbers[square - 1];
      const bool framed = letter->frameShape() != QFrame::NoFrame;
      if (cell.Kind == CellKind::Letter) {
        if (!framed || number->isHidden() || number->text() != QString::number(cell.Number))
          Fail("a letter square lost its frame or number");
        if (blank && !letter->text().isEmpty()) Fail("a square is not empty after a set-up");
        if (expect == Expect::Updated &&
            letter->text() != board_.Box(puzzle->BoxOf(cell.Number))->text())
          Fail("after Update a square does not show its box");
        if (expect == Expect::Revealed && letter->text() != QString(QChar(cell.Letter)))
          Fail("after Get the Answers a square does not show its letter");
      } else {
        const QString shown = cell.Kind == CellKind::Punctuation ? QString(QChar(cell.Mark)) : "";
        if (framed || letter->text() != shown || !number->isHidden())
          Fail("a punctuation or blank square shows something else");
      }
    }
    if (expect == Expect::Unchanged && squares != shadow_) Fail("a square changed without cause");
  }

  // Closes the innermost open window at each step until only the menu is left.
  void Unwind() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      QTimer::singleShot(0, [this] { Step(); });
      box->close();
    } else if (menu_.FrmInstructions().IsLoaded()) {
      QTimer::singleShot(0, [this] { Step(); });
      FindForm("FrmInstructions")->close();
    } else if (menu_.frmQuote().IsLoaded()) {
      QTimer::singleShot(0, [this] { Step(); });
      FindForm("frmQuote")->close();
    } else {
      outer_.quit();
    }
  }

  app::MainMenu& menu_;
  std::uint64_t seed_;
  std::uint64_t steps_;
  std::mt19937_64 random_;
  std::uint64_t taken_ = 0;
  std::uint64_t serial_ = 0;
  bool failed_ = false;
  // The modal windows opened by steps that have not yet gone on, innermost last, with the answer
  // given to a message box.
  struct Opened {
    Modal modal;
    int answer = -1;
  };
  std::vector<Opened> opened_;
  std::string lastAction_ = "start";
  BoardControls board_;
  QStringList shadow_;
  std::set<int> seen_;
  QEventLoop outer_;
};

TEST(RandomWalk, EveryStepKeepsTheBoardSound) {
  const std::uint64_t seed = FromEnvironment("WORDLOOMS_WALK_SEED", std::random_device{}());
  const std::uint64_t steps = FromEnvironment("WORDLOOMS_WALK_STEPS", 30000);
  std::cout << "random walk: seed " << seed << ", " << steps << " steps" << std::endl;

  char programName[10] = "wordlooms";
  toolkit::qt::QtBackend backend{programName};
  toolkit::Program program{backend};
  app::MainMenu menu{program};
  menu.Show();
  Walk walk(menu, seed, steps);
  walk.Run();

  EXPECT_EQ(walk.Taken(), steps) << "seed " << seed;
  EXPECT_TRUE(menu.IsLoaded());
  if (steps >= 10000) {
    EXPECT_EQ(walk.PuzzlesSeen().size(), 25u) << "seed " << seed;
  }
  menu.Unload();
  testing_gui::FlushDeletedWindows();
}

}  // namespace
