// What only the Win32 backend does: forms laid out at the screen's resolution, EDIT controls kept
// from holding half a character, modal forms that disable the other windows, and the Wine prefix
// drawing the design's typeface with the metrics it was designed in.
#include <gtest/gtest.h>

#include <oleacc.h>

#include <optional>

#include "app/main_menu.h"
#include "board/board.h"
#include "board/control_names.h"
#include "catalogue/catalogue.h"
#include "driver/win32_driver.h"
#include "toolkit/form.h"
#include "toolkit/win32/win32_text.h"

namespace {

using driver::Point;
using driver::Rect;
using driver::Size;

toolkit::FormDesign SmallLayout() {
  using toolkit::Kind;
  toolkit::FormDesign form{.name = "FrmSmall", .caption = "Small", .width = 3000, .height = 1500};
  form.controls = {
      {.name = "txtBox",
       .kind = Kind::TextBox,
       .left = 150,
       .top = 150,
       .width = 255,
       .height = 285,
       .tabIndex = 0},
      {.name = "lblText",
       .kind = Kind::Label,
       .left = 150,
       .top = 750,
       .width = 1500,
       .height = 300,
       .caption = "Text",
       .font = toolkit::Font{"Times New Roman", 12}},
  };
  return form;
}

const toolkit::FormDesign& Small() {
  static const toolkit::FormDesign layout = SmallLayout();
  return layout;
}

class SmallForm : public toolkit::Form {
 public:
  explicit SmallForm(toolkit::Program& program) : Form(program, Small()) {}
  void Form_Load() override {
    Me().SetLeft(900);
    Me().SetTop(450);
  }
};

// Paints the whole window now, as the screen will show it.
void Repaint(HWND window) {
  RedrawWindow(window, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// What the screen shows at (x, y) of a control's outer rectangle.
toolkit::Color ScreenPixel(HWND control, int x, int y) {
  RECT outer;
  GetWindowRect(control, &outer);
  const HDC screen = GetDC(nullptr);
  const COLORREF pixel = GetPixel(screen, outer.left + x, outer.top + y);
  ReleaseDC(nullptr, screen);
  return {GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)};
}

Size OuterSize(HWND control) {
  RECT outer;
  GetWindowRect(control, &outer);
  return {outer.right - outer.left, outer.bottom - outer.top};
}

// Where the screen shows a control's outermost ring of pixels in any colour but black.
std::vector<std::string> GapsInFrame(HWND control) {
  const toolkit::Color black{0, 0, 0};
  const Size size = OuterSize(control);
  std::vector<std::string> gaps;
  const auto look = [&](const char* edge, int x, int y) {
    if (ScreenPixel(control, x, y) != black)
      gaps.push_back(std::string(edge) + " at " + std::to_string(x) + "," + std::to_string(y));
  };
  for (int x = 0; x < size.width; ++x) {
    look("top", x, 0);
    look("bottom", x, size.height - 1);
  }
  for (int y = 1; y < size.height - 1; ++y) {
    look("left", 0, y);
    look("right", size.width - 1, y);
  }
  return gaps;
}

const std::vector<std::string> kWholeFrame;

// The name of the box that carries `number` in `puzzle`.
std::string BoxNumbered(int puzzle, int number) {
  const catalogue::BoxPosition at = catalogue::FindPuzzle(std::int16_t(puzzle))->BoxOf(number);
  return board::BoxName(at.row, at.column);
}

int FontHeight(HWND control) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof(font), &font);
  return font.lfHeight;
}

// A driver at the screen's own resolution, its program, and a puzzle's board to show.
class Win32Backend : public ::testing::Test {
 protected:
  // Shows puzzle `number`'s board as it first draws.
  void ShowBoard(std::int16_t number) {
    puzzleNum = number;
    board.emplace(program, puzzleNum);
    board->Show();
    d.Settle();
  }
  void TearDown() override {
    if (board && board->IsLoaded()) board->Unload();
    d.Settle();
  }

  driver::Win32Driver d;
  toolkit::Program program{d.Backend()};
  std::int16_t puzzleNum = 1;
  std::optional<board::Board> board;
};

