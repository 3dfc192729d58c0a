/*
 * Turns the letters a user types into model numbers in one scan from left to right; the first
 * fault refuses the whole text, so no partial list gets out. A text of one character is decided
 * before the scan, since a lone letter means an open range. So "a-a" names model 1 alone, while
 * "a" names all ten.
 */
#include "fans/fan_letters.hpp"

#include <algorithm>
#include <cctype>

#include "data/design_data.hpp"

namespace barnvent {
namespace {

std::optional<int> ModelOf(char c) {
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower < 'a' || lower >= 'a' + kModels) return std::nullopt;
  return lower - 'a' + 1;
}

}  // namespace

std::optional<std::vector<int>> ParseFanLetters(std::string_view text) {
  if (text.size() == 1) {
    const std::optional<int> first = ModelOf(text[0]);
    if (!first) return std::nullopt;
    std::vector<int> models;
    for (int k = *first; k <= kModels; ++k) models.push_back(k);
    return models;
  }
  std::vector<int> models;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ',') {
      // A comma parts two letters; it neither starts nor ends the list.
      if (i == 0 || i + 1 == text.size() || text[i + 1] == ',') return std::nullopt;
      continue;
    }
    const std::optional<int> from = ModelOf(text[i]);
    if (!from) return std::nullopt;
    int to = *from;
    // In "b-d" the step of 2 leaves `i` on the "d", and the loop's ++i moves past it.
    if (i + 2 < text.size() && text[i + 1] == '-') {
      const std::optional<int> last = ModelOf(text[i + 2]);
      if (!last || *last < *from) return std::nullopt;
      to = *last;
      i += 2;
    }
    for (int k = *from; k <= to; ++k) {
      if (std::find(models.begin(), models.end(), k) != models.end()) return std::nullopt;
      models.push_back(k);
    }
  }
  if (models.empty()) return std::nullopt;
  return models;
}

}  // namespace barnvent
