// The board on real windows of whichever backend the test driver is built with: its layout, its
// set-up for every puzzle, and its commands.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/board.h"
#include "board/control_names.h"
#include "catalogue/catalogue.h"
#include "driver/driver.h"
#include "shown_boxes.h"
#include "toolkit/captions.h"

namespace {

using catalogue::CellKind;
using catalogue::Puzzle;
using driver::Answer;
using driver::Border;
using driver::Rect;

constexpr char kBoard[] = "frmQuote";
using Texts = std::vector<std::string>;

// Builds the expected number caption of a box: 4 becomes a space and a 4, while 10 stays as it is.
// Squares show plain digits and do not go through here.
std::string TwoCharacters(int number) {
  return (number < 10 ? " " : "") + std::to_string(number);
}

// Each test gets its own driver, program and board. The helpers name a control, act on it or read
// it through the driver, so what they return is what the window shows, not what the model holds.
class BoardTest : public ::testing::Test {
 protected:
  // Runs after tests that closed the board themselves too, so Unload has to accept a board that is
  // not loaded. It comes before the members are destroyed, while the driver can still settle the
  // window's remaining work.
  void TearDown() override {
    board.Unload();
    d.Settle();
  }

  // The number is set before Show because set-up reads it. Nothing is unloaded here: a test that
  // opens a second puzzle has the first one unloaded beforehand.
  void Open(int puzzle) {
    puzzleNum = std::int16_t(puzzle);
    board.Show();
  }
  // Looks the puzzle up at each call, so it follows the number after Next. It needs a number from
  // the catalogue, as the result of the lookup is dereferenced.
  const Puzzle& Current() { return *catalogue::FindPuzzle(puzzleNum); }

  static std::string Box(int row, int column) { return board::BoxName(row, column); }
  static std::string Box(catalogue::BoxPosition at) { return Box(at.row, at.column); }
  static std::string BoxNumber(int row, int column) { return board::BoxNumberName(row, column); }
  static std::string Clue(int row) { return board::ClueLabelName(row); }
  static std::string Letter(int square) { return board::LetterLabelName(square); }
  static std::string SquareNumber(int square) { return board::SquareNumberName(square); }

  std::string Shown(const std::string& control) { return d.ShownText(kBoard, control); }
  bool Visible(const std::string& control) { return d.Visible(kBoard, control); }
  void Click(const char* control) { d.Click(kBoard, control); }
  void Type(const std::string& box, std::string_view text) { d.Type(kBoard, box, text); }

  // What the 63 squares show, in grid order.
  Texts Squares() {
    Texts shown;
    // Square n lands at index n - 1, hence the - 1 wherever a test picks out one square.
    for (int square = 1; square <= 63; ++square) shown.push_back(Shown(Letter(square)));
    return shown;
  }
  // Takes in hidden boxes as well, row by row; the capacities of the seven rows add up to 56.
  Texts Boxes() {
    Texts texts;
    for (int row = 1; row <= 7; ++row)
      for (int column = 1; column <= catalogue::RowCapacity(row); ++column)
        texts.push_back(Shown(Box(row, column)));
    return texts;
  }
  // The clue rows' visible columns, row by row.
  std::vector<int> VisibleColumns(int row) {
    std::vector<int> columns;
    for (int column = 1; column <= catalogue::RowCapacity(row); ++column)
      if (Visible(Box(row, column))) columns.push_back(column);
    return columns;
  }

