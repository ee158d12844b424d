#include "projects/attached_files.h"

#include <algorithm>

AttachedFiles ParseAttachedFiles(const QString& text) {
  AttachedFiles folders;
  for (qsizetype at = 0; at < text.size();) {
    const qsizetype bar = text.indexOf('|', at);
    const qsizetype end = bar < 0 ? -1 : text.indexOf('\n', bar);
    if (end < 0) break;
    FolderNamed(folders, text.mid(at, bar - at)).files << text.mid(bar + 1, end - bar - 1);
    at = end + 1;
  }
  return folders;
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
