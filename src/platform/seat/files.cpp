#include "platform/seat/files.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <memory>

#include "platform/base/error.h"

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

/// What the desktop would run rather than show: programs, scripts, launchers, installers, packages
/// and shared libraries. A type counts by itself, not by its ancestors: the MIME database derives
/// JSON from scripts, which are derived from programs.
const QStringList kProgramTypes{"application/x-executable",
                                "application/x-pie-executable",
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
                                "application/x-csh",
                                "application/x-perl",
                                "application/x-ruby",
                                "text/x-python",
                                "text/x-python3",
                                "text/x-lua",
                                "application/x-awk",
                                "application/javascript",
                                "application/ecmascript",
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

/// The types that the MIME database gives a file by its first bytes alone, "MZ" say, which a text
/// may begin with too: the real header decides those.
const QStringList kExecutableTypes{"application/x-executable", "application/x-pie-executable",
                                   "application/x-sharedlib", "application/x-ms-dos-executable"};

/// The suffixes that Windows runs, which its own MIME reading may not know. Refused everywhere,
/// since the same drive is shared with Windows seats.
const QStringList kProgramSuffixes =
    QString{
        "appimage appinstaller application appref-ms appx appxbundle bash bat chm cmd com command "
        "cpl deb desktop dll exe flatpak flatpakref gadget hta inf jar jnlp js jse lnk msc msi "
        "msix msixbundle msp mst ocx pif pl ps1 ps1xml ps2 ps2xml psc1 psc2 psd1 psm1 py pyc pyo "
        "pyw pyz pyzw rb rbw reg rpm run scf scr sct settingcontent-ms sh snap so sys url vb vbe "
        "vbs vsto ws wsc wsf wsh xbap"}
        .split(' ');

/// What else Windows runs or lets run macros, installs or searches with: documents elsewhere, as a
/// spreadsheet in SYLK, so refused on Windows alone.
const QStringList kWindowsSuffixes =
    QString{
        "accde ade adp diagcab hlp iqy library-ms mde msh msh1 msu ppam search-ms shb shs slk wsb "
        "xla xlam"}
        .split(' ');

/// A head of nothing but comment is taken for a launcher, which may hide its group behind any
/// amount of it; as much is read at once for the types.
constexpr qint64 kHead = 64 * 1024;

/// The name as Windows reads it, which drops dots and blanks at the end.
QString NameOf(const QString& path) {
  QString name = QFileInfo{path}.fileName();
  while (name.endsWith('.') || name.endsWith(' ')) name.chop(1);
  return name;
}

bool IsProgramType(const QMimeType& type) {
  static const QSet<QString> kNames = [] {
    const QMimeDatabase types;
    QSet<QString> names{kProgramTypes.cbegin(), kProgramTypes.cend()};
    for (const QString& name : kProgramTypes) names << types.mimeTypeForName(name).name();
    return names;
  }();
  return kNames.contains(type.name());
}

bool HasProgramName(const QString& path) {
  const QString name = NameOf(path);
#ifdef Q_OS_WIN
  if (WindowsRunsName(name)) return true;
#endif
  if (kProgramSuffixes.contains(QFileInfo{name}.suffix(), Qt::CaseInsensitive)) return true;
  const QList<QMimeType> types = QMimeDatabase{}.mimeTypesForFileName(name);
  return std::ranges::any_of(types, IsProgramType);
}

/// A desktop launcher: its first group, after blank and comment lines, is the desktop entry. A
/// line cut at the end of the head counts as one that may become its header.
bool IsLauncher(const QByteArray& head, bool whole) {
  static const QList<QByteArray> kHeaders{"[Desktop Entry]", "[KDE Desktop Entry]"};
  qsizetype start = head.startsWith("\xEF\xBB\xBF") ? 3 : 0;
  while (start < head.size()) {
    qsizetype end = head.indexOf('\n', start);
    const bool cut = end < 0 && !whole;
    if (end < 0) end = head.size();
    const QByteArray line = head.sliced(start, end - start).trimmed();
    if (cut) {
      return line.isEmpty() || line.startsWith('#') ||
             std::ranges::any_of(kHeaders, [&](const QByteArray& h) { return h.startsWith(line); });
    }
    if (!line.isEmpty() && !line.startsWith('#')) return kHeaders.contains(line);
    start = end + 1;
  }
  return !whole;
}

quint32 LittleEndianAt(const QByteArray& bytes, qsizetype at, int size) {
  quint32 value = 0;
  for (int byte = size - 1; byte >= 0; --byte) {
    value = value << 8 | static_cast<uchar>(bytes[at + byte]);
  }
  return value;
}

/// A DOS or Windows program: a text that begins with "MZ" has a printable byte where the size of
/// the program's last page stands, which is under 512, unless a Windows header is where the DOS
/// header says.
bool IsDosProgram(const QByteArray& head, qint64 size) {
  if (head.size() < 4 || !(head.startsWith("MZ") || head.startsWith("ZM"))) return false;
  if (LittleEndianAt(head, 2, 2) < 512) return true;
  if (head.size() < 64) return false;
  const quint32 next = LittleEndianAt(head, 0x3C, 4);
  if (next >= static_cast<quint64>(size)) return false;
  if (next + 2 > static_cast<quint64>(head.size())) return true;  // beyond what was read
  const QByteArray sign = head.sliced(next, 2);
  return sign == "PE" || sign == "NE" || sign == "LE" || sign == "LX";
}

/// A program by its own header: ELF, DOS and Windows, Mach-O and its universal form.
bool IsExecutable(const QByteArray& head, qint64 size) {
  if (head.startsWith("\177ELF")) {
    return head.size() >= 7 && (head[4] == 1 || head[4] == 2) && (head[5] == 1 || head[5] == 2) &&
           head[6] == 1;
  }
  static const QList<QByteArray> kMachO{"\xFE\xED\xFA\xCE", "\xFE\xED\xFA\xCF", "\xCE\xFA\xED\xFE",
                                        "\xCF\xFA\xED\xFE", "\xCA\xFE\xBA\xBE", "\xBE\xBA\xFE\xCA"};
  return kMachO.contains(head.first(std::min<qsizetype>(head.size(), 4))) ||
         IsDosProgram(head, size);
}

/// The permission bits say nothing here: on a shared drive every file may be marked executable.
/// The type that the name and the bytes give together decides, as the desktop reads them; the
/// bytes alone decide for a package or another binary program under a document's name, but not
/// for a text, which the document's own program shows.
bool HasProgramContent(const QString& name, const QByteArray& head, qint64 size) {
  if (IsExecutable(head, size) || IsLauncher(head, size <= head.size())) return true;
  const QMimeDatabase types;
  if (IsProgramType(types.mimeTypeForFileNameAndData(name, head))) return true;
  const QMimeType alone = types.mimeTypeForData(head);
  return IsProgramType(alone) && !alone.inherits("text/plain") &&
         !kExecutableTypes.contains(alone.name());
}

/// The file, open for reading, when it is a plain file: a pipe or a device could hold the program
/// up for ever.
std::unique_ptr<QFile> OpenPlainFile(const QString& path) {
  auto file = std::make_unique<QFile>(path);
#ifdef Q_OS_WIN
  if (!QFileInfo{path}.isFile() || !file->open(QFile::ReadOnly)) return nullptr;
#else
  const int handle =
      open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (handle < 0) return nullptr;
  struct stat found {};
  if (fstat(handle, &found) != 0 || !S_ISREG(found.st_mode) ||
      !file->open(handle, QFile::ReadOnly, QFile::AutoCloseHandle)) {
    close(handle);
    return nullptr;
  }
#endif
  return file;
}

/// A copy of what the file holds, in a folder of its own in the user's temporary folder, and its
/// head as read.
struct Copy {
  QString path;
  QByteArray head;
  qint64 size = 0;
};

Copy CopyToOwnFolder(QFile& source, const QString& name, const QString& shown) {
  QTemporaryDir folder{JoinPath(TemporaryFolder(), "atverts-XXXXXX")};
  if (!folder.isValid()) {
    throw Error{"Failu " + shown + " nevar ierakstīt: " + folder.errorString()};
  }
  Copy copy{.path = folder.filePath(name)};
  QFile target{copy.path};
  bool written = target.open(QFile::WriteOnly | QFile::NewOnly);
  while (written) {
    const QByteArray chunk = source.read(kHead);
    if (chunk.isEmpty()) break;
    if (copy.head.size() < kHead) {
      copy.head += chunk.first(std::min(chunk.size(), kHead - copy.head.size()));
    }
    copy.size += chunk.size();
    written = target.write(chunk) == chunk.size();
  }
  if (!written || source.error() != QFile::NoError || !target.flush()) {
    throw Error{"Failu neizdevās atvērt: " + shown};
  }
  folder.setAutoRemove(false);
  return copy;
}

}  // namespace