  // Holds every control of the board against the start state of `puzzle`.
  void ExpectStartState(const Puzzle& puzzle) {
    SCOPED_TRACE(puzzle.Number);
    EXPECT_EQ(d.FormCaption(kBoard), puzzle.Title());
    for (int row = 1; row <= 7; ++row) {
      const auto& clueRow = puzzle.Row(row);
      EXPECT_EQ(Visible(Clue(row)), !clueRow.Boxes().empty()) << "row " << row;
      // A row without boxes may keep an older caption while hidden, so the text is compared for
      // visible clues alone.
      if (!clueRow.Boxes().empty()) {
        EXPECT_EQ(toolkit::ShownCaption(clueRow.ClueText), Shown(Clue(row)));
      }
      for (int column = 1; column <= catalogue::RowCapacity(row); ++column) {
        // Boxes are matched by their Column, not by their place in the list. A pointer still null
        // after the loop means that the puzzle does not use this column, and box and number must
        // both be hidden.
        const catalogue::ClueBox* used = nullptr;
        for (const auto& box : clueRow.Boxes())
          if (box.Column == column) used = &box;
        EXPECT_EQ(Visible(Box(row, column)), used != nullptr) << row << "," << column;
        EXPECT_EQ(Visible(BoxNumber(row, column)), used != nullptr) << row << "," << column;
        EXPECT_EQ(Shown(Box(row, column)), "");
        if (used) {
          EXPECT_EQ(Shown(BoxNumber(row, column)), TwoCharacters(used->Number));
        }
      }
    }
    for (int square = 1; square <= 63; ++square) {
      const auto& cell = puzzle.Cell(square);
      // Whether a square holds a letter settles its frame and its number. The letter itself must
      // not show yet; a punctuation mark is there from the start.
      const bool letter = cell.Kind == CellKind::Letter;
      EXPECT_EQ(d.BorderOf(kBoard, Letter(square)), letter ? Border::FlatLine : Border::None)
          << square;
      EXPECT_EQ(Shown(Letter(square)),
                cell.Kind == CellKind::Punctuation ? std::string(1, cell.Mark) : std::string())
          << square;
      EXPECT_EQ(Visible(SquareNumber(square)), letter) << square;
      EXPECT_EQ(Shown(SquareNumber(square)), letter ? std::to_string(cell.Number) : std::string())
          << square;
      EXPECT_TRUE(Visible(Letter(square)));
    }
  }

  // The order of these members matters. The program needs the driver's backend, and the board
  // needs the program and the number, so each is declared after what it uses and destroyed before
  // it.
  std::unique_ptr<driver::Driver> driver_ = driver::MakeDriver();
  driver::Driver& d = *driver_;
  toolkit::Program program{d.Backend()};
  // Shared with the board, which reads it at set-up and writes it on Next.
  std::int16_t puzzleNum = 0;
  board::Board board{program, puzzleNum};
};

TEST_F(BoardTest, WindowPanelsAndControlsStandWhereTheDesignPutsThem) {
  Open(1);
  // Design units are divided by 15 to give pixels: 7785 by 5625 becomes 519 by 375, and the
  // position 500, 150 becomes 33, 10 by whole-number division.
  EXPECT_EQ(d.ClientSize(kBoard), (driver::Size{7785 / 15, 5625 / 15}));
  EXPECT_EQ(d.FormPosition(kBoard), (driver::Point{500 / 15, 150 / 15}));
  // Positions are relative to the parent, which is why lblLtr01 has a top of 360 although its
  // panel Frame1 starts at 3360.
  struct Expected {
    std::string name, parent;
    int left, top, width, height;
  };
  // The 63 squares form three lines of 21, with 360 units from square to square and 720 from line
  // to line. Square 50 is the eighth of the third line: 120 + 7 * 360 = 2640. Boxes step by 360 as
  // well, from 2880 for column 1 to 5760 for column 9.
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
    SCOPED_TRACE(e.name);
    ASSERT_TRUE(d.HasControl(kBoard, e.name));
    EXPECT_EQ(d.Geometry(kBoard, e.name),
              (Rect{e.left / 15, e.top / 15, e.width / 15, e.height / 15}));
    EXPECT_EQ(d.ContainerName(kBoard, e.name), e.parent);
  }
  // Names are told apart by case: square 50 is lblltr50, and square 49 has no such spelling. Rows
  // 1 and 7 have fewer columns than row 2, so a ninth box in row 1 and an eighth in row 7 must not
  // exist.
  for (const char* absent : {"txtW01L09", "txtW07L08", "lblW07L08", "lblLtr50", "lblltr49"})
    EXPECT_FALSE(d.HasControl(kBoard, absent)) << absent;
  EXPECT_EQ(d.TextBoxCount(kBoard), 56);
  EXPECT_EQ(d.Background(kBoard, "Frame2"), (toolkit::Color{255, 128, 255}));
  EXPECT_EQ(d.Background(kBoard, "Frame1"), (toolkit::Color{128, 128, 255}));
  const struct {
    const char* name;
    std::string shown;
    char key;
  } buttons[] = {{"cmdUpdate", "Update", 'u'},
                 {"CmdAnswer", "Get the Answers", 'a'},
                 {"cmdStartOver", "Start this Wordloom Over", 's'},
                 {"CmdNext", "Next Wordloom", 'n'},
                 {"CmdExit", "Exit", 'x'}};
  for (const auto& button : buttons) {
    EXPECT_EQ(d.ShownText(kBoard, button.name), button.shown);
    EXPECT_EQ(d.AccessKey(kBoard, button.name), button.key);
    EXPECT_FALSE(d.IsDefaultButton(kBoard, button.name)) << button.name;
    EXPECT_TRUE(d.UsesDialogFont(kBoard, button.name)) << button.name;
  }
  EXPECT_FALSE(d.TakesFocus(kBoard, "ImgQmark"));
}

