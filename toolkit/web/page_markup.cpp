// The functions of dom.js for a native build: the same elements, attributes, styles and captions,
// held as a tree that FirstWindowMarkup writes out. Nothing runs here: there is no player, so no
// event ever comes, and what needs a browser's font engine stops the build.
#include "page_markup.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/text_encoding.h"

namespace toolkit::web {
namespace {

struct Node {
  std::string tag;  // empty: a run of text
  std::string text;
  std::vector<std::pair<std::string, std::string>> attributes;  // in the order first set
  std::vector<std::pair<std::string, std::string>> style;
  std::vector<std::unique_ptr<Node>> children;
  Node* parent = nullptr;
  bool made = false;  // by the program, not a caption's piece
};

struct Page {
  std::vector<Node*> nodes;  // by the program's numbers; 0 is the screen
  std::vector<int> free;
  std::unique_ptr<Node> screen;
};

Page& ThePage() {
  static Page page;
  return page;
}

Node& NodeOf(int id) {
  return *ThePage().nodes.at(id);
}

[[noreturn]] void Unsupported(const char* what) {
  std::fprintf(stderr, "The page's first window needs %s, which only a browser can give\n", what);
  std::exit(1);
}

void SetPair(std::vector<std::pair<std::string, std::string>>& pairs, const std::string& name,
             const std::string& value) {
  for (auto& [key, held] : pairs)
    if (key == name) {
      held = value;
      return;
    }
  pairs.emplace_back(name, value);
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

Node& Append(Node& parent, std::string tag) {
  auto node = std::make_unique<Node>();
  node->tag = std::move(tag);
  node->parent = &parent;
  parent.children.push_back(std::move(node));
  return *parent.children.back();
}

void AppendText(Node& parent, const std::string& text) {
  if (text.empty()) return;
  Append(parent, "").text = text;
}

void Forget(Node& node) {
  Page& page = ThePage();
  for (std::size_t id = 1; id < page.nodes.size(); ++id)
    if (page.nodes[id] == &node) {
      page.nodes[id] = nullptr;
      page.free.push_back(int(id));
    }
  for (const auto& child : node.children) Forget(*child);
}

// Escaped as a browser writes text and attribute values.
std::string Escaped(const std::string& text, bool attribute) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '&')
      out += "&amp;";
    else if (c == '"' && attribute)
      out += "&quot;";
    else if (c == '<' && !attribute)
      out += "&lt;";
    else if (c == '>' && !attribute)
      out += "&gt;";
    else if (text.compare(i, 2, "\xc2\xa0") == 0 && (++i, true))
      out += "&nbsp;";
    else
      out += c;
  }
  return out;
}

void Write(const Node& node, std::string& out) {
  if (node.tag.empty()) {
    out += Escaped(node.text, false);
    return;
  }
  out += '<' + node.tag;
  for (const auto& [name, value] : node.attributes)
    out += ' ' + name + "=\"" + Escaped(value, true) + '"';
  if (!node.style.empty()) {
    std::string css;
    for (const auto& [property, value] : node.style)
      css += (css.empty() ? "" : " ") + property + ": " + value + ';';
    out += " style=\"" + Escaped(css, true) + '"';
  }
  if (node.made) out += " data-pre=\"\"";
  out += '>';
  if (node.tag == "input") return;  // a void element
  for (const auto& child : node.children) Write(*child, out);
  out += "</" + node.tag + '>';
}

}  // namespace

std::string FirstWindowMarkup() {
  const Page& page = ThePage();
  std::string out;
  if (page.screen && !page.screen->children.empty()) Write(*page.screen->children.front(), out);
  return out;
}

}  // namespace toolkit::web

using toolkit::web::AppendText;
using toolkit::web::Node;
using toolkit::web::NodeOf;
using toolkit::web::Page;
using toolkit::web::ThePage;

