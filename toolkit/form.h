// A form's life: loaded on first use, shown modelessly or modally, hidden, and unloaded, after
// which the next use loads it afresh. Game forms derive from it and add their handlers.
#pragma once

#include <memory>

#include "controls.h"
#include "form_spec.h"
#include "program.h"

namespace toolkit {

class Form {
 public:
  Form(Program& program, const FormSpec& layout) : program_(program), layout_(layout) {}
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

  // The loaded form's window; only while loaded.
  Window& Me() { return *window_; }

 protected:
  Program& program() { return program_; }
  // Connects the handlers to the freshly built controls, before Form_Load runs.
  virtual void Bind() {}
  virtual void Form_Load() {}
  // The title bar's close control; it unloads the form unless a form says otherwise.
  virtual void CloseControl() { Unload(); }

 private:
  Program& program_;
  const FormSpec& layout_;
  std::unique_ptr<Window> window_;
};

}  // namespace toolkit