TEST_F(BoardTest, ControlsHaveTheirFontsAndBoxesAndSquaresAreDrawnOverTheirNumbers) {
  Open(1);
  struct Expected {
    std::string control;
    double points;
    bool bold;
  };
  const std::vector<Expected> fonts = {{Clue(1), 12, false},
                                       {Box(1, 1), 9.75, false},
                                       {BoxNumber(1, 1), 12, false},
                                       {Letter(50), 14.25, true},
                                       {SquareNumber(50), 12, false}};
  for (const Expected& e : fonts)
    EXPECT_EQ(d.FontOf(kBoard, e.control),
              (driver::FontSeen{"Times New Roman", e.points, e.bold, false}))
        << e.control;
  EXPECT_TRUE(d.Centred(kBoard, Letter(1)));
  EXPECT_TRUE(d.Centred(kBoard, Box(1, 1)));
  EXPECT_FALSE(d.Centred(kBoard, Clue(1)));
  // Transparent: the panel shows through.
  EXPECT_EQ(d.Background(kBoard, Letter(1)), std::nullopt);
  EXPECT_EQ(d.Background(kBoard, Clue(1)), std::nullopt);
  // Later siblings are drawn on top.
  EXPECT_TRUE(d.DrawnOver(kBoard, Box(3, 5), BoxNumber(3, 5)));
  // Number 22 spans 840 to 1095 and letter 22 starts at 1080, so the two share a strip one pixel
  // high; the one drawn later covers the other there.
  EXPECT_TRUE(d.DrawnOver(kBoard, Letter(22), SquareNumber(22)));
  // The order holds beyond a single pair: the letter of square 1 also comes after the number of
  // square 22, a whole line further down.
  EXPECT_TRUE(d.DrawnOver(kBoard, Letter(1), SquareNumber(22)));
  EXPECT_TRUE(d.DrawnOver(kBoard, "Frame1", "Frame2"));
  EXPECT_FALSE(d.DrawnOver(kBoard, SquareNumber(22), Letter(22)));
  // Framed neighbours overlap by one pixel, so their borders fall on one line.
  EXPECT_EQ(d.Geometry(kBoard, Letter(5)).left, d.Geometry(kBoard, Letter(4)).Right());
}

