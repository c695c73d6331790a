#include "control_names.h"

namespace board {
namespace {

std::string TwoDigits(int number) {
  return {char('0' + number / 10), char('0' + number % 10)};
}

}  // namespace

std::string ClueLabelName(int row) {
  return "lblWord" + TwoDigits(row);
}

std::string BoxName(int row, int column) {
  return "txtW" + TwoDigits(row) + "L" + TwoDigits(column);
}

std::string BoxNumberName(int row, int column) {
  return "lblW" + TwoDigits(row) + "L" + TwoDigits(column);
}

std::string LetterLabelName(int square) {
  // The one letter label whose name was spelled differently on the original form.
  if (square == 50) return "lblltr50";
  return "lblLtr" + TwoDigits(square);
}

std::string SquareNumberName(int square) {
  return "lbl" + TwoDigits(square);
}

std::string TwoCharacterNumber(int number) {
  return number < 10 ? " " + std::to_string(number) : std::to_string(number);
}

}  // namespace board
