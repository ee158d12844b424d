#pragma once

#include <QString>

/// Gives the works that control refused the pictures that a controller took of them: small JPEG
/// files in the folder "Bildes" beside the database, which the works' lists name. A file that is
/// there already is kept as it is. A database on a server gets no pictures, as this machine's
/// folders are not the seats'.
void PlaceSamplePictures(const QString& databasePath);
