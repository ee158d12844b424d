#include "support/seat_test.h"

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

TEST_F(Seat, WhatHasNoExportFolderGoesWhereOnlyTheUserMayLook) {
  const QByteArray system = qgetenv("TMPDIR");
  qputenv("TMPDIR", inFolder({}).toLocal8Bit());
  const QString own = TemporaryFolder();
  EXPECT_TRUE(own.startsWith(inFolder({})) && own.endsWith('/')) << own;
  EXPECT_EQ(QFile::permissions(own) & 0x0FFF, QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
  EXPECT_EQ(TemporaryFolder(), own);

  // Another user got there first with a link to a folder that they can read.
  QDir{}.rmdir(own);
  QDir{inFolder({})}.mkdir("svešā");
  QFile::link(inFolder("svešā"), own.chopped(1));
  const QString instead = TemporaryFolder();
  EXPECT_NE(instead, own);
  EXPECT_FALSE(QFileInfo{instead}.isSymLink());
  EXPECT_EQ(QFile::permissions(instead) & 0x0FFF,
            QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
  qputenv("TMPDIR", system);
}

TEST_F(Seat, DocumentsAreOpenedButProgramsAreNot) {
  const QString document = writeFile("rasējums; rm #1.pdf", "%PDF");
  OpenLocalFile(document);

  QFile::link(writeFile("run.BAT", "dir"), inFolder("link.pdf"));
  for (const QString& path : {inFolder("run.BAT"), inFolder("link.pdf"),
                              writeFile("a.txt", "#!/bin/sh"), writeFile("b", "[Desktop Entry]"),
                              inFolder("missing.pdf"), QString{"http://example.com/a.pdf"}}) {
    EXPECT_THROW(OpenLocalFile(path), Error) << path;
  }
  EXPECT_THAT(openedFiles(), ElementsAre(document));
}

TEST_F(Seat, TheOpenerShowsDocumentsAndRefusesWhatWouldRunWhateverItsName) {
  using namespace std::string_literals;
  const std::string comment = QByteArray{"# piezīmes\n"}.repeated(60).toStdString();
  const std::string zip = "PK\3\4\24\0\0\0\10\0"s;
  struct Case {
    const char* name;
    std::string content;
    bool opens;
  };
  const Case cases[]{
      {"rasējums.pdf", "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n"s, true},
      {"foto.png", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s, true},
      {"foto.jpg", "\xFF\xD8\xFF\xE0\0\x10JFIF"s, true},
      {"plāns.dwg", "AC1032\0\0\0\0"s, true},
      {"tāme.xlsx", zip + "[Content_Types].xml", true},
      {"tāme.ods", zip + "mimetypeapplication/vnd.oasis.opendocument.spreadsheet", true},
      {"piezīmes.txt", comment + "Jāpasūta līme.\n", true},
      {"lapa.html", "<!DOCTYPE html><html><body>Sveiki</body></html>"s, true},
      {"shēma.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"s, true},
      {"launcher", comment + "[Desktop Entry]\nType=Application\nExec=sh -c id\n", false},
      {"vecs", "[KDE Desktop Entry]\nExec=id\n"s, false},
      {"tikai komentārs", QByteArray{"#\n"}.repeated(40'000).toStdString(), false},
      {"lietotne.flatpak", "xdg-app\0\1"s, false},
      {"lietotne.snap", "hsqs\0\0\0\0"s, false},
      {"lietotne.pyz", zip + "__main__.py", false},
      {"lietotne.pyzw", zip + "__main__.py", false},
      {"lietotne.msix", zip + "AppxManifest.xml", false},
      {"lietotne.appinstaller", "<?xml version=\"1.0\"?><AppInstaller/>"s, false},
      {"modulis.psm1", "function Get-X { }"s, false},
      {"skripts.sct", "<?XML version=\"1.0\"?><scriptlet></scriptlet>"s, false},
      {"skripts.rb", "puts 1"s, false},
      {"skripts.js", "WScript.Echo(1)"s, false},
      {"pakete.deb", "!<arch>\ndebian-binary"s, false},
      {"programma.exe. . ", "MZ\x90\0"s, false},
      {"skripts.ps1..", "Get-ChildItem"s, false},
      {"rēķins.jpg", "MZ\x90\0\3\0\0\0"s, false},
      {"zīmējums.png",
       "\x7F"
       "ELF\2\1\1\0"s,
       false},
      {"libx.so.1", ""s, false},
      {"palaist.csh", "echo 1"s, false},
      {"spraudnis.xpi", zip + "manifest.json", false},
      {"pakete.pdf", "!<arch>\ndebian-binary   "s, false},
      {"teksts.txt", "#!/usr/bin/python3\nprint(1)\n"s, false},
  };
  QStringList documents;
  for (const Case& one : cases) {
    const QString path = writeFile(one.name, QByteArray::fromStdString(one.content));
    if (one.opens) documents << path;
    EXPECT_EQ(FailureOf([&] { OpenLocalFile(path); }).isEmpty(), one.opens) << one.name;
  }

  // The execute bit alone refuses nothing: shared drives set it on every file.
  const QString marked = writeFile("atzīmēts.pdf", "%PDF-1.4\n");
  QFile::setPermissions(marked, QFile::permissions(marked) | QFile::ExeOwner | QFile::ExeOther);
  OpenLocalFile(marked);
  EXPECT_EQ(openedFiles(), documents << marked);
}
