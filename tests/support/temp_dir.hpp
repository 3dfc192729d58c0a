// A fresh temporary folder for one test, removed with everything in it when
// the object goes out of scope.
#ifndef BARNVENT_TESTS_SUPPORT_TEMP_DIR_HPP_
#define BARNVENT_TESTS_SUPPORT_TEMP_DIR_HPP_

#include <filesystem>
#include <string>

namespace barnvent::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  // Writes `bytes` to the file `name` in the folder, replacing it.
  void Write(const std::string& name, const std::string& bytes) const;
  // The whole content of the file `name`.
  std::string Read(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

// The text of a file anywhere.
std::string ReadFile(const std::filesystem::path& file);

}  // namespace barnvent::testing

#endif  // BARNVENT_TESTS_SUPPORT_TEMP_DIR_HPP_
