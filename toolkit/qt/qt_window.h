// A loaded form on Qt: a top-level widget with the controls of its table.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "toolkit/controls.h"
#include "toolkit/form_design.h"
#include "toolkit/named.h"

class QEventLoop;

namespace toolkit::qt {

class Clickable;
class QtLabel;
class QtTextBox;

// The window itself; the title bar's close control is reported, not obeyed.
class FormWidget final : public QWidget {
 public:
  explicit FormWidget(std::function<void()> closeControl)
      : closeControl_(std::move(closeControl)) {}
  // Leaves the callback empty, so a close event that comes afterwards has nobody to report to.
  void ForgetCloseControl() { closeControl_ = nullptr; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::function<void()> closeControl_;
};

class QtWindow final : public toolkit::Window {
 public:
  QtWindow(const FormDesign& design, std::function<void()> closeControl);
  ~QtWindow() override;

  // Both lookups return references, so there is no null result to tell a caller that a name is not
  // in the form.
  toolkit::Label& LabelNamed(std::string_view name) override;
  toolkit::TextBox& TextBoxNamed(std::string_view name) override;
  void OnClick(std::string_view control, std::function<void()> handler) override;

  void SetCaption(std::string_view caption) override;
  std::string Caption() const override;
  // Twips are 1440 to the inch: at 96 pixels to the inch, 300 twips are 20 pixels.
  void SetTop(int twips) override;
  void SetLeft(int twips) override;

  void Show() override;
  void ShowModal() override;
  void Hide() override;
  bool Visible() const override;

 private:
  void Build(const FormDesign& design);
  void FocusFirstControl();

  FormWidget* widget_;
  // These tables and the tab order hold raw pointers: they free nothing, and their entries are
  // dead once the controls are destroyed.
  ByName<QtLabel*> labels_;
  ByName<QtTextBox*> textBoxes_;
  ByName<Clickable*> clickables_;
  std::vector<QWidget*> tabOrder_;
  QEventLoop* modalLoop_ = nullptr;
  // A copy of this pointer keeps the flag readable after the window is destroyed, so code holding
  // one can test it without touching the window.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace toolkit::qt
