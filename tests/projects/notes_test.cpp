#include "platform/seat/settings.h"
#include "projects_fixture.h"

namespace {

class ProjectNotes : public ProjectsWindow {
 protected:
  void openNotes(int projectRow = 1) {
    open();
    clickRow("grdZQ_O_PASUT_HD", projectRow);
    choose("pgProjekti", "Piezīmes");
  }
  void addNote(const QString& date, const QString& title) {
    click("btNewPiezimes");
    type("edDatumsPiezimes", date);
    type("GNOS_PIEZIMES", title);
    click("btSavePiezimes");
  }
  QStringList notes() { return items("grdZQ_O_PASUT_PIEZIMES"); }
};

TEST_F(ProjectNotes, NewNotesBelongToTheCurrentProjectAndListInTheOrderOfEntry) {
  openNotes();
  EXPECT_EQ(window().windowTitle(),
            "Projekti \\ Nosaukums : Ģimenes māja \"Liepas\", Datums : 06.02.2026, "
            "Numurs : P-102, Klients : Bērziņa Ilze");
  click("btNewPiezimes");
  EXPECT_EQ(text("edDatumsPiezimes"), "18.03.2026");
  click("btSavePiezimes");
  EXPECT_THAT(messages(), ElementsAre("Nav ievadīts virraksts !!!"));
  EXPECT_EQ(focused(), "GNOS_PIEZIMES");
  type("GNOS_PIEZIMES", "Zvans");
  type("PIEZIMES_PIEZIMES", QString(250, 'x'));
  click("btSavePiezimes");
  addNote("01.01.2026", "Rasējumi");
  snap("piezimes");
  EXPECT_THAT(notes(),
              ElementsAre("06.02.2026|Tikšanās ar klientu|Pārrunāts plānojums un apdares tonis.",
                          "18.03.2026|Zvans|" + QString(200, 'x'), "01.01.2026|Rasējumi|"));
  EXPECT_THAT(stored("SELECT ISZQPASUTHD, DATUMS, IEVDAT, IEVLAIKS, IEVKODS FROM "
                     "O_ZQ_PASUT_PIEZIMES WHERE GNOS = 'Rasējumi'"),
              ElementsAre("102|01.01.2026|NULL|NULL|NULL"));
  EXPECT_THAT(stored("SELECT TAUSTINS, NUMURS, DATUMS, BAZE FROM O_OPERACIJAS"),
              ElementsAre("J|P-102|06.02.2026|O_ZQ_PASUT_PIEZIMES",
                          "J|P-102|06.02.2026|O_ZQ_PASUT_PIEZIMES"));

  restart();
  clickRow("grdZQ_O_PASUT_HD", 1);
  choose("pgProjekti", "Piezīmes");
  EXPECT_THAT(column("grdZQ_O_PASUT_PIEZIMES", "Nosaukums"),
              ElementsAre("Tikšanās ar klientu", "Zvans", "Rasējumi"));
  clickTitle("grdZQ_O_PASUT_PIEZIMES", "Datums");
  EXPECT_THAT(column("grdZQ_O_PASUT_PIEZIMES", "Nosaukums"),
              ElementsAre("Rasējumi", "Tikšanās ar klientu", "Zvans"));
}

TEST_F(ProjectNotes, ALockedProjectDayBarsSavingAndDeletingButNotOpening) {
  lockDay("06.02.2026");
  openNotes();
  click("btEditPiezimes");
  type("GNOS_PIEZIMES", "Cits");
  click("btSavePiezimes");
  EXPECT_FALSE(isEnabled("btNewPiezimes"));
  clickRow("grdZQ_O_PASUT_PIEZIMES", 0);
  click("btDeletePiezimes");
  EXPECT_THAT(messages(), ElementsAre("Datums ir bloķēts, labošanu izdarīt nedrīkst !!!",
                                      "Datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!"));
  EXPECT_THAT(notes(), ElementsAre(Has("Tikšanās ar klientu")));
}

TEST_F(ProjectNotes, TheSelectedNotesAreDeletedEachWithItsLogRow) {
  const auto note = [](const QString& title) {
    return insert("O_ZQ_PASUT_PIEZIMES", {{"ISZQPASUTHD", 102}, {"GNOS", title}});
  };
  const Key first = note("A");
  note("B");
  const Key third = note("C");
  openNotes();
  clickRow("grdZQ_O_PASUT_PIEZIMES", 1);
  clickRow("grdZQ_O_PASUT_PIEZIMES", 3, Qt::ControlModifier);
  answerYes();
  click("btDeletePiezimes");
  EXPECT_THAT(questions(), ElementsAre("Vai tiešām vēlaties dzēst šo ierakstu ?"));
  EXPECT_THAT(column("grdZQ_O_PASUT_PIEZIMES", "Nosaukums"),
              ElementsAre("Tikšanās ar klientu", "B"));
  EXPECT_THAT(changeLog(), ElementsAre("D|O_ZQ_PASUT_PIEZIMES|" + QString::number(first),
                                       "D|O_ZQ_PASUT_PIEZIMES|" + QString::number(third)));

  // With no row selected, nothing is deleted.
  clickRow("grdZQ_O_PASUT_PIEZIMES", 0, Qt::ControlModifier);
  answerYes();
  click("btDeletePiezimes");
  EXPECT_THAT(questions(), ElementsAre(Has("dzēst")));
  EXPECT_EQ(notes().size(), 2);
}

TEST_F(ProjectNotes, ANoteThatCannotBeStoredThriceStaysTyped) {
  openNotes();
  click("btNewPiezimes");
  type("GNOS_PIEZIMES", "Zvans");
  failStatements("INSERT INTO O_ZQ_PASUT_PIEZIMES");
  click("btSavePiezimes");
  EXPECT_THAT(messages(), ElementsAre(QString{"Saglabāt neizdevās, mēģinat vēlreiz !!! \n\n"} +
                                      kInjectedFailure));
  stopFailing();
  EXPECT_EQ(text("GNOS_PIEZIMES"), "Zvans");
  failStatementNumber(2);
  click("btSavePiezimes");
  EXPECT_THAT(column("grdZQ_O_PASUT_PIEZIMES", "Nosaukums"),
              ElementsAre("Tikšanās ar klientu", "Zvans"));
  EXPECT_THAT(changeLog(), ElementsAre(Has("J|O_ZQ_PASUT_PIEZIMES|")));
}

TEST_F(ProjectNotes, WithoutAProjectNoNoteIsStarted) {
  Settings{"ZQ_PasutijumiFiltrs"}.setText("Numurs", "NAV");
  open();
  choose("pgProjekti", "Piezīmes");
  click("btNewPiezimes");
  EXPECT_FALSE(isEnabled("btSavePiezimes"));
  EXPECT_THAT(notes(), IsEmpty());
}

}  // namespace
