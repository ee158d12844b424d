#include "platform/seat/replacing_file.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "platform/base/error.h"

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

std::filesystem::path NativePath(const QString& path) {
#ifdef Q_OS_WIN
  return {path.toStdWString()};
#else
  return {QFile::encodeName(path).toStdString()};
#endif
}

/// What a file made anew would be allowed: the new file starts readable by its owner alone.
void AllowAsNew(const QString& path) {
#ifndef Q_OS_WIN
  const mode_t mask = umask(0);
  umask(mask);
  chmod(QFile::encodeName(path).constData(), 0666 & ~mask);
#else
  Q_UNUSED(path);
#endif
}

}  // namespace

ReplacingFile::ReplacingFile(const QString& path) : path_(path) {
  const QFileInfo target{path};
  file_.setFileTemplate(target.absolutePath() + "/." + target.fileName() + ".XXXXXX");
  if (!file_.open()) throw Error{"Failu " + path + " nevar ierakstīt: " + file_.errorString()};
}

QString ReplacingFile::newPath() {
  file_.close();
  return file_.fileName();
}

void ReplacingFile::commit() {
  if (std::exchange(committed_, true)) return;
  file_.close();
  AllowAsNew(file_.fileName());
  // A rename replaces the name itself: a link there is replaced, and its target is left alone.
  std::error_code failure;
  std::filesystem::rename(NativePath(file_.fileName()), NativePath(path_), failure);
  if (failure) {
    throw Error{"Failu " + path_ + " nevar aizstāt: " + QString::fromStdString(failure.message())};
  }
  file_.setAutoRemove(false);
}
