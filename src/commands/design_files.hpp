// The design files a reporting command is given, read the one way that
// report and compare share.
#ifndef BARNVENT_COMMANDS_DESIGN_FILES_HPP_
#define BARNVENT_COMMANDS_DESIGN_FILES_HPP_

#include <ostream>
#include <string>
#include <vector>

#include "data/file_system.hpp"
#include "design/design.hpp"

namespace barnvent {

// Reads and checks every file of `files` (stations and weather files
// resolved) before anything is printed, one line on `err` for each that
// fails. Returns kExitDone with `designs` holding one design per file, in
// order, each model named after the catalogue of `fs` where its figures are
// the catalogue's (a catalogue whose names cannot be read gets one line on
// `err` and leaves the designs unnamed); otherwise kExitCannotRead when any
// file could not be read, else kExitBadData.
int ReadDesignFiles(const std::vector<std::string>& files, FileSystem& fs, std::ostream& err,
                    std::vector<Design>& designs);

}  // namespace barnvent

#endif  // BARNVENT_COMMANDS_DESIGN_FILES_HPP_
