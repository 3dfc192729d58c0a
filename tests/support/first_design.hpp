// The README's first design as a design file: three stages of the shipped
// catalogue (2c, then 2c 2e, then 2c 2e 2g), set points 12 and 18, South Bend
// IN, its fans and hours left to the data files. Its figures are those of
// tools/season_reference.py e2e_south_bend.
#ifndef BARNVENT_TESTS_SUPPORT_FIRST_DESIGN_HPP_
#define BARNVENT_TESTS_SUPPORT_FIRST_DESIGN_HPP_

namespace barnvent::testing {

inline constexpr const char kFirstDesignToml[] = R"(format = "barnvent-design-1"
[building]
elevation = 300
ua = 900
fp = 40
electricity_cost = 0.10
[herd]
heat = [1200, -15, 0.2]
[[stage]]
fans = { c = 2 }
[[stage]]
fans = { c = 2, e = 2 }
[[stage]]
fans = { c = 2, e = 2, g = 2 }
[thermostat]
set_points = [12, 18]
[location]
city = 4
)";

}  // namespace barnvent::testing

#endif  // BARNVENT_TESTS_SUPPORT_FIRST_DESIGN_HPP_
