/*
 * Turns the bytes of a design file into a checked and completed design. ReadDesignFile opens the
 * file, refuses what is not a regular file of acceptable size, reads it whole and hands the bytes
 * to ParseDesign, which runs one Reader over them. The Reader checks the encoding, parses the
 * TOML, copies table after table into a Design, and last fills the gaps from the fan and bin
 * files. The first problem found ends the work as a DesignError, so a caller gets a complete
 * design or none. The order of the tables matters, since set points and fan completion depend on
 * the stages already read.
 */
#include "design/design_reader.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "calc/air_properties.hpp"
#include "data/bin_file.hpp"
#include "data/data_file_names.hpp"
#include "data/fan_file.hpp"
#include "data/runtime_error.hpp"
#include "text/shortest_number.hpp"

namespace barnvent {
namespace {

// In metres, and itself allowed: -500 passes, -500.5 does not.
constexpr double kMinElevation = -500.0;
// Not itself allowed: the first set point must be greater than this. ApplyDesign stores the same
// value as set point 0 of the record.
constexpr double kSetPointFloor = -100.0;

// The first byte of `text` that does not belong to well-formed UTF-8 (no
// overlong forms, no surrogates, nothing above U+10FFFF), or npos.
std::size_t FirstInvalidUtf8(std::string_view text) {
  // The lead byte gives the length of a sequence and the range of its second byte; later bytes
  // need only lie in 0x80..0xBF. Narrowing that second byte is enough to shut out overlong forms,
  // surrogates and values that are too high.
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII. They fall
    // to the last branch, as does a continuation byte without a lead byte.
    if (byte >= 0xC2 && byte <= 0xDF) {
      length = 2;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
      length = 3;
      // E0 9F BF would be U+07FF, which fits in two bytes, so the second byte starts at A0.
      if (byte == 0xE0) low = 0xA0;
      // ED A0 80 would be U+D800, the first surrogate, so the second byte ends at 9F.
      if (byte == 0xED) high = 0x9F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
      length = 4;
      // F0 8F BF BF would be U+FFFF, which fits in three bytes.
      if (byte == 0xF0) low = 0x90;
      // F4 90 80 80 would be U+110000, one above the last code point.
      if (byte == 0xF4) high = 0x8F;
    } else {
      return i;
    }
    // A sequence cut off by the end of the text is reported at its lead byte. The test must
    // precede the loop, which reads text[i + j] without a bound of its own.
    if (i + length > text.size()) return i;
    for (std::size_t j = 1; j < length; ++j) {
      const auto next = static_cast<unsigned char>(text[i + j]);
      const unsigned char lo = j == 1 ? low : 0x80;
      const unsigned char hi = j == 1 ? high : 0xBF;
      if (next < lo || next > hi) return i;
    }
    i += length;
  }
  return std::string_view::npos;
}

// Whether `a` stands earlier in the file than `b`; equal positions give false, as std::sort
// requires of its comparison.
bool Before(const toml::source_position& a, const toml::source_position& b) {
  return a.line != b.line ? a.line < b.line : a.column < b.column;
}

// The work on one text. It keeps references to the file system and the options, so both must
// outlive it, and remembers which data files it has loaded, so that each is read at most once.
class Reader {
 public:
  Reader(std::string path, FileSystem& fs, const DesignReadOptions& options)
      : path_(std::move(path)), fs_(fs), options_(options) {}

  // The encoding is checked before the parser sees the text, so that this error gets its own
  // wording and a position computed here.
  Design Read(std::string_view text) {
    const std::size_t bad = FirstInvalidUtf8(text);
    if (bad != std::string_view::npos) {
      toml::source_position at{1, 1};
      for (std::size_t i = 0; i < bad; ++i) {
        if (text[i] == '\n') {
          ++at.line;
          at.column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
          ++at.column;
        }
      }
      Fail(at, "the file is not UTF-8 text");
    }
    toml::table root;
    try {
      // The parser reports syntax errors by an exception of its own; it is turned into a
      // DesignError here so that callers have one type to catch.
      root = toml::parse(text, path_);
    } catch (const toml::parse_error& error) {
      Fail(error.source().begin, std::string(error.description()));
    }
    return ReadRoot(root);
  }

