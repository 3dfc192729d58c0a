// Arrays indexed over the system's own ranges, so that FanFlow[p][k] with p in
// 1..3 and k in 1..10 reads exactly as the formulas do. Every index is checked:
// an index out of range throws std::out_of_range instead of touching memory.
#ifndef BARNVENT_DATA_ONE_BASED_HPP_
#define BARNVENT_DATA_ONE_BASED_HPP_

#include <array>
#include <cstddef>
#include <stdexcept>

namespace barnvent {

template <typename T, int Lo, int Hi>
class Table {
 public:
  static_assert(Lo <= Hi);

  T& operator[](int i) { return values_[Slot(i)]; }
  const T& operator[](int i) const { return values_[Slot(i)]; }

  // Sets every element to `value`.
  void Fill(const T& value) { values_.fill(value); }

  bool operator==(const Table&) const = default;

 private:
  static std::size_t Slot(int i) {
    if (i < Lo || i > Hi) throw std::out_of_range("index out of range");
    return static_cast<std::size_t>(i - Lo);
  }
  std::array<T, static_cast<std::size_t>(Hi - Lo + 1)> values_{};
};

// A two-dimensional table, indexed [i][j] with i in Lo1..Hi1 and j in Lo2..Hi2.
template <typename T, int Lo1, int Hi1, int Lo2, int Hi2>
class Table2 : public Table<Table<T, Lo2, Hi2>, Lo1, Hi1> {
 public:
  void FillAll(const T& value) {
    for (int i = Lo1; i <= Hi1; ++i) (*this)[i].Fill(value);
  }
};

}  // namespace barnvent

#endif  // BARNVENT_DATA_ONE_BASED_HPP_
