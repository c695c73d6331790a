// What a screen reader learns of the board, read through Qt's accessibility interface as an
// assistive technology would read it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <set>

#include "board/board.h"
#include "board/control_names.h"
#include "catalogue/catalogue.h"
#include "gui_helpers.h"
#include "toolkit/qt/qt_backend.h"

namespace {

using catalogue::CellKind;
using testing_gui::Control;
using testing_gui::FindForm;

QString Name(const std::string& name) {
  return QString::fromStdString(name);
}

QAccessibleInterface* Accessible(QObject* object) {
  return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

class AccessibilityTest : public ::testing::Test {
 protected:
  void TearDown() override {
    board.Unload();
    testing_gui::FlushDeletedWindows();
  }

  void Open(int puzzle) {
    puzzleNum = std::int16_t(puzzle);
    board.Show();
  }
  QAccessibleInterface* Box(int row, int column) {
    return Accessible(Control<QLineEdit>("frmQuote", Name(board::BoxName(row, column))));
  }
  QAccessibleInterface* Square(int square) {
    return Accessible(Control<QLabel>("frmQuote", Name(board::LetterLabelName(square))));
  }
  QAccessibleInterface* Clue(int row) {
    return Accessible(Control<QLabel>("frmQuote", Name(board::ClueLabelName(row))));
  }
  QAccessibleInterface* Hint() { return Accessible(Control("frmQuote", "ImgQmark")); }

  char programName[10] = "wordlooms";
  toolkit::qt::QtBackend backend{programName};
  toolkit::Program program{backend};
  std::int16_t puzzleNum = 0;
  board::Board board{program, puzzleNum};
};

struct BoxCase {
  int puzzle;
  int row;
  int column;
  const char* name;
};

// One answer to a row, two answers split at a gap or running on (each named by its own half of
// the clue), a one-letter answer, a clue whose ampersand is read once, and a puzzle whose first
// row is unused, where the clues are still counted from the top.
TEST_F(AccessibilityTest, BoxNamesItsClueItsPlaceInTheAnswerAndItsSquare) {
  const BoxCase cases[] = {
      {1, 1, 3, "clue 1, 'string instrument', letter 3 of 6, square 17"},
      {1, 7, 5, "clue 7, 'cut of meat', letter 5 of 5, square 3"},
      {3, 6, 5, "clue 6, 'pickled bulb', letter 5 of 5, square 49"},
      {3, 6, 7, "clue 6, 'the royal __', letter 1 of 2, square 22"},
      {16, 6, 4, "clue 6, 'satellite', letter 4 of 4, square 8"},
      {16, 6, 5, "clue 6, 'fuzzy brown fruit', letter 1 of 4, square 15"},
      {20, 1, 7, "clue 1, 'eighth letter', letter 1 of 1, square 4"},
      {2, 2, 1, "clue 1, 'not wholly', letter 1 of 6, square 14"},
      {2, 6, 6, "clue 5, 'pick & ______ (be fussy)', letter 6 of 6, square 20"},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "puzzle " << c.puzzle << " box " << c.row << "," << c.column);
    Open(c.puzzle);
    QAccessibleInterface* box = Box(c.row, c.column);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->role(), QAccessible::EditableText);
    EXPECT_EQ(box->text(QAccessible::Name).toStdString(), c.name);
    board.Unload();
  }
}

// In every puzzle each box a player can reach has a name of its own, and the square it names is
// the number printed under the box.
TEST_F(AccessibilityTest, EveryShownBoxNamesTheSquareItsNumberShows) {
  for (int puzzle = 1; puzzle <= 25; ++puzzle) {
    SCOPED_TRACE(testing::Message() << "puzzle " << puzzle);
    Open(puzzle);
    std::set<QString> names;
    for (int row = 1; row <= catalogue::kRowCount; ++row) {
      for (int column = 1; column <= catalogue::RowCapacity(row); ++column) {
        if (Control("frmQuote", Name(board::BoxName(row, column)))->isHidden()) continue;
        const QString name = Box(row, column)->text(QAccessible::Name);
        const QString number =
            Control<QLabel>("frmQuote", Name(board::BoxNumberName(row, column)))->text().trimmed();
        EXPECT_TRUE(name.startsWith("clue ")) << name.toStdString();
        EXPECT_TRUE(name.endsWith(", square " + number)) << name.toStdString();
        EXPECT_TRUE(names.insert(name).second) << "twice: " << name.toStdString();
      }
    }
    board.Unload();
  }
}

