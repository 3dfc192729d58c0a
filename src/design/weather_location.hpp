// The weather a design file's [location] names by `station = N` or
// `weather_file = "path"`, resolved through the weather layer.
#ifndef BARNVENT_DESIGN_WEATHER_LOCATION_HPP_
#define BARNVENT_DESIGN_WEATHER_LOCATION_HPP_

#include "data/file_system.hpp"
#include "design/design_reader.hpp"

namespace barnvent {

// A LocationResolver that counts the hours of the named station (from the
// installed station catalogue) or hourly weather file (EPW or TMY3 CSV) in
// the bins of the location: its bin_high when the design gives them, else
// the highs of the bin file read through `fs` (the folder's, or the
// installed default). It sets location.hours and bin_high, location.source
// ("station 723170 GREENSBORO PIEDMONT TRIAD INT, NC", or the weather file's
// path as the design writes it) and, when the design names none, the
// location's name (the station's name, or the file's own place).
// A problem comes back as one message: hours given beside the reference, an
// unknown station, a station with bin ranges other than the catalogue's, or
// anything weather_file.hpp refuses in the file.
// `fs` must outlive the resolver.
LocationResolver WeatherLocationResolver(FileSystem& fs);

// DesignReadOptions with WeatherLocationResolver(fs).
DesignReadOptions WeatherDesignReadOptions(FileSystem& fs);

}  // namespace barnvent

#endif  // BARNVENT_DESIGN_WEATHER_LOCATION_HPP_