TEST_F(BoardTest, TabVisitsTheVisibleBoxesClueByClueThenTheButtons) {
  Open(2);  // rows 1 and 7 are empty: their boxes are skipped
  EXPECT_EQ(d.FocusedControl(kBoard), Box(2, 1));
  Texts expected;
  // Rows 2 to 6 in order, visible boxes from left to right, then the buttons from top to bottom.
  for (int row = 2; row <= 6; ++row)
    for (int column : VisibleColumns(row)) expected.push_back(Box(row, column));
  for (const char* button : {"cmdUpdate", "CmdAnswer", "cmdStartOver", "CmdNext", "CmdExit"})
    expected.push_back(button);
  Texts visited;
  for (std::size_t step = 0; step < expected.size(); ++step) {
    // Recorded before each Tab, so the first entry is the box that has the focus on opening.
    visited.push_back(d.FocusedControl(kBoard));
    d.PressKey(kBoard, "", driver::Key::Tab);
  }
  EXPECT_EQ(visited, expected);
}

TEST_F(BoardTest, EveryPuzzleSetsUpInItsStartState) {
  Open(1);
  // One window serves for all the puzzles, so each set-up has to clear away the one before it: its
  // clues, frames, numbers and typed letters.
  for (const Puzzle& puzzle : catalogue::PuzzleCatalogue()) {
    puzzleNum = puzzle.Number;
    Type(Box(puzzle.BoxOf(1)), "Q");  // set-up must clear what was typed
    // Start Over sets up whatever puzzle the number names now.
    d.AnswerMessageBox([&] { Click("cmdStartOver"); }, Answer::Ok);
    ExpectStartState(puzzle);
  }
}

TEST_F(BoardTest, SetUpShowsExactlyThePuzzlesBoxes) {
  for (const testing_catalogue::ShownBoxes& c : testing_catalogue::kShownBoxes) {
    Open(c.puzzle);
    EXPECT_EQ(VisibleColumns(c.row), c.columns) << c.puzzle << " row " << c.row;
    EXPECT_EQ(Visible(Clue(c.row)), !c.columns.empty());
    board.Unload();
  }
  Open(1);
  EXPECT_EQ(Shown(BoxNumber(2, 3)), " 1");
  EXPECT_EQ(Shown(BoxNumber(1, 1)), "10");
  EXPECT_EQ(Shown(BoxNumber(2, 2)), " 9");
  EXPECT_EQ(Shown(SquareNumber(4)), "1");
  // Numbers count letter squares, not grid squares: square 13 carries 8.
  EXPECT_EQ(Shown(SquareNumber(13)), "8");
  EXPECT_EQ(Shown(Clue(1)), "string instrument");
}

TEST_F(BoardTest, PunctuationShowsItsMarkUnframedAndUnnumbered) {
  for (const Puzzle& puzzle : catalogue::PuzzleCatalogue()) {
    // Squares 1 and 63 are left out because the search below needs a square on either side of the
    // mark.
    for (int square = 2; square < 63; ++square) {
      const auto& cell = puzzle.Cell(square);
      if (cell.Kind != CellKind::Punctuation) continue;
      Open(puzzle.Number);
      SCOPED_TRACE(puzzle.Number);
      EXPECT_EQ(Shown(Letter(square)), std::string(1, cell.Mark));
      EXPECT_EQ(d.BorderOf(kBoard, Letter(square)), Border::None);
      EXPECT_FALSE(Visible(SquareNumber(square)));
      // Numbering passes over the mark.
      int before = square - 1, after = square + 1;
      while (puzzle.Cell(before).Kind != CellKind::Letter) --before;
      while (puzzle.Cell(after).Kind != CellKind::Letter) ++after;
      // The nearest letters before and after the mark must have consecutive numbers, although they
      // stand at least two squares apart.
      EXPECT_EQ(std::stoi(Shown(SquareNumber(before))) + 1, std::stoi(Shown(SquareNumber(after))));
      board.Unload();
    }
  }
}

