#include "support/tmux_journey.hpp"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace barnvent::testing {

void TypeAfter(TmuxSession& session, std::string_view text, std::string_view keys) {
  ASSERT_TRUE(session.WaitForText(text)) << "waiting for \"" << text << "\"\n"
                                         << session.Capture().Dump();
  session.Type(keys);
}

void EnterAfter(TmuxSession& session, std::string_view text, std::string_view line) {
  TypeAfter(session, text, line);
  session.Press("Enter");
}

void PassIntroduction(TmuxSession& session, int screens) {
  for (int i = 0; i < screens; ++i) {
    TypeAfter(session, kIntroductionTexts[i], " ");
    if (::testing::Test::HasFatalFailure()) return;
  }
}

namespace {

void EnterFirstPassWithFans(TmuxSession& session, bool edit_fan_a) {
  // Numbers and the stage answers go into one line stream, so the lines of
  // one screen are typed as soon as it shows and wait there for their
  // prompts. Letters for key questions are typed once the question shows.
  struct Step {
    const char* shown;  // waited for first
    std::vector<const char*> lines;
    const char* key;  // or a key
  } const kSteps[] = {
      // Elevation, UA, FP, the electricity cost and the three coefficients.
      {kElevationPrompt, {"250", "1200", "35", "0.08", "1500", "20", "0.5"}, nullptr},
      {"Change <e>levation", {}, "n"},
      {"coefficients for sensible heat", {}, "n"},
      {"Enter fan designation", {}, edit_fan_a ? "a" : "n"},
      {"press any key to continue", {}, "g"},
      // Stage 1: two of fan a; stage 2: two of fan b more; stages 3 to 6 add
      // nothing.
      {"Select a fan model", {"a", "2", "n", "b", "2", "n", "n", "n", "n", "n"}, nullptr},
      {"Set point # 1:", {"15"}, nullptr},
      {"alter the set points", {}, "n"},
      {"city`s temperature data", {}, "a"},
      {"choose this city", {}, "y"},
  };
  const Step kFanA[] = {
      {"Enter m3/s for fan <a>", {"0.6", "0.5", "0.4", "4.8", "4.0", "3.2"}, nullptr},
      {"0.60 @  4.80", {}, "n"},
  };
  std::vector<Step> steps(std::begin(kSteps), std::end(kSteps));
  if (edit_fan_a) steps.insert(steps.begin() + 4, std::begin(kFanA), std::end(kFanA));
  for (const Step& step : steps) {
    if (step.key != nullptr) {
      TypeAfter(session, step.shown, step.key);
    } else {
      for (std::size_t i = 0; i < step.lines.size(); ++i) {
        if (i == 0) {
          EnterAfter(session, step.shown, step.lines[i]);
        } else {
          session.Type(step.lines[i]);
          session.Press("Enter");
        }
      }
    }
    if (::testing::Test::HasFatalFailure()) return;
  }
  ASSERT_TRUE(session.WaitForText(kChangeMenuQuestion)) << session.Capture().Dump();
}

}  // namespace

void EnterFirstPass(TmuxSession& session) { EnterFirstPassWithFans(session, false); }

void RunToFanSaveQuestion(TmuxSession& session) {
  EnterFirstPassWithFans(session, true);
  if (::testing::Test::HasFatalFailure()) return;
  session.Type("q");
  ASSERT_TRUE(session.WaitForText("You changed the fan data.")) << session.Capture().Dump();
}

}  // namespace barnvent::testing