extern "C" {

void wl_init() {
  Page& page = ThePage();
  page.screen = std::make_unique<Node>();
  page.screen->tag = "main";
  page.nodes = {page.screen.get()};
}

void wl_started() {}

// No player: nothing is ever queued, and waiting ends at once.
void wl_wait(int) {}

int wl_queued() {
  return 0;
}

char* wl_take_event(int*) {
  return nullptr;
}

void wl_post(int) {}

int wl_create(int parent, const char* tag, const char* cssClass) {
  Page& page = ThePage();
  Node& node = toolkit::web::Append(NodeOf(parent), tag);
  node.made = true;
  node.attributes.emplace_back("class", cssClass);
  int id = int(page.nodes.size());
  if (!page.free.empty()) {
    id = page.free.back();
    page.free.pop_back();
    page.nodes[id] = &node;
  } else {
    page.nodes.push_back(&node);
  }
  return id;
}

void wl_remove(int id) {
  Node& node = NodeOf(id);
  toolkit::web::Forget(node);
  auto& siblings = node.parent->children;
  std::erase_if(siblings, [&node](const auto& child) { return child.get() == &node; });
}

void wl_listen_clicks(int, int) {}

void wl_style(int id, const char* property, const char* value) {
  toolkit::web::SetPair(NodeOf(id).style, property, value);
}

void wl_style_text(int id, const char* declarations) {
  const std::string text = declarations;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find(';', at);
    if (end == std::string::npos) end = text.size();
    const std::string declaration = text.substr(at, end - at);
    const std::size_t colon = declaration.find(':');
    if (colon != std::string::npos)
      toolkit::web::SetPair(NodeOf(id).style, toolkit::web::Trimmed(declaration.substr(0, colon)),
                            toolkit::web::Trimmed(declaration.substr(colon + 1)));
    at = end + 1;
  }
}

void wl_attr(int id, const char* name, const char* value) {
  auto& attributes = NodeOf(id).attributes;
  if (value)
    toolkit::web::SetPair(attributes, name, value);
  else
    std::erase_if(attributes, [name](const auto& held) { return held.first == name; });
}

void wl_text(int id, const char* text) {
  Node& node = NodeOf(id);
  toolkit::web::Forget(node);
  node.children.clear();
  AppendText(node, text);
}

// As dom.js lays a caption out: a '\n' after the blanks of each break, the blanks kept unseen, and
// the UTF-16 unit at `mark` underlined.
void wl_caption(int id, const char* text, int mark) {
  Node& node = NodeOf(id);
  toolkit::web::Forget(node);
  node.children.clear();
  const std::u16string s = toolkit::ToUtf16(text);
  std::vector<std::pair<std::u16string, bool>> parts;  // the piece, and whether it is unseen
  std::size_t at = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != u'\n') continue;
    std::size_t blanks = i;
    while (blanks > at && s[blanks - 1] == u' ') --blanks;
    if (blanks == i) continue;  // a break must follow blanks, as in dom.js
    parts.emplace_back(s.substr(at, blanks - at), false);
    parts.emplace_back(s.substr(blanks, i - blanks), true);
    parts.emplace_back(u"\n", false);
    at = i + 1;
  }
  parts.emplace_back(s.substr(at), false);
  int offset = 0;
  for (const auto& [piece, unseen] : parts) {
    const int start = offset;
    offset += int(piece.size());
    if (unseen) {
      Node& blank = toolkit::web::Append(node, "span");
      blank.attributes.emplace_back("class", "wl-blank");
      AppendText(blank, toolkit::ToUtf8(piece));
    } else if (mark >= start && mark < offset) {
      const std::size_t cut = std::size_t(mark - start);
      AppendText(node, toolkit::ToUtf8(piece.substr(0, cut)));
      AppendText(toolkit::web::Append(node, "u"), toolkit::ToUtf8(piece.substr(cut, 1)));
      AppendText(node, toolkit::ToUtf8(piece.substr(cut + 1)));
    } else {
      AppendText(node, toolkit::ToUtf8(piece));
    }
  }
}

// The focus is the browser's: the program gives it again once it has started.
void wl_focus(int) {}

int wl_focused_in(int) {
  return 0;
}

int wl_restore_focus(int) {
  return 0;
}

void wl_keep_opener(int) {}

int wl_opener_shown(int) {
  return 0;
}

void wl_focus_opener(int) {}

int wl_focused_outside(int) {
  return 0;
}

int wl_window_beneath(int) {
  return 0;
}

void wl_box_set(int id, const char* text, int, int) {
  toolkit::web::SetPair(NodeOf(id).attributes, "value", text);
}

double wl_measure(const char*, const char*) {
  toolkit::web::Unsupported("a character that the served fonts do not hold");
}

double wl_font_extent(const char*, int) {
  toolkit::web::Unsupported("a font that the page does not serve");
}

// The pixels are drawn again by the program once it has started; the canvas keeps its size.
void wl_pixels(int id, int width, int height, const unsigned char*) {
  toolkit::web::SetPair(NodeOf(id).attributes, "width", std::to_string(width));
  toolkit::web::SetPair(NodeOf(id).attributes, "height", std::to_string(height));
}

void wl_ended() {}

// The page is written with no address: no link to open.
char* wl_fragment() {
  return static_cast<char*>(std::calloc(1, 1));
}

}  // extern "C"
