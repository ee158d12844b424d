#pragma once

#include <QString>

QString InBuildFolder(const QString& path);
QString InSourceFolder(const QString& path);
/// Where a picture of a window or a report goes, for a person to look at.
QString InScreensFolder(const QString& fileName);