TEST_F(BoardTest, ANumberOutsideTheCatalogueLeavesTheDefaultState) {
  for (int outside : {0, 26}) {
    Open(outside);
    EXPECT_EQ(d.FormCaption(kBoard), "Velmora's Wordloom #--");
    for (int row = 1; row <= 7; ++row) {
      EXPECT_TRUE(Visible(Clue(row)));
      EXPECT_EQ(Shown(Clue(row)), "xxxxxxxxxxxxxxx");
      EXPECT_TRUE(VisibleColumns(row).empty());
    }
    for (int square = 1; square <= 63; ++square) {
      EXPECT_FALSE(Visible(SquareNumber(square)));
      EXPECT_EQ(d.BorderOf(kBoard, Letter(square)), Border::None);
      EXPECT_EQ(Shown(Letter(square)), "");
    }
    // Holds copies of the texts, so the three clicks can be checked against what was shown before
    // them. Update, answers and hint have no puzzle to work on here.
    const Texts before = Squares();
    Click("cmdUpdate");
    Click("CmdAnswer");
    Click("ImgQmark");
    EXPECT_EQ(Squares(), before);
    EXPECT_EQ(Boxes(), Texts(56, ""));
    board.Unload();
  }
}

TEST_F(BoardTest, UpdateCarriesViolinIntoItsSquares) {
  Open(1);
  const char* violin = "VIOLIN";
  for (int column = 1; column <= 6; ++column)
    Type(Box(1, column), std::string(1, violin[column - 1]));
  EXPECT_EQ(Squares(), Texts(63, ""));  // typing alone changes no square
  Click("cmdUpdate");
  Texts expected(63, "");
  const int squares[] = {15, 59, 29, 58, 7, 53};
  for (int i = 0; i < 6; ++i) expected[squares[i] - 1] = std::string(1, violin[i]);
  EXPECT_EQ(Squares(), expected);

  // Deleting one letter empties exactly its square at the next Update.
  d.Focus(kBoard, Box(1, 3));
  d.PressKey(kBoard, Box(1, 3), driver::Key::Backspace);
  Click("cmdUpdate");
  expected[29 - 1] = "";
  EXPECT_EQ(Squares(), expected);
}

TEST_F(BoardTest, UpdateCopiesWhateverABoxHolds) {
  Open(1);
  // The first six go into row 1, the last two, a four-byte character and a Hebrew letter, into row
  // 2. The ampersand is a special case because a label may read it as an access key mark.
  const Texts typed = {"v", "7", " ", "&", "?", "\xC3\xA9", "\xF0\x9F\x98\x80", "\xD7\x90"};
  for (int column = 1; column <= 6; ++column)
    d.SetBoxText(kBoard, Box(1, column), typed[column - 1]);
  d.SetBoxText(kBoard, Box(2, 1), typed[6]);
  d.SetBoxText(kBoard, Box(2, 2), typed[7]);
  Click("cmdUpdate");
  const Puzzle& puzzle = Current();
  // Goes from box to number to grid square. Using column - 1 as the index works because row 1 uses
  // columns 1 to 6 without a gap.
  for (int column = 1; column <= 6; ++column)
    EXPECT_EQ(Shown(Letter(puzzle.CellIndexOf(puzzle.Row(1).Boxes()[column - 1].Number))),
              typed[column - 1]);
  EXPECT_EQ(Shown(Letter(puzzle.CellIndexOf(puzzle.Row(2).Boxes()[0].Number))), typed[6]);
  EXPECT_EQ(Shown(Letter(puzzle.CellIndexOf(puzzle.Row(2).Boxes()[1].Number))), typed[7]);
}

TEST_F(BoardTest, UpdateNeverReadsHiddenBoxesNorTouchesAnythingButLetterSquares) {
  Open(2);
  // A player cannot type into a hidden box, so the text is set on the form's own controls instead.
  board.Me().TextBoxNamed("txtW01L01").SetText("Z");  // row 1 is not used by puzzle 2
  board.Me().TextBoxNamed("txtW07L01").SetText("Z");
  Type(Box(3, 1), "K");
  const Texts numbersBefore = [&] {
    Texts numbers;
    for (int square = 1; square <= 63; ++square) numbers.push_back(Shown(SquareNumber(square)));
    return numbers;
  }();
  Click("cmdUpdate");
  const Texts squares = Squares();
  EXPECT_EQ(std::count(squares.begin(), squares.end(), "Z"), 0);
  EXPECT_EQ(std::count(squares.begin(), squares.end(), "K"), 1);
  for (int square = 1; square <= 63; ++square)
    EXPECT_EQ(Shown(SquareNumber(square)), numbersBefore[square - 1]);
  // The hidden box still holds its Z: Update neither read it nor cleared it.
  EXPECT_EQ(Shown(Box(1, 1)), "Z");
}

