#pragma once

#include <QString>
#include <optional>

/// The name under which the person is logged in to the operating system; empty when unknown.
QString SystemUserName();

/// The computer's first network address; empty when it has none.
QString GetLocalIPAddress();

/// The short date format of the Windows regional settings. Other systems have no such setting.
std::optional<QString> RegionalShortDateFormat();

/// Reads one line of standard input. At a terminal it prompts, and hides what is typed.
std::optional<QString> ReadSecretLine(const QString& prompt);
