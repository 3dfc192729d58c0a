/*
 * Holds one fixed, complete design as values in the code and turns it into the text of a design
 * file. The design goes through the ordinary design writer, so its keys and number forms follow
 * that writer, while the comment block in front is fixed text that has to be kept in step by hand.
 * Nothing is read from disk.
 */
#include "design/design_template.hpp"

#include "design/design_writer.hpp"

namespace barnvent {

Design TemplateDesign() {
  Design design;
  design.elevation = 300.0;
  design.ua = 900.0;
  design.fp = 40.0;
  design.electricity_cost = 0.10;
  design.heat = {1200.0, -15.0, 0.2};
  // Models c, e and g of the shipped Fan_VER.Dat.
  design.fans[2] = DesignFan{{1.65, 1.49, 1.30}, {5.80, 5.13, 4.40}, ""};
  design.fans[4] = DesignFan{{5.19, 4.72, 4.20}, {8.11, 7.26, 6.36}, ""};
  design.fans[6] = DesignFan{{11.09, 10.38, 9.58}, {10.27, 9.44, 8.55}, ""};
  // One stage object grows and is copied into the list after each step, so every stage keeps the
  // fans of the one before: 2c, then 2c 2e, then 2c 2e 2g. Index 2 is letter c, as in 'a' + 2.
  DesignStage stage;
  stage.fans[2] = 2;
  design.stages.push_back(stage);
  stage.fans[4] = 2;
  design.stages.push_back(stage);
  stage.fans[6] = 2;
  design.stages.push_back(stage);
  design.set_points = {12.0, 18.0};
  // South Bend IN and the bin ranges of the shipped Bin_Temp.Dat.
  design.location.name = CityName(4);
  design.location.city = 4;
  // One value for each bound of bin_high, in the same order; they add up to 8760, the hours of a
  // 365-day year.
  design.location.hours =
      BinValues{0, 5, 61, 186, 458, 1132, 1247, 1140, 1067, 1273, 1415, 627, 137, 12, 0};
  design.location.bin_high =
      BinValues{-25, -20, -15, -10, -5, 0, 5, 10, 15, 20, 25, 30, 35, 40, 50};
  return design;
}

std::string DesignTemplateText() {
  return "# A barnvent design file (TOML). Edit the values and run\n"
         "#   barnvent report FILE.toml     for its results, or\n"
         "#   barnvent FILE.toml            to open it on the results screen.\n"
         "# Units are SI. Every key below is known; any other key is an error.\n"
         "# [fans.X] (X = a to j) may be left out: a model a stage uses then takes\n"
         "# its figures from Fan_VER.Dat of the current folder. hours and bin_high\n"
         "# may be left out too: they then come from Bin_Temp.Dat (city = 1 to 10,\n"
         "# as in the city menu) or OthrTemp.Dat (own = true instead of city).\n"
         "# Each [[stage]] lists all of its fans, 2 to 6 stages; set_points has\n"
         "# one value fewer than the stages, strictly rising.\n"
         "\n" +
         WriteDesign(TemplateDesign());
}

}  // namespace barnvent
