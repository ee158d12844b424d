#pragma once

#include <QString>

/// The user's own temporary folder, with a separator at its end: on Windows the system's, which is
/// the user's already; elsewhere a folder under it that only this user may enter, made when
/// missing, since other users could read there what the program writes.
QString TemporaryFolder();

/// The file in the folder, whether or not the folder's name ends with a separator.
QString JoinPath(const QString& folder, const QString& fileName);

/// Opens a local document with the desktop's own program for it, never through a shell. Throws for
/// a file that is missing, and for a program or a launcher: a stored path must not run anything.
void OpenLocalFile(const QString& path);
