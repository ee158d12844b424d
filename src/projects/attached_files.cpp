#include "projects/attached_files.h"

#include <algorithm>

namespace {

/// Reads the entries into the folders, and returns where the reading stopped.
qsizetype Read(const QString& text, AttachedFiles& folders) {
  qsizetype at = 0;
  while (at < text.size()) {
    const qsizetype bar = text.indexOf('|', at);
    const qsizetype end = bar < 0 ? -1 : text.indexOf('\n', bar);
    if (end < 0) break;
    FolderNamed(folders, text.mid(at, bar - at)).files << text.mid(bar + 1, end - bar - 1);
    at = end + 1;
  }
  return at;
}

}  // namespace

AttachedFiles ParseAttachedFiles(const QString& text) {
  AttachedFiles folders;
  Read(text, folders);
  return folders;
}

QString UnreadAttachedFiles(const QString& text) {
  AttachedFiles folders;
  return text.mid(Read(text, folders));
}

QString AttachedFilesText(const AttachedFiles& folders) {
  QString text;
  for (const AttachedFolder& folder : folders) {
    for (const QString& file : folder.files) text += folder.name + '|' + file + '\n';
  }
  return text;
}

bool IsFolderName(const QString& name) {
  return !name.isEmpty() && !name.contains('|') && !name.contains('\n');
}

AttachedFolder& FolderNamed(AttachedFiles& folders, const QString& name) {
  const auto found = std::ranges::find(folders, name, &AttachedFolder::name);
  if (found != folders.end()) return *found;
  return folders.emplace_back(AttachedFolder{name, {}});
}
