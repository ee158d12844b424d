#include <gmock/gmock.h>

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <random>

#include "fuzz/readers.h"
#include "support/folders.h"

// What the fuzzers found, and what they grew from, is kept in tests/fuzz/corpus/READER/, one text
// to a file. Every text is read again on every run, in a moment, so that nothing once mended comes
// back.

namespace {

constexpr qsizetype kLongText = 64 * 1024;

QStringList CorpusOf(const Reader& reader) {
  QStringList files;
  QDirIterator found{CorpusFolder(InSourceFolder("."), reader.name), QDir::Files};
  while (found.hasNext()) files << found.next();
  files.sort();
  return files;
}

/// 64 KB of the piece again and again.
QString Repeated(const QString& piece) {
  QString text;
  text.reserve(kLongText + piece.size());
  while (text.size() < kLongText) text += piece;
  return text.left(kLongText);
}

QString Garbage(unsigned seed) {
  std::mt19937 random{seed};
  std::uniform_int_distribution<int> byte{0, 255};
  QByteArray bytes(kLongText, '\0');
  for (char& each : bytes) each = static_cast<char>(byte(random));
  return QString::fromUtf8(bytes);
}

/// Long texts of the kind that each reader takes, and of the kinds that it does not.
const std::vector<QString>& LongTexts() {
  static const std::vector<QString> texts{
      Repeated("|12|"),
      Repeated("|"),
      Repeated("_"),
      Repeated("!E_TTTF"),
      Repeated("00:00-7:45,"),
      Repeated("12:00-13:00,"),
      Repeated("01.05.2026,"),
      Repeated("01.05.2026|VISI|\n"),
      Repeated("1|9:00-15:00|\n"),
      Repeated("x|/tmp/a.pdf\n"),
      Repeated("[{\"field\":\"GNOS\",\"width\":99},"),
      Repeated("["),
      Repeated("9"),
      Repeated("1,5\t"),
      Repeated("\n"),
      Repeated("\t"),
      Repeated("%&ā"),
      Garbage(1),
      Garbage(2),
  };
  return texts;
}

TEST(Fuzz, EveryKeptTextIsReadAgain) {
  int read = 0;
  for (const Reader& reader : Readers()) {
    for (const QString& path : CorpusOf(reader)) {
      QFile file{path};
      ASSERT_TRUE(file.open(QFile::ReadOnly)) << path.toStdString();
      const QString text = QString::fromUtf8(file.readAll());
      QElapsedTimer timer;
      timer.start();
      reader.read(text);
      EXPECT_LT(timer.elapsed(), 1000) << path.toStdString();
      ++read;
    }
  }
  EXPECT_GT(read, 0) << "the corpus is missing";
}

TEST(Fuzz, EveryReaderTakesLongTextsInAMoment) {
  for (const Reader& reader : Readers()) {
    for (size_t index = 0; index < LongTexts().size(); ++index) {
      QElapsedTimer timer;
      timer.start();
      reader.read(LongTexts()[index]);
      EXPECT_LT(timer.elapsed(), 1000) << reader.name << " on long text " << index;
    }
  }
}

}  // namespace
