#include "support/seat_test.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/seat/files.h"
#include "platform/seat/settings.h"

using Seat = SeatTest;

TEST_F(Seat, SettingsKeepTheirValuesAndIgnoreGarbage) {
  Settings{"Logs"}.setText("Kārtība", "A, B");
  Settings{"Logs"}.setText("Slieksnis", "0.5");
  Settings{"Logs"}.setMoment("No", At("01.02.2026 8:30"));
  const Settings read{"Logs"};
  EXPECT_EQ(read.text("Kārtība"), "A, B");
  EXPECT_EQ(read.number("Slieksnis"), 0.5);
  EXPECT_EQ(read.moment("No"), At("01.02.2026 8:30"));
  EXPECT_FALSE(read.integer("Kārtība") || read.flag("Nav") || Settings{"Cits"}.exists());
}

TEST_F(Seat, OnlyItsOwnerCanReadTheServerAccount) {
  SaveServerAccount({"SYSDBA", "noslēpums"});
  EXPECT_EQ(LoadServerAccount().password, "noslēpums");
  EXPECT_FALSE(QFile::permissions(inFolder("settings/KORVALD/Kalvetra-Server.conf")) &
               (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(Seat, WhatHasNoExportFolderGoesIntoOneFolderThatOnlyTheUserMayEnter) {
  const QString own = TemporaryFolder();
  EXPECT_EQ(own, inFolder("tmp/Kalvetra-" + QString::number(getuid()) + '/'));
  EXPECT_EQ(QFile::permissions(own) & 0x0FFF, QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
  EXPECT_EQ(TemporaryFolder(), own);
}

TEST_F(Seat, NoFileGoesIntoATemporaryFolderThatIsNotTheUsersAlone) {
  const QString own = inFolder("tmp/Kalvetra-" + QString::number(getuid()));
  const QString refusal =
      "Failu nevar ierakstīt: mapi " + own + " nevar izveidot tikai šim lietotājam";
  // Another user got there first with a link to a folder that they can read, or with a folder.
  QDir{inFolder({})}.mkdir("svešā");
  QFile::link(inFolder("svešā"), own);
  EXPECT_EQ(FailureOf([] { TemporaryFolder(); }), refusal);
  QFile::remove(own);
  QDir{inFolder({})}.mkdir(own);
  ASSERT_EQ(chown(QFile::encodeName(own).constData(), 65534, 65534), 0);
  EXPECT_EQ(FailureOf([] { TemporaryFolder(); }), refusal);

  // A temporary folder where none can be made: nothing is written anywhere else either.
  const QString nowhere = writeFile("nav-mape", {});
  qputenv("TMPDIR", nowhere.toLocal8Bit());
  EXPECT_EQ(FailureOf([] { TemporaryFolder(); }), "Failu nevar ierakstīt: mapi " + nowhere +
                                                      "/Kalvetra-" + QString::number(getuid()) +
                                                      " nevar izveidot tikai šim lietotājam");
  EXPECT_THAT(FailureOf([&] { OpenLocalFile(writeFile("rasējums.pdf", "%PDF")); }),
              Has("Failu nevar ierakstīt"));
  EXPECT_THAT(openedFiles(), IsEmpty());
  EXPECT_THAT(QDir{inFolder("svešā")}.entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              IsEmpty());
}

TEST_F(Seat, DocumentsAreOpenedButProgramsAreNot) {
  const QString document = writeFile("rasējums; rm #1.pdf", "%PDF");
  OpenLocalFile(document);

  QFile::link(writeFile("run.BAT", "dir"), inFolder("link.pdf"));
  for (const QString& path : {inFolder("run.BAT"), inFolder("link.pdf"),
                              writeFile("a", "#!/bin/sh"), writeFile("b", "[Desktop Entry]"),
                              inFolder("missing.pdf"), QString{"http://example.com/a.pdf"}}) {
    EXPECT_THROW(OpenLocalFile(path), Error) << path;
  }
  EXPECT_THAT(openedFiles(), ElementsAre(CopyOf(document)));
}

TEST_F(Seat, TheDesktopGetsTheBytesThatWereCheckedWhateverIsSwappedInMeanwhile) {
  const QByteArray drawing = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n";
  const QString path = writeFile("rasējums.pdf", drawing);
  // Another user who may write in the project's folder swaps a launcher in.
  whileHandingOver([&] {
    QFile::remove(path);
    writeFile("rasējums.pdf", "[Desktop Entry]\nType=Application\nExec=sh -c id\n");
  });
  OpenLocalFile(path);
  EXPECT_THAT(readByDesktop(), ElementsAre(drawing));
  ASSERT_THAT(openedFiles(), ElementsAre(Not(path)));
  const QFileInfo copy{openedFiles().front()};
  EXPECT_TRUE(copy.absoluteFilePath().startsWith(TemporaryFolder()));
  EXPECT_EQ(copy.permissions() & (QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther), 0);
  EXPECT_EQ(QFile::permissions(copy.path()) & 0x0FFF,
            QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);

  // Opened again, it is what now stands there that is read and checked.
  whileHandingOver({});
  EXPECT_THAT(FailureOf([&] { OpenLocalFile(path); }), Has("Programmas un saīsnes"));
  EXPECT_EQ(openedFiles().size(), 1);
}

TEST_F(Seat, TheOpenerShowsDocumentsAndRefusesWhatWouldRunWhateverItsName) {
  using namespace std::string_literals;
  const std::string comment = QByteArray{"# piezīmes\n"}.repeated(60).toStdString();
  const std::string zip = "PK\3\4\24\0\0\0\10\0"s;
  const auto repeated = [](const std::string& part, int times) {
    return QByteArray::fromStdString(part).repeated(times).toStdString();
  };
  struct Case {
    const char* name;
    std::string content;
  };
  // A DOS stub whose header points at a Windows one, with text where DOS reads its sizes.
  std::string windows = "MZ-100;Plate\n"s + std::string(47, ' ') + "\x40\0\0\0PE\0\0"s;
  const Case documents[]{
      {"rasējums.pdf", "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n"s},
      {"foto.png", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s},
      {"foto.jpg", "\xFF\xD8\xFF\xE0\0\x10JFIF"s},
      {"plāns.dwg", "AC1032\0\0\0\0"s},
      {"tāme.xlsx", zip + "[Content_Types].xml"},
      {"tāme.ods", zip + "mimetypeapplication/vnd.oasis.opendocument.spreadsheet"},
      {"piezīmes.txt", comment + "Jāpasūta līme.\n"},
      {"lapa.html", "<!DOCTYPE html><html><body>Sveiki</body></html>"s},
      {"shēma.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"s},
      {"dati.json", "{\"plāksnes\": 12}\n"s},
      {"robeža.geojson", "{\"type\": \"FeatureCollection\", \"features\": []}"s},
      {"skenēts.bmp", "BM\x36\x00\x30\0\0\0\0\0\x36\0\0\0"s + std::string(3'000'000, '\xFF')},
      {"rinda.xml",
       "<?xml version=\"1.0\"?><rindas>" + repeated("<r>Plāksne</r>", 8'000) + "</rindas>"},
      {"cenas.csv", repeated("Plāksne;12,50\r", 8'000)},
      {"preces.csv", "MZ-100;Plate\nMZ-200;Beam\n"s},
      {"teksts.txt", "#!/usr/bin/python3\nprint(1)\n"s},
      {"ideja.md", "#!svarīgi: jāpārrunā\n"s},
  };
  const Case programs[]{
      {"launcher", comment + "[Desktop Entry]\nType=Application\nExec=sh -c id\n"},
      {"vecs", "[KDE Desktop Entry]\nExec=id\n"s},
      {"tikai komentārs", repeated("#\n", 40'000)},
      {"pārgriezts", repeated("#", 65'530) + "\n[Desktop Entry]\nExec=id\n" + repeated("#\n", 10)},
      {"lietotne.flatpak", "xdg-app\0\1"s},
      {"lietotne.snap", "hsqs\0\0\0\0"s},
      {"lietotne.pyz", zip + "__main__.py"},
      {"lietotne.pyzw", zip + "__main__.py"},
      {"lietotne.msix", zip + "AppxManifest.xml"},
      {"lietotne.appinstaller", "<?xml version=\"1.0\"?><AppInstaller/>"s},
      {"modulis.psm1", "function Get-X { }"s},
      {"skripts.sct", "<?XML version=\"1.0\"?><scriptlet></scriptlet>"s},
      {"skripts.rb", "puts 1"s},
      {"skripts.js", "WScript.Echo(1)"s},
      {"pakete.deb", "!<arch>\ndebian-binary"s},
      {"programma.exe. . ", "MZ\x90\0"s},
      {"skripts.ps1..", "Get-ChildItem"s},
      {"rēķins.jpg", "MZ\x90\0\3\0\0\0"s},
      {"cenas2.csv", windows},
      {"zīmējums.png",
       "\x7F"
       "ELF\2\1\1\0"s},
      {"mac.pdf", "\xCF\xFA\xED\xFE\7\0\0\1"s},
      {"libx.so.1", ""s},
      {"palaist.csh", "echo 1"s},
      {"palaist", "#!/bin/sh\nid\n"s},
      {"spraudnis.xpi", zip + "manifest.json"},
      {"pakete.pdf", "!<arch>\ndebian-binary   "s},
  };
  QStringList opened;
  for (const Case& one : documents) {
    const QString path = writeFile(one.name, QByteArray::fromStdString(one.content));
    EXPECT_EQ(FailureOf([&] { OpenLocalFile(path); }), "") << one.name;
    opened << path;
  }
  for (const Case& one : programs) {
    const QString path = writeFile(one.name, QByteArray::fromStdString(one.content));
    EXPECT_THAT(FailureOf([&] { OpenLocalFile(path); }), Has("Programmas un saīsnes")) << one.name;
  }

  // The execute bit alone refuses nothing: shared drives set it on every file.
  const QString marked = writeFile("atzīmēts.pdf", "%PDF-1.4\n");
  QFile::setPermissions(marked, QFile::permissions(marked) | QFile::ExeOwner | QFile::ExeOther);
  OpenLocalFile(marked);
  opened << marked;
  ASSERT_EQ(openedFiles().size(), opened.size());
  for (qsizetype at = 0; at < opened.size(); ++at) {
    EXPECT_THAT(openedFiles()[at], CopyOf(opened[at])) << opened[at];
  }
}

TEST(WindowsNames, TheNamesThatWindowsWouldRunAreKnownWhereverTheProgramRuns) {
  for (const char* name : {"a.msu",        "a.diagcab",
                           "a.wsb",        "a.shs",
                           "a.shb",        "a.mde",
                           "a.accde",      "a.ade",
                           "a.adp",        "a.msh",
                           "a.msh1",       "a.hlp",
                           "a.search-ms",  "a.library-ms",
                           "a.iqy",        "a.slk",
                           "a.xlam",       "a.ppam",
                           "a.xla",        "TĀME.SLK",
                           "x.exe::$DATA", "rasējums.pdf:x.exe",
                           "run.bat",      "x.exe. ."}) {
    EXPECT_TRUE(WindowsRunsName(name)) << name;
  }
  for (const char* name : {"rasējums.pdf", "tāme.xlsx", "tāme.xls", "plāns.dwg", "dati.json",
                           "prezentācija.pptx", "piezīmes.txt", "bez paplašinājuma"}) {
    EXPECT_FALSE(WindowsRunsName(name)) << name;
  }
}
