// The one design record of a run. Every screen and every calculation step
// reads and writes its fields directly; `main` owns the single instance and
// hands it down by reference. The parts are separate structs so that a piece
// of code can say which part it works on; DesignData joins them so that every
// field is reached by its own name (d.UA, d.FanFlow[2][k], d.SetPoint[0]).
#ifndef BARNVENT_DATA_DESIGN_DATA_HPP_
#define BARNVENT_DATA_DESIGN_DATA_HPP_

#include <cstdint>
#include <optional>
#include <string>

#include "data/one_based.hpp"

namespace barnvent {

// Model index k = 1..10 (letters a..j), pressure level p = 1..3 (0, 12.5 and
// 25 Pa), bin b = 1..15 (coldest first), location c = 1..11 (11 = own data),
// stage s = 1..6 (slot 7 of FanCount takes the copy made after stage 6),
// set point i = 0..5 (0 is the floor value -100).
inline constexpr int kModels = 10;
inline constexpr int kPressureLevels = 3;
inline constexpr int kBins = 15;
inline constexpr int kCities = 10;
inline constexpr int kOwnLocation = 11;
inline constexpr int kMaxStages = 6;
inline constexpr int kDesignPressureLevel = 2;
inline constexpr double kHoursPerYear = 8760.0;

// The letter that names fan model k (1..10) on the screens: a..j.
inline char ModelLetter(int k) { return static_cast<char>('a' + k - 1); }

// The model that `letter` names: 1..10 for a..j in either case, 0 for any
// other character.
inline int ModelOfLetter(char letter) {
  if (letter >= 'a' && letter <= 'j') return letter - 'a' + 1;
  if (letter >= 'A' && letter <= 'J') return letter - 'A' + 1;
  return 0;
}

struct BuildingParams {
  double Elevation = 0.0;        // m
  double UA = 0.0;               // W/K
  double FP = 0.0;               // W/K
  double ElectricityCost = 0.0;  // $/kWh
  double HeatCoefA = 0.0;        // W
  double HeatCoefB = 0.0;        // W/C
  double HeatCoefC = 0.0;        // W/C^2
};

struct FanCatalog {
  Table2<double, 1, 3, 1, 10> FanFlow;  // [p][k], m3/s per fan
  Table2<double, 1, 3, 1, 10> FanVer;   // [p][k], m3/s per kW
};

struct BinRangeRecord {
  double Low = 0.0;   // C
  double High = 0.0;  // C
  bool operator==(const BinRangeRecord&) const = default;
};

struct BinHoursTable {
  Table2<double, 1, 15, 1, 11> BinHours;  // [b][c], hours per year
  Table<BinRangeRecord, 1, 15> BinRange;  // [b]
  std::int16_t CityIndex = 0;             // 1..11 once a location is chosen
  Table<double, 1, 15> BinUpperBound;     // [b], copy of BinRange[b].High
};

struct StagePlan {
  Table2<std::int16_t, 1, 10, 1, 7> FanCount;  // [k][s], never negative
  std::int16_t StageCount = 0;                 // stages in use, 0 before any choice
  std::int16_t CurrentStage = 1;               // stage being filled in
  Table2<double, 1, 3, 1, 6> StageFlow;        // [p][s], m3/s
  Table<double, 1, 6> StageVer;  // [s], m3/s per kW at 12.5 Pa; 0 until a stage has fans
};

struct SetPoints {
  Table<double, 0, 5> SetPoint;  // C; [0] is the floor -100
};

// Everything the season calculation produces. A figure that has no defined
// value for the design (a division by zero or an undefined stage power) is an
// empty optional; the report shows it as "n/a".
struct SeasonResult {
  Table2<double, 1, 5, 1, 6> BalanceTemp;    // [i][j], C
  Table2<double, 1, 5, 1, 6> FractionBelow;  // [i][j], fraction of a year
  Table<double, 1, 15> RangeProbability;     // [r]
  // [j], kW; empty where the stage draws air but its VER is 0 or less, so
  // that its power has no value.
  Table<std::optional<double>, 1, 6> StagePower;
  std::int16_t SetPointCount = 0;
  std::int16_t RangeCount = 0;
  double AtmPressure = 0.0;            // kPa
  double AirDensity = 0.0;             // kg dry air per m3
  double HoursBelow = 0.0;             // working accumulator of the range step
  std::optional<double> AverageFlow;   // m3/s
  std::optional<double> AveragePower;  // kW
  std::optional<double> AverageVer;    // m3/s per kW
  std::optional<double> OverallDuty;
  std::optional<double> YearlyCost;  // $ per year
  // False until a calculation has run on a design that it can calculate (at
  // least two stages, a positive site pressure). With false, no figure above
  // is meaningful and the report must not be shown.
  bool HasResult = false;
};

struct ChangeFlags {
  bool FanDataChanged = false;
  bool TempDataChanged = false;
};

struct FileNames {
  std::string FanInFileName;
  std::string FanOutFileName;
  std::string BinTempFileName;
  std::string OwnTempInFileName;
  std::string OwnTempOutFileName;
};

struct DesignData : BuildingParams,
                    FanCatalog,
                    BinHoursTable,
                    StagePlan,
                    SetPoints,
                    SeasonResult,
                    ChangeFlags,
                    FileNames {};

}  // namespace barnvent

#endif  // BARNVENT_DATA_DESIGN_DATA_HPP_
