#include "projects/attached_files.h"

#include <QTreeWidget>

#include "projects_fixture.h"

namespace {

TEST(AttachedFilesText, ReadsFoldersExactlyAndStopsAtAnUnfinishedEntry) {
  const QString text = "A|/x/1.pdf\na|/x/2.pdf\nA|/x/3.pdf\nB|C|/x/4.pdf\nD|/x/5";
  const AttachedFiles folders = ParseAttachedFiles(text);
  ASSERT_EQ(folders.size(), 3);
  EXPECT_EQ(folders[0].name, "A");
  EXPECT_THAT(folders[0].files, ElementsAre("/x/1.pdf", "/x/3.pdf"));
  EXPECT_EQ(folders[1].name, "a");
  EXPECT_THAT(folders[2].files, ElementsAre("C|/x/4.pdf"));
  EXPECT_EQ(AttachedFilesText(folders), "A|/x/1.pdf\nA|/x/3.pdf\na|/x/2.pdf\nB|C|/x/4.pdf\n");
  EXPECT_EQ(AttachedFilesText({{"Tukšs", {}}}), "");
}

class AttachedFiles : public ProjectsWindow {
 protected:
  QString files() { return stored("SELECT FAILI FROM O_ZQ_PASUT_HD WHERE ISN = 101").value(0); }
  void withFiles(const std::function<void()>& steps) {
    inNextDialog(steps);
    click("btFaili");
  }
  void add(const QString& folder, const QString& path) {
    type("edKatalogs", folder);
    answerWith(path);
    click("btAdd");
  }
};

TEST_F(AttachedFiles, FilesAreAddedAndRemovedOnlyWhileTheProjectIsEdited) {
  const QString drawing = writeFile("rasejums.pdf", "%PDF");
  const QString offer = writeFile("piedavajums.pdf", "%PDF");
  open();
  click("BtEdit");
  withFiles([&] {
    add("Rasējumi", drawing);
    add("Rasējumi", offer);
    add("Līgums", offer);
    snap();
    EXPECT_THAT(items("FailiTree"),
                ElementsAre("Rasējumi", "  " + drawing, "  " + offer, "Līgums", "  " + offer));
    choose("FailiTree", offer);
    EXPECT_EQ(text("edKatalogs"), "Rasējumi");
    click("btDelete");
    choose("FailiTree", "Līgums");
    click("btDelete");
    EXPECT_THAT(messages(), ElementsAre("Katalogu dzēst nevar, jādzēš pievienotais fails !!!"));
  });
  click("BtSave");
  EXPECT_EQ(files(), "Rasējumi|" + drawing + "\nLīgums|" + offer + "\n");
  EXPECT_THAT(questions(), ElementsAre("*.*", "*.*", "*.*"));

  withFiles([&] {
    choose("FailiTree", drawing);
    EXPECT_FALSE(isEnabled("btAdd") || isEnabled("btDelete"));
    click("btOpen");
  });
  EXPECT_THAT(openedFiles(), ElementsAre(CopyOf(drawing)));
  EXPECT_EQ(files(), "Rasējumi|" + drawing + "\nLīgums|" + offer + "\n");
}

TEST_F(AttachedFiles, AFolderNameIsNeededAndMayHoldNoBar) {
  open();
  click("BtNew");
  withFiles([&] {
    click("btAdd");
    type("edKatalogs", "A|B");
    click("btAdd");
    EXPECT_THAT(messages(), ElementsAre("Nav ievadīts katalogs !!!",
                                        "Katalogā nedrīkst būt simbols \"|\" !!!"));
    EXPECT_EQ(focused(), "edKatalogs");
    EXPECT_THAT(questions(), IsEmpty());
  });
}

TEST_F(AttachedFiles, ALookRewritesNothingAndOpensNoProgram) {
  const QString script = writeFile("palaist.sh", "#!/bin/sh\n");
  const QString launcher = writeFile(
      "instrukcija.txt", QByteArray{"# lasīt\n"}.repeated(100) + "[Desktop Entry]\nExec=id\n");
  const QString text = "A|" + script + "\nA|/nav/tada.pdf\nA|" + launcher + "\nB|nepabeigts";
  Db().execute("UPDATE O_ZQ_PASUT_HD SET FAILI = :F WHERE ISN = 101", {{"F", text}});
  open();
  click("BtEdit");
  withFiles([&] {
    EXPECT_THAT(items("FailiTree"),
                ElementsAre("A", "  " + script, "  /nav/tada.pdf", "  " + launcher));
    choose("FailiTree", "/nav/tada.pdf");
    click("btOpen");
    choose("FailiTree", script);
    click("btOpen");
    choose("FailiTree", launcher);
    click("btOpen");
    EXPECT_THAT(messages(),
                ElementsAre("Fails nav atrodams !!!", Has("Programmas"), Has("Programmas")));
  });
  click("BtSave");
  EXPECT_EQ(files(), text);
  EXPECT_THAT(openedFiles(), IsEmpty());
}

TEST_F(AttachedFiles, AChangeKeepsWhatCouldNotBeReadAndAFileNameMayHoldNoLineFeed) {
  const QString odd = writeFile("Дом \"1|2\" 'Ž'.pdf", "%PDF");
  const QString broken = writeFile("rinda\n2.pdf", "%PDF");
  const QString drawing = writeFile("rasejums.pdf", "%PDF");
  for (const QString unread : {"B|nepabeigts", "bez svītras", "C|", "|"}) {
    SCOPED_TRACE(unread.toStdString());
    const QString text = "A|/x/1.pdf\n" + unread;
    Db().execute("UPDATE O_ZQ_PASUT_HD SET FAILI = :F WHERE ISN = 101", {{"F", text}});
    restart();
    click("BtEdit");
    withFiles([&] {
      add("A", odd);
      add("A", broken);
      EXPECT_THAT(messages(), ElementsAre("Faila nosaukumā nedrīkst būt rindas pārnesums !!!"));
      add("Б", drawing);
      EXPECT_THAT(items("FailiTree"),
                  ElementsAre("A", "  /x/1.pdf", "  " + odd, "Б", "  " + drawing));
    });
    click("BtSave");
    EXPECT_EQ(files(), "A|/x/1.pdf\nA|" + odd + "\nБ|" + drawing + "\n" + unread);
    questions();
  }
}

}  // namespace
