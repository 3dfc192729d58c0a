// A run with a design file (barnvent FILE.toml): the design opened on its
// results screen, and the offer at the end to keep the design on the
// results screen in the file.
#ifndef BARNVENT_FLOW_DESIGN_SESSION_HPP_
#define BARNVENT_FLOW_DESIGN_SESSION_HPP_

#include <optional>
#include <string>

#include "design/design.hpp"
#include "screens/ui.hpp"

namespace barnvent {

// The design file of a run, named as the user gave it (relative to the data
// folder ui.fs), and the design it held when the run began: none when the
// file did not exist yet.
struct DesignSession {
  std::string path;
  std::optional<Design> opened;
};

// The whole run with a design file.
// - With session.opened: the file names and flags set and the screen cleared
//   as at start, the data files loaded as usual (no introduction), the
//   design put into the record (ApplyDesign: in memory only, the change
//   flags stay false), calculated and shown on its results screen, and the
//   change menu.
// - Without: the usual run (RunBarnvent) from the introduction on.
// Then, in both cases, when the design on the results screen differs from
// the file's (always for a file that did not exist), AskToSaveDesign.
// Ends with the whole screen cleared light grey on black.
// Throws what RunBarnvent throws; a failed save of the design file ends as
// the data files' saves do (RuntimeError with the system's error number and
// the file's path), with the old file intact.
void RunBarnventWithDesign(Ui& ui, const DesignSession& session);

// The design that the record holds now, in the terms of the file it came
// from: DesignFromRecord(ui.d) with the names kept from session.opened
// where they still fit (the location's name, city and source while its
// hours and bin bounds are the file's; a model's name while its figures
// are), and the file's tables of models no stage uses any more.
// REQUIRES: 2 <= ui.d.StageCount <= 6 and a location chosen.
Design CurrentDesign(const Ui& ui, const DesignSession& session);

// The save question of the design file, after the two of SaveChangedData and
// in their style: the whole screen cleared black, a double frame (5, 8) to
// (75, 13) in light cyan, in white at (8, 10) "The design differs from its
// file.  Enter <Y> if you wish to save", at (8, 11) "it in file ", the path
// (shortened to its last 27 characters behind "..." when longer), " or <N>
// not to save it: ", and Y or N at the cursor. Y writes CurrentDesign into
// the file through the data layer's atomic save (ReplaceDataFile). Ends with
// the whole screen cleared light grey on black.
void AskToSaveDesign(Ui& ui, const DesignSession& session);

}  // namespace barnvent

#endif  // BARNVENT_FLOW_DESIGN_SESSION_HPP_