TEST_F(BoardTest, EveryBoxFeedsExactlyItsOwnSquare) {
  for (const Puzzle& puzzle : catalogue::PuzzleCatalogue()) {
    Open(puzzle.Number);
    SCOPED_TRACE(puzzle.Number);
    for (int number = 1; number <= puzzle.LetterCount; ++number) {
      const Texts before = Squares();
      const std::string box = Box(puzzle.BoxOf(number));
      d.SetBoxText(kBoard, box, "");
      Type(box, "#");
      Click("cmdUpdate");
      Texts expected = before;
      expected[puzzle.CellIndexOf(number) - 1] = "#";
      ASSERT_EQ(Squares(), expected) << "box numbered " << number;
      // Emptied and carried over again, so that the next box starts from a grid without letters.
      d.SetBoxText(kBoard, box, "");
      Click("cmdUpdate");
    }
    board.Unload();
  }
}

TEST_F(BoardTest, GetTheAnswersRevealsEveryLetterAndUpdateThenChangesNothing) {
  Open(1);
  Type(Box(1, 1), "x");
  Click("CmdAnswer");
  const Puzzle& puzzle = Current();
  Texts expected;
  // Puzzle 1 has no punctuation, so each cell is either a letter or blank.
  for (const auto& cell : puzzle.Cells)
    expected.push_back(cell.Kind == CellKind::Letter ? std::string(1, cell.Letter) : "");
  EXPECT_EQ(Squares(), expected);
  EXPECT_EQ(Shown(Letter(50)), "A");
  for (int row = 1; row <= 7; ++row)
    for (const auto& box : puzzle.Row(row).Boxes())
      EXPECT_EQ(Shown(Box(row, box.Column)), std::string(1, box.Letter));
  EXPECT_EQ(Shown(Box(1, 7)), "");  // hidden boxes stay empty
  EXPECT_EQ(Shown(BoxNumber(1, 1)), "10");

  const Texts boxes = Boxes();
  Click("CmdAnswer");
  Click("cmdUpdate");
  EXPECT_EQ(Squares(), expected);
  EXPECT_EQ(Boxes(), boxes);

  // An overwritten answer reaches only its own square.
  d.SelectAll(kBoard, Box(1, 1));
  // The selection makes the w replace the V; a box holds one character, so the w could not simply
  // be added.
  Type(Box(1, 1), "w");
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
      const std::string shown = cell.Kind == CellKind::Letter        ? std::string(1, cell.Letter)
                                : cell.Kind == CellKind::Punctuation ? std::string(1, cell.Mark)
                                                                     : std::string();
      EXPECT_EQ(Shown(Letter(square)), shown) << puzzle.Number << " square " << square;
    }
    board.Unload();
  }
}

TEST_F(BoardTest, HintWritesFirstLettersOnlyIntoHintBoxes) {
  Open(1);
  Click("ImgQmark");
  Texts firsts;
  for (int row = 1; row <= 7; ++row) firsts.push_back(Shown(Box(row, 1)));
  EXPECT_EQ(firsts, (Texts{"V", "A", "E", "K", "A", "F", "S"}));
  EXPECT_EQ(Squares(), Texts(63, ""));  // nothing reaches the squares before Update

  // A changed hint letter is restored; other typed letters stay.
  d.SelectAll(kBoard, Box(1, 1));
  Type(Box(1, 1), "q");
  Type(Box(1, 2), "r");
  Click("ImgQmark");
  EXPECT_EQ(Shown(Box(1, 1)), "V");
  EXPECT_EQ(Shown(Box(1, 2)), "r");

  // The hinted letters travel with the next Update.
  Click("cmdUpdate");
  EXPECT_EQ(Shown(Letter(15)), "V");
}

