#include "platform/seat/replacing_file.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/report/sheet_file.h"
#include "platform/seat/files.h"
#include "support/read_back.h"
#include "support/seat_test.h"

namespace {

class Replacing : public SeatTest {
 protected:
  Replacing() : pay_(writeFile("algas.txt", "Jānis 1200")) {
    QFile::setPermissions(pay_, QFile::ReadOwner | QFile::WriteOwner);
  }

  /// What another user who may write in the folder does while the program writes: every hidden
  /// file there, as the new one would be, is made a link to the pay file.
  void swapTheNewFile() const {
    for (const QString& hidden : QDir{inFolder({})}.entryList({".*"}, QDir::Hidden | QDir::Files)) {
      QFile::remove(inFolder(hidden));
      QFile::link(pay_, inFolder(hidden));
    }
  }

  /// The pay file as it was, its mode too.
  void expectThePayFileAsItWas() const {
    QFile kept{pay_};
    EXPECT_TRUE(kept.open(QFile::ReadOnly) && kept.readAll() == "Jānis 1200");
    EXPECT_EQ(kept.permissions() & 0x0FFF, QFile::ReadUser | QFile::WriteUser);
  }

  QString pay_;
};

TEST_F(Replacing, WhatIsSwappedInWhileTheFileIsWrittenIsNeitherWrittenThroughNorGivenTheName) {
  {
    ReplacingFile file{inFolder("QR_Produkts.bmp")};
    file.device().write("BM");
    swapTheNewFile();
    file.commit();
  }
  // The sheet's library opens its file by name at the end, which must not be a name there.
  SheetFile sheet{inFolder("Izlaide.XLSX"), "Izlaide"};
  sheet.text(0, 0, "Jauns");
  swapTheNewFile();
  sheet.close();

  for (const char* name : {"QR_Produkts.bmp", "Izlaide.XLSX"}) {
    EXPECT_FALSE(QFileInfo{inFolder(name)}.isSymLink()) << name;
  }
  QFile picture{inFolder("QR_Produkts.bmp")};
  EXPECT_TRUE(picture.open(QFile::ReadOnly) && picture.readAll() == "BM");
  EXPECT_THAT(SheetRows(inFolder("Izlaide.XLSX")), ElementsAre(R"(["Jauns"])"));
  expectThePayFileAsItWas();
}

TEST_F(Replacing, TheNewFileGetsTheModeOfAFileMadeAnewAndLeavesNothingBehind) {
  const mode_t mask = umask(0027);
  {
    ReplacingFile file{inFolder("QR_Produkts.bmp")};
    file.device().write("BM");
    file.commit();
  }
  SheetFile sheet{inFolder("Izlaide.XLSX"), "Izlaide"};
  sheet.text(0, 0, "Jauns");
  sheet.close();
  umask(mask);
  for (const char* name : {"QR_Produkts.bmp", "Izlaide.XLSX"}) {
    EXPECT_EQ(QFile::permissions(inFolder(name)) & 0x0FFF,
              QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup)
        << name;
  }
  EXPECT_THAT(SheetRows(inFolder("Izlaide.XLSX")), ElementsAre(R"(["Jauns"])"));
  EXPECT_THAT(QDir{inFolder({})}.entryList(QDir::Hidden | QDir::Files),
              UnorderedElementsAre("QR_Produkts.bmp", "Izlaide.XLSX", "algas.txt"));
  EXPECT_THAT(QDir{TemporaryFolder()}.entryList(QDir::Hidden | QDir::Files), IsEmpty());
}

TEST_F(Replacing, TheLongestNamesThatTheFolderTakesAreWritten) {
  // 249 and 255 bytes, the longest that a folder takes; a Latvian letter takes two.
  for (const QString& stem : {QString(244, 'a'), QString(250, 'a'), QString(125, u'ž')}) {
    const QString picture = stem + ".bmp";
    const QString sheetName = stem + ".XLSX";
    SCOPED_TRACE(sheetName.toStdString());
    {
      ReplacingFile file{inFolder(picture)};
      file.device().write("BM");
      file.commit();
    }
    SheetFile sheet{inFolder(sheetName), "Lapa"};
    sheet.text(0, 0, "Garš");
    sheet.close();
    EXPECT_THAT(SheetRows(inFolder(sheetName)), ElementsAre(R"(["Garš"])"));
    EXPECT_TRUE(QFileInfo::exists(inFolder(picture)));
  }
}

}  // namespace