TEST(Win32BackendAtEachResolution, FormsAreLaidOut) {
  // Twips to pixels rounds to the nearest pixel. A control's last pixel is where its last 15
  // twips start, so that controls the design overlaps by 15 twips share one line at any dpi.
  struct Case {
    int dpi;
    Size client;
    Rect box;
    Rect label;
    Point place;
    int fontHeight;
  };
  const std::vector<Case> cases = {
      {96, {200, 100}, {10, 10, 17, 19}, {10, 50, 100, 20}, {60, 30}, -16},
      {120, {250, 125}, {13, 13, 21, 23}, {13, 63, 124, 24}, {75, 38}, -20},
      {144, {300, 150}, {15, 15, 25, 28}, {15, 75, 150, 30}, {90, 45}, -24},
      {192, {400, 200}, {20, 20, 33, 37}, {20, 100, 199, 39}, {120, 60}, -32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    driver::Win32Driver d(c.dpi);
    toolkit::Program program(d.Backend());
    SmallForm form(program);
    form.Show();
    EXPECT_EQ(d.ClientSize("FrmSmall"), c.client);
    EXPECT_EQ(d.Geometry("FrmSmall", "txtBox"), c.box);
    EXPECT_EQ(d.Geometry("FrmSmall", "lblText"), c.label);
    EXPECT_EQ(d.FormPosition("FrmSmall"), c.place);
    EXPECT_EQ(FontHeight(d.ControlHandle("FrmSmall", "lblText")), c.fontHeight);
    EXPECT_EQ(d.FontOf("FrmSmall", "lblText").points, 12);
    form.Unload();
  }
}

TEST_F(Win32Backend, BoxesNeverHoldHalfACharacter) {
  const wchar_t high = 0xD83D;  // the two halves of 😀
  const wchar_t low = 0xDE00;
  struct Case {
    const char* what;
    std::vector<wchar_t> typed;
    std::wstring expected;
  };
  const std::vector<Case> cases = {
      {"the first half alone waits for the second", {high}, L""},
      {"both halves make the emoji", {high, low}, std::wstring{high, low}},
      {"a first half followed by a letter is dropped", {high, L'x'}, L"x"},
      {"a second half alone is dropped", {low}, L""},
      {"a second half after a letter is dropped", {L'x', low}, L"x"},
      {"two first halves, then a second", {high, high, low}, std::wstring{high, low}},
  };
  SmallForm form(program);
  form.Show();
  const HWND box = d.ControlHandle("FrmSmall", "txtBox");
  for (const Case& c : cases) {
    SetWindowTextW(box, L"");
    for (wchar_t unit : c.typed) PostMessageW(box, WM_CHAR, unit, 1);
    d.Settle();
    EXPECT_EQ(toolkit::win32::WindowText(box), c.expected) << c.what;
  }
  // Text that reaches the control some other way is cut to its first character afterwards.
  SetWindowTextW(box, L"");
  SendMessageW(box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"QR"));
  d.Settle();
  EXPECT_EQ(toolkit::win32::WindowText(box), L"Q");
  form.Unload();
}

// The box's context menu sends its Undo as WM_UNDO, and greys it when EM_CANUNDO says no: a box
// undoes nothing, as Ctrl+Z does nothing.
TEST_F(Win32Backend, ABoxUndoesNothingFromItsContextMenu) {
  SmallForm form(program);
  form.Show();
  const HWND box = d.ControlHandle("FrmSmall", "txtBox");
  for (wchar_t typed : {L'a', L'\b', L'b'}) PostMessageW(box, WM_CHAR, typed, 1);
  d.Settle();
  ASSERT_EQ(toolkit::win32::WindowText(box), L"b");
  EXPECT_EQ(SendMessageW(box, EM_CANUNDO, 0, 0), FALSE);
  SendMessageW(box, WM_UNDO, 0, 0);
  d.Settle();
  EXPECT_EQ(toolkit::win32::WindowText(box), L"b");
  form.Unload();
}

