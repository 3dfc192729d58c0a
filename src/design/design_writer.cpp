/*
 * Turns a design into TOML text and saves that text to a file. WriteDesign goes through the design
 * once, table by table, and leaves number, list and string syntax to the small helpers above it;
 * optional parts that are absent or empty get no key at all. SaveDesignFile adds only the
 * replacing of the file and the change of a data layer error into a design error.
 */
#include "design/design_writer.hpp"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "data/data_file.hpp"
#include "data/runtime_error.hpp"
#include "design/design_error.hpp"
#include "text/shortest_number.hpp"

namespace barnvent {
namespace {

// A TOML float: the shortest form, with ".0" where it would otherwise read
// as an integer.
std::string Float(double value) {
  std::string text = ShortestNumber(value);
  // 300 becomes "300.0", while "0.1" and a form with an exponent are TOML floats already and stay
  // as they are.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

// Hours and bin bounds are whole numbers in most files: written as integers
// where they are whole and small enough to stay exact, else as floats.
std::string WholeOrFloat(double value) {
  // Minus zero passes the whole-number test, but a TOML integer has no signed zero, so it goes
  // through Float to keep its sign. 1132 is written "1132" and 0.5 "0.5"; the limit 1e15 lies
  // below 2^53, up to which a double holds each integer exactly.
  const bool negative_zero = value == 0.0 && std::signbit(value);
  if (value == std::trunc(value) && std::fabs(value) < 1e15 && !negative_zero) {
    return ShortestNumber(value);
  }
  return Float(value);
}

template <typename Array, typename Format>
std::string List(const Array& values, Format format) {
  std::string text = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ", ";
    text += format(values[i]);
  }
  return text + "]";
}

// A TOML basic string.
std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    // Where char is signed, the bytes of a UTF-8 character are negative and would pass for control
    // characters below 0x20; as unsigned values they reach the last branch and are copied
    // unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 0x20 || byte == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", byte);
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

}  // namespace

std::string WriteDesign(const Design& design) {
  std::ostringstream out;
  // The format key must come before the first table header, since TOML counts each key after a
  // header as part of that table.
  out << "format = " << Quoted(kDesignFormat) << "\n\n";
  out << "[building]\n"
      << "elevation = " << Float(design.elevation) << "  # m\n"
      << "ua = " << Float(design.ua) << "  # W/K\n"
      << "fp = " << Float(design.fp) << "  # W/K\n"
      << "electricity_cost = " << Float(design.electricity_cost) << "  # $/kWh\n\n";
  out << "[herd]\n"
      << "heat = " << List(design.heat, Float) << "  # a, b, c of a + b t + c t^2, W\n";
  for (std::size_t model = 0; model < design.fans.size(); ++model) {
    const std::optional<DesignFan>& fan = design.fans[model];
    if (!fan) continue;
    out << "\n[fans." << static_cast<char>('a' + model) << "]\n";
    if (!fan->name.empty()) out << "name = " << Quoted(fan->name) << "\n";
    out << "flow = " << List(fan->flow, Float) << "  # m3/s at 0, 12.5 and 25 Pa\n"
        << "ver = " << List(fan->ver, Float) << "  # m3/s per kW at 0, 12.5 and 25 Pa\n";
  }
  for (const DesignStage& stage : design.stages) {
    out << "\n[[stage]]\nfans = {";
    // Chooses the separator, so that two models give "{ c = 2, e = 2 }" and a stage without fans
    // gives "{}".
    bool first = true;
    for (std::size_t model = 0; model < stage.fans.size(); ++model) {
      if (stage.fans[model] == 0) continue;
      out << (first ? " " : ", ") << static_cast<char>('a' + model) << " = " << stage.fans[model];
      first = false;
    }
    out << (first ? "}\n" : " }\n");
  }
  out << "\n[thermostat]\n"
      << "set_points = " << List(design.set_points, Float) << "  # C\n";
  const DesignLocation& location = design.location;
  out << "\n[location]\n";
  if (!location.name.empty()) out << "name = " << Quoted(location.name) << "\n";
  if (location.city >= 1) {
    out << "city = " << location.city << "\n";
  } else {
    out << "own = true\n";
  }
  if (!location.source.empty()) out << "source = " << Quoted(location.source) << "\n";
  if (location.hours) {
    out << "hours = " << List(*location.hours, WholeOrFloat) << "  # per year, bins 1 to 15\n";
  }
  if (location.bin_high) {
    out << "bin_high = " << List(*location.bin_high, WholeOrFloat) << "  # C, top of each bin\n";
  }
  return out.str();
}

void SaveDesignFile(FileSystem& fs, const std::string& path, const Design& design) {
  // The whole text is built before the save is called. A failed save keeps its error code in the
  // DesignError, beside the message made from it.
  try {
    ReplaceDataFile(fs, path, WriteDesign(design));
  } catch (const RuntimeError& error) {
    throw DesignError(DesignErrorKind::kCannotWrite,
                      path + ": cannot write: " + std::strerror(error.code()), error.code());
  }
}

}  // namespace barnvent
