// A numbered row of controls, indexed from 1. An entry not yet filled holds
// nothing, and an operation on it does nothing.
#pragma once

#include <array>
#include <functional>

namespace klangvirke::platform {

template <typename T, int Count>
class ControlTable {
 public:
  void Fill(int index, T* control) { entries_.at(index) = control; }
  T* operator[](int index) const {
    return index >= 1 && index <= Count ? entries_[index] : nullptr;
  }
  // Runs operation on entry index if it is filled.
  void With(int index, const std::function<void(T&)>& operation) const {
    if (T* control = (*this)[index]) {
      operation(*control);
    }
  }
  static constexpr int Size() { return Count; }

 private:
  std::array<T*, Count + 1> entries_{};
};

}  // namespace klangvirke::platform