TEST_F(BoardTest, HintFollowsEachPuzzlesAnswers) {
  for (const Puzzle& puzzle : catalogue::PuzzleCatalogue()) {
    Open(puzzle.Number);
    SCOPED_TRACE(puzzle.Number);
    // Mark every visible box, so that the boxes a hint must leave alone can be seen to stay.
    for (int row = 1; row <= 7; ++row)
      for (int column : VisibleColumns(row)) d.SetBoxText(kBoard, Box(row, column), "*");
    Click("ImgQmark");
    for (int row = 1; row <= 7; ++row) {
      const auto& clueRow = puzzle.Row(row);
      for (const auto& box : clueRow.Boxes()) {
        // A zero hint letter means that the answer gets no hint, so its first box must keep the
        // star. In puzzle 3, row 6 is hinted at columns 1 and 7.
        const bool first = box.Column == 1 && clueRow.HintLetter;
        const bool second = box.Column == clueRow.SecondAnswerColumn && clueRow.SecondHintLetter;
        EXPECT_EQ(Shown(Box(row, box.Column)),
                  first || second ? std::string(1, box.Letter) : std::string("*"))
            << "row " << row << " column " << box.Column;
      }
    }
    board.Unload();
  }
  // The shapes' two-hint rows and one-letter rows, by hand.
  Open(3);
  // Opened afresh, the boxes are empty instead of starred, and the expectations below do not lean
  // on the catalogue's hint fields.
  Click("ImgQmark");
  EXPECT_NE(Shown(Box(6, 7)), "");
  EXPECT_EQ(Shown(Box(7, 7)), "");  // row 7's second answer is one letter long
  board.Unload();
  Open(16);
  Click("ImgQmark");
  EXPECT_NE(Shown(Box(6, 5)), "");
  EXPECT_EQ(Shown(Box(6, 4)), "");
}

TEST_F(BoardTest, StartOverAsksAndOnlyOkErases) {
  Open(1);
  Type(Box(1, 1), "V");
  Click("cmdUpdate");
  const Texts squares = Squares();
  // Three ways to turn the question down; after each of them the box and the squares must be as
  // before.
  for (Answer answer : {Answer::Cancel, Answer::CloseControl, Answer::Escape}) {
    const auto seen = d.AnswerMessageBox([&] { Click("cmdStartOver"); }, answer);
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(Shown(Box(1, 1)), "V");
    EXPECT_EQ(Squares(), squares);
  }

  const auto seen = d.AnswerMessageBox([&] { Click("cmdStartOver"); }, Answer::Ok);
  EXPECT_EQ(seen.title, "Velmora's Wordlooms - Warning");
  EXPECT_EQ(seen.text,
            "Are you sure you want to erase everything and start this wordloom over again from "
            "the beginning?");
  EXPECT_EQ(seen.icon, driver::BoxIcon::Information);
  EXPECT_EQ(seen.buttons, (std::vector{driver::BoxButton::Ok, driver::BoxButton::Cancel}));
  EXPECT_EQ(seen.defaultButton, driver::BoxButton::Ok);
  ExpectStartState(Current());
}

