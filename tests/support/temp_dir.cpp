/*
 * Creates a uniquely named folder, reads and writes files in it byte for byte, and deletes it at
 * the end.
 */
#include "support/temp_dir.hpp"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace barnvent::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "barnvent-test-XXXXXX").string();
  // mkdtemp writes the final name over the X's in place.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // With an error code remove_all reports failure without throwing from the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string TempDir::Read(const std::string& name) const { return ReadFile(path_ / name); }

// A file that cannot be opened yields an empty string.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace barnvent::testing
