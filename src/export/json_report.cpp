/*
 * Builds a JSON tree from a design or its results and prints it with a layout of its own. The
 * report tree embeds the design tree under "inputs", and one recursive printer serves both single
 * values and the streamed array. The tree type keeps keys in insertion order, so the order of the
 * assignments is the order of the keys in the output. The streaming writer holds one report's tree
 * and text at a time and remembers only whether an item has gone out.
 */
#include "export/json_report.hpp"

#include <cmath>

#include "text/shortest_number.hpp"

namespace barnvent {
namespace {

using Json = nlohmann::ordered_json;

template <typename Values>
Json Array(const Values& values) {
  Json array = Json::array();
  for (const auto& value : values) array.push_back(value);
  return array;
}

// A missing value becomes an explicit null, so the key or array position stays in place.
Json Optional(std::optional<double> value) { return value ? Json(*value) : Json(nullptr); }

bool IsPlain(const Json& value) { return !value.is_array() && !value.is_object(); }

// Appends `value` to `text`. `indent` is the column of the line on which the value starts; the
// caller has already written that line's blanks, so only inner and closing lines are padded here.
// With indent 2, members start at column 4 and the closing brace at column 2.
void Write(const Json& value, int indent, std::string& text) {
  const std::string pad(static_cast<std::size_t>(indent), ' ');
  const std::string inner(static_cast<std::size_t>(indent) + 2, ' ');
  switch (value.type()) {
    case Json::value_t::object: {
      if (value.empty()) {
        text += "{}";
        return;
      }
      text += "{\n";
      bool first = true;
      for (const auto& [key, item] : value.items()) {
        // The separator goes before each item but the first, so no comma trails the last one.
        if (!first) text += ",\n";
        first = false;
        // Going through dump() quotes and escapes the key.
        text += inner + Json(key).dump() + ": ";
        Write(item, indent + 2, text);
      }
      text += "\n" + pad + "}";
      return;
    }
    case Json::value_t::array: {
      // An empty array passes this test too and comes out as "[]".
      if (std::all_of(value.begin(), value.end(), IsPlain)) {
        text += "[";
        for (std::size_t i = 0; i < value.size(); ++i) {
          if (i > 0) text += ", ";
          Write(value[i], indent, text);
        }
        text += "]";
        return;
      }
      text += "[\n";
      for (std::size_t i = 0; i < value.size(); ++i) {
        if (i > 0) text += ",\n";
        text += inner;
        Write(value[i], indent + 2, text);
      }
      text += "\n" + pad + "]";
      return;
    }
    // Floating-point numbers bypass the library's own formatting. JSON has no notation for NaN or
    // infinity, hence null.
    case Json::value_t::number_float: {
      const double number = value.get<double>();
      text += std::isfinite(number) ? ShortestNumber(number) : "null";
      return;
    }
    default:
      // Strings, integers, booleans and null are left to the library.
      text += value.dump();
      return;
  }
}

}  // namespace

// Optional parts of the design are left out rather than written as null. Reordering the
// assignments would reorder the keys of the output.
Json DesignJson(const Design& design) {
  Json json;
  json["format"] = kDesignFormat;
  json["building"] = {{"elevation", design.elevation},
                      {"ua", design.ua},
                      {"fp", design.fp},
                      {"electricity_cost", design.electricity_cost}};
  json["herd"] = {{"heat", Array(design.heat)}};
  Json fans = Json::object();
  for (std::size_t model = 0; model < design.fans.size(); ++model) {
    const std::optional<DesignFan>& fan = design.fans[model];
    // Empty slots are skipped but still count for the letter: with slots 0 and 2 filled, the keys
    // are "a" and "c".
    if (!fan) continue;
    Json table = Json::object();
    if (!fan->name.empty()) table["name"] = fan->name;
    table["flow"] = Array(fan->flow);
    table["ver"] = Array(fan->ver);
    fans[std::string(1, static_cast<char>('a' + model))] = table;
  }
  json["fans"] = fans;
  Json stages = Json::array();
  for (const DesignStage& stage : design.stages) {
    Json counts = Json::object();
    for (std::size_t model = 0; model < stage.fans.size(); ++model) {
      // Models with a count of zero are omitted, so a stage without fans has an empty object. The
      // letters match those under "fans".
      if (stage.fans[model] != 0)
        counts[std::string(1, static_cast<char>('a' + model))] = stage.fans[model];
    }
    stages.push_back({{"fans", counts}});
  }
  json["stage"] = stages;
  json["thermostat"] = {{"set_points", Array(design.set_points)}};
  Json location = Json::object();
  if (!design.location.name.empty()) location["name"] = design.location.name;
  // City numbers start at 1; a lower number is written as "own": true in place of "city".
  if (design.location.city >= 1) {
    location["city"] = design.location.city;
  } else {
    location["own"] = true;
  }
  if (!design.location.source.empty()) location["source"] = design.location.source;
  if (design.location.hours) location["hours"] = Array(*design.location.hours);
  if (design.location.bin_high) location["bin_high"] = Array(*design.location.bin_high);
  json["location"] = location;
  return json;
}

// Collects the results from the record, whose stage and range indices are read from 1, while the
// JSON arrays start at 0. Each figure passes through Figure first and is converted to `units`
// afterwards, so Figure works on the record's own value.
Json DesignReportJson(const DesignReport& report, UnitSystem units) {
  const DesignData& d = report.record;
  const int n = static_cast<int>(report.design.stages.size());
  // Converts only a value that is there; a missing one skips ToUnits and ends as null.
  const auto in_units = [units](Quantity quantity, std::optional<double> value) {
    return Optional(value ? std::optional<double>(ToUnits(quantity, units, *value)) : std::nullopt);
  };
  const auto figure = [&](Quantity quantity, double value) {
    return in_units(quantity, Figure(report, value));
  };
  const Quantity flow = Quantity::kAirFlow;
  const Quantity ver = Quantity::kVer;
  const Quantity temperature = Quantity::kTemperature;
  Json results;
  Json flows = Json::array();
  Json vers = Json::array();
  for (int s = 1; s <= n; ++s) {
    flows.push_back(figure(flow, d.StageFlow[kDesignPressureLevel][s]));
    vers.push_back(figure(ver, d.StageVer[s]));
  }
  Json balances = Json::array();
  // One pair for each two neighbouring stages: three stages give two pairs, a single stage an
  // empty list.
  for (int i = 1; i < n; ++i) {
    balances.push_back(Json::array(
        {figure(temperature, d.BalanceTemp[i][i]), figure(temperature, d.BalanceTemp[i][i + 1])}));
  }
  Json probabilities = Json::array();
  // There are 2n - 1 ranges, for instance five for three stages.
  for (int r = 1; r < 2 * n; ++r)
    probabilities.push_back(Optional(Figure(report, d.RangeProbability[r])));
  results["stage_flow"] = flows;
  results["stage_ver"] = vers;
  results["balance_temperatures"] = balances;
  results["range_probabilities"] = probabilities;
  results["average_flow"] = in_units(flow, Figure(report, d.AverageFlow));
  results["duty_factor"] = Optional(Figure(report, d.OverallDuty));
  results["average_ver"] = in_units(ver, Figure(report, d.AverageVer));
  results["yearly_cost"] = Optional(Figure(report, d.YearlyCost));
  results["air_density"] = figure(Quantity::kAirDensity, d.AirDensity);
  results["site_pressure"] = figure(Quantity::kAtmPressure, d.AtmPressure);
  Json warnings = Json::array();
  for (const SeasonWarning& warning : report.warnings) warnings.push_back(warning.text);
  Json json;
  json["design"] = report.name;
  // Added between "design" and "inputs" because insertion order decides the place of the object.
  if (units == UnitSystem::kUs) {
    const auto label = [units](Quantity quantity) {
      return std::string(UnitLabel(quantity, units));
    };
    json["units"] = {{"system", std::string(UnitSystemName(units))},
                     {"inputs", "si"},
                     {"air_flow", label(flow)},
                     {"ver", label(ver)},
                     {"temperature", label(temperature)},
                     {"air_density", label(Quantity::kAirDensity)},
                     {"site_pressure", label(Quantity::kAtmPressure)},
                     {"yearly_cost", label(Quantity::kCost)}};
  }
  // DesignJson takes no unit system, so the inputs are the same whichever `units` is asked for.
  json["inputs"] = DesignJson(report.design);
  json["results"] = results;
  json["warnings"] = warnings;
  return json;
}

// The text has no line end after it.
std::string JsonText(const Json& value) {
  std::string text;
  Write(value, 0, text);
  return text;
}

void JsonReportWriter::Item(const DesignReport& report) {
  Json item = DesignReportJson(report, units_);
  std::string text;
  // Indent 2 matches the two blanks written before each item below, so the object lines up inside
  // the outer array.
  Write(item, 2, text);
  out_ << (any_ ? ",\n  " : "[\n  ") << text;
  any_ = true;
}

// Call it once, after the last Item: `any_` is not reset, and it tells whether a bracket was
// opened.
void JsonReportWriter::End() { out_ << (any_ ? "\n]\n" : "[]\n"); }

}  // namespace barnvent
