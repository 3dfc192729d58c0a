/*
 * Parses tab-separated text into a station catalogue and answers lookups by scanning the stations
 * in file order. The header line fixes the bin ranges, and a station is stored only after its
 * whole line passes the checks. The first failure throws, so no partly read catalogue reaches a
 * caller. Find, Search and Nearest hand out pointers into the stations vector, which hold only as
 * long as that vector does.
 */
#include "weather/station_catalog.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include "text/number_token.hpp"
#include "weather/text_lines.hpp"
#include "weather/weather_error.hpp"
#include "weather/weather_file.hpp"

namespace barnvent {
namespace {

constexpr double kEarthRadiusKm = 6371.0;
constexpr std::size_t kFixedColumns = 6;
// 6 + 15 = 21 fields, required of the header and of each station line alike.
constexpr std::size_t kColumns = kFixedColumns + kBins;
constexpr std::string_view kFixedNames[kFixedColumns] = {"usaf",     "name",      "state",
                                                         "latitude", "longitude", "elevation_m"};

// Empty fields are kept, so n tabs give n + 1 fields and a missing value cannot shift the later
// columns. The views point into the caller's text.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t tab = line.find('\t');
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    line.remove_prefix(tab + 1);
  }
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  // tolower is undefined for negative values other than EOF, which a plain char holding a
  // non-ASCII byte can be; hence the cast to unsigned char.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Low and High of a bin column named h_<Low>_<High>.
std::optional<BinRangeRecord> RangeOfColumn(std::string_view name) {
  if (!name.starts_with("h_")) return std::nullopt;
  name.remove_prefix(2);
  // The first underscore after the prefix divides the bounds: "h_-40_-25" leaves "-40_-25", which
  // gives Low -40 and High -25.
  const std::size_t split = name.find('_');
  if (split == std::string_view::npos) return std::nullopt;
  const std::optional<double> low = ParseReal(name.substr(0, split));
  const std::optional<double> high = ParseReal(name.substr(split + 1));
  if (!low || !high) return std::nullopt;
  return BinRangeRecord{*low, *high};
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace

StationCatalog StationCatalog::Parse(std::string_view text, const std::string& file) {
  StationCatalog catalog;
  LineCursor lines(text);
  std::string_view line;
  if (!lines.Next(line)) throw BadData(file, 0, 0, "is empty");
  const std::vector<std::string_view> names = SplitTabs(line);
  // The size is tested first because the loops index names up to kColumns - 1; both run only while
  // header_ok holds.
  bool header_ok = names.size() == kColumns;
  for (std::size_t i = 0; header_ok && i < kFixedColumns; ++i)
    header_ok = names[i] == kFixedNames[i];
  for (int b = 1; header_ok && b <= kBins; ++b) {
    const std::optional<BinRangeRecord> range =
        RangeOfColumn(names[kFixedColumns + static_cast<std::size_t>(b - 1)]);
    header_ok = range.has_value();
    if (range) catalog.ranges_[b] = *range;
  }
  if (!header_ok) throw BadData(file, 1, 0, "is not a station catalogue (wrong column names)");

  // Empty lines at the end stop the loop, while one between stations is read as a single field and
  // refused.
  while (!lines.OnlyEmptyLinesLeft() && lines.Next(line)) {
    const int number = lines.number();
    const std::vector<std::string_view> fields = SplitTabs(line);
    if (fields.size() != kColumns) {
      throw BadData(file, number, 0,
                    "station line of " + std::to_string(fields.size()) + " fields, not " +
                        std::to_string(kColumns));
    }
    Station station;
    station.number = fields[0];
    station.name = fields[1];
    station.state = fields[2];
    const std::optional<double> latitude = ParseReal(fields[3]);
    const std::optional<double> longitude = ParseReal(fields[4]);
    const std::optional<double> elevation = ParseReal(fields[5]);
    // The null tests stand before the dereferences, and || stops at the first that holds, so an
    // empty optional is never read.
    if (station.number.empty() || !latitude || !longitude || !elevation ||
        std::abs(*latitude) > 90.0 || std::abs(*longitude) > 180.0) {
      throw BadData(file, number, 0, "station line with a wrong number, place or elevation");
    }
    station.latitude = *latitude;
    station.longitude = *longitude;
    station.elevation = *elevation;
    int total = 0;
    for (int b = 1; b <= kBins; ++b) {
      // A bin of a valid line holds at most 8760 hours, which fits 16 bits. The sum is kept in an
      // int, since 15 values of up to 32767 can reach 491505.
      const std::optional<std::int16_t> hours =
          ParseInteger(fields[kFixedColumns + static_cast<std::size_t>(b - 1)]);
      if (!hours || *hours < 0) {
        throw BadData(file, number, 0, "station hours must be whole numbers, 0 or more");
      }
      station.hours[b] = *hours;
      total += *hours;
    }
    if (total != kHoursInYear) {
      throw BadData(file, number, 0,
                    "station hours add up to " + std::to_string(total) + ", not 8760");
    }
    catalog.stations_.push_back(std::move(station));
  }
  return catalog;
}

StationCatalog StationCatalog::Read(FileSystem& fs, const std::string& name) {
  return Parse(ReadBoundedFile(fs, name), name);
}

// The number must match exactly, and the first station in file order wins if two share it.
const Station* StationCatalog::Find(std::string_view number) const {
  const auto found = std::find_if(stations_.begin(), stations_.end(),
                                  [&](const Station& s) { return s.number == number; });
  return found == stations_.end() ? nullptr : &*found;
}

std::vector<const Station*> StationCatalog::Search(std::string_view text) const {
  const std::string wanted = Lower(text);
  std::vector<const Station*> found;
  for (const Station& station : stations_) {
    // One matching test is enough, and a station is added once however many match. "nc" finds the
    // stations of state NC and those with "nc" anywhere in the name; the state must match whole.
    if (Lower(station.name).find(wanted) != std::string::npos || Lower(station.state) == wanted ||
        station.number.starts_with(wanted)) {
      found.push_back(&station);
    }
  }
  return found;
}

std::vector<NearStation> StationCatalog::Nearest(double latitude, double longitude,
                                                 std::size_t count) const {
  std::vector<NearStation> near;
  near.reserve(stations_.size());
  for (const Station& station : stations_) {
    near.push_back(
        {&station, GreatCircleKm(latitude, longitude, station.latitude, station.longitude)});
  }
  // Without this limit a count above the number of stations would make resize add entries with a
  // null station.
  const std::size_t kept = std::min(count, near.size());
  // Stable: equal distances keep the catalogue's order.
  std::stable_sort(near.begin(), near.end(), [](const NearStation& a, const NearStation& b) {
    return a.distance_km < b.distance_km;
  });
  near.resize(kept);
  return near;
}

// One degree of latitude along a meridian gives 6371 * pi / 180, about 111.2 km.
double GreatCircleKm(double latitude1, double longitude1, double latitude2, double longitude2) {
  const double phi1 = Radians(latitude1);
  const double phi2 = Radians(latitude2);
  const double half_dphi = (phi2 - phi1) / 2.0;
  // Needs no wrapping at the 180 degree meridian: from 179 to -179 the half difference is -179
  // degrees, whose squared sine equals that of 1 degree.
  const double half_dlambda = Radians(longitude2 - longitude1) / 2.0;
  const double h = std::sin(half_dphi) * std::sin(half_dphi) + std::cos(phi1) * std::cos(phi2) *
                                                                   std::sin(half_dlambda) *
                                                                   std::sin(half_dlambda);
  // Rounding can lift the root just above 1 for opposite places, where asin would give NaN. The
  // cap keeps the result at half the circumference, about 20015 km.
  return 2.0 * kEarthRadiusKm * std::asin(std::min(1.0, std::sqrt(h)));
}

bool SameBinRanges(const Table<BinRangeRecord, 1, kBins>& a,
                   const Table<BinRangeRecord, 1, kBins>& b) {
  return a == b;
}

}  // namespace barnvent
