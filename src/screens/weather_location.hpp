// The weather location: the city menu, a city's bin table, and the own
// location's hours, which can be entered anew.
#ifndef BARNVENT_SCREENS_WEATHER_LOCATION_HPP_
#define BARNVENT_SCREENS_WEATHER_LOCATION_HPP_

#include "screens/ui.hpp"

namespace barnvent {

// Clears the whole screen (black) and opens the title box on screen columns
// 11 to 70, rows 1 to 3, recorded in ui.shared. Leaves the window inside it.
void ShowWeatherTitle(Ui& ui);

// The location loop: clears columns 36 to 80 of rows 5 to 21, draws the city
// menu (a titled box on columns 5 to 26, rows 5 to 20) and the question frame
// on rows 22 to 24, and waits for a letter a..k in either case (a wrong key
// rings the bell). A city letter shows that city's bin table (ShowCityData),
// k the own location's (EnterOwnData); the loop ends when the confirmation
// there is answered y. Then copies BinRange[b].High into BinUpperBound[b].
// Writes d.CityIndex, the own hours and TempDataChanged as those do. Leaves
// the window the whole screen and the cursor at the confirmation's answer.
void ChooseLocation(Ui& ui);

// Marks menu entry c (1..10) in light red, sets d.CityIndex to c, shows
// BinHours[1..15][c] beside the bin ranges on screen rows 6 to 20 from
// column 36, and asks on row 23 to confirm the city (Y or N into
// ui.shared.LastKey, which ChooseLocation reads).
// REQUIRES: the window is the whole screen.
void ShowCityData(Ui& ui, int c);

// The same for the own location (entry k, d.CityIndex 11), then asks whether
// to use its hours: N sets d.TempDataChanged, blanks the hours and reads
// fifteen new BinHours[b][11] from the keyboard line stream at column 65 of
// each bin's row, each again while it is negative. Then asks to confirm, as
// ShowCityData does, in white.
// REQUIRES: the window is the whole screen.
void EnterOwnData(Ui& ui);

}  // namespace barnvent

#endif  // BARNVENT_SCREENS_WEATHER_LOCATION_HPP_
