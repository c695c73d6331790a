// The run-time faces of a loaded form and its controls, as the game's handlers use them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace toolkit {

// Valued as the forms' original toolkit numbered them.
enum class BorderStyle { None = 0, FixedSingle = 1 };

class Label {
 public:
  virtual void SetCaption(std::string_view caption) = 0;
  virtual std::string Caption() const = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual bool Visible() const = 0;
  // FixedSingle is a single flat line.
  virtual void SetBorderStyle(toolkit::BorderStyle style) = 0;
  virtual toolkit::BorderStyle BorderStyle() const = 0;
  // What a screen reader says of the label besides the caption it reads as its name.
  virtual void SetAccessibleDescription(std::string_view description) = 0;

 protected:
  ~Label() = default;
};

// A single-line box that holds at most one character as the player sees it.
class TextBox {
 public:
  virtual void SetText(std::string_view text) = 0;
  virtual std::string Text() const = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual bool Visible() const = 0;
  // What a screen reader calls the box, since no caption of its own names it.
  virtual void SetAccessibleName(std::string_view name) = 0;
  // Runs `handler` after every change of the text, the program's own included; a second handler
  // replaces the first.
  virtual void OnChange(std::function<void()> handler) = 0;

 protected:
  ~TextBox() = default;
};

// A loaded form. Destroying it unloads the form: its window closes and its controls are gone.
class Window {
 public:
  virtual ~Window() = default;

  // The named controls; a name the form's table does not hold is a fault of the program, and
  // throws std::out_of_range.
  virtual Label& LabelNamed(std::string_view name) = 0;
  virtual TextBox& TextBoxNamed(std::string_view name) = 0;
  // Runs `handler` when the named button, label or image is clicked, by any means: mouse, access
  // key, or a screen reader's action. A second handler replaces the first.
  virtual void OnClick(std::string_view control, std::function<void()> handler) = 0;

  virtual void SetCaption(std::string_view caption) = 0;
  virtual std::string Caption() const = 0;
  // Outer window edges, in twips from the screen's top-left corner.
  virtual void SetTop(int twips) = 0;
  virtual void SetLeft(int twips) = 0;

  virtual void Show() = 0;
  // Shows the window and returns once it is hidden or destroyed; meanwhile no other window
  // takes input. Must not touch the window after it returns, since it may be gone by then.
  virtual void ShowModal() = 0;
  virtual void Hide() = 0;
  virtual bool Visible() const = 0;
};

}  // namespace toolkit
