#pragma once

#include "platform/base/moment.h"

/// Where the clock stands when a test begins, and the sample shop's today: a Wednesday morning.
inline constexpr Moment kTestMorning = MakeDay(2026, 3, 18) + 9h;
