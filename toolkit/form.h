// A form's life: loaded on first use, shown modelessly or modally, hidden, and unloaded, after
// which the next use loads it afresh. Game forms derive from it and add their handlers.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "controls.h"
#include "form_design.h"
#include "program.h"

namespace toolkit {

class Form {
 public:
  Form(Program& program, const FormDesign& layout) : program_(program), layout_(layout) {
    program.backend().Prepare(layout);
  }
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  void Load();
  void Unload();
  void Show();
  // Returns once the form is hidden or unloaded.
  void ShowModal();
  void Hide();
  bool IsLoaded() const { return window_ != nullptr; }
  // Whether the loaded form's controls take input now (see Program::TakesInput).
  bool TakesInput() const { return IsLoaded() && program_.TakesInput(*this); }

  // The loaded form's window; only while loaded.
  Window& Me() { return *window_; }

 protected:
  Program& program() { return program_; }
  // Connects the handlers to the freshly built controls, before Form_Load runs.
  virtual void Bind() {}
  virtual void Form_Load() {}
  // The title bar's close control; it unloads the form unless a form says otherwise.
  virtual void CloseControl() { Unload(); }

  // Runs `handler` when the named control is clicked and the form takes input: a click that
  // reaches a control behind a modal window or a message box, by whatever channel, does nothing.
  void OnClick(std::string_view control, std::function<void()> handler);
  // A modal message box. A form that was unloaded while the box waited gets Cancel, so that the
  // handler that asked goes no further on a form that is gone.
  MsgBoxResult MsgBox(std::string_view text, std::string_view title, MsgBoxStyle style);

 private:
  Program& program_;
  const FormDesign& layout_;
  std::unique_ptr<Window> window_;
  int loads_ = 0;  // tells a form loaded afresh from the one a waiting handler began on
};

}  // namespace toolkit
