// Data files in and out of the data folder. A failure ends the program with a
// RuntimeError that carries the file's name as its place.
//
// Only regular files are read or replaced: a folder, a device, a FIFO or a
// socket of the name (or a link to one) ends the run before anything is read
// or written, with a place that says what the name is. Reading never waits on
// such a file and never takes more than kMaxDataFileSize bytes.
#ifndef BARNVENT_DATA_DATA_FILE_HPP_
#define BARNVENT_DATA_DATA_FILE_HPP_

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "data/file_system.hpp"

namespace barnvent {

// The largest file read or kept in memory: far more than any data file holds.
inline constexpr std::size_t kMaxDataFileSize = std::size_t{16} << 20;

// One data file open for reading, read in blocks as they are needed, so that a
// reader that has all it wants stops without reading the rest.
class DataFileReader {
 public:
  // Opens the file `name` without waiting (a FIFO without a writer cannot
  // hold the run) and checks it before any read.
  // Throws RuntimeError:
  // - (kFileNotFound, name) when it does not exist,
  // - (EISDIR, "<name> (a folder, not a regular file)") for a folder,
  // - (EACCES, "<name> (a FIFO, not a regular file)") for a FIFO, and the
  //   same with "a character device", "a block device" or "a socket",
  // - (EFBIG, "<name> (larger than 16 MiB)") for a larger file,
  // - (errno, name) when it cannot be opened or examined.
  DataFileReader(FileSystem& fs, std::string name);
  // Closes the file if Close() was not called, ignoring any failure.
  ~DataFileReader();
  DataFileReader(const DataFileReader&) = delete;
  DataFileReader& operator=(const DataFileReader&) = delete;

  // Appends the next block of the file to `bytes`; false, with nothing
  // appended, at the end of the file. A read interrupted by a signal is
  // taken up again.
  // Throws RuntimeError(errno, name) when a read fails, and the EFBIG error
  // above when the file has grown past kMaxDataFileSize.
  bool ReadBlock(std::string& bytes);

  // Closes the file. Throws RuntimeError(errno, name) when that fails.
  void Close();

  const std::string& name() const { return name_; }

 private:
  FileSystem& fs_;
  std::string name_;
  int fd_ = -1;
  std::size_t taken_ = 0;
};

// The whole content of the file `name`, read and checked as DataFileReader
// does, with the same failures.
std::string ReadDataFile(FileSystem& fs, const std::string& name);

// Makes `bytes` the content of the file `name` (a plain name in the data
// folder, or one with a folder part, relative or absolute), creating it or
// replacing an old one, so that the folder holds either the old file or the
// new one, whole, never a damaged mix:
// - When `name` is a symbolic link, the file at the end of its links is
//   found once, checked and written; the links stay.
// - That file must be a regular file, or not exist yet: any other kind ends
//   the save with the errors of DataFileReader for its kind.
// - An existing file the user may not open for writing is left alone:
//   RuntimeError(EACCES, name), "Runtime error 013 at <name>.".
// - The bytes go to a new temporary file beside it, under a fresh name no one
//   can foresee ("<file>.<random>.tmp"), created exclusively and never
//   through a link, readable by its owner alone until it is complete. It is
//   given the old file's owner, group and permission bits (a new file gets
//   the bits a created file would get), flushed to the disk and renamed over
//   the file.
// - When the temporary file cannot be created for lack of permission (a
//   folder where the user may write the file but not create files), cannot
//   be given the old file's owner and group (a file of another user that
//   this user may write), or the file has other hard links that must see the
//   new data too, the file is
//   written in place instead: its old bytes are kept in memory, the new ones
//   written over them, the file cut to their length and flushed; on a
//   failure the old bytes are written back.
// Throws RuntimeError(errno, name) when any step fails; the old file is then
// left as it was and the temporary file is removed.
void ReplaceDataFile(FileSystem& fs, const std::string& name, std::string_view bytes);

}  // namespace barnvent

#endif  // BARNVENT_DATA_DATA_FILE_HPP_
