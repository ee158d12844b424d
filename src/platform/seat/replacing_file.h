#pragma once

#include <QString>
#include <QTemporaryFile>

/// A file that the program writes under a name of its own. The content goes into a new file beside
/// it, under a short hidden name, which takes the name at commit(): whatever stood there, a link to
/// another file say, is replaced and never written through. The new file is written, given its
/// mode and flushed to the disk through the one descriptor that made it, and, where the system
/// can tell, it takes the name only while its hidden name still holds it. Without commit() the new
/// file is removed again.
///
///     ReplacingFile file{path};
///     image.save(&file.device(), "BMP");
///     file.commit();
class ReplacingFile {
 public:
  /// Throws an Error when no file can be made in the folder.
  explicit ReplacingFile(const QString& path);
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;
  ~ReplacingFile() = default;

  /// The new file, open for writing.
  QIODevice& device() { return file_; }
  /// Moves the new file over the name. Throws an Error when it cannot; later calls do nothing.
  void commit();

  const QString& path() const { return path_; }

 private:
  QString path_;
  QTemporaryFile file_;
  bool committed_ = false;
};