 private:
  [[noreturn]] void Fail(const toml::source_position& at, const std::string& problem) const {
    const toml::source_position place = at.line == 0 ? toml::source_position{1, 1} : at;
    throw DesignError(DesignErrorKind::kInvalid, path_ + ":" + std::to_string(place.line) + ":" +
                                                     std::to_string(place.column) + ": " + problem);
  }
  [[noreturn]] void Fail(const toml::node& node, const std::string& problem) const {
    Fail(node.source().begin, problem);
  }

  // Every key of `table` must be one of `known`; the first unknown one in
  // the file is the error.
  void CheckKeys(const toml::table& table, std::initializer_list<std::string_view> known,
                 const std::string& prefix) const {
    const toml::key* unknown = nullptr;
    for (const auto& [key, value] : table) {
      if (std::find(known.begin(), known.end(), key.str()) != known.end()) continue;
      if (unknown == nullptr || Before(key.source().begin, unknown->source().begin)) {
        unknown = &key;
      }
    }
    if (unknown != nullptr) {
      Fail(unknown->source().begin, "unknown key '" + prefix + std::string(unknown->str()) + "'");
    }
  }

  const toml::node& Require(const toml::table& table, std::string_view key,
                            const std::string& full_name) const {
    // A missing key has no position, so the error points at the table that should hold it. The
    // returned reference points into the parsed tree and is valid as long as that tree.
    const toml::node* node = table.get(key);
    if (node == nullptr) Fail(table, "missing key '" + full_name + "'");
    return *node;
  }

  const toml::table& RequireTable(const toml::table& table, std::string_view key,
                                  const std::string& full_name) const {
    const toml::node* node = table.get(key);
    if (node == nullptr) Fail(table, "missing table [" + full_name + "]");
    if (!node->is_table()) Fail(*node, "'" + full_name + "' must be a table");
    return *node->as_table();
  }

  double Number(const toml::node& node, const std::string& name) const {
    double value = 0.0;
    // TOML keeps integers and floats as separate types, so 5 and 5.0 arrive as different nodes;
    // both are accepted.
    if (const auto* integer = node.as_integer()) {
      value = static_cast<double>(integer->get());
    } else if (const auto* floating = node.as_floating_point()) {
      value = floating->get();
    } else {
      Fail(node, name + " must be a number");
    }
    // TOML has literals for inf and nan. Refusing them here means that the range checks of the
    // callers deal with finite values.
    if (!std::isfinite(value)) Fail(node, name + " must be a finite number");
    return value;
  }

  // Gives the node as an array of exactly `size` values; a `size` of 0 accepts any length. The
  // elements are not looked at.
  const toml::array& Array(const toml::node& node, const std::string& name,
                           std::size_t size) const {
    const toml::array* array = node.as_array();
    if (array == nullptr) Fail(node, name + " must be an array");
    if (size != 0 && array->size() != size) {
      Fail(node, name + " must hold " + std::to_string(size) + " values, not " +
                     std::to_string(array->size()));
    }
    return *array;
  }

  // Array throws unless there are exactly N elements, so the loop stays in range. An element of
  // the wrong type is reported at its own position, not at that of the array.
  template <std::size_t N>
  std::array<double, N> Numbers(const toml::node& node, const std::string& name) const {
    const toml::array& array = Array(node, name, N);
    std::array<double, N> values{};
    for (std::size_t i = 0; i < N; ++i) values[i] = Number(array[i], name);
    return values;
  }

  std::string Text(const toml::node& node, const std::string& name) const {
    const auto* text = node.as_string();
    if (text == nullptr) Fail(node, name + " must be a string");
    return text->get();
  }

  static std::string Shown(double value) { return ShortestNumber(value); }

