// Pictures of pages in a real browser: the page is rendered by headless
// chromium in a fresh profile, and its screenshot read back as grey levels
// that a test can measure.
#ifndef BARNVENT_TESTS_BROWSER_HEADLESS_BROWSER_HPP_
#define BARNVENT_TESTS_BROWSER_HEADLESS_BROWSER_HPP_

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace barnvent::testing {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> grey;  // row by row, 0 black to 255 white

  unsigned char At(int x, int y) const {
    return grey[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(x)];
  }
};

// A run of dark pixels along one row or one column.
struct PixelRun {
  int along = 0;  // the row (of a horizontal run) or column (of a vertical one)
  int from = 0;   // first pixel of the run
  int to = 0;     // last pixel of the run
  int length() const { return to - from + 1; }
};

// The browser: $BARNVENT_CHROMIUM when set, else the one found when the
// tests were configured.
std::string BrowserProgram();

// Renders `html_file` in a window `width` by `height` CSS pixels at scale 1
// and returns the screenshot, or nothing (with the browser's messages in
// `log`) when the browser could not make one. The browser runs with a fresh
// profile in a temporary folder and without network services; as root,
// without its sandbox, which needs an ordinary user. With
// BARNVENT_KEEP_SCREENSHOTS set to a folder, a copy of the screenshot is
// kept there under the page's name.
std::optional<Picture> Screenshot(const std::filesystem::path& html_file, int width, int height,
                                  std::string& log);

// Reads a PNG file as grey levels; nothing when it cannot.
std::optional<Picture> ReadPicture(const std::filesystem::path& png_file);

// Runs of at least `min_length` pixels darker than `darker_than`, in rows
// (horizontal) or columns (vertical), in reading order.
std::vector<PixelRun> HorizontalRuns(const Picture& picture, int min_length, int darker_than = 96);
std::vector<PixelRun> VerticalRuns(const Picture& picture, int min_length, int darker_than = 96);

}  // namespace barnvent::testing

#endif  // BARNVENT_TESTS_BROWSER_HEADLESS_BROWSER_HPP_
