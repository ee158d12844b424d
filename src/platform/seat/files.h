#pragma once

#include <QString>

/// The user's own temporary folder, with a separator at its end: on Windows the system's, which is
/// the user's already; elsewhere one folder of the user's under it that only this user may enter,
/// made when missing, since other users could read there what the program writes. Throws an Error
/// when that folder cannot be made or is not the user's alone: nothing may go anywhere else.
QString TemporaryFolder();

/// The file in the folder, whether or not the folder's name ends with a separator.
QString JoinPath(const QString& folder, const QString& fileName);

/// Opens a local document with the desktop's own program for it, never through a shell. The file
/// is read once, and what was read is checked and handed to the desktop as a copy of the user's
/// own in the temporary folder, so that nobody can put anything else in its place meanwhile; the
/// user then sees and edits that copy. Throws for a file that is missing, and for a program or a
/// launcher: a stored path must not run anything.
void OpenLocalFile(const QString& path);

/// Whether Windows would run a file of this name rather than show it: by its suffix, or since the
/// name reaches a stream of a file ("x.exe::$DATA").
bool WindowsRunsName(const QString& fileName);