bool WindowsRunsName(const QString& fileName) {
  const QString name = NameOf(fileName);
  if (name.contains(':')) return true;
  const QString suffix = QFileInfo{name}.suffix();
  return kProgramSuffixes.contains(suffix, Qt::CaseInsensitive) ||
         kWindowsSuffixes.contains(suffix, Qt::CaseInsensitive);
}

QString TemporaryFolder() {
#ifdef Q_OS_WIN
  return QDir::toNativeSeparators(QDir::tempPath() + '/');
#else
  const QString own = JoinPath(QDir::tempPath(), "Kalvetra-" + QString::number(getuid()));
  const QByteArray name = QFile::encodeName(own);
  mkdir(name.constData(), 0700);
  // Opened without following a link, so that what is checked is what is kept.
  const int handle = open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  struct stat found {};
  const bool ours = handle >= 0 && fstat(handle, &found) == 0 && found.st_uid == getuid() &&
                    fchmod(handle, 0700) == 0;
  if (handle >= 0) close(handle);
  if (!ours) {
    throw Error{"Failu nevar ierakstīt: mapi " + own + " nevar izveidot tikai šim lietotājam"};
  }
  return own + '/';
#endif
}

QString JoinPath(const QString& folder, const QString& fileName) {
  if (folder.isEmpty() || folder.endsWith('/') || folder.endsWith('\\')) return folder + fileName;
  return folder + QDir::separator() + fileName;
}

void OpenLocalFile(const QString& path) {
  const std::unique_ptr<QFile> source = OpenPlainFile(path);
  if (!source) throw Error{"Fails nav atrasts: " + path};
  const QString name = NameOf(path);
  const QString target = QFileInfo{path}.canonicalFilePath();
  if (name.isEmpty() || HasProgramName(name) || HasProgramName(target)) {
    throw Error{"Programmas un saīsnes atvērt nedrīkst: " + path};
  }
  const Copy copy = CopyToOwnFolder(*source, name, path);
  if (HasProgramContent(name, copy.head, copy.size)) {
    QDir{QFileInfo{copy.path}.path()}.removeRecursively();
    throw Error{"Programmas un saīsnes atvērt nedrīkst: " + path};
  }
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(copy.path))) {
    throw Error{"Failu neizdevās atvērt: " + path};
  }
}
