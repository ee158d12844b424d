#include "platform/seat/files.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>

#include "platform/base/error.h"

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

/// What the desktop would run rather than show: programs, scripts, launchers, installers, packages
/// and shared libraries. The MIME database derives many more from these, which count as well.
const QStringList kProgramTypes{"application/x-executable",
                                "application/x-sharedlib",
                                "application/x-ms-dos-executable",
                                "application/x-msdownload",
                                "application/vnd.microsoft.portable-executable",
                                "application/x-ms-ne-executable",
                                "application/x-pef-executable",
                                "application/x-mach-binary",
                                "application/x-java",
                                "application/x-java-archive",
                                "application/x-python-bytecode",
                                "application/x-shellscript",
                                "application/x-php",
                                "text/vbscript",
                                "text/tcl",
                                "text/x-ms-regedit",
                                "application/x-bat",
                                "application/x-desktop",
                                "application/x-ms-shortcut",
                                "application/x-mswinurl",
                                "application/x-java-jnlp-file",
                                "application/vnd.flatpak.ref",
                                "application/vnd.flatpak.repo",
                                "application/x-msi",
                                "application/vnd.debian.binary-package",
                                "application/x-rpm",
                                "application/vnd.flatpak",
                                "application/vnd.snap",
                                "application/vnd.appimage",
                                "application/x-iso9660-appimage",
                                "application/x-xpinstall",
                                "application/vnd.android.package-archive",
                                "application/vnd.ms-appx"};

/// The suffixes that Windows runs, which its own MIME reading may not know.
const QStringList kProgramSuffixes =
    QString{
        "appimage appinstaller application appref-ms appx appxbundle bash bat chm cmd com command "
        "cpl deb desktop dll exe flatpak flatpakref gadget hta inf jar jnlp js jse lnk msc msi "
        "msix msixbundle msp mst ocx pif pl ps1 ps1xml ps2 ps2xml psc1 psc2 psd1 psm1 py pyc pyo "
        "pyw pyz pyzw rb rbw reg rpm run scf scr sct settingcontent-ms sh snap so sys url vb vbe "
        "vbs vsto ws wsc wsf wsh xbap"}
        .split(' ');

/// A launcher may hide its group behind any amount of comment; a head of nothing but comment is
/// taken for one.
constexpr qint64 kLauncherHead = 64 * 1024;

/// The name as Windows reads it, which drops dots and blanks at the end.
QString NameOf(const QString& path) {
  QString name = QFileInfo{path}.fileName();
  while (name.endsWith('.') || name.endsWith(' ')) name.chop(1);
  return name;
}

bool IsProgramType(const QMimeType& type) {
  return std::ranges::any_of(kProgramTypes,
                             [&](const QString& program) { return type.inherits(program); });
}

bool HasProgramName(const QString& path) {
  const QString name = NameOf(path);
  if (kProgramSuffixes.contains(QFileInfo{name}.suffix(), Qt::CaseInsensitive)) return true;
  const QList<QMimeType> types = QMimeDatabase{}.mimeTypesForFileName(name);
  return std::ranges::any_of(types, IsProgramType);
}

/// A desktop launcher: its first group, after blank and comment lines, is the desktop entry.
bool IsLauncher(const QByteArray& head, bool whole) {
  qsizetype start = head.startsWith("\xEF\xBB\xBF") ? 3 : 0;
  while (start < head.size()) {
    qsizetype end = head.indexOf('\n', start);
    if (end < 0) {
      if (!whole) return true;
      end = head.size();
    }
    const QByteArray line = head.sliced(start, end - start).trimmed();
    if (!line.isEmpty() && !line.startsWith('#')) {
      return line == "[Desktop Entry]" || line == "[KDE Desktop Entry]";
    }
    start = end + 1;
  }
  return !whole;
}

/// The permission bits say nothing here: on a shared drive every file may be marked executable.
bool HasProgramContent(const QString& path) {
  QFile file{path};
  if (!file.open(QFile::ReadOnly)) return false;
  const QByteArray head = file.read(kLauncherHead);
  if (head.startsWith("\177ELF") || head.startsWith("MZ") || head.startsWith("#!") ||
      IsLauncher(head, file.atEnd())) {
    return true;
  }
  const QMimeDatabase types;
  return IsProgramType(types.mimeTypeForFile(path, QMimeDatabase::MatchContent)) ||
         IsProgramType(types.mimeTypeForFile(path));
}

}  // namespace

QString TemporaryFolder() {
#ifdef Q_OS_WIN
  return QDir::toNativeSeparators(QDir::tempPath() + '/');
#else
  const QString own = JoinPath(QDir::tempPath(), "Kalvetra-" + QString::number(getuid()));
  const QByteArray name = QFile::encodeName(own);
  mkdir(name.constData(), 0700);
  struct stat found {};
  if (lstat(name.constData(), &found) == 0 && S_ISDIR(found.st_mode) && found.st_uid == getuid() &&
      chmod(name.constData(), 0700) == 0) {
    return own + '/';
  }
  // Someone else holds that name: a folder of a name nobody can guess, made only for this user.
  static QString unguessable;
  if (unguessable.isEmpty() || !QFileInfo{unguessable}.isDir()) {
    QTemporaryDir made{own + "-XXXXXX"};
    made.setAutoRemove(false);
    unguessable = made.isValid() ? made.path() + '/' : own + '/';
  }
  return unguessable;
#endif
}

QString JoinPath(const QString& folder, const QString& fileName) {
  if (folder.isEmpty() || folder.endsWith('/') || folder.endsWith('\\')) return folder + fileName;
  return folder + QDir::separator() + fileName;
}

void OpenLocalFile(const QString& path) {
  const QFileInfo file{path};
  if (!file.isFile()) throw Error{"Fails nav atrasts: " + path};
  const QString target = file.canonicalFilePath();
  if (HasProgramName(path) || HasProgramName(target) || HasProgramContent(target)) {
    throw Error{"Programmas un saīsnes atvērt nedrīkst: " + path};
  }
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(target))) {
    throw Error{"Failu neizdevās atvērt: " + path};
  }
}
