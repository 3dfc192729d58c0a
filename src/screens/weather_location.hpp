// The weather location: the city menu, a city's bin table, and the own
// location's hours, which can be entered anew.
#ifndef BARNVENT_SCREENS_WEATHER_LOCATION_HPP_
#define BARNVENT_SCREENS_WEATHER_LOCATION_HPP_

#include "screens/ui.hpp"

namespace barnvent {

void ShowWeatherTitle(Ui& ui);
void ChooseLocation(Ui& ui);
void ShowCityData(Ui& ui, int c);
void EnterOwnData(Ui& ui);

}  // namespace barnvent

#endif  // BARNVENT_SCREENS_WEATHER_LOCATION_HPP_