  // The stages come before the thermostat, which needs their number, and the two completing steps
  // come last, since they fill what the file has left empty. Unknown top-level keys are reported
  // even before a missing or wrong format.
  Design ReadRoot(const toml::table& root) {
    CheckKeys(root, {"format", "building", "herd", "fans", "stage", "thermostat", "location"}, "");
    const toml::node* format = root.get("format");
    if (format == nullptr) Fail(toml::source_position{1, 1}, "missing key 'format'");
    if (!format->is_string() || format->as_string()->get() != kDesignFormat) {
      Fail(*format, std::string("format must be \"") + kDesignFormat + "\"");
    }
    Design design;
    ReadBuilding(RequireTable(root, "building", "building"), design);
    ReadHerd(RequireTable(root, "herd", "herd"), design);
    if (const toml::node* fans = root.get("fans")) ReadFans(*fans, design);
    ReadStages(root, design);
    ReadThermostat(RequireTable(root, "thermostat", "thermostat"), design);
    ReadLocation(RequireTable(root, "location", "location"), design);
    CompleteFans(root, design);
    CompleteLocation(design);
    return design;
  }

  void ReadBuilding(const toml::table& building, Design& design) const {
    CheckKeys(building, {"elevation", "ua", "fp", "electricity_cost"}, "building.");
    const toml::node& elevation = Require(building, "elevation", "building.elevation");
    design.elevation = Number(elevation, "building.elevation");
    if (design.elevation < kMinElevation || design.elevation > MaxElevation()) {
      Fail(elevation, "building.elevation must be at least -500 m and below about " +
                          std::to_string(static_cast<long>(std::ceil(MaxElevation()))) +
                          " m, where the site pressure reaches 0");
    }
    const toml::node& ua = Require(building, "ua", "building.ua");
    design.ua = Number(ua, "building.ua");
    // Written as a negated comparison, which would also refuse a NaN, since every ordered
    // comparison with NaN is false. The checks below have the same form; fp alone may be 0.
    if (!(design.ua > 0.0)) Fail(ua, "building.ua must be greater than 0");
    const toml::node& fp = Require(building, "fp", "building.fp");
    design.fp = Number(fp, "building.fp");
    if (!(design.fp >= 0.0)) Fail(fp, "building.fp must be 0 or more");
    const toml::node& cost = Require(building, "electricity_cost", "building.electricity_cost");
    design.electricity_cost = Number(cost, "building.electricity_cost");
    if (!(design.electricity_cost > 0.0)) {
      Fail(cost, "building.electricity_cost must be greater than 0");
    }
  }

  void ReadHerd(const toml::table& herd, Design& design) const {
    CheckKeys(herd, {"heat"}, "herd.");
    design.heat = Numbers<3>(Require(herd, "heat", "herd.heat"), "herd.heat");
  }

  // The index 0..9 of a model letter, or -1.
  static int ModelIndex(std::string_view letter) {
    // The size is tested first so that letter[0] exists. 'a' gives 0, 'c' gives 2 and 'j' gives 9;
    // "", "A" and "ab" give -1.
    if (letter.size() != 1 || letter[0] < 'a' || letter[0] > 'j') return -1;
    return letter[0] - 'a';
  }

  // Checks every fan table, also one for a model that no stage uses. Models without a table keep
  // an empty entry in design.fans, by which CompleteFans knows what is left to fill.
  void ReadFans(const toml::node& node, Design& design) const {
    const toml::table* fans = node.as_table();
    if (fans == nullptr) Fail(node, "'fans' must be a table");
    for (const auto& [key, value] : *fans) {
      const int model = ModelIndex(key.str());
      if (model < 0) {
        Fail(key.source().begin,
             "unknown fan model 'fans." + std::string(key.str()) + "' (the models are a to j)");
      }
      const std::string prefix = "fans." + std::string(key.str());
      const toml::table* table = value.as_table();
      if (table == nullptr) Fail(value, "'" + prefix + "' must be a table");
      CheckKeys(*table, {"name", "flow", "ver"}, prefix + ".");
      DesignFan fan;
      if (const toml::node* name = table->get("name")) fan.name = Text(*name, prefix + ".name");
      const toml::node& flow = Require(*table, "flow", prefix + ".flow");
      fan.flow = Numbers<kPressureLevels>(flow, prefix + ".flow");
      const toml::node& ver = Require(*table, "ver", prefix + ".ver");
      fan.ver = Numbers<kPressureLevels>(ver, prefix + ".ver");
      for (std::size_t p = 0; p < kPressureLevels; ++p) {
        // Numbers has already proved that both nodes are arrays of this length, so as_array()
        // cannot be null here, and the error can point at the single bad figure.
        if (!(fan.flow[p] > 0.0)) Fail((*flow.as_array())[p], prefix + ".flow must be above 0");
        if (!(fan.ver[p] > 0.0)) Fail((*ver.as_array())[p], prefix + ".ver must be above 0");
      }
      design.fans.at(static_cast<std::size_t>(model)) = std::move(fan);
    }
  }