// A screen reader's actions reach a control whatever window is in front. Behind the board's own
// Start Over box they do nothing, and the answer then acts on the board as it was.
TEST_F(BoardTest, WhileStartOverAsksNoActionReachesTheBoard) {
  struct Case {
    int puzzle;
    const char* control;
  };
  // An action that got through could show: Exit would unload the board, Next would move puzzle 3
  // on to 4, and from 25 it would close the board and set the number to 1.
  for (const Case& c : std::vector<Case>{
           {1, "CmdExit"}, {25, "CmdNext"}, {3, "CmdNext"}, {1, "CmdAnswer"}, {1, "ImgQmark"}}) {
    SCOPED_TRACE(c.control);
    Open(c.puzzle);
    Type(Box(Current().BoxOf(1)), "Q");
    // The last argument runs while the message box is up; the Ok is given afterwards.
    d.AnswerMessageBox([&] { Click("cmdStartOver"); }, Answer::Ok,
                       [&] { d.Activate(kBoard, c.control); });
    ASSERT_TRUE(board.IsLoaded());
    EXPECT_EQ(puzzleNum, c.puzzle);
    ExpectStartState(Current());
    board.Unload();
    d.Settle();
  }

  // An edit that reaches a box behind the box is undone.
  Open(1);
  Type(Box(1, 1), "Q");
  // Cancel rather than Ok, since Ok would clear the box and hide whether the Z had been undone.
  d.AnswerMessageBox([&] { Click("cmdStartOver"); }, Answer::Cancel,
                     [&] { d.SetBoxText(kBoard, Box(1, 1), "Z"); });
  EXPECT_EQ(Shown(Box(1, 1)), "Q");
  // Update shows that the Q is also what the board works with, not just what the box displays.
  Click("cmdUpdate");
  EXPECT_EQ(Shown(Letter(15)), "Q");
}

TEST_F(BoardTest, NextMovesOnAndAfterTheLastPuzzleCloses) {
  Open(1);
  // Moved away from the opening position, so that a board placed anew by Next would be noticed.
  d.MoveForm(kBoard, {40, 40});
  Type(Box(1, 1), "V");
  Click("CmdNext");
  EXPECT_EQ(puzzleNum, 2);
  EXPECT_EQ(d.FormPosition(kBoard), (driver::Point{40, 40}));  // where the player left it
  EXPECT_FALSE(Visible(Clue(1)));  // puzzle 1's first clue is not seen on puzzle 2
  ExpectStartState(Current());
  board.Unload();

  Open(24);
  Click("CmdNext");
  EXPECT_EQ(puzzleNum, 25);
  ExpectStartState(Current());
  // From 25 there is no next puzzle: the number goes back to 1 and the board unloads instead of
  // showing puzzle 1.
  Click("CmdNext");
  EXPECT_EQ(puzzleNum, 1);
  EXPECT_FALSE(board.IsLoaded());
}

TEST_F(BoardTest, ExitAndTheCloseControlUnloadTheBoard) {
  const std::vector<std::pair<const char*, std::function<void()>>> closers = {
      {"Exit", [&] { Click("CmdExit"); }},
      {"close control", [&] { d.Close(kBoard); }},
      {"Alt+X", [&] { d.PressAccessKey(kBoard, 'x'); }},
  };
  for (const auto& [how, close] : closers) {
    SCOPED_TRACE(how);
    Open(5);
    Type(Box(2, 1), "Q");
    close();
    // Closing may finish after the call that asks for it has returned, so the test waits instead
    // of checking at once.
    d.Await("the board to unload", [&] { return !board.IsLoaded(); });
    // Leaving keeps the number, unlike Next after the last puzzle.
    EXPECT_EQ(puzzleNum, 5);
    d.Settle();
    Open(5);
    EXPECT_EQ(Shown(Box(2, 1)), "");
    board.Unload();
    d.Settle();
  }
}

TEST_F(BoardTest, AccessKeysPressTheButtons) {
  Open(1);
  d.PressAccessKey(kBoard, 'a');
  // The key press may take effect a little later, so the value is awaited. Square 15 turning to V
  // is the sign that the answers were revealed.
  d.ExpectSoon(
      "square 15 after Alt+A", [&] { return Shown(Letter(15)); }, std::string("V"));
  d.PressAccessKey(kBoard, 'n');
  d.ExpectSoon(
      "the puzzle after Alt+N", [&] { return int(puzzleNum); }, 2);
}

}  // namespace
