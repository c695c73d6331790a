// Finding a control of a form by its name: a name that its table does not hold is the program's
// fault, reported at once rather than followed into freed or foreign memory.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace toolkit {

// A form's controls of one kind by name, looked up by a string_view without making a string.
struct NameHash : std::hash<std::string_view> {
  using is_transparent = void;
};
template <typename T>
using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

template <typename Map>
auto& Named(Map& controls, std::string_view name) {
  const auto found = controls.find(name);
  if (found == controls.end())
    throw std::out_of_range("the form has no such control: " + std::string(name));
  return *found->second;
}

}  // namespace toolkit