  void ReadStages(const toml::table& root, Design& design) const {
    const toml::node* node = root.get("stage");
    if (node == nullptr) Fail(root, "missing [[stage]] tables: a design has 2 to 6 stages");
    const toml::array* stages = node->as_array();
    if (stages == nullptr) Fail(*node, "'stage' must be an array of tables ([[stage]])");
    if (stages->size() < kMinDesignStages || stages->size() > kMaxStages) {
      // With too many stages the error points at the first one in excess: the limit is 6, so
      // element 6 is the seventh table. With too few it points at the array itself.
      const toml::node& at = stages->size() > kMaxStages ? (*stages)[kMaxStages] : *node;
      Fail(at, "a design has 2 to 6 [[stage]] tables, not " + std::to_string(stages->size()));
    }
    for (std::size_t s = 0; s < stages->size(); ++s) {
      const std::string prefix = "stage " + std::to_string(s + 1);
      const toml::table* stage = (*stages)[s].as_table();
      // An array of plain values, such as stage = [1, 2], passes the array test above and is
      // refused here.
      if (stage == nullptr) Fail((*stages)[s], "'stage' must be an array of tables ([[stage]])");
      CheckKeys(*stage, {"fans"}, prefix + ": ");
      const toml::node& fans_node = Require(*stage, "fans", prefix + ": fans");
      const toml::table* fans = fans_node.as_table();
      if (fans == nullptr) Fail(fans_node, prefix + ": fans must be a table such as { c = 2 }");
      // Models that the table does not name keep the initial count of a DesignStage, and an empty
      // table is accepted.
      DesignStage result;
      for (const auto& [key, value] : *fans) {
        const int model = ModelIndex(key.str());
        if (model < 0) {
          Fail(key.source().begin, prefix + ": unknown fan model '" + std::string(key.str()) +
                                       "' (the models are a to j)");
        }
        // Only a TOML integer will do: 2.0 is refused, although it is a whole number.
        const auto* count = value.as_integer();
        if (count == nullptr) Fail(value, prefix + ": the number of fans must be a whole number");
        // The 64-bit value is compared before it is narrowed to int, so a huge count is refused
        // instead of wrapping. The upper limit also lets ApplyDesign store the count in 16 bits.
        if (count->get() < 0 || count->get() > kMaxFanCount) {
          Fail(value, prefix + ": the number of fans must be 0 to 32767");
        }
        result.fans.at(static_cast<std::size_t>(model)) = static_cast<int>(count->get());
      }
      design.stages.push_back(result);
    }
  }

  void ReadThermostat(const toml::table& thermostat, Design& design) const {
    CheckKeys(thermostat, {"set_points"}, "thermostat.");
    const toml::node& node = Require(thermostat, "set_points", "thermostat.set_points");
    // ReadStages must have run: it guarantees at least 2 stages, so this unsigned subtraction
    // cannot wrap below 0. Three stages need two set points.
    const std::size_t wanted = design.stages.size() - 1;
    const toml::array* array = node.as_array();
    if (array == nullptr) Fail(node, "thermostat.set_points must be an array");
    if (array->size() != wanted) {
      Fail(node, "thermostat.set_points must hold " + std::to_string(wanted) +
                     " values, one fewer than the " + std::to_string(design.stages.size()) +
                     " stages, not " + std::to_string(array->size()));
    }
    double previous = kSetPointFloor;
    for (std::size_t i = 0; i < wanted; ++i) {
      const double value = Number((*array)[i], "thermostat.set_points");
      // Each value is compared with the one before it, the first with the floor. For 18, 21, 21
      // the first two pass and the third fails with "21 is not above 21".
      if (!(value > previous)) {
        Fail((*array)[i], i == 0 ? "thermostat.set_points must be above -100"
                                 : "thermostat.set_points must rise strictly: " + Shown(value) +
                                       " is not above " + Shown(previous));
      }
      design.set_points.push_back(value);
      previous = value;
    }
  }

