// The board on real widgets: its layout, its set-up for every puzzle, and its commands.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <set>

#include "board/board.h"
#include "board/control_names.h"
#include "catalogue/catalogue.h"
#include "gui_helpers.h"
#include "toolkit/captions.h"
#include "toolkit/qt/qt_backend.h"

namespace {

using catalogue::CellKind;
using catalogue::Puzzle;
using testing_gui::Control;
using testing_gui::FindForm;

QString Name(const std::string& name) {
  return QString::fromStdString(name);
}

class BoardTest : public ::testing::Test {
 protected:
  void TearDown() override {
    board.Unload();
    testing_gui::FlushDeletedWindows();
  }

  void Open(int puzzle) {
    puzzleNum = std::int16_t(puzzle);
    board.Show();
  }
  const Puzzle& Current() { return *catalogue::FindPuzzle(puzzleNum); }

  QLineEdit* Box(int row, int column) {
    return Control<QLineEdit>("frmQuote", Name(board::BoxName(row, column)));
  }
  QLineEdit* Box(catalogue::BoxPosition at) { return Box(at.row, at.column); }
  QLabel* BoxNumber(int row, int column) {
    return Control<QLabel>("frmQuote", Name(board::BoxNumberName(row, column)));
  }
  QLabel* Clue(int row) { return Control<QLabel>("frmQuote", Name(board::ClueLabelName(row))); }
  QLabel* Letter(int square) {
    return Control<QLabel>("frmQuote", Name(board::LetterLabelName(square)));
  }
  QLabel* SquareNumber(int square) {
    return Control<QLabel>("frmQuote", Name(board::SquareNumberName(square)));
  }
  void Click(const char* control) {
    QTest::mouseClick(Control("frmQuote", control), Qt::LeftButton);
  }
  // What the 63 squares show, in grid order.
  QStringList Squares() {
    QStringList shown;
    for (int square = 1; square <= 63; ++square) shown << Letter(square)->text();
    return shown;
  }
  QStringList Boxes() {
    QStringList texts;
    for (int row = 1; row <= 7; ++row)
      for (int column = 1; column <= catalogue::RowCapacity(row); ++column)
        texts << Box(row, column)->text();
    return texts;
  }
  // The clue rows' visible columns, row by row.
  std::vector<int> VisibleColumns(int row) {
    std::vector<int> columns;
    for (int column = 1; column <= catalogue::RowCapacity(row); ++column)
      if (!Box(row, column)->isHidden()) columns.push_back(column);
    return columns;
  }

  // Holds every control of the board against the start state of `puzzle`.
  void ExpectStartState(const Puzzle& puzzle) {
    SCOPED_TRACE(puzzle.Number);
    EXPECT_EQ(FindForm("frmQuote")->windowTitle().toStdString(), puzzle.Title());
    for (int row = 1; row <= 7; ++row) {
      const auto& clueRow = puzzle.Row(row);
      EXPECT_EQ(Clue(row)->isHidden(), clueRow.Boxes().empty()) << "row " << row;
      if (!clueRow.Boxes().empty()) {
        EXPECT_EQ(toolkit::ShownCaption(clueRow.ClueText), Clue(row)->text().toStdString());
      }
      for (int column = 1; column <= catalogue::RowCapacity(row); ++column) {
        const catalogue::ClueBox* used = nullptr;
        for (const auto& box : clueRow.Boxes())
          if (box.Column == column) used = &box;
        EXPECT_EQ(Box(row, column)->isHidden(), used == nullptr) << row << "," << column;
        EXPECT_EQ(BoxNumber(row, column)->isHidden(), used == nullptr) << row << "," << column;
        EXPECT_EQ(Box(row, column)->text(), "");
        if (used) {
          EXPECT_EQ(BoxNumber(row, column)->text(),
                    QString("%1").arg(used->Number, 2, 10, QChar(' ')));
        }
      }
    }
    for (int square = 1; square <= 63; ++square) {
      const auto& cell = puzzle.Cell(square);
      const bool letter = cell.Kind == CellKind::Letter;
      EXPECT_EQ(Letter(square)->frameShape(), letter ? QFrame::Box : QFrame::NoFrame) << square;
      EXPECT_EQ(Letter(square)->text(),
                cell.Kind == CellKind::Punctuation ? QString(QChar(cell.Mark)) : QString())
          << square;
      EXPECT_EQ(SquareNumber(square)->isHidden(), !letter) << square;
      EXPECT_EQ(SquareNumber(square)->text(), letter ? QString::number(cell.Number) : QString())
          << square;
      EXPECT_FALSE(Letter(square)->isHidden());
    }
  }

