#include "platform/seat/files.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "platform/base/error.h"

namespace {

bool HasProgramSuffix(const QString& path) {
  static const QStringList kSuffixes =
      QString{
          "appimage application appref-ms bash bat chm cmd com command cpl deb desktop exe "
          "flatpakref gadget hta inf jar jnlp js jse lnk msc msi msp pif pl ps1 py pyw reg rpm "
          "run scf scr settingcontent-ms sh url vb vbe vbs ws wsf wsh"}
          .split(' ');
  return kSuffixes.contains(QFileInfo{path}.suffix(), Qt::CaseInsensitive);
}

/// The permission bits say nothing here: on a shared drive every file may be marked executable.
bool HasProgramContent(const QString& path) {
  QFile file{path};
  if (!file.open(QFile::ReadOnly)) return false;
  const QByteArray head = file.read(512);
  return head.startsWith("\177ELF") || head.startsWith("MZ") || head.startsWith("#!") ||
         head.contains("[Desktop Entry]");
}

}  // namespace

QString TemporaryFolder() { return QDir::toNativeSeparators(QDir::tempPath() + '/'); }

QString JoinPath(const QString& folder, const QString& fileName) {
  if (folder.isEmpty() || folder.endsWith('/') || folder.endsWith('\\')) return folder + fileName;
  return folder + QDir::separator() + fileName;
}

void OpenLocalFile(const QString& path) {
  const QFileInfo file{path};
  if (!file.isFile()) throw Error{"Fails nav atrasts: " + path};
  const QString target = file.canonicalFilePath();
  if (HasProgramSuffix(path) || HasProgramSuffix(target) || HasProgramContent(target)) {
    throw Error{"Programmas un saīsnes atvērt nedrīkst: " + path};
  }
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(target))) {
    throw Error{"Failu neizdevās atvērt: " + path};
  }
}