TEST_F(Win32Backend, AModalFormDisablesTheOtherWindowsUntilItCloses) {
  app::MainMenu menu(program);
  menu.Show();
  const HWND main = d.FormHandle("FrmMain");
  struct Seen {
    bool menuEnabled = true;
    bool menuVisible = false;
    bool formEnabled = false;
  };
  const auto during = [&](const char* button, const char* form, const char* close) {
    Seen seen;
    d.WhileModal([&] { d.Click("FrmMain", button); },
                 [&] {
                   seen = {IsWindowEnabled(main) != FALSE, IsWindowVisible(main) != FALSE,
                           IsWindowEnabled(d.FormHandle(form)) != FALSE};
                   d.Click(form, close);
                 });
    return seen;
  };
  const Seen boardUp = during("CmdPuz03", "frmQuote", "CmdExit");
  EXPECT_FALSE(boardUp.menuEnabled);
  EXPECT_TRUE(boardUp.menuVisible);
  EXPECT_TRUE(boardUp.formEnabled);
  EXPECT_TRUE(IsWindowEnabled(main));
  EXPECT_EQ(GetActiveWindow(), main);  // the menu is in front again

  const Seen instructionsUp = during("CmdInstructions", "FrmInstructions", "cmdOK");
  EXPECT_FALSE(instructionsUp.menuEnabled);
  EXPECT_FALSE(instructionsUp.menuVisible);
  EXPECT_TRUE(instructionsUp.formEnabled);
  EXPECT_TRUE(IsWindowEnabled(main));
  EXPECT_TRUE(IsWindowVisible(main));

  // A message box disables every window of the program while it waits, and gives them back.
  static HWND watched = nullptr;
  static int seenDisabled = -1;
  watched = main;
  seenDisabled = -1;
  const HHOOK hook = SetWindowsHookExW(
      WH_CBT,
      [](int code, WPARAM window, LPARAM lParam) -> LRESULT {
        wchar_t name[16] = {};
        GetClassNameW(reinterpret_cast<HWND>(window), name, 16);
        if (code == HCBT_ACTIVATE && lstrcmpW(name, L"#32770") == 0)
          seenDisabled = IsWindowEnabled(watched) ? 0 : 1;
        return CallNextHookEx(nullptr, code, window, lParam);
      },
      nullptr, GetCurrentThreadId());
  const auto seen = d.AnswerMessageBox([&] { d.Click("FrmMain", "lblMe"); }, driver::Answer::Ok);
  UnhookWindowsHookEx(hook);
  EXPECT_TRUE(seen.shown);
  EXPECT_EQ(seenDisabled, 1);
  EXPECT_TRUE(IsWindowEnabled(main));
  menu.Unload();
}

// A message box belongs to the window that shows it: however it is answered, that window is the
// active one again, with the focus where the player left it, so that keys reach it at once.
TEST_F(Win32Backend, AfterAMessageBoxItsWindowIsActiveWithTheFocusWhereItWas) {
  app::MainMenu menu(program);
  menu.Show();
  std::string focused;
  HWND active = nullptr;
  HWND owner = nullptr;
  d.WhileModal([&] { d.Click("FrmMain", "CmdPuz01"); },
               [&] {
                 for (driver::Answer answer :
                      {driver::Answer::Cancel, driver::Answer::Escape, driver::Answer::Ok}) {
                   d.AnswerMessageBox([&] { d.Click("frmQuote", "cmdStartOver"); }, answer,
                                      [&] {
                                        for (HWND box = GetActiveWindow(); box; box = nullptr)
                                          owner = GetWindow(box, GW_OWNER);
                                      });
                   d.Settle();
                   active = GetActiveWindow();
                   focused = d.FocusedControl("frmQuote");
                   EXPECT_EQ(owner, d.FormHandle("frmQuote")) << int(answer);
                   EXPECT_EQ(active, d.FormHandle("frmQuote")) << int(answer);
                   // The button the player pressed, and keys move on from it.
                   EXPECT_EQ(focused, "cmdStartOver") << int(answer);
                   d.PressKey("frmQuote", "", driver::Key::Tab);
                   EXPECT_EQ(d.FocusedControl("frmQuote"), "CmdNext") << int(answer);
                 }
                 d.Click("frmQuote", "CmdExit");
               });
  EXPECT_EQ(GetActiveWindow(), d.FormHandle("FrmMain"));
  menu.Unload();
}

// Frames are single lines in the window-text colour: a box's on all four sides, and a square's
// right edge also where a blank square overlaps it, at the end of every word.
TEST_F(Win32Backend, BoxesAndWordEndSquaresAreClosedInBlack) {
  ShowBoard(1);
  Repaint(d.FormHandle("frmQuote"));
  const toolkit::Color black{0, 0, 0};
  for (int square : {9, 11, 18, 26, 30, 34, 39, 47, 54, 56, 61}) {
    const HWND label = d.ControlHandle("frmQuote", board::LetterLabelName(square));
    const Size size = OuterSize(label);
    for (int y = 1; y < size.height - 1; ++y)
      EXPECT_EQ(ScreenPixel(label, size.width - 1, y), black) << "square " << square << ", y " << y;
  }
  for (const char* name : {"txtW01L01", "txtW07L05"})
    EXPECT_EQ(GapsInFrame(d.ControlHandle("frmQuote", name)), kWholeFrame) << name;
}

