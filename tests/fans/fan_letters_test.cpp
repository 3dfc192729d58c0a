/*
 * Checks that ParseFanLetters turns the letters a to j into model numbers 1 to 10 and gives no
 * value for other text, and that FanLetter goes the opposite way.
 */
#include "fans/fan_letters.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace barnvent {
namespace {

struct LettersCase {
  const char* text;
  std::optional<std::vector<int>> models;
};

TEST(FanLetters, LettersNameTheModelsInTheOrderRowsTakeThem) {
  // A single letter stands for its model and those after it, so "h" gives 8, 9 and 10, while "c-c"
  // gives 3 alone. Order is kept, as in "j,a", and a model named twice is refused.
  const LettersCase kCases[] = {
      {"a", std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"h", std::vector<int>{8, 9, 10}},
      {"J", std::vector<int>{10}},
      {"ace", std::vector<int>{1, 3, 5}},
      {"a-c,h", std::vector<int>{1, 2, 3, 8}},
      {"j,a", std::vector<int>{10, 1}},
      {"C-E", std::vector<int>{3, 4, 5}},
      {"c-c", std::vector<int>{3}},
      {"", std::nullopt},
      {"k", std::nullopt},
      {"aa", std::nullopt},
      {"a-c,b", std::nullopt},
      {"c-a", std::nullopt},
      {"a-", std::nullopt},
      {",a", std::nullopt},
      {"a,", std::nullopt},
      {"a,,b", std::nullopt},
      {"a b", std::nullopt},
      {"1", std::nullopt},
  };
  for (const LettersCase& c : kCases) {
    EXPECT_EQ(ParseFanLetters(c.text), c.models) << "case \"" << c.text << "\"";
  }
  EXPECT_EQ(FanLetter(1), 'a');
  EXPECT_EQ(FanLetter(10), 'j');
}

}  // namespace
}  // namespace barnvent
