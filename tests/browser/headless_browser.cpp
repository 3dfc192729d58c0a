/*
 * Runs chromium once per screenshot, decodes the PNG it leaves into one grey byte per pixel, and
 * scans those bytes for dark lines. Screenshot builds the command, waits for the process and hands
 * the image to ReadPicture; the run finders then need only the Picture in memory. A failing
 * browser and an unreadable PNG both come back as an empty optional.
 */
#include "headless_browser.hpp"

#include <png.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "support/temp_dir.hpp"
#include "support/tmux_process.hpp"

namespace barnvent::testing {

std::string BrowserProgram() {
  // A variable that is set but empty counts as unset.
  if (const char* chosen = std::getenv("BARNVENT_CHROMIUM"); chosen != nullptr && *chosen != 0) {
    return chosen;
  }
  return BARNVENT_CHROMIUM;
}

std::optional<Picture> Screenshot(const std::filesystem::path& html_file, int width, int height,
                                  std::string& log) {
  const TempDir folder;
  const std::filesystem::path png = folder / "screenshot.png";
  std::vector<std::string> argv = {
      BrowserProgram(),
      "--headless",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--hide-scrollbars",
      "--force-device-scale-factor=1",
      "--user-data-dir=" + (folder / "profile").string(),
      "--window-size=" + std::to_string(width) + "," + std::to_string(height),
      "--screenshot=" + png.string(),
  };
  // The sandbox cannot start as root; an ordinary user keeps it.
  if (geteuid() == 0) argv.emplace_back("--no-sandbox");
  argv.push_back("file://" + std::filesystem::absolute(html_file).string());
  ProcessOptions options;
  options.environment["HOME"] = folder.path().string();
  const ProcessResult result = RunProcess(argv, options);
  // Filled before the status is looked at, so the caller also has the browser's output when the
  // run succeeds but the PNG then cannot be read.
  log = "status " + std::to_string(result.status) + "\n" + result.out + result.err;
  if (result.status != 0) return std::nullopt;
  // BARNVENT_KEEP_SCREENSHOTS=FOLDER keeps a copy to look at.
  if (const char* keep = std::getenv("BARNVENT_KEEP_SCREENSHOTS"); keep != nullptr && *keep != 0) {
    // With an error_code the copy does not throw, so an unusable keep folder leaves the test's
    // result alone. A page report.html is kept as report.png, replacing an earlier one.
    std::error_code ignored;
    std::filesystem::copy_file(
        png, std::filesystem::path(keep) / html_file.filename().replace_extension(".png"),
        std::filesystem::copy_options::overwrite_existing, ignored);
  }
  return ReadPicture(png);
}

std::optional<Picture> ReadPicture(const std::filesystem::path& png_file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, png_file.c_str()) == 0) return std::nullopt;
  // The format must be set before PNG_IMAGE_SIZE, which depends on it: grey takes one byte per
  // pixel, so 900 by 900 needs 810,000 bytes.
  image.format = PNG_FORMAT_GRAY;
  Picture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.grey.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, picture.grey.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return std::nullopt;
  }
  return picture;
}

namespace {

template <typename PixelAt>
void CollectRuns(int lines, int length, int min_length, int darker_than, PixelAt at,
                 std::vector<PixelRun>& runs) {
  for (int line = 0; line < lines; ++line) {
    int start = -1;
    // The extra step at i == length counts as not dark, which closes a run touching the edge; at()
    // is not called there. With length 5 and pixels 2 to 4 dark, i = 5 records from 2 to 4, a
    // length of 3.
    for (int i = 0; i <= length; ++i) {
      const bool dark = i < length && at(line, i) < darker_than;
      if (dark && start < 0) start = i;
      if (!dark && start >= 0) {
        if (i - start >= min_length) runs.push_back({line, start, i - 1});
        start = -1;
      }
    }
  }
}

}  // namespace

std::vector<PixelRun> HorizontalRuns(const Picture& picture, int min_length, int darker_than) {
  std::vector<PixelRun> runs;
  CollectRuns(
      picture.height, picture.width, min_length, darker_than,
      [&](int y, int x) { return picture.At(x, y); }, runs);
  return runs;
}

std::vector<PixelRun> VerticalRuns(const Picture& picture, int min_length, int darker_than) {
  std::vector<PixelRun> runs;
  // Width and height swap places: each column is a line here, so runs come column by column from
  // the left.
  CollectRuns(
      picture.width, picture.height, min_length, darker_than,
      [&](int x, int y) { return picture.At(x, y); }, runs);
  return runs;
}

}  // namespace barnvent::testing
