#include "platform/seat/replacing_file.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "platform/base/error.h"

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

std::filesystem::path NativePath(const QString& path) {
#ifdef Q_OS_WIN
  return {path.toStdWString()};
#else
  return {QFile::encodeName(path).toStdString()};
#endif
}

/// What a file made anew would be allowed: the new file starts readable by its owner alone. Then
/// it goes to the disk, so that a power cut after the rename never leaves the name empty.
bool Settle(QFileDevice& file) {
  if (!file.flush()) return false;
#ifdef Q_OS_WIN
  return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle())));
#else
  const mode_t mask = umask(0);
  umask(mask);
  return fchmod(file.handle(), 0666 & ~mask) == 0 && fsync(file.handle()) == 0;
#endif
}

/// Whether the name still holds the file open: another user who may write in the folder could
/// have put something else there, which the rename would move to the final name.
bool StillNamed(QFileDevice& file, const QString& name) {
#ifdef Q_OS_WIN
  Q_UNUSED(file);
  Q_UNUSED(name);
  return true;  // no file numbers to compare the name by there
#else
  struct stat open {};
  struct stat named {};
  return fstat(file.handle(), &open) == 0 &&
         lstat(QFile::encodeName(name).constData(), &named) == 0 && open.st_dev == named.st_dev &&
         open.st_ino == named.st_ino;
#endif
}

}  // namespace

ReplacingFile::ReplacingFile(const QString& path) : path_(path) {
  // Short, so that the longest name that the folder takes can be written too.
  file_.setFileTemplate(QFileInfo{path}.absolutePath() + "/.~XXXXXX");
  if (!file_.open()) throw Error{"Failu " + path + " nevar ierakstīt: " + file_.errorString()};
}

void ReplacingFile::commit() {
  if (std::exchange(committed_, true)) return;
  if (!Settle(file_)) {
    throw Error{"Failu " + path_ + " nevar ierakstīt: " + qt_error_string()};
  }
  if (!StillNamed(file_, file_.fileName())) {
    throw Error{"Failu " + path_ + " nevar aizstāt: jauno failu kāds nomainījis"};
  }
  file_.close();
  // A rename replaces the name itself: a link there is replaced, and its target is left alone.
  std::error_code failure;
  std::filesystem::rename(NativePath(file_.fileName()), NativePath(path_), failure);
  if (failure) {
    throw Error{"Failu " + path_ + " nevar aizstāt: " + QString::fromStdString(failure.message())};
  }
  file_.setAutoRemove(false);
}