TEST_F(AccessibilityTest, CluesAreNumberedFromTheFirstShown) {
  Open(2);  // its first row is unused
  EXPECT_EQ(Clue(2)->text(QAccessible::Name), "not wholly");
  EXPECT_EQ(Clue(2)->text(QAccessible::Description), "clue 1");
  EXPECT_EQ(Clue(6)->text(QAccessible::Description), "clue 5");
}

// A square reads out what it shows as its name, which follows the game, and its number (or what
// kind of square it is) as its description.
TEST_F(AccessibilityTest, SquareSaysItsNumberAndWhatItShows) {
  Open(3);
  const catalogue::Puzzle& puzzle = *catalogue::FindPuzzle(3);
  bool sawLetter = false;
  bool sawMark = false;
  bool sawSpace = false;
  for (int square = 1; square <= catalogue::kCellCount; ++square) {
    SCOPED_TRACE(testing::Message() << "square " << square);
    const catalogue::QuoteCell& cell = puzzle.Cell(square);
    QAccessibleInterface* shown = Square(square);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->role(), QAccessible::StaticText);
    const QString description = shown->text(QAccessible::Description);
    switch (cell.Kind) {
      case CellKind::Letter:
        sawLetter = true;
        EXPECT_EQ(description, QString("square %1").arg(cell.Number));
        EXPECT_EQ(shown->text(QAccessible::Name), "");
        break;
      case CellKind::Punctuation:
        sawMark = true;
        EXPECT_EQ(description, "punctuation");
        EXPECT_EQ(shown->text(QAccessible::Name), QString(QChar(cell.Mark)));
        break;
      case CellKind::Blank:
        sawSpace = true;
        EXPECT_EQ(description, "space");
        break;
    }
  }
  EXPECT_TRUE(sawLetter && sawMark && sawSpace);

  QTest::mouseClick(Control<QPushButton>("frmQuote", "CmdAnswer"), Qt::LeftButton);
  for (int square = 1; square <= catalogue::kCellCount; ++square) {
    const catalogue::QuoteCell& cell = puzzle.Cell(square);
    if (cell.Kind == CellKind::Letter) {
      const auto named = [&] { return Square(square)->text(QAccessible::Name); };
      const QString letter(QChar(cell.Letter));
      EXPECT_TRUE(testing_gui::WaitUntil([&] { return named() == letter; }))
          << "square " << square << " to be named " << cell.Letter << "; it is named "
          << named().toStdString();
    }
  }
}

// The question mark is a button called "Hint", and pressing it the way a screen reader does
// gives the hints, as a click would.
TEST_F(AccessibilityTest, QuestionMarkIsAHintButtonThatCanBePressed) {
  Open(1);
  QAccessibleInterface* hint = Hint();
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->role(), QAccessible::Button);
  EXPECT_EQ(hint->text(QAccessible::Name), "Hint");
  QAccessibleActionInterface* actions = hint->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  actions->doAction(QAccessibleActionInterface::pressAction());
  // VIOLIN and AIM
  const auto firsts = [&] {
    return Box(1, 1)->text(QAccessible::Value) + Box(2, 1)->text(QAccessible::Value);
  };
  EXPECT_TRUE(testing_gui::WaitUntil([&] { return firsts() == "VA"; }))
      << "the hint to show V and A in the first boxes; they show " << firsts().toStdString();
}

TEST_F(AccessibilityTest, ButtonsAndTheWindowAreNamedAsShown) {
  Open(1);
  const std::pair<const char*, const char*> buttons[] = {
      {"cmdUpdate", "Update"},
      {"CmdAnswer", "Get the Answers"},
      {"cmdStartOver", "Start this Wordloom Over"},
      {"CmdNext", "Next Wordloom"},
      {"CmdExit", "Exit"},
  };
  for (const auto& [control, name] : buttons) {
    QAccessibleInterface* button = Accessible(Control("frmQuote", control));
    ASSERT_NE(button, nullptr) << control;
    EXPECT_EQ(button->role(), QAccessible::Button) << control;
    EXPECT_EQ(button->text(QAccessible::Name).simplified(), name) << control;
  }
  QAccessibleInterface* window = Accessible(FindForm("frmQuote"));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name).toStdString(), catalogue::FindPuzzle(1)->Title());
}

}  // namespace
