#include "platform/seat/settings.h"
#include "time_data_fixture.h"

namespace {

using testing::AnyOf;
using testing::Each;
using testing::Eq;
using TimeRecordsList = TimeRecordsWindow;

TEST_F(TimeRecordsList, ListsEveryRecordWithItsNamesAndTheLoneWorkerAsIndivid) {
  open();
  snap();
  const QStringList shown = rows();
  EXPECT_EQ(shown.size(), 144);
  EXPECT_EQ(shown.first(),
            "Andris Kalniņš|Zāģētāji|Detaļu zāģēšana|Ārsienas panelis|04.02.2026 8:30:00|"
            "04.02.2026 12:00:00");
  EXPECT_THAT(shown, Contains(Has("Uldis Žagars|Individ.|Iepakošana|")));

  // The current record's choices show in the record fields, which take no input.
  EXPECT_EQ(text("ISAGENTS"), "Andris Kalniņš");
  EXPECT_EQ(text("ISKOMANDA"), "Zāģētāji");
  EXPECT_EQ(text("ISNODALA"), "Sienu līnija");
  EXPECT_EQ(text("cmbProdukts"), "Ārsienas panelis");
  EXPECT_EQ(text("ISZQDARBI"), "Detaļu zāģēšana");
  EXPECT_EQ(text("dtDatumsLidz") + " " + text("dtTimeLidz"), "04.02.2026 12:00:00");
  EXPECT_FALSE(isEnabled("ISAGENTS") || isEnabled("dtDatumsNo") || isEnabled("BtSave"));

  // A record without a team, or whose worker is no longer there, is not listed.
  insert("O_ZQ_TIME", {{"ISAGENTS", 121}, {"ISNODALA", 104}, {"ISZQDARBI", 1111}});
  filter([] {});
  EXPECT_EQ(rows().size(), 144);
}

TEST_F(TimeRecordsList, TheFilterTakesTheWholeLastDayAndItsChoices) {
  openRecord("18.03.2026 23:59");
  openRecord("19.03.2026 00:00");
  open();
  filter([this] {
    snap();
    EXPECT_EQ(text("DatumsNo"), "21.06.1900");
    EXPECT_EQ(text("DatumsLidz"), "21.06.3000");
    type("DatumsNo", "17.03.2026");
    type("DatumsLidz", "18.03.2026");
  });
  EXPECT_EQ(starts().size(), 13);
  EXPECT_THAT(starts(), Not(Contains(Has("19.03.2026"))));

  filter([this] {
    type("DatumsNo", "13.03.2026");
    type("DatumsLidz", "17.03.2026");
    choose("cmbAgents", "Uldis Žagars");
  });
  EXPECT_THAT(column("grdZQ_O_TIME", "Darbinieks"), ElementsAre("Uldis Žagars", "Uldis Žagars"));

  // Both the worker and the team apply; a ticked "Visi" sets no condition.
  filter([this] { choose("cmbKomanda", "Zāģētāji"); });
  EXPECT_THAT(rows(), IsEmpty());
  filter([this] { click("chkVisiAgenti"); });
  EXPECT_EQ(rows().size(), 8);
  EXPECT_THAT(column("grdZQ_O_TIME", "Darbinieks"), Each(AnyOf("Andris Kalniņš", "Ģirts Ozols")));
  filter([this] {
    click("chkVisasKomandas");
    choose("cmbNodala", "Jumtu līnija");
  });
  EXPECT_EQ(rows().size(), 12);
  EXPECT_THAT(column("grdZQ_O_TIME", "Produkts"), Each(Eq("Jumta panelis")));
  // Each product's works are listed under their catalogue names, so the one is picked by its key.
  filter([this] { control<LookupBox>("cmbDarbs").setKey(1083); });
  EXPECT_THAT(column("grdZQ_O_TIME", "Darbs"),
              ElementsAre("Siltināšana", "Siltināšana", "Siltināšana", "Siltināšana"));

  // Closing the dialog by its window applies what was chosen.
  inNextDialog([this] {
    click("chkVisiDarbi");
    type("DatumsNo", "17.03.2026");
  });
  click("BtFiltrs");
  EXPECT_THAT(starts(), ElementsAre(Has("17.03.2026"), Has("17.03.2026"), Has("17.03.2026"),
                                    Has("17.03.2026")));

  // After a restart the period is the last one; the other choices are gone.
  restart();
  EXPECT_EQ(rows().size(), 12);
  EXPECT_THAT(starts(), Each(Has("17.03.2026")));
  filter([this] {
    EXPECT_EQ(text("cmbAgents"), "");
    EXPECT_FALSE(control<QCheckBox>("chkVisasKomandas").isChecked());
  });
}

TEST_F(TimeRecordsList, TitlesSortAndTheOrderOutlivesTheProgram) {
  open();
  clickTitle("grdZQ_O_TIME", "Komanda");
  QStringList teams = column("grdZQ_O_TIME", "Komanda");
  teams.removeDuplicates();
  // Alone is the reserved team, "Nav noteikts".
  EXPECT_THAT(teams, ElementsAre("Apdares brigāde", "Karkasa brigāde", "Individ.", "Siltinātāji",
                                 "Zāģētāji"));
  clickTitle("grdZQ_O_TIME", "Beigu laiks");
  EXPECT_EQ(column("grdZQ_O_TIME", "Beigu laiks").last(), "17.03.2026 17:00:00");

  // The stored order holds from the first rebuild after the start, not for the first list.
  clickTitle("grdZQ_O_TIME", "Darbinieks");
  restart();
  EXPECT_THAT(rows().first(), Has("Andris Kalniņš|Zāģētāji|"));
  filter([] {});
  EXPECT_EQ(column("grdZQ_O_TIME", "Darbinieks").first(), "Andris Kalniņš");
  EXPECT_EQ(column("grdZQ_O_TIME", "Darbinieks").last(), "Uldis Žagars");
}

TEST_F(TimeRecordsList, AListThatCannotBeOpenedSaysSoAndStaysEmpty) {
  failStatements("FROM O_ZQ_TIME, N_AGENTS");
  open();
  // Each calling up of the window tries again.
  EXPECT_THAT(messages(), ElementsAre(Has("Kļūda CreateO_TIME_SQL :\n"), Has("injected failure")));
  EXPECT_THAT(rows(), IsEmpty());
  EXPECT_EQ(text("ISAGENTS"), "");
}

}  // namespace