// The box that Tab reaches is drawn whole, as it takes the focus and after it has left: also
// when the player typed into the box before (as the control then paints itself on taking it).
TEST_F(Win32Backend, ABoxReachedByTabAfterTypingKeepsItsFrame) {
  ShowBoard(1);
  for (const bool typed : {true, false}) {
    SCOPED_TRACE(typed ? "typed first" : "not typed");
    d.Click("frmQuote", BoxNumbered(1, 21));
    if (typed) d.Type("frmQuote", BoxNumbered(1, 21), "e");
    d.PressKey("frmQuote", "", driver::Key::Tab);
    ASSERT_EQ(d.FocusedControl("frmQuote"), BoxNumbered(1, 5));
    const HWND reached = d.ControlHandle("frmQuote", BoxNumbered(1, 5));
    EXPECT_EQ(GapsInFrame(reached), kWholeFrame) << "with the focus";
    d.PressKey("frmQuote", "", driver::Key::Tab);
    EXPECT_EQ(GapsInFrame(reached), kWholeFrame) << "after the focus left";
  }
}

// A box typed into keeps all four edges once the focus has left it: the caret blinking over its
// edge while the player typed takes no pixel of it away.
TEST_F(Win32Backend, EveryBoxTypedIntoKeepsItsFourEdges) {
  ShowBoard(20);
  const catalogue::Puzzle& puzzle = *catalogue::FindPuzzle(puzzleNum);
  for (int number = 1; number <= puzzle.LetterCount; ++number) {
    d.Click("frmQuote", BoxNumbered(puzzleNum, number));
    d.Type("frmQuote", BoxNumbered(puzzleNum, number), "w");
  }
  d.Click("frmQuote", "cmdUpdate");  // the focus leaves the last box too
  for (int number = 1; number <= puzzle.LetterCount; ++number) {
    const std::string box = BoxNumbered(puzzleNum, number);
    ASSERT_EQ(d.ShownText("frmQuote", box), "w") << box;
    EXPECT_EQ(GapsInFrame(d.ControlHandle("frmQuote", box)), kWholeFrame) << "box " << number;
  }
}

// Next frames some squares and unframes others. Each is drawn as it now stands without a repaint
// of the whole window: no line is left where a frame was (a neighbour standing over a square's
// edge draws that edge too), and every frame is whole. From puzzle 1, 2 (which has no third line
// of squares), 15 and 24, whose word ends come where the previous puzzle's letters ran on.
TEST_F(Win32Backend, SquaresGainAndLoseTheirFramesCleanlyThroughNext) {
  const toolkit::Color black{0, 0, 0};
  for (const std::int16_t from : {1, 2, 15, 24}) {
    SCOPED_TRACE("Next from puzzle " + std::to_string(from));
    ShowBoard(from);
    const auto framed = [&](int square) {
      return d.BorderOf("frmQuote", board::LetterLabelName(square)) == driver::Border::FlatLine;
    };
    d.Click("frmQuote", "CmdNext");
    d.Settle();
    for (int square = 1; square <= catalogue::kCellCount; ++square) {
      const HWND label = d.ControlHandle("frmQuote", board::LetterLabelName(square));
      const Size size = OuterSize(label);
      const int column = (square - 1) % catalogue::kLineLength;
      const bool leftFramed = column > 0 && framed(square - 1);
      const bool rightFramed = column < catalogue::kLineLength - 1 && framed(square + 1);
      const toolkit::Color inside = ScreenPixel(label, size.width / 2, 1);
      for (int y = 1; y < size.height - 1; ++y) {
        if (framed(square)) {
          EXPECT_EQ(ScreenPixel(label, 0, y), black) << "square " << square << ", y " << y;
          EXPECT_EQ(ScreenPixel(label, size.width - 1, y), black) << "square " << square;
        } else {
          if (!leftFramed) {
            EXPECT_EQ(ScreenPixel(label, 0, y), inside) << "square " << square << ", y " << y;
          }
          if (!rightFramed) {
            EXPECT_EQ(ScreenPixel(label, size.width - 1, y), inside) << "square " << square;
          }
        }
      }
    }
    board->Unload();
    d.Settle();
  }
}

