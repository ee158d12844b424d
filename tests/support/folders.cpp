#include "support/folders.h"

#include <QDir>

QString InBuildFolder(const QString& path) { return BUILD_FOLDER "/" + path; }

QString InSourceFolder(const QString& path) { return SOURCE_FOLDER "/" + path; }

QString InScreensFolder(const QString& fileName) {
  QDir{}.mkpath(InBuildFolder("screens"));
  return InBuildFolder("screens/" + fileName);
}
