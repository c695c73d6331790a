// The board's rules on its model alone, without any window.
#include "board/board_model.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "catalogue/catalogue.h"
#include "shown_boxes.h"

namespace {

using board::BoardModel;

// Walks the row from column 1 up to its capacity, so the columns come out ascending and can be
// held against the expected list by plain equality. An unused row gives an empty list.
std::vector<int> ShownColumns(const BoardModel& model, int row) {
  std::vector<int> columns;
  for (int column = 1; column <= catalogue::RowCapacity(row); ++column)
    if (model.State().Box(row, column).visible) columns.push_back(column);
  return columns;
}

TEST(BoardModel, SetUpShowsExactlyThePuzzlesRowsAndSquares) {
  for (const testing_catalogue::ShownBoxes& c : testing_catalogue::kShownBoxes) {
    // The number lives in a named variable because the model keeps reading it after construction;
    // it has to be declared before the model and outlive it.
    std::int16_t puzzleNum = std::int16_t(c.puzzle);
    BoardModel model(puzzleNum);
    model.SetUpPuzzle();
    SCOPED_TRACE(c.puzzle);
    EXPECT_EQ(ShownColumns(model, c.row), c.columns) << "row " << c.row;
    // Rows count from 1 while the clues array counts from 0. A clue shows exactly when its row has
    // a box to show.
    EXPECT_EQ(model.State().clues[c.row - 1].visible, !c.columns.empty());
    EXPECT_EQ(model.State().title, catalogue::FindPuzzle(puzzleNum)->Title());
  }

  std::int16_t puzzleNum = 1;
  BoardModel model(puzzleNum);
  model.SetUpPuzzle();
  // Box (1, 5) and square 7 are the two ends of number 4: the box's label pads it to two
  // characters, the square's does not.
  EXPECT_EQ(model.State().BoxNumber(1, 5).caption, " 4");  // two characters
  EXPECT_EQ(model.State().Square(7).number.caption, "4");  // plain digits
  EXPECT_TRUE(model.State().Square(7).framed);
  EXPECT_FALSE(model.State().Square(1).framed);
  EXPECT_FALSE(model.State().Square(1).number.visible);
}

TEST(BoardModel, ANumberOutsideTheCatalogueLeavesOnlyTheDefaultState) {
  // The catalogue runs from 1 to 25, so 0 and 26 lie just past either end; -1 adds a negative
  // number.
  for (std::int16_t number : {std::int16_t(0), std::int16_t(26), std::int16_t(-1)}) {
    std::int16_t puzzleNum = number;
    BoardModel model(puzzleNum);
    model.SetUpPuzzle();
    const board::BoardState& state = model.State();
    EXPECT_EQ(state.title, board::DesignState().title);
    EXPECT_EQ(state.clues[0].caption, "xxxxxxxxxxxxxxx");
    EXPECT_TRUE(state.clues[0].visible);
    EXPECT_FALSE(state.Box(1, 1).visible);
    EXPECT_EQ(state.Box(1, 1).text, "");
    EXPECT_FALSE(state.Square(7).framed);
    model.Update();
    model.GetTheAnswers();
    model.Hint();
    EXPECT_EQ(model.State(), state) << "nothing puzzle-specific happens for " << number;
  }
}

TEST(BoardModel, UpdateCarriesEachBoxVerbatimIntoItsSquareOnly) {
  std::int16_t puzzleNum = 1;
  BoardModel model(puzzleNum);
  model.SetUpPuzzle();
  // Mixed case, a blank and a letter of two UTF-8 bytes show that nothing is folded, trimmed or
  // cut by bytes.
  const std::string violin[] = {"V", "i", "O", "L", "\xC3\xA9", " "};
  for (int column = 1; column <= 6; ++column) model.EditBox(1, column, violin[column - 1]);
  const board::BoardState typed = model.State();
  EXPECT_EQ(typed.Square(15).letter.caption, "");  // typing alone moves nothing
  model.Update();
  const int squares[] = {15, 59, 29, 58, 7, 53};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(model.State().Square(squares[i]).letter.caption, violin[i]);
  // Squares are compared whole, frame and number included. Each difference adds 1, and the blank
  // from column 6 counts too, as a caption of one space differs from an empty one.
  int changed = 0;
  for (int square = 1; square <= catalogue::kCellCount; ++square)
    changed += model.State().Square(square) != typed.Square(square);
  EXPECT_EQ(changed, 6);  // the six squares of the six boxes, and no other
  model.EditBox(1, 2, "");
  model.Update();
  EXPECT_EQ(model.State().Square(59).letter.caption, "");
}

TEST(BoardModel, AnswersAndHintsWriteLettersOnly) {
  std::int16_t puzzleNum = 3;
  BoardModel model(puzzleNum);
  model.SetUpPuzzle();
  model.EditBox(1, 2, "z");
  model.Hint();
  const catalogue::Puzzle& puzzle = *catalogue::FindPuzzle(puzzleNum);
  EXPECT_EQ(model.State().Box(6, 1).text, std::string(1, puzzle.Row(6).HintLetter));
  EXPECT_EQ(model.State().Box(6, 7).text, std::string(1, puzzle.Row(6).SecondHintLetter));
  EXPECT_EQ(model.State().Box(7, 7).text, "");  // a one-letter answer gets no hint
  EXPECT_EQ(model.State().Box(1, 2).text, "z");
  EXPECT_EQ(model.State().Square(1).letter.caption, "");  // squares wait for Update

  model.GetTheAnswers();
  const board::BoardState revealed = model.State();
  // Each number leads to two places, a grid square through CellIndexOf and a clue box through
  // BoxOf; the answers must fill both, replacing the z typed above.
  for (int number = 1; number <= puzzle.LetterCount; ++number) {
    const std::string letter(1, puzzle.Cell(puzzle.CellIndexOf(number)).Letter);
    const catalogue::BoxPosition box = puzzle.BoxOf(number);
    EXPECT_EQ(revealed.Box(box.row, box.column).text, letter);
    EXPECT_EQ(revealed.Square(puzzle.CellIndexOf(number)).letter.caption, letter);
  }
  model.Update();
  EXPECT_EQ(model.State(), revealed);
}

TEST(BoardModel, ABoxHoldsTheFirstCharacterOfAnEdit) {
  std::int16_t puzzleNum = 1;
  BoardModel model(puzzleNum);
  model.SetUpPuzzle();
  model.EditBox(1, 1, "THE");
  EXPECT_EQ(model.State().Box(1, 1).text, "T");
  // Two code points of four bytes each display as one character here, so the box keeps all eight
  // bytes and drops the ok behind them.
  model.EditBox(1, 1, "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBDok");
  EXPECT_EQ(model.State().Box(1, 1).text, "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");
}

TEST(BoardModel, SetUpAgainIsTheStartStateAndKeepsHiddenCaptions) {
  std::int16_t puzzleNum = 1;
  BoardModel model(puzzleNum);
  model.SetUpPuzzle();
  const board::BoardState start = model.State();
  model.EditBox(2, 1, "Q");
  model.GetTheAnswers();
  model.SetUpPuzzle();
  EXPECT_EQ(model.State(), start);

  puzzleNum = 2;  // Next: rows 1 and 7 go unused
  model.SetUpPuzzle();
  EXPECT_FALSE(model.State().clues[0].visible);
  EXPECT_EQ(model.State().clues[0].caption, start.clues[0].caption);  // hidden, never shown
}

// A wordloom from a link plays as its catalogue twin does, under its own caption, whatever
// puzzle the menu's number names meanwhile.
TEST(BoardModel, ALinkedWordloomPlaysAsItsTwinUnderItsOwnCaption) {
  catalogue::LinkedWordloom wordloom =
      catalogue::FromPuzzle(*catalogue::FindPuzzle(std::int16_t(3)));
  wordloom.title = "Horses";
  wordloom.maker = "Ann";
  const catalogue::LinkedPuzzle linked(wordloom);
  std::int16_t twinNum = 3;
  // Unlike the twin's 3, so a linked board that consulted this number would show another puzzle.
  std::int16_t puzzleNum = 7;
  BoardModel twin(twinNum);
  BoardModel model(puzzleNum, &linked);
  // Takes the twin's present state and swaps in the linked caption, so everything but the title
  // must match. Both models are read anew at each call, hence each command is given to both before
  // comparing.
  const auto same = [&] {
    board::BoardState expected = twin.State();
    expected.title = "Velmora's Wordlooms - Horses, by Ann";
    return model.State() == expected;
  };
  twin.SetUpPuzzle();
  model.SetUpPuzzle();
  EXPECT_TRUE(same());
  twin.EditBox(1, 1, "K");
  model.EditBox(1, 1, "K");
  twin.Update();
  model.Update();
  EXPECT_TRUE(same());
  // Zero names no puzzle, so a board that read it would have no hints or answers to write.
  puzzleNum = 0;  // the menu's number goes nowhere near a linked board
  twin.Hint();
  model.Hint();
  EXPECT_TRUE(same());
  twin.GetTheAnswers();
  model.GetTheAnswers();
  EXPECT_TRUE(same());
}

// Covers title and maker each present or empty. Without a title, "A wordloom" or "A shared
// wordloom" stands in; without a maker the "by" part is dropped.
TEST(BoardModel, ALinkedWordloomsCaptionSaysWhatItKnows) {
  const std::vector<std::tuple<const char*, const char*, const char*>> cases = {
      {"Horses", "Ann", "Velmora's Wordlooms - Horses, by Ann"},
      {"Horses", "", "Velmora's Wordlooms - Horses"},
      {"", "Ann", "Velmora's Wordlooms - A wordloom by Ann"},
      {"", "", "Velmora's Wordlooms - A shared wordloom"},
  };
  for (const auto& [title, maker, caption] : cases)
    EXPECT_EQ(board::LinkedCaption(title, maker), caption);
}

}  // namespace
