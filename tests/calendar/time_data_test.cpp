#include "platform/seat/settings.h"
#include "platform/ui/grid.h"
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

TEST_F(TimeRecordsList, ALongPeriodLeavesOutWhatStartsOutsideItAndTheFirstPeriodNothing) {
  for (const auto* start : {"03.03.2024 08:00", "31.12.2026 23:59", "01.01.2027 00:00"})
    openRecord(start);
  open();
  EXPECT_EQ(rows().size(), 147);
  filter([this] {
    type("DatumsNo", "01.01.2025");
    type("DatumsLidz", "31.12.2026");
  });
  EXPECT_EQ(rows().size(), 145);
  EXPECT_THAT(starts(), Contains(Has("31.12.2026 23:59")));
  EXPECT_THAT(starts(), Not(Contains(AnyOf(Has("03.03.2024"), Has("01.01.2027")))));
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
  failStatements("SELECT O_ZQ_TIME.ISN, O_ZQ_TIME.ISAGENTS");
  open();
  // Each calling up of the window tries again.
  EXPECT_THAT(messages(), ElementsAre(Has("Kļūda CreateO_TIME_SQL :\n"), Has("injected failure")));
  EXPECT_THAT(rows(), IsEmpty());
  EXPECT_EQ(text("ISAGENTS"), "");
}

/// A few hundred more records, of workers, teams, stations and works in every mix, some of them
/// without a team, against the list as one statement of all the names' tables gives it.
class TimeRecordsLikeTheJoin : public TimeRecordsWindow {
 protected:
  TimeRecordsLikeTheJoin() {
    const std::vector<Record> used =
        Db().rows("SELECT ISAGENTS, ISKOMANDA, ISNODALA, ISZQDARBI FROM O_ZQ_TIME ORDER BY ISN");
    const auto pick = [&](size_t row, const char* field) { return used[row % used.size()][field]; };
    for (size_t row = 0; row < 300; ++row) {
      const Moment start = At("01.01.2026 08:00") + row * 97min;
      insert("O_ZQ_TIME", {{"ISAGENTS", pick(row * 7, "ISAGENTS")},
                           {"ISKOMANDA", row % 50 == 0 ? Value{} : pick(row * 3, "ISKOMANDA")},
                           {"ISNODALA", pick(row * 5, "ISNODALA")},
                           {"ISZQDARBI", pick(row * 11, "ISZQDARBI")},
                           {"TIME_START", start},
                           {"TIME_END", row % 13 == 0 ? Value{} : Value{start + 3h}}});
    }
  }

  /// The grid's rows as the joined statement lists them in the order.
  static QStringList joined(const QString& order) {
    QStringList rows;
    for (const Record& row : listed(order)) rows << shown(row);
    return rows;
  }

  /// The same rows, and the column of the title in the same order: rows of one name may stand in
  /// any order among themselves.
  void expectLikeTheJoin(const QString& title, int cell, const QString& order) {
    QStringList shown = rows();
    QStringList expected = joined(order);
    QStringList expectedColumn;
    for (const QString& row : expected) expectedColumn << row.section('|', cell, cell);
    if (!title.isEmpty()) {
      EXPECT_EQ(column("grdZQ_O_TIME", title), expectedColumn) << order;
    }
    shown.sort();
    expected.sort();
    EXPECT_EQ(shown, expected) << order;
  }
};

TEST_F(TimeRecordsLikeTheJoin, ListsOrdersAndReturnsToTheSavedRecordAsTheJoinDid) {
  open();
  EXPECT_EQ(rows().size(), 144 + 300 - 6);
  // In the database's order, which is no order.
  expectLikeTheJoin({}, 0, "O_ZQ_TIME.ISN");

  const std::vector<std::tuple<QString, int, QString>> orders{
      {"Darbinieks", 0, "N_AGENTS.GNOS COLLATE LV"}, {"Komanda", 1, "N_KOMANDA.GNOS COLLATE LV"},
      {"Darbs", 2, "N_KLPREC.GNOS COLLATE LV"},      {"Produkts", 3, "N_PRODUKTS.GNOS COLLATE LV"},
      {"Sākuma laiks", 4, "O_ZQ_TIME.TIME_START"},   {"Beigu laiks", 5, "O_ZQ_TIME.TIME_END"},
  };
  for (const auto& [title, cell, order] : orders) {
    clickTitle("grdZQ_O_TIME", title);
    expectLikeTheJoin(title, cell, order);
    // The stored order, after a restart, from the first rebuild on.
    restart();
    filter([] {});
    expectLikeTheJoin(title, cell, order);
  }

  // In a list ordered by the names, the saved record becomes current wherever it falls.
  clickTitle("grdZQ_O_TIME", "Darbinieks");
  saveNewRecord();
  EXPECT_THAT(messages(), IsEmpty());
  const int current = control<Grid>("grdZQ_O_TIME").currentIndex().row();
  EXPECT_EQ(TimeDataDati->O_TIME.position(), current);
  EXPECT_EQ(TimeDataDati->O_TIME.key(), stored("SELECT MAX(ISN) FROM O_ZQ_TIME")[0].toInt());
  EXPECT_THAT(rows().value(current).toStdString(),
              testing::StartsWith("Kārlis Eglītis|Siltinātāji|Iepakošana|Starpsienas panelis|"
                                  "18.03.2026 0:00:00|"));
  expectLikeTheJoin("Darbinieks", 0, "N_AGENTS.GNOS COLLATE LV");
}

}  // namespace
