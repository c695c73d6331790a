// A loaded form on the page: a window element with a title bar and the controls of its table.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dom.h"
#include "toolkit/controls.h"
#include "toolkit/form_design.h"
#include "toolkit/named.h"
#include "web_controls.h"

namespace toolkit::web {

class WebBackend;

// The title bar every window of the page has, the message boxes' too: its caption's element and
// the close control, which takes no focus, as the desktop's does not.
struct TitleBar {
  ElementId caption;
  ElementId close;
};
TitleBar MakeTitleBar(ElementId window);

class WebWindow final : public toolkit::Window {
 public:
  // A window made ahead is the program's once taken; until then the page names it not, so that
  // nothing finds it as the form's.
  WebWindow(WebBackend& backend, const FormDesign& design, std::function<void()> closeControl,
            bool ahead = false);
  ~WebWindow() override;
  void Take(std::function<void()> closeControl);

  toolkit::Label& LabelNamed(std::string_view name) override;
  toolkit::TextBox& TextBoxNamed(std::string_view name) override;
  void OnClick(std::string_view control, std::function<void()> handler) override;

  void SetCaption(std::string_view caption) override;
  std::string Caption() const override { return caption_; }
  void SetTop(int twips) override;
  void SetLeft(int twips) override;

  void Show() override;
  void ShowModal() override;
  void Hide() override;
  bool Visible() const override { return shown_; }

 private:
  void Build(const FormDesign& design);
  void Clicked(const std::string& control);
  void WindowEvent(const Event& event);
  void Reveal();
  void TakeFocus();
  void FocusFirstControl();

  WebBackend& backend_;
  bool ahead_;
  const FormDesign& design_;
  std::function<void()> closeControl_;
  ElementId element_;
  ElementId captionText_;
  ElementId close_;
  ElementId client_;
  std::string caption_;
  std::vector<std::unique_ptr<WebControl>> controls_;
  ByName<WebLabel*> labels_;
  ByName<WebTextBox*> textBoxes_;
  ByName<WebButton*> buttons_;
  ByName<WebPicture*> pictures_;
  ByName<std::function<void()>> clicks_;
  std::vector<WebControl*> tabOrder_;
  bool shown_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace toolkit::web
