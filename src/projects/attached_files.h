#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The files attached to a project or a product are stored as one text, an entry for each file:
// the folder's name, "|", the file's full path and a line feed. A folder is only a label that the
// user types, and it is repeated in each of its entries. A folder without files is not stored.

struct AttachedFolder {
  QString name;
  QStringList files;
};
using AttachedFiles = std::vector<AttachedFolder>;

/// The folders in their order. The reading stops at the first entry that lacks its bar or its line
/// feed; what follows is not shown.
AttachedFiles ParseAttachedFiles(const QString& text);
/// What the reading left: from that entry to the end. It is kept behind the rewritten entries.
QString UnreadAttachedFiles(const QString& text);
QString AttachedFilesText(const AttachedFiles& folders);

/// Whether a text can name a folder: it must hold neither a bar nor a line feed.
bool IsFolderName(const QString& name);

/// The folder of that exact name, which is added at the end when there is none.
AttachedFolder& FolderNamed(AttachedFiles& folders, const QString& name);