  char programName[10] = "wordlooms";
  toolkit::qt::QtBackend backend{programName};
  toolkit::Program program{backend};
  std::int16_t puzzleNum = 0;
  board::Board board{program, puzzleNum};
};

TEST_F(BoardTest, WindowPanelsAndControlsStandWhereTheDesignPutsThem) {
  Open(1);
  QWidget* window = FindForm("frmQuote");
  EXPECT_EQ(window->size(), QSize(7785 / 15, 5625 / 15));
  EXPECT_EQ(window->pos(), QPoint(500 / 15, 150 / 15));
  struct Expected {
    QString name, parent;
    int left, top, width, height;
  };
  const std::vector<Expected> table = {
      {"Frame2", "frmQuote", 0, 0, 7815, 3375},
      {"Frame1", "frmQuote", 0, 3360, 7815, 2295},
      {"lblWord01", "Frame2", 120, 0, 2655, 435},
      {"lblWord07", "Frame2", 120, 2880, 2655, 435},
      {"txtW01L01", "Frame2", 2880, 0, 255, 285},
      {"txtW02L09", "Frame2", 5760, 480, 255, 285},
      {"txtW07L07", "Frame2", 5040, 2880, 255, 285},
      {"lblW03L05", "Frame2", 4320, 1200, 255, 255},
      {"lblW02L09", "Frame2", 5760, 720, 255, 255},
      {"lblLtr01", "Frame1", 120, 360, 375, 375},
      {"lblLtr21", "Frame1", 7320, 360, 375, 375},
      {"lblLtr22", "Frame1", 120, 1080, 375, 375},
      {"lblltr50", "Frame1", 2640, 1800, 375, 375},
      {"lblLtr63", "Frame1", 7320, 1800, 375, 375},
      {"lbl01", "Frame1", 120, 120, 375, 255},
      {"lbl22", "Frame1", 120, 840, 375, 255},
      {"lbl63", "Frame1", 7320, 1560, 375, 255},
      {"cmdUpdate", "Frame2", 6600, 120, 735, 495},
      {"CmdAnswer", "Frame2", 6240, 840, 1455, 495},
      {"cmdStartOver", "Frame2", 6240, 1440, 1455, 495},
      {"CmdNext", "Frame2", 6240, 2040, 1455, 495},
      {"CmdExit", "Frame2", 6960, 2760, 735, 495},
      {"ImgQmark", "Frame2", 6360, 2880, 180, 240},
  };
  for (const Expected& e : table) {
    QWidget* control = e.name.startsWith("Frame") ? window->findChild<QWidget*>(e.name)
                                                  : Control("frmQuote", e.name);
    ASSERT_NE(control, nullptr) << e.name.toStdString();
    EXPECT_EQ(control->geometry(), QRect(e.left / 15, e.top / 15, e.width / 15, e.height / 15))
        << e.name.toStdString();
    EXPECT_EQ(control->parentWidget()->objectName(), e.parent) << e.name.toStdString();
  }
  for (const char* absent : {"txtW01L09", "txtW07L08", "lblW07L08", "lblLtr50", "lblltr49"})
    EXPECT_EQ(Control("frmQuote", absent), nullptr) << absent;
  EXPECT_EQ(window->findChildren<QLineEdit*>().size(), 56);
  EXPECT_EQ(window->findChild<QWidget*>("Frame2")->palette().color(QPalette::Window),
            QColor(255, 128, 255));
  EXPECT_EQ(window->findChild<QWidget*>("Frame1")->palette().color(QPalette::Window),
            QColor(128, 128, 255));
}

TEST_F(BoardTest, ControlsHaveTheirFontsAndBoxesAndSquaresAreDrawnOverTheirNumbers) {
  Open(1);
  struct Expected {
    QWidget* control;
    double points;
    bool bold;
  };
  const std::vector<Expected> fonts = {{Clue(1), 12, false},
                                       {Box(1, 1), 9.75, false},
                                       {BoxNumber(1, 1), 12, false},
                                       {Letter(50), 14.25, true},
                                       {SquareNumber(50), 12, false}};
  for (const Expected& e : fonts) {
    EXPECT_EQ(QFontInfo(e.control->font()).family(), "Liberation Serif");
    EXPECT_EQ(e.control->font().pointSizeF(), e.points) << e.control->objectName().toStdString();
    EXPECT_EQ(e.control->font().bold(), e.bold);
  }
  EXPECT_TRUE(Letter(1)->alignment() & Qt::AlignHCenter);
  EXPECT_TRUE(Box(1, 1)->alignment() & Qt::AlignHCenter);
  EXPECT_FALSE(Letter(1)->autoFillBackground());  // transparent: the panel shows through
  // Later siblings are drawn on top.
  const auto drawnOver = [](QWidget* upper, QWidget* lower) {
    const auto siblings = upper->parentWidget()->children();
    return siblings.indexOf(upper) > siblings.indexOf(lower);
  };
  EXPECT_TRUE(drawnOver(Box(3, 5), BoxNumber(3, 5)));
  EXPECT_TRUE(drawnOver(Letter(22), SquareNumber(22)));
  EXPECT_TRUE(drawnOver(Letter(1), SquareNumber(22)));
  // Framed neighbours overlap by one pixel, so their borders fall on one line.
  EXPECT_EQ(Letter(5)->geometry().left(), Letter(4)->geometry().right());
}

TEST_F(BoardTest, TabVisitsTheVisibleBoxesClueByClueThenTheButtons) {
  Open(2);  // rows 1 and 7 are empty: their boxes are skipped
  QWidget* window = FindForm("frmQuote");
  EXPECT_EQ(window->focusWidget(), Box(2, 1));
  QStringList expected;
  for (int row = 2; row <= 6; ++row)
    for (int column : VisibleColumns(row)) expected << Name(board::BoxName(row, column));
  expected << "cmdUpdate"
           << "CmdAnswer"
           << "cmdStartOver"
           << "CmdNext"
           << "CmdExit";
  QStringList visited;
  for (int step = 0; step < expected.size(); ++step) {
    visited << window->focusWidget()->objectName();
    QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(visited, expected);
}

TEST_F(BoardTest, EveryPuzzleSetsUpInItsStartState) {
  Open(1);
  for (const Puzzle& puzzle : catalogue::PuzzleCatalogue()) {
    puzzleNum = puzzle.Number;
    QTest::keyClicks(Box(puzzle.BoxOf(1)), "Q");  // set-up must clear what was typed
    // Start Over sets up whatever puzzle the number names now.
    testing_gui::AnswerMessageBox([&] { Click("cmdStartOver"); }, QMessageBox::Ok);
    ExpectStartState(puzzle);
  }
}

TEST_F(BoardTest, SetUpShowsExactlyThePuzzlesBoxes) {
  struct Case {
    int puzzle;
    int row;
    std::vector<int> columns;
  };
  const std::vector<Case> cases = {
      {1, 1, {1, 2, 3, 4, 5, 6}},
      {2, 1, {}},
      {2, 7, {}},
      {20, 1, {1, 2, 3, 4, 7}},
      {22, 7, {1, 2, 3, 6}},
      {3, 6, {1, 2, 3, 4, 5, 7, 8}},
      {16, 6, {1, 2, 3, 4, 5, 6, 7, 8}},
      {3, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const Case& c : cases) {
    Open(c.puzzle);
    EXPECT_EQ(VisibleColumns(c.row), c.columns) << c.puzzle << " row " << c.row;
    EXPECT_EQ(Clue(c.row)->isHidden(), c.columns.empty());
    board.Unload();
  }
  Open(1);
  EXPECT_EQ(BoxNumber(2, 3)->text(), " 1");
  EXPECT_EQ(BoxNumber(1, 1)->text(), "10");
  EXPECT_EQ(BoxNumber(2, 2)->text(), " 9");
  EXPECT_EQ(SquareNumber(4)->text(), "1");
  EXPECT_EQ(SquareNumber(13)->text(), "8");
  EXPECT_EQ(Clue(1)->text(), "string instrument");
}

TEST_F(BoardTest, PunctuationShowsItsMarkUnframedAndUnnumbered) {
  for (const Puzzle& puzzle : catalogue::PuzzleCatalogue()) {
    for (int square = 2; square < 63; ++square) {
      const auto& cell = puzzle.Cell(square);
      if (cell.Kind != CellKind::Punctuation) continue;
      Open(puzzle.Number);
      SCOPED_TRACE(puzzle.Number);
      EXPECT_EQ(Letter(square)->text(), QString(QChar(cell.Mark)));
      EXPECT_EQ(Letter(square)->frameShape(), QFrame::NoFrame);
      EXPECT_TRUE(SquareNumber(square)->isHidden());
      // Numbering passes over the mark.
      int before = square - 1, after = square + 1;
      while (puzzle.Cell(before).Kind != CellKind::Letter) --before;
      while (puzzle.Cell(after).Kind != CellKind::Letter) ++after;
      EXPECT_EQ(SquareNumber(before)->text().toInt() + 1, SquareNumber(after)->text().toInt());
      board.Unload();
    }
  }
}

TEST_F(BoardTest, ANumberOutsideTheCatalogueLeavesTheDefaultState) {
  for (int outside : {0, 26}) {
    Open(outside);
    QWidget* window = FindForm("frmQuote");
    EXPECT_EQ(window->windowTitle(), "Velmora's Wordloom #--");
    for (int row = 1; row <= 7; ++row) {
      EXPECT_FALSE(Clue(row)->isHidden());
      EXPECT_EQ(Clue(row)->text(), "xxxxxxxxxxxxxxx");
      EXPECT_TRUE(VisibleColumns(row).empty());
    }
    for (int square = 1; square <= 63; ++square) {
      EXPECT_TRUE(SquareNumber(square)->isHidden());
      EXPECT_EQ(Letter(square)->frameShape(), QFrame::NoFrame);
      EXPECT_EQ(Letter(square)->text(), "");
    }
    const QStringList before = Squares();
    Click("cmdUpdate");
    Click("CmdAnswer");
    Click("ImgQmark");
    EXPECT_EQ(Squares(), before);
    EXPECT_EQ(Boxes(), QStringList(56, ""));
    board.Unload();
  }
}

TEST_F(BoardTest, UpdateCarriesViolinIntoItsSquares) {
  Open(1);
  const char* violin = "VIOLIN";
  for (int column = 1; column <= 6; ++column)
    QTest::keyClicks(Box(1, column), QString(violin[column - 1]));
  EXPECT_EQ(Squares(), QStringList(63, ""));  // typing alone changes no square
  Click("cmdUpdate");
  QStringList expected(63, "");
  const int squares[] = {15, 59, 29, 58, 7, 53};
  for (int i = 0; i < 6; ++i) expected[squares[i] - 1] = QString(violin[i]);
  EXPECT_EQ(Squares(), expected);

  // Deleting one letter empties exactly its square at the next Update.
  Box(1, 3)->setFocus();
  QTest::keyClick(Box(1, 3), Qt::Key_Backspace);
  Click("cmdUpdate");
  expected[29 - 1] = "";
  EXPECT_EQ(Squares(), expected);
}

TEST_F(BoardTest, UpdateCopiesWhateverABoxHolds) {
  Open(1);
  const QStringList typed = {"v",
                             "7",
                             " ",
                             "&",
                             "?",
                             QString::fromUtf8("\xC3\xA9"),
                             QString::fromUtf8("\xF0\x9F\x98\x80"),
                             QString::fromUtf8("\xD7\x90")};
  for (int column = 1; column <= 6; ++column) Box(1, column)->setText(typed[column - 1]);
  Box(2, 1)->setText(typed[6]);
  Box(2, 2)->setText(typed[7]);
  Click("cmdUpdate");
  const Puzzle& puzzle = Current();
  for (int column = 1; column <= 6; ++column)
    EXPECT_EQ(Letter(puzzle.CellIndexOf(puzzle.Row(1).Boxes()[column - 1].Number))->text(),
              typed[column - 1]);
  EXPECT_EQ(Letter(puzzle.CellIndexOf(puzzle.Row(2).Boxes()[0].Number))->text(), typed[6]);
  EXPECT_EQ(Letter(puzzle.CellIndexOf(puzzle.Row(2).Boxes()[1].Number))->text(), typed[7]);
}

TEST_F(BoardTest, UpdateNeverReadsHiddenBoxesNorTouchesAnythingButLetterSquares) {
  Open(2);
  board.Me().TextBoxNamed("txtW01L01").SetText("Z");  // row 1 is not used by puzzle 2
  board.Me().TextBoxNamed("txtW07L01").SetText("Z");
  QTest::keyClicks(Box(3, 1), "K");
  const QStringList numbersBefore = [&] {
    QStringList numbers;
    for (int square = 1; square <= 63; ++square) numbers << SquareNumber(square)->text();
    return numbers;
  }();
  Click("cmdUpdate");
  EXPECT_FALSE(Squares().contains("Z"));
  EXPECT_EQ(Squares().count("K"), 1);
  for (int square = 1; square <= 63; ++square)
    EXPECT_EQ(SquareNumber(square)->text(), numbersBefore[square - 1]);
  EXPECT_EQ(Box(1, 1)->text(), "Z");
}

TEST_F(BoardTest, EveryBoxFeedsExactlyItsOwnSquare) {
  for (const Puzzle& puzzle : catalogue::PuzzleCatalogue()) {
    Open(puzzle.Number);
    SCOPED_TRACE(puzzle.Number);
    for (int number = 1; number <= puzzle.LetterCount; ++number) {
      const QStringList before = Squares();
      QLineEdit* box = Box(puzzle.BoxOf(number));
      box->clear();
      QTest::keyClicks(box, "#");
      Click("cmdUpdate");
      QStringList expected = before;
      expected[puzzle.CellIndexOf(number) - 1] = "#";
      ASSERT_EQ(Squares(), expected) << "box numbered " << number;
      box->clear();
      Click("cmdUpdate");
    }
    board.Unload();
  }
}

TEST_F(BoardTest, GetTheAnswersRevealsEveryLetterAndUpdateThenChangesNothing) {
  Open(1);
  QTest::keyClicks(Box(1, 1), "x");
  Click("CmdAnswer");
  const Puzzle& puzzle = Current();
  QStringList expected;
  for (const auto& cell : puzzle.Cells)
    expected << (cell.Kind == CellKind::Letter ? QString(QChar(cell.Letter)) : QString());
  EXPECT_EQ(Squares(), expected);
  EXPECT_EQ(Letter(50)->text(), "A");
  for (int row = 1; row <= 7; ++row)
    for (const auto& box : puzzle.Row(row).Boxes())
      EXPECT_EQ(Box(row, box.Column)->text(), QString(QChar(box.Letter)));
  EXPECT_EQ(Box(1, 7)->text(), "");  // hidden boxes stay empty
  EXPECT_EQ(BoxNumber(1, 1)->text(), "10");

  const QStringList boxes = Boxes();
  Click("CmdAnswer");
  Click("cmdUpdate");
  EXPECT_EQ(Squares(), expected);
  EXPECT_EQ(Boxes(), boxes);

  // An overwritten answer reaches only its own square.
  Box(1, 1)->selectAll();
  QTest::keyClicks(Box(1, 1), "w");
  Click("cmdUpdate");
  expected[15 - 1] = "w";
  EXPECT_EQ(Squares(), expected);
}

TEST_F(BoardTest, GetTheAnswersKeepsPunctuation) {
  for (const Puzzle& puzzle : catalogue::PuzzleCatalogue()) {
    Open(puzzle.Number);
    Click("CmdAnswer");
    for (int square = 1; square <= 63; ++square) {
      const auto& cell = puzzle.Cell(square);
      const QString shown = cell.Kind == CellKind::Letter        ? QString(QChar(cell.Letter))
                            : cell.Kind == CellKind::Punctuation ? QString(QChar(cell.Mark))
                                                                 : QString();
      EXPECT_EQ(Letter(square)->text(), shown) << puzzle.Number << " square " << square;
    }
    board.Unload();
  }
}

TEST_F(BoardTest, HintWritesFirstLettersOnlyIntoHintBoxes) {
  Open(1);
  Click("ImgQmark");
  QStringList firsts;
  for (int row = 1; row <= 7; ++row) firsts << Box(row, 1)->text();
  EXPECT_EQ(firsts, QStringList({"V", "A", "E", "K", "A", "F", "S"}));
  EXPECT_EQ(Squares(), QStringList(63, ""));  // nothing reaches the squares before Update

  // A changed hint letter is restored; other typed letters stay.
  Box(1, 1)->selectAll();
  QTest::keyClicks(Box(1, 1), "q");
  QTest::keyClicks(Box(1, 2), "r");
  Click("ImgQmark");
  EXPECT_EQ(Box(1, 1)->text(), "V");
  EXPECT_EQ(Box(1, 2)->text(), "r");

  // The hinted letters travel with the next Update.
  Click("cmdUpdate");
  EXPECT_EQ(Letter(15)->text(), "V");
}

TEST_F(BoardTest, HintFollowsEachPuzzlesAnswers) {
  for (const Puzzle& puzzle : catalogue::PuzzleCatalogue()) {
    Open(puzzle.Number);
    SCOPED_TRACE(puzzle.Number);
    // Mark every visible box, so that the boxes a hint must leave alone can be seen to stay.
    for (int row = 1; row <= 7; ++row)
      for (int column : VisibleColumns(row)) Box(row, column)->setText("*");
    Click("ImgQmark");
    for (int row = 1; row <= 7; ++row) {
      const auto& clueRow = puzzle.Row(row);
      for (const auto& box : clueRow.Boxes()) {
        const bool first = box.Column == 1 && clueRow.HintLetter;
        const bool second = box.Column == clueRow.SecondAnswerColumn && clueRow.SecondHintLetter;
        EXPECT_EQ(Box(row, box.Column)->text(),
                  first || second ? QString(QChar(box.Letter)) : QString("*"))
            << "row " << row << " column " << box.Column;
      }
    }
    board.Unload();
  }
  // The shapes' two-hint rows and one-letter rows, by hand.
  Open(3);
  Click("ImgQmark");
  EXPECT_NE(Box(6, 7)->text(), "");
  EXPECT_EQ(Box(7, 7)->text(), "");  // row 7's second answer is one letter long
  board.Unload();
  Open(16);
  Click("ImgQmark");
  EXPECT_NE(Box(6, 5)->text(), "");
  EXPECT_EQ(Box(6, 4)->text(), "");
}

TEST_F(BoardTest, StartOverAsksAndOnlyOkErases) {
  Open(1);
  QTest::keyClicks(Box(1, 1), "V");
  Click("cmdUpdate");
  const QStringList squares = Squares();
  for (auto answer : {QMessageBox::Cancel, QMessageBox::NoButton}) {
    const auto seen = testing_gui::AnswerMessageBox([&] { Click("cmdStartOver"); }, answer);
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(Box(1, 1)->text(), "V");
    EXPECT_EQ(Squares(), squares);
  }
  const auto escaped =
      testing_gui::AnswerMessageBoxWithKey([&] { Click("cmdStartOver"); }, Qt::Key_Escape);
  EXPECT_TRUE(escaped.shown);
  EXPECT_EQ(Box(1, 1)->text(), "V");

  const auto seen = testing_gui::AnswerMessageBox([&] { Click("cmdStartOver"); }, QMessageBox::Ok);
  EXPECT_EQ(seen.title, "Velmora's Wordlooms - Warning");
  EXPECT_EQ(seen.text,
            "Are you sure you want to erase everything and start this wordloom over again from "
            "the beginning?");
  EXPECT_EQ(seen.icon, QMessageBox::Information);
  EXPECT_EQ(seen.buttons, QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ(seen.defaultButton, QMessageBox::Ok);
  ExpectStartState(Current());
}

TEST_F(BoardTest, NextMovesOnAndAfterTheLastPuzzleCloses) {
  Open(1);
  QWidget* window = FindForm("frmQuote");
  window->move(40, 40);
  QTest::keyClicks(Box(1, 1), "V");
  Click("CmdNext");
  EXPECT_EQ(puzzleNum, 2);
  EXPECT_EQ(window->pos(), QPoint(40, 40));  // the same window, where the player left it
  EXPECT_TRUE(Clue(1)->isHidden());          // puzzle 1's first clue is not seen on puzzle 2
  ExpectStartState(Current());
  board.Unload();

  Open(24);
  Click("CmdNext");
  EXPECT_EQ(puzzleNum, 25);
  ExpectStartState(Current());
  Click("CmdNext");
  EXPECT_EQ(puzzleNum, 1);
  EXPECT_FALSE(board.IsLoaded());
}

TEST_F(BoardTest, ExitAndTheCloseControlUnloadTheBoard) {
  for (const std::function<void()>& close : std::vector<std::function<void()>>{
           [&] { Click("CmdExit"); }, [] { FindForm("frmQuote")->close(); },
           [] { testing_gui::PressAccessKey("frmQuote", Qt::Key_X); }}) {
    Open(5);
    QTest::keyClicks(Box(2, 1), "Q");
    close();
    EXPECT_TRUE(testing_gui::WaitUntil([&] { return !board.IsLoaded(); }));
    EXPECT_EQ(puzzleNum, 5);
    testing_gui::FlushDeletedWindows();
    Open(5);
    EXPECT_EQ(Box(2, 1)->text(), "");
    board.Unload();
    testing_gui::FlushDeletedWindows();
  }
}

TEST_F(BoardTest, AccessKeysPressTheButtons) {
  Open(1);
  testing_gui::PressAccessKey("frmQuote", Qt::Key_A);
  EXPECT_TRUE(testing_gui::WaitUntil([&] { return Letter(15)->text() == "V"; }));
  testing_gui::PressAccessKey("frmQuote", Qt::Key_N);
  EXPECT_TRUE(testing_gui::WaitUntil([&] { return puzzleNum == 2; }));
}

}  // namespace