// Neighbouring framed squares overlap by 15 twips so that their frames fall on one line: at every
// resolution, a square's last column of pixels is its right-hand neighbour's first.
TEST(Win32BackendAtEachResolution, NeighbouringSquaresShareOneBorderLine) {
  for (int dpi : {96, 120, 144, 192}) {
    SCOPED_TRACE(dpi);
    driver::Win32Driver d(dpi);
    toolkit::Program program(d.Backend());
    std::int16_t puzzleNum = 1;
    board::Board board(program, puzzleNum);
    board.Show();
    for (int square = 1; square < catalogue::kCellCount; ++square) {
      if (square % catalogue::kLineLength == 0) continue;  // the last of a grid line
      const Rect mine = d.Geometry("frmQuote", board::LetterLabelName(square));
      const Rect next = d.Geometry("frmQuote", board::LetterLabelName(square + 1));
      EXPECT_EQ(mine.Right(), next.left) << "square " << square;
      EXPECT_EQ(mine.top, next.top);
    }
    board.Unload();
    d.Settle();
  }
}

// What a screen reader reads through Windows accessibility, asked as a screen reader asks: the
// accessible object of each control's window.
class Accessible {
 public:
  Accessible(driver::Win32Driver& d, const char* control) {
    AccessibleObjectFromWindow(d.ControlHandle("frmQuote", control), OBJID_CLIENT,
                               __uuidof(IAccessible), reinterpret_cast<void**>(&object_));
  }
  ~Accessible() {
    if (object_) object_->Release();
  }
  bool Found() const { return object_ != nullptr; }
  std::string Name() { return Text(&IAccessible::get_accName); }
  std::string Description() { return Text(&IAccessible::get_accDescription); }
  std::string DefaultAction() { return Text(&IAccessible::get_accDefaultAction); }
  long Role() {
    VARIANT role{};
    object_->get_accRole(Self(), &role);
    return role.vt == VT_I4 ? role.lVal : -1;
  }
  HRESULT Press() { return object_->accDoDefaultAction(Self()); }

 private:
  static VARIANT Self() {
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
  }
  std::string Text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) {
    BSTR text = nullptr;
    if (FAILED((object_->*get)(Self(), &text)) || !text) return {};
    const std::string narrow = toolkit::win32::Narrow(text);
    SysFreeString(text);
    return narrow;
  }

  IAccessible* object_ = nullptr;
};

TEST_F(Win32Backend, ScreenReadersReadNamesRolesAndActionsThroughWindowsAccessibility) {
  ShowBoard(1);

  Accessible box(d, "txtW01L03");
  ASSERT_TRUE(box.Found());
  EXPECT_EQ(box.Name(), "clue 1, 'string instrument', letter 3 of 6, square 17");
  EXPECT_EQ(Accessible(d, "lblWord01").Description(), "clue 1");
  EXPECT_EQ(Accessible(d, "lblLtr07").Description(), "square 4");

  Accessible hint(d, "ImgQmark");
  EXPECT_EQ(hint.Name(), "Hint");
  EXPECT_EQ(hint.Role(), ROLE_SYSTEM_PUSHBUTTON);
  EXPECT_EQ(hint.DefaultAction(), "Press");
  EXPECT_EQ(hint.Press(), S_OK);
  EXPECT_EQ(d.ShownText("frmQuote", "txtW01L01"), "V");

  // Behind the Start Over box, a control's default action does nothing.
  d.SetBoxText("frmQuote", "txtW01L01", "");
  d.AnswerMessageBox([&] { d.Click("frmQuote", "cmdStartOver"); }, driver::Answer::Cancel,
                     [&] { Accessible(d, "ImgQmark").Press(); });
  EXPECT_EQ(d.ShownText("frmQuote", "txtW01L01"), "");
  EXPECT_TRUE(board->IsLoaded());

  // Sets up again: a name changed by the set-up is read as it is now, by the same object.
  puzzleNum = 2;
  d.Click("frmQuote", "CmdNext");
  EXPECT_NE(box.Name(), "clue 1, 'string instrument', letter 3 of 6, square 17");
}

TEST(WinePrefix, TheDesignsTypefaceDrawsWithLiberationSerifsMetrics) {
  // Without the prefix's replacement, Times New Roman falls back to a sans-serif face and the
  // forms' captions no longer fit as designed.
  const auto width = [](const wchar_t* face) {
    const HDC dc = GetDC(nullptr);
    const HFONT font =
        CreateFontW(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, face);
    const HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, L"Wordloom #25 string instrument", 30, &size);
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
    return size.cx;
  };
  EXPECT_EQ(width(L"Times New Roman"), width(L"Liberation Serif"));
  EXPECT_NE(width(L"Times New Roman"), width(L"Liberation Sans"));
}

}  // namespace
