// One number in the written form of a data file: Real width:decimals, with
// room kept for the blank that parts it from the value before it.
#ifndef BARNVENT_DATA_FILE_FIELD_HPP_
#define BARNVENT_DATA_FILE_FIELD_HPP_

#include <string>

namespace barnvent {

// `value` as FormatReal(value, width, decimals) writes it whenever its text is
// shorter than `width`. A longer text (a value beyond the room of the field,
// such as 10000 in a field of 8 with 2 decimals) gets one leading blank
// instead, so that the values of a line never run together and the file reads
// back to the same rounded values.
// REQUIRES: value is finite, width >= 1.
std::string FormatFileField(double value, int width, int decimals);

}  // namespace barnvent

#endif  // BARNVENT_DATA_FILE_FIELD_HPP_