  // Exactly one of the four ways to name the place must be given. The optional figures are checked
  // here too, and left empty when absent, for CompleteLocation to fill.
  void ReadLocation(const toml::table& location, Design& design) {
    CheckKeys(location,
              {"name", "city", "own", "station", "weather_file", "source", "hours", "bin_high"},
              "location.");
    DesignLocation& result = design.location;
    if (const toml::node* name = location.get("name")) result.name = Text(*name, "location.name");
    if (const toml::node* source = location.get("source")) {
      result.source = Text(*source, "location.source");
    }
    const toml::node* city = location.get("city");
    const toml::node* own = location.get("own");
    const toml::node* station = location.get("station");
    const toml::node* weather_file = location.get("weather_file");
    const std::vector<const toml::node*> given = [&] {
      std::vector<const toml::node*> nodes;
      for (const toml::node* n : {city, own, station, weather_file}) {
        if (n != nullptr) nodes.push_back(n);
      }
      std::sort(nodes.begin(), nodes.end(), [](const toml::node* a, const toml::node* b) {
        return Before(a->source().begin, b->source().begin);
      });
      return nodes;
    }();
    if (given.empty()) {
      Fail(location, "[location] needs city = 1..10 or own = true");
    }
    if (given.size() > 1) {
      Fail(*given[1], "[location] takes only one of city, own, station and weather_file");
    }
    if (city != nullptr) {
      const auto* number = city->as_integer();
      if (number == nullptr || number->get() < 1 || number->get() > kCities) {
        Fail(*city, "location.city must be a whole number 1 to 10");
      }
      result.city = static_cast<int>(number->get());
    }
    // own = false is refused rather than ignored, since it would leave the design without a
    // location. A valid own sets nothing: the location keeps its initial city.
    if (own != nullptr && (!own->is_boolean() || !own->as_boolean()->get())) {
      Fail(*own, "location.own must be true (or give city = 1..10 instead)");
    }
    if (const toml::node* hours = location.get("hours")) {
      result.hours = Numbers<kBins>(*hours, "location.hours");
      for (std::size_t b = 0; b < kBins; ++b) {
        if (!((*result.hours)[b] >= 0.0)) {
          Fail((*hours->as_array())[b], "location.hours must be 0 or more");
        }
      }
    }
    if (const toml::node* bin_high = location.get("bin_high")) {
      result.bin_high = Numbers<kBins>(*bin_high, "location.bin_high");
    }
    // Runs last, so that the resolver receives the location with the name, source, hours and
    // bin_high of the file already in it, and what it writes over them stands.
    if (station != nullptr || weather_file != nullptr) {
      ResolveReference(station, weather_file, result);
    }
  }

  void ResolveReference(const toml::node* station, const toml::node* weather_file,
                        DesignLocation& location) const {
    // ReadLocation guarantees that exactly one of the two pointers is set; with both null this
    // would dereference a null pointer.
    const toml::node& node = station != nullptr ? *station : *weather_file;
    LocationReference reference;
    if (station != nullptr) {
      const auto* number = station->as_integer();
      if (number == nullptr || number->get() <= 0) {
        Fail(*station, "location.station must be a station number");
      }
      reference.station = number->get();
    } else {
      reference.weather_file = Text(*weather_file, "location.weather_file");
      const std::filesystem::path file(*reference.weather_file);
      // With the design file farm/barn.toml, "w.csv" becomes farm/w.csv. A design path without a
      // folder has an empty parent, which leaves the name relative to the working directory.
      reference.weather_path =
          file.is_absolute() ? file : std::filesystem::path(path_).parent_path() / file;
    }
    // Calling an empty std::function would throw std::bad_function_call. The value of the key is
    // checked first, so a malformed one is reported even without a resolver.
    if (!options_.resolve_location) {
      Fail(node, std::string(station != nullptr ? "location.station" : "location.weather_file") +
                     " cannot be read here: give city = 1..10 or own = true");
    }
    // A returned string is a failure. What the resolver may have changed by then is lost with the
    // design, because Fail throws.
    if (const std::optional<std::string> problem = options_.resolve_location(reference, location)) {
      Fail(node, *problem);
    }
  }

