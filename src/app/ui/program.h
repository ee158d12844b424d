#pragma once

#include <QString>
#include <optional>

/// One run of the program: the login, the main window until it is closed, and the log-off.
/// `shortDateFormat` is the regional setting, on a system that has one.
void RunProgram(const std::optional<QString>& shortDateFormat);
