// Reading a design file (TOML 1.0, read with toml++), checked with the same
// limits as the entry screens, and completed from the data files where the
// file leaves figures out.
//
// The file, version 1 (units SI; every key below is known, any other key is
// an error):
//   format = "barnvent-design-1"                        required, first
//   [building]   elevation, ua, fp, electricity_cost    numbers, required
//   [herd]       heat = [a, b, c]                       required
//   [fans.X]     X = a..j: flow = [3], ver = [3], name = "..." (optional)
//                optional: a model a stage uses without a table takes its
//                figures from the fan catalogue file
//   [[stage]]    fans = { X = count, ... }              2..6 stages, counts
//                                                       0..32767, all fans
//   [thermostat] set_points = [...]                     stages - 1, above
//                                                       -100, strictly rising
//   [location]   name = "..." (optional), then one of city = 1..10 or
//                own = true (or, through DesignReadOptions, station = N or
//                weather_file = "path"); hours = [15] and bin_high = [15]
//                optional (from the bin files when left out); source = "..."
//                optional.
// A number key takes an integer or a float; counts and city take integers.
#ifndef BARNVENT_DESIGN_DESIGN_READER_HPP_
#define BARNVENT_DESIGN_DESIGN_READER_HPP_

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/file_system.hpp"
#include "design/design.hpp"
#include "design/design_error.hpp"

namespace barnvent {

// The largest design file read; a bigger one is refused unread.
inline constexpr std::size_t kMaxDesignFileBytes = std::size_t{1} << 20;

// A [location] that names its weather instead of giving city or own: a
// station number, or an hourly weather file (its path as written, and that
// path taken relative to the design file's folder).
struct LocationReference {
  std::optional<long long> station;
  std::optional<std::string> weather_file;
  std::filesystem::path weather_path;
};

// Finds the hours of a location reference: fills location.hours (and may
// fill location.bin_high and location.name, and should set location.source
// to say where the hours came from). Returns nothing when done, or the
// problem as a message without a position (the reader puts the key's
// position in front of it).
using LocationResolver = std::function<std::optional<std::string>(
    const LocationReference& reference, DesignLocation& location)>;

struct DesignReadOptions {
  // Without one, `station` and `weather_file` are refused.
  LocationResolver resolve_location;
};

// The design in `text`, the content of the design file `path` (named in the
// messages; relative paths in the file are taken relative to its folder).
// A model in use without [fans.X] takes the figures of the fan catalogue
// file, and a location without hours or bin_high those of the bin files, all
// read through `fs` (the data folder, with the installed defaults behind it).
// ENSURES: the returned design is complete: 2..6 stages, their set points, a
// DesignFan for every model a stage uses, location hours and bin_high.
// Throws DesignError: kInvalid with "path:LINE:COLUMN: problem" for any
// problem of the text (not TOML, not UTF-8, a wrong or missing format, a
// missing or unknown key, a wrong type, a value out of range) or of the
// figures taken from a data file; kCannotRead or kInvalid with the data
// file's name when a data file needed cannot be read or is not valid.
Design ParseDesign(std::string_view text, const std::string& path, FileSystem& fs,
                   const DesignReadOptions& options = {});

// Reads the design file `path` through `fs` and parses it as ParseDesign.
// Refuses, with DesignError kCannotRead ("path: ..."), a file that does not
// exist (system_error() ENOENT), that cannot be opened or read, or that is a
// folder, a FIFO or anything else than a regular file (links are followed);
// with kInvalid a file over kMaxDesignFileBytes.
Design ReadDesignFile(FileSystem& fs, const std::string& path,
                      const DesignReadOptions& options = {});

}  // namespace barnvent

#endif  // BARNVENT_DESIGN_DESIGN_READER_HPP_
