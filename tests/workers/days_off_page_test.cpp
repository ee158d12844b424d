#include "support/window_test.h"
#include "workers/ui/agents_edit.h"

namespace {

class DaysOffPageTest : public WindowTest {
 protected:
  DaysOffPageTest() : WindowTest(Shop::Sample) {}

  void edit(Key key, std::function<void()> steps) {
    dialog->Isn = key;
    inNextDialog([this, steps = std::move(steps)] {
      choose("pgLappuses", "Aizņemtie laiki");
      steps();
    });
    dialog->showModal();
  }
  QStringList row(Key key) {
    return stored("SELECT GNOS, NESTRADA_DATUMS, NESTRADA_DIENAS FROM N_AGENTS WHERE ISN = :ISN",
                  {{"ISN", key}});
  }

  QPointer<Tn_agentsEdit> dialog = new Tn_agentsEdit{owner()};
};

TEST_F(DaysOffPageTest, EachLineIsStoredAtOnceWithWhatElseWasTyped) {
  edit(131, [this] {
    type("edDatums", "05.03.2026");
    choose("cmbLaiksLidz", "12:00");
    click("btAddDatums");
    click("chkVisiDatumi");
    click("chkVisiLaiki");
    click("btAddDatums");
    EXPECT_THAT(items("lstBloketDatumi"),
                ElementsAre("05.03.2026 | 9:00-12:00", "    VISI   | VISI"));

    choose("pgLappuses", "Anketas dati");
    type("edGNOS", "Edgars V.");
    choose("pgLappuses", "Aizņemtie laiki");
    choose("cmbNedelasDienas", "Sestdiena");
    click("chkVisiNedLaiki");
    click("btAddNedela");
    click("chkVisiNedDienas");
    click("chkVisiNedLaiki");
    choose("cmbNedLaiksNo", "15:00");
    choose("cmbNedLaiksLidz", "9:00");
    click("btAddNedela");
    EXPECT_THAT(items("lstBloketNedela"),
                ElementsAre("Sestdiena  | VISI", "   VISAS   | 15:00-9:00"));
    snap("laiki");
    click("BtClose");
  });
  EXPECT_THAT(row(131), ElementsAre("Edgars V.|05.03.2026|9:00-12:00|\nVISI|VISI|\n|"
                                    "6|VISI|\nVISI|15:00-9:00|\n"));
  EXPECT_THAT(changeLog(), IsEmpty());
}

TEST_F(DaysOffPageTest, ADeleteRemovesTheLineShownAndNoOther) {
  Db().update("N_AGENTS", 131,
              {{"NESTRADA_DIENAS", "0|VISI|\nVISI|VISI|\nx|VISI|\n2|8:00-9:00|"},
               {"NESTRADA_DATUMS", "05.03.2026|VISI|\n05.03.2026|VISI|\n"}});
  edit(131, [this] {
    EXPECT_THAT(items("lstBloketNedela"),
                ElementsAre("   VISAS   | VISI", "   VISAS   | VISI", "   VISAS   | VISI",
                            "Otrdiena   | 8:00-9:00"));
    click("btDeleteNedela");  // nothing is selected
    clickRow("lstBloketNedela", 0);
    click("btDeleteNedela");
    clickRow("lstBloketNedela", 1);
    click("btDeleteNedela");
    clickRow("lstBloketDatumi", 1);
    click("btDelDatums");
  });
  EXPECT_THAT(row(131), ElementsAre("Edgars Vītols|05.03.2026|VISI|\n|VISI|VISI|\n2|8:00-9:00|"));
}

TEST_F(DaysOffPageTest, ANewRowThatThePageStoredIsSavedAsThatRow) {
  edit(0, [this] {
    choose("pgLappuses", "Anketas dati");
    type("edGNOS", "Anna Bērziņa");
    choose("pgLappuses", "Aizņemtie laiki");
    click("btAddNedela");
    click("BtSave");
  });
  const Key key = dialog->Isn;
  EXPECT_THAT(row(key), ElementsAre("Anna Bērziņa|NULL|1|9:00-15:00|\n"));
  EXPECT_THAT(changeLog(), ElementsAre("L|N_AGENTS|" + QString::number(key)));
}

TEST_F(DaysOffPageTest, ALineThatCannotBeStoredIsNotLeftForTheSave) {
  edit(131, [this] {
    failStatements("UPDATE N_AGENTS");
    click("btAddDatums");
    EXPECT_THAT(messages(), ElementsAre(kInjectedFailure));
    EXPECT_THAT(items("lstBloketDatumi"), IsEmpty());
    stopFailing();
    click("BtSave");
  });
  EXPECT_THAT(row(131), ElementsAre("Edgars Vītols|NULL|NULL"));
}

TEST_F(DaysOffPageTest, ALineWaitsForANameAndTakesAnOddOneAsTyped) {
  // The line is stored with the rest of the record, so the record's own check comes first.
  const QString odd = "Ed \"Vītols\" | Дом 'x'";
  edit(131, [&] {
    choose("pgLappuses", "Anketas dati");
    type("edGNOS", "");
    choose("pgLappuses", "Aizņemtie laiki");
    click("btAddDatums");
    EXPECT_THAT(messages(), ElementsAre("Nav ievadīts darbinieka/komandas nosaukums !!!"));
    EXPECT_EQ(focused(), "edGNOS") << "on the page that holds it";
    type("edGNOS", odd);
    choose("pgLappuses", "Aizņemtie laiki");
    EXPECT_THAT(items("lstBloketDatumi"), IsEmpty());
    click("btAddDatums");
    EXPECT_THAT(items("lstBloketDatumi"), ElementsAre("18.03.2026 | 9:00-15:00"));
    click("BtClose");
  });
  EXPECT_THAT(row(131), ElementsAre(odd + "|18.03.2026|9:00-15:00|\n|NULL"));
}

}  // namespace
