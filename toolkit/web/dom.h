// The C++ side's handle on the page: elements made and changed by number, the queue of what the
// player did, and the marks by which dom.js moves the focus at once where the program could not
// answer in time (Tab, a click, a window closing). The functions are those of dom.js.
#pragma once

#include <string>
#include <string_view>

namespace toolkit::web {

// An element of the page by its number; 0 is the screen, which holds every window.
using ElementId = int;
inline constexpr ElementId kScreen = 0;

// What the page queues, as dom.js numbers it.
enum class EventKind {
  Click = 1,
  Edit = 2,
  Close = 3,
  AccessKey = 4,  // a: the letter; b: 1 for a held key's repeat
  Escape = 5,
  Task = 6,
  ButtonKey = 7,  // Enter or Space on a button: a is kButtonKeyEnter or kButtonKeySpace; b as above
};
inline constexpr int kButtonKeyEnter = 1;
inline constexpr int kButtonKeySpace = 2;

struct Event {
  EventKind kind;
  ElementId target;
  int a = 0;
  int b = 0;
  int c = 0;
  std::string text;
};

// How an edit of a box came: the numbers of dom.js. An edit's b and c are the selection it began
// from, or -1 when the page's selection lagged behind the program's.
enum class EditKind {
  Insert = 0,
  Backspace = 1,
  WordBackspace = 2,
  Delete = 3,
  WordDelete = 4,
  DeleteSelection = 5,
  WholeText = 6,  // the box's new text, set by something that announced no edit
};

namespace dom {

void Init();
// The program has built its first window: what the served page held of it and the program did
// not take over is removed.
void Started();
// Waits until an event is queued or `milliseconds` pass, letting the browser run meanwhile.
void Wait(int milliseconds);
// Whether the page has queued an event that the program has not taken.
bool EventQueued();
bool TakeEvent(Event& event);
void Post(int task);

ElementId Create(ElementId parent, const char* tag, const char* cssClass);
void Remove(ElementId element);
// Queues an event of `kind` for every click on the element, whatever channel it came by.
void ListenClicks(ElementId element, EventKind kind);
void Style(ElementId element, const char* property, const std::string& value);
// Adds declarations to the element's own style: "property:value;property:value".
void StyleText(ElementId element, const std::string& declarations);
void Attribute(ElementId element, const char* name, const std::string& value);
void RemoveAttribute(ElementId element, const char* name);
void Text(ElementId element, const std::string& text);
// Lines separated by '\n'; the UTF-16 unit at `mark` is underlined, unless it is negative.
void Caption(ElementId element, const std::string& text, int mark);
void Focus(ElementId element);
// A click on the element moves the focus to it, unless its window is blocked; a click anywhere
// else leaves the focus where it is.
void TakesFocusOnClick(ElementId element);
ElementId FocusedIn(ElementId element);
// Focuses the window's control that last had the focus; false if there is none to take it.
bool RestoreFocus(ElementId window);
// A modal window or box is about to be shown: the control that has the focus is its opener.
void KeepOpener(ElementId top);
// Whether that control is still on the page, shown, in a window that takes input; and focusing
// it (forgotten then).
bool OpenerShown(ElementId top);
void FocusOpener(ElementId top);
// Whether a control outside `top` has the focus, the page itself aside.
bool FocusedOutside(ElementId top);
// The frontmost shown window, other than `top`, that takes input; 0 for none.
ElementId WindowBeneath(ElementId top);
// Sets a box's text, and its selection when `start` is not negative.
void SetBoxText(ElementId box, const std::u16string& text, int start, int end);
double TextWidth(const std::string& cssFont, std::string_view text);
double FontAscent(const std::string& cssFont);
double FontDescent(const std::string& cssFont);
void Pixels(ElementId canvas, int width, int height, const unsigned char* rgba);
void Ended();
// The part of the page's address after '#'; empty for none.
std::string AddressFragment();

// CSS values.
std::string Px(int pixels);

}  // namespace dom
}  // namespace toolkit::web