  // A data file needed to complete the design, read into `data_`.
  void LoadDataFile(bool bins) {
    // `bins` chooses the bin temperatures, otherwise the fan catalogue. The file names are set
    // once, before the first load of either, and a loaded flag is set only after its load has
    // returned, so repeated calls cost nothing.
    try {
      if (!names_set_) {
        SetStartFileNames(data_);
        names_set_ = true;
      }
      if (bins && !bins_loaded_) {
        LoadBinTemperatures(data_, fs_);
        bins_loaded_ = true;
      }
      if (!bins && !fans_loaded_) {
        LoadFanData(data_, fs_);
        fans_loaded_ = true;
      }
    } catch (const RuntimeError& error) {
      // A bad number means that the content is wrong, hence kInvalid; other failures mean that the
      // file could not be read. A code that is neither of the two named constants goes to strerror
      // as an errno.
      const DesignErrorKind kind =
          error.code() == kInvalidNumber ? DesignErrorKind::kInvalid : DesignErrorKind::kCannotRead;
      const std::string problem =
          error.code() == kInvalidNumber ? "holds a value that is not a number"
          : error.code() == kFileNotFound
              ? "not found"
              : std::string("cannot be read: ") + std::strerror(error.code());
      // kFileNotFound is turned into ENOENT, so that system_error() reads the same as for a
      // missing design file.
      throw DesignError(kind, error.place() + ": " + problem + " (needed by " + path_ + ")",
                        error.code() == kFileNotFound ? ENOENT : error.code());
    }
  }

  // Models in use without a table of their own take the catalogue's
  // figures, which then meet the same limits as figures in the file.
  void CompleteFans(const toml::table& root, Design& design) {
    for (int model = 0; model < kModels; ++model) {
      auto& fan = design.fans.at(static_cast<std::size_t>(model));
      // A table in the design file takes precedence, and unused models stay empty. The catalogue
      // is therefore opened only when some used model has no figures, and a design that brings its
      // own needs no catalogue.
      if (fan || !DesignUsesModel(design, model)) continue;
      LoadDataFile(false);
      DesignFan figures;
      for (int p = 0; p < kPressureLevels; ++p) {
        // The arrays of the record count from 1, pressure level first and model second: level 0 of
        // model c (index 2) is FanFlow[1][3].
        figures.flow.at(static_cast<std::size_t>(p)) = data_.FanFlow[p + 1][model + 1];
        figures.ver.at(static_cast<std::size_t>(p)) = data_.FanVer[p + 1][model + 1];
        if (!(figures.flow.at(static_cast<std::size_t>(p)) > 0.0) ||
            !(figures.ver.at(static_cast<std::size_t>(p)) > 0.0)) {
          // Catalogue figures have no position in the design file, so the error points at the
          // stage entry that makes them necessary.
          Fail(FirstUse(root, model), std::string("model ") + static_cast<char>('a' + model) +
                                          " in use, from " + data_.FanInFileName +
                                          ", needs air flows and VERs above 0: give [fans." +
                                          static_cast<char>('a' + model) + "]");
        }
      }
      fan = figures;
    }
  }

  // The first place where a stage gives model `model` a fan.
  static toml::source_position FirstUse(const toml::table& root, int model) {
    const std::string letter(1, static_cast<char>('a' + model));
    // The chained pointers are not tested for null: ReadStages has already proved that 'stage' is
    // an array of tables, each with a 'fans' table. Call it only after that.
    for (const toml::node& stage : *root.get("stage")->as_array()) {
      const toml::node* count = stage.as_table()->get("fans")->as_table()->get(letter);
      // A count of 0 names the model without using it, so the search goes on to the next stage.
      if (count != nullptr && count->value_or<std::int64_t>(0) > 0) return count->source().begin;
    }
    return {1, 1};
  }

