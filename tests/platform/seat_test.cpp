#include "support/seat_test.h"

#include <QFile>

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
