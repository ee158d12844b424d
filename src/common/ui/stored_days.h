#pragma once

#include <initializer_list>

#include "platform/base/moment.h"

class DateEdit;
class Settings;

// A filter dialog's date pickers keep their days in the seat's settings, each under its own name.

/// Shows the day stored under the picker's name, or else the day given.
void LoadDay(const Settings& stored, DateEdit* picker, Moment otherwise);
/// Stores each picker's day under its name; an empty picker leaves none.
void SaveDays(Settings& stored, std::initializer_list<const DateEdit*> pickers);
