#pragma once

#include <random>

#include "platform/base/moment.h"

/// Fills an empty shop, from a seed, with teams and lone workers of a few skills and days off,
/// and products whose works wait for one another, carry waits, fixed workers and every control
/// state, some of them begun; the settings get one of a few calendars. Dated around `now`.
void MakeRandomShop(unsigned seed, Moment now);
