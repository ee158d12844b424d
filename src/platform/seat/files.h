#pragma once

#include <QString>

/// The system's temporary folder, with a separator at its end.
QString TemporaryFolder();

/// The file in the folder, whether or not the folder's name ends with a separator.
QString JoinPath(const QString& folder, const QString& fileName);

/// Opens a local document with the desktop's own program for it, never through a shell. Throws for
/// a file that is missing, and for a program or a launcher: a stored path must not run anything.
void OpenLocalFile(const QString& path);
