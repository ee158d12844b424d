#pragma once

#include <QString>

/// Reports an error that a routine has caught: a row in O_ERRORINFO, then a message box. The row
/// goes through the second connection, so it commits none of the work in hand.
void ShowError(const QString& routine, const QString& message);

/// Writes a row in O_ERRORINFO without showing anything; a failure to write it is shown.
void InsertErrorDB(const QString& routine, const QString& message);
