// The controls of a window on the page: each an element placed in its panel or window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dom.h"
#include "page_fonts.h"
#include "toolkit/controls.h"
#include "toolkit/form_design.h"
#include "toolkit/one_character_box.h"

namespace toolkit::web {

std::string CssColor(Color color);

// What every control of a window has: its element, and whether it is set visible.
class WebControl {
 public:
  WebControl(ElementId element, const ControlDesign& design, const PageFont& font);
  virtual ~WebControl() = default;
  ElementId Element() const { return element_; }
  const ControlDesign& Design() const { return design_; }
  bool IsVisible() const { return visible_; }
  void Show(bool visible);

 protected:
  const PageFont& font_;

 private:
  ElementId element_;
  const ControlDesign& design_;
  bool visible_ = true;
};

class WebLabel final : public WebControl, public toolkit::Label {
 public:
  WebLabel(ElementId element, const ControlDesign& design, const PageFont& font);
  void SetCaption(std::string_view caption) override;
  std::string Caption() const override { return caption_; }
  void SetVisible(bool visible) override { Show(visible); }
  bool Visible() const override { return IsVisible(); }
  void SetBorderStyle(toolkit::BorderStyle style) override;
  toolkit::BorderStyle BorderStyle() const override { return border_; }
  void SetAccessibleDescription(std::string_view description) override;

 private:
  void Lay();

  std::string caption_;
  toolkit::BorderStyle border_ = toolkit::BorderStyle::None;
  std::string description_;
};

// A button's caption, wrapped inside its raised edge, its access key underlined.
class WebButton final : public WebControl {
 public:
  WebButton(ElementId element, const ControlDesign& design, const PageFont& font);
  char AccessKey() const { return accessKey_; }

 private:
  char accessKey_;
};

// The picture: its pixels stretched to the control without smoothing.
class WebPicture final : public WebControl {
 public:
  WebPicture(ElementId element, const ControlDesign& design, const PageFont& font);
  // A picture that does something when clicked is a button to screen readers.
  void Clickable();
};

// A box that holds one character: every edit the page announces goes through the toolkit's rule.
class WebTextBox final : public WebControl, public toolkit::TextBox {
 public:
  WebTextBox(ElementId element, const ControlDesign& design, const PageFont& font);
  void SetText(std::string_view text) override;
  std::string Text() const override;
  void SetVisible(bool visible) override { Show(visible); }
  bool Visible() const override { return IsVisible(); }
  void SetAccessibleName(std::string_view name) override;
  void OnChange(std::function<void()> handler) override { changed_ = std::move(handler); }

  // An edit the page announced: what it does, and the selection it began from.
  void Edit(const Event& event);

 private:
  void Apply(const BoxState& state);

  BoxState shown_;  // the text and selection last given to the page
  std::string name_;
  std::function<void()> changed_;
};

}  // namespace toolkit::web
