/*
 * Turns the comma-separated location list into typed choices, in the order written and with
 * duplicates kept. Each entry is split at its first colon into a form and an argument, and the
 * branches pick the kind from these two. Nothing is looked up here: a station, state or path is
 * only recorded. The first bad entry throws, so a partial list is never returned.
 */
#include "sweep/sweep_location.hpp"

#include <charconv>

#include "sweep/sweep_values.hpp"

namespace barnvent {

namespace {

// The views point into `text`. An empty text gives one empty entry and a trailing comma a last
// empty one, so the caller can refuse both.
std::vector<std::string_view> Entries(std::string_view text) {
  std::vector<std::string_view> entries;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(',', start);
    entries.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return entries;
    start = end + 1;
  }
}

std::int64_t WholeNumber(std::string_view digits, std::string_view entry) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars stops at the first character it cannot use, so `12x` is caught by the end check; a
  // number too large for 64 bits comes back as an error.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value < 0) {
    throw SweepUsageError("location '" + std::string(entry) + "': '" + std::string(digits) +
                          "' is not a whole number");
  }
  return value;
}

}  // namespace

std::vector<LocationChoice> ParseLocationValues(std::string_view text) {
  std::vector<LocationChoice> choices;
  for (const std::string_view entry : Entries(text)) {
    LocationChoice choice;
    // Only the first colon splits, so `file:a:b` keeps the path `a:b`.
    const std::size_t colon = entry.find(':');
    const std::string_view kind = entry.substr(0, colon);
    const std::string_view rest =
        colon == std::string_view::npos ? std::string_view() : entry.substr(colon + 1);
    if (entry.empty()) {
      throw SweepUsageError("location '" + std::string(text) + "' has an empty value");
    } else if (entry == "own") {
      choice.kind = LocationKind::kOwn;
    } else if (kind == "city") {
      choice.kind = LocationKind::kCity;
      const std::int64_t city = WholeNumber(rest, entry);
      if (city < 1 || city > 10) {
        throw SweepUsageError("location '" + std::string(entry) + "': cities are numbered 1 to 10");
      }
      choice.city = static_cast<int>(city);
    } else if (kind == "station") {
      choice.kind = LocationKind::kStation;
      choice.station = WholeNumber(rest, entry);
    } else if (kind == "file" && !rest.empty()) {
      choice.kind = LocationKind::kFile;
      choice.text = std::string(rest);
    } else if (kind == "stations" && rest == "all") {
      // Must stand before the state branch, which would otherwise take `all` for a state.
      choice.kind = LocationKind::kAllStations;
    } else if (kind == "stations" && !rest.empty()) {
      choice.kind = LocationKind::kStationsOfState;
      choice.text = std::string(rest);
    } else {
      throw SweepUsageError("location '" + std::string(entry) +
                            "' is none of city:K, own, station:NUMBER, file:PATH, "
                            "stations:STATE, stations:all");
    }
    choices.push_back(choice);
  }
  return choices;
}

}  // namespace barnvent