  // Hours and upper bin limits are filled independently, so a file that gives one of them keeps
  // it. A location that has both by now needs no bin file at all.
  void CompleteLocation(Design& design) {
    DesignLocation& location = design.location;
    if (!location.hours) {
      LoadDataFile(true);
      // The hours come from the column of the city, or from that of the own location when no city
      // is set.
      const int column = location.city >= 1 ? location.city : kOwnLocation;
      BinValues hours{};
      for (int b = 1; b <= kBins; ++b) {
        hours.at(static_cast<std::size_t>(b - 1)) = data_.BinHours[b][column];
      }
      location.hours = hours;
    }
    if (!location.bin_high) {
      LoadDataFile(true);
      BinValues high{};
      for (int b = 1; b <= kBins; ++b)
        high.at(static_cast<std::size_t>(b - 1)) = data_.BinRange[b].High;
      location.bin_high = high;
    }
  }

  std::string path_;
  FileSystem& fs_;
  const DesignReadOptions& options_;
  // Serves only as the place that the data files are loaded into; the figures needed are copied
  // from it into the design.
  DesignData data_;
  bool names_set_ = false;
  bool fans_loaded_ = false;
  bool bins_loaded_ = false;
};

std::string SystemProblem(int error) { return std::strerror(error); }

}  // namespace

Design ParseDesign(std::string_view text, const std::string& path, FileSystem& fs,
                   const DesignReadOptions& options) {
  // Each call has a new Reader, so data files loaded for one design are read again for the next.
  return Reader(path, fs, options).Read(text);
}

Design ReadDesignFile(FileSystem& fs, const std::string& path, const DesignReadOptions& options) {
  // Non-blocking, so that a FIFO is opened without waiting for a writer and
  // then refused as what it is.
  const int fd = fs.Open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0);
  if (fd < 0) {
    // Saved at once, because building the message may itself change errno.
    const int error = errno;
    throw DesignError(DesignErrorKind::kCannotRead, path + ": cannot read: " + SystemProblem(error),
                      error);
  }
  std::string bytes;
  // The descriptor has no owner that closes it, so the refusals below go through here to close it
  // before throwing. The error is passed as a value, which Close cannot change.
  const auto fail = [&](DesignErrorKind kind, const std::string& problem, int error) {
    fs.Close(fd);
    throw DesignError(kind, path + ": " + problem, error);
  };
  struct stat info {};
  // Asks about the open descriptor, not the path, so the checks apply to the very file that is
  // read, even if the path is replaced meanwhile.
  if (fs.Fstat(fd, &info) != 0) {
    const int error = errno;
    fail(DesignErrorKind::kCannotRead, "cannot read: " + SystemProblem(error), error);
  }
  if (S_ISDIR(info.st_mode))
    fail(DesignErrorKind::kCannotRead, "is a folder, not a design file", EISDIR);
  if (!S_ISREG(info.st_mode)) {
    fail(DesignErrorKind::kCannotRead,
         S_ISFIFO(info.st_mode) ? "is a FIFO, not a design file"
                                : "is not a regular file, not a design file",
         EINVAL);
  }
  const std::string too_big = "is larger than 1 MiB, too large for a design file";
  // A file of exactly 1048576 bytes passes.
  if (static_cast<std::uintmax_t>(info.st_size) > kMaxDesignFileBytes) {
    fail(DesignErrorKind::kInvalid, too_big, EFBIG);
  }
  // Read one byte past the limit, so that a file that grew after the check
  // is refused as well.
  bytes.resize(kMaxDesignFileBytes + 1);
  std::size_t filled = 0;
  for (;;) {
    // A read may return less than asked for, so the bytes are gathered until 0 marks the end. The
    // length asked for is at least 1, since a full buffer leaves the loop below; a request for 0
    // bytes would look like the end of the file.
    const ssize_t got = fs.Read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0) {
      // A signal interrupted the call before any data arrived; the same read is tried again.
      if (errno == EINTR) continue;
      const int error = errno;
      fail(DesignErrorKind::kCannotRead, "cannot read: " + SystemProblem(error), error);
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
    // The buffer is full only at 1048577 bytes, one more than allowed.
    if (filled == bytes.size()) fail(DesignErrorKind::kInvalid, too_big, EFBIG);
  }
  // Closed before parsing, which may throw.
  fs.Close(fd);
  // Cuts off the unused zero bytes, which the parser would otherwise take as part of the text.
  bytes.resize(filled);
  return ParseDesign(bytes, path, fs, options);
}

}  // namespace barnvent
