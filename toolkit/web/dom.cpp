/*
 * Gives the page's C functions a typed C++ face: strings go over as null-terminated text, enums as
 * ints, and yes-or-no answers come back as bools. Events travel the other way, as five ints and a
 * heap string that TakeEvent unpacks into an Event. No state is kept here; an element is known by
 * the number that Create returns. Init comes before any element is made, because the native
 * implementation creates the screen there.
 */
#include "dom.h"

#include <cstdlib>

#include "toolkit/text_encoding.h"

extern "C" {
// C linkage leaves parameter types out of the symbol names, so a native link does not notice a
// mismatch: change a signature here and in the implementations together.
void wl_init();
void wl_started();
void wl_wait(int milliseconds);
int wl_queued();
// Null means that no event was waiting; otherwise the caller owns the text and frees it.
char* wl_take_event(int* fields);
void wl_post(int task);
int wl_create(int parent, const char* tag, const char* cssClass);
void wl_remove(int id);
void wl_listen_clicks(int id, int kind);
void wl_style(int id, const char* property, const char* value);
void wl_style_text(int id, const char* declarations);
// A null value removes the attribute.
void wl_attr(int id, const char* name, const char* value);
void wl_text(int id, const char* text);
void wl_caption(int id, const char* text, int mark);
void wl_focus(int id);
int wl_focused_in(int id);
int wl_restore_focus(int id);
void wl_keep_opener(int id);
int wl_opener_shown(int id);
void wl_focus_opener(int id);
int wl_focused_outside(int id);
int wl_window_beneath(int id);
void wl_box_set(int id, const char* text, int start, int end);
double wl_measure(const char* font, const char* text);
double wl_font_extent(const char* font, int descent);
void wl_pixels(int id, int width, int height, const unsigned char* rgba);
void wl_ended();
char* wl_fragment();
}

namespace toolkit::web::dom {

void Init() {
  wl_init();
}

void Started() {
  wl_started();
}

void Wait(int milliseconds) {
  wl_wait(milliseconds);
}

bool EventQueued() {
  return wl_queued() != 0;
}

// When nothing is queued, `event` is left as it was. An event without text must still bring an
// empty string, since null is what says "none".
bool TakeEvent(Event& event) {
  int fields[5];
  char* text = wl_take_event(fields);
  if (!text) return false;
  // The fields come as kind, target, a, b, c. The text is copied into the event here, so it can be
  // freed on the next line. The kind is cast unchecked, so the enum's numbers must match the
  // page's.
  event = {EventKind(fields[0]), fields[1], fields[2], fields[3], fields[4], text};
  std::free(text);
  return true;
}

void Post(int task) {
  wl_post(task);
}

ElementId Create(ElementId parent, const char* tag, const char* cssClass) {
  return wl_create(parent, tag, cssClass);
}

void Remove(ElementId element) {
  wl_remove(element);
}

void ListenClicks(ElementId element, EventKind kind) {
  wl_listen_clicks(element, int(kind));
}

void Style(ElementId element, const char* property, const std::string& value) {
  wl_style(element, property, value.c_str());
}

void StyleText(ElementId element, const std::string& declarations) {
  wl_style_text(element, declarations.c_str());
}

void Attribute(ElementId element, const char* name, const std::string& value) {
  wl_attr(element, name, value.c_str());
}

// Null rather than "": an empty string would keep the attribute, with an empty value.
void RemoveAttribute(ElementId element, const char* name) {
  wl_attr(element, name, nullptr);
}

void Text(ElementId element, const std::string& text) {
  wl_text(element, text.c_str());
}

void Caption(ElementId element, const std::string& text, int mark) {
  wl_caption(element, text.c_str(), mark);
}

void Focus(ElementId element) {
  wl_focus(element);
}

ElementId FocusedIn(ElementId element) {
  return wl_focused_in(element);
}

bool RestoreFocus(ElementId window) {
  return wl_restore_focus(window) != 0;
}

void KeepOpener(ElementId top) {
  wl_keep_opener(top);
}

bool OpenerShown(ElementId top) {
  return wl_opener_shown(top) != 0;
}

void FocusOpener(ElementId top) {
  wl_focus_opener(top);
}

bool FocusedOutside(ElementId top) {
  return wl_focused_outside(top) != 0;
}

ElementId WindowBeneath(ElementId top) {
  return wl_window_beneath(top);
}

// Only marks the element; the focus does not move now.
void TakesFocusOnClick(ElementId element) {
  wl_attr(element, "data-click-focus", "1");
}

// A lone surrogate goes over as U+FFFD, which is also one UTF-16 unit, so offsets counted in such
// units still fit the converted text.
void SetBoxText(ElementId box, const std::u16string& text, int start, int end) {
  wl_box_set(box, ToUtf8(text).c_str(), start, end);
}

// The view may be a slice of a longer text with no terminator after it, so it is copied into a
// string before its pointer is handed over.
double TextWidth(const std::string& cssFont, std::string_view text) {
  return wl_measure(cssFont.c_str(), std::string(text).c_str());
}

double FontAscent(const std::string& cssFont) {
  return wl_font_extent(cssFont.c_str(), 0);
}

double FontDescent(const std::string& cssFont) {
  return wl_font_extent(cssFont.c_str(), 1);
}

void Pixels(ElementId canvas, int width, int height, const unsigned char* rgba) {
  wl_pixels(canvas, width, height, rgba);
}

void Ended() {
  wl_ended();
}

// The result is the caller's to free and must not be null, as a string cannot be built from null.
std::string AddressFragment() {
  char* text = wl_fragment();
  std::string fragment = text;
  std::free(text);
  return fragment;
}

std::string Px(int pixels) {
  return std::to_string(pixels) + "px";
}

}  // namespace toolkit::web::dom
