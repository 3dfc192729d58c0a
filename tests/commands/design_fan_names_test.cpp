/*
 * Checks that fans of a design without a name take the one the catalogue has for the same model,
 * provided all six figures agree. A fan with other figures or a name of its own keeps what it has,
 * and an empty place stays empty. A names file that cannot be read as text is reported, and no
 * name is set.
 */
#include "commands/design_fan_names.hpp"

#include <gtest/gtest.h>

#include "support/temp_dir.hpp"

namespace barnvent {
namespace {

using testing::TempDir;

TEST(DesignFanNames, ModelsTakeTheCatalogueNameOfTheirOwnFiguresOnly) {
  TempDir dir;
  std::string fan_file;
  for (int k = 1; k <= 10; ++k) fan_file += "    1.00    0.90    0.80    5.00    4.00    3.00\r\n";
  dir.Write("Fan_VER.Dat", fan_file);
  dir.Write("Fan_VER.names", "alpha\nbravo\ncharlie\ndelta\n");
  PosixFileSystem fs(dir.path());
  Design design;
  const DesignFan catalogue_figures{{1.0, 0.9, 0.8}, {5.0, 4.0, 3.0}, ""};
  design.fans[1] = catalogue_figures;                                // b, from the catalogue
  design.fans[2] = DesignFan{{1.0, 0.9, 0.8}, {5.0, 4.0, 3.1}, ""};  // c, figures of its own
  design.fans[3] = DesignFan{{1.0, 0.9, 0.8}, {5.0, 4.0, 3.0}, "Own name"};
  EXPECT_EQ(NameFansFromCatalogue(design, fs), std::nullopt);
  EXPECT_EQ(design.fans[1]->name, "bravo");
  EXPECT_EQ(design.fans[2]->name, "");
  EXPECT_EQ(design.fans[3]->name, "Own name");
  EXPECT_FALSE(design.fans[0]);

  // The byte FC is not valid UTF-8; as the second character it gives position 1:2.
  dir.Write("Fan_VER.names", "K\xFChler\n");
  Design other;
  other.fans[0] = catalogue_figures;
  const std::optional<std::string> problem = NameFansFromCatalogue(other, fs);
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->substr(0, 18), "Fan_VER.names:1:2:");
  EXPECT_EQ(other.fans[0]->name, "");
}

}  // namespace
}  // namespace barnvent
