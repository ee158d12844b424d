#include "calendar/time_data_dati.h"
#include "time_data_fixture.h"

namespace {

using testing::ElementsAreArray;

class TimeRecordEditing : public TimeRecordsWindow {
 protected:
  QStringList record(const QString& key) {
    return stored(
        "SELECT ISAGENTS, ISKOMANDA, ISNODALA, ISZQDARBI, TIME_START, TIME_END, IEVDAT, IEVLAIKS, "
        "IEVKODS FROM O_ZQ_TIME WHERE ISN = :ISN",
        {{"ISN", key.toInt()}});
  }
  QStringList log() {
    return stored("SELECT TAUSTINS, NUMURS, BAZE, ISN_BAZE, DATUMS, PIEZIMES2 FROM O_OPERACIJAS");
  }
  void save() {
    click("BtSave");
    EXPECT_THAT(messages(), IsEmpty());
  }
  /// Lists only the records of the sample shop's today, 18.03.2026.
  void onlyToday() {
    filter([this] {
      type("DatumsNo", "18.03.2026");
      type("DatumsLidz", "18.03.2026");
    });
  }
};

TEST(TimeRecordChecks, ARecordNeedsAStartAnEndAfterItAndFourChoices) {
  Connection none;
  Dataset record{none};
  FieldList fields;
  for (const auto* name :
       {"ISN", "ISAGENTS", "ISKOMANDA", "ISNODALA", "ISZQDARBI", "TIME_START", "TIME_END"})
    fields.push_back({.name = name});
  record.load(fields, {});
  const std::vector<std::pair<Params, QString>> cases{
      {{}, ""},
      {{{"TIME_START", Value{}}}, "Nav ievadīts sākuma datums/laiks !!!"},
      {{{"TIME_START", kZeroDay + 9h}}, "Nav ievadīts sākuma datums/laiks !!!"},
      {{{"TIME_END", At("18.03.2026 07:59")}}, "Beigu laiks ir agrāks par sākuma laiku !!!"},
      {{{"TIME_END", At("18.03.2026 08:00")}}, ""},
      {{{"TIME_END", Value{}}}, ""},
      {{{"ISAGENTS", 1}}, "Nav izvēlēts darbinieks !!!"},
      {{{"ISAGENTS", 9}}, "Nav izvēlēts darbinieks !!!"},
      {{{"ISKOMANDA", 1}}, ""},
      {{{"ISKOMANDA", Value{}}}, "Nav izvēlēta komanda !!!"},
      {{{"ISKOMANDA", 5}}, "Nav izvēlēta komanda !!!"},
      {{{"ISNODALA", 1}}, "Nav izvēlēta stacija !!!"},
      {{{"ISZQDARBI", Value{}}}, "Nav izvēlēts darbs !!!"},
  };
  for (const auto& [changes, refusal] : cases) {
    record.append();
    for (const auto& [field, value] : Params{{"ISAGENTS", 10},
                                             {"ISKOMANDA", 10},
                                             {"ISNODALA", 10},
                                             {"ISZQDARBI", 10},
                                             {"TIME_START", At("18.03.2026 08:00")},
                                             {"TIME_END", At("18.03.2026 12:00")}})
      record.set(field, value);
    for (const auto& [field, value] : changes) record.set(field, value);
    EXPECT_EQ(FailureOf([&] { CheckTimeRecord(record); }), refusal) << changes.front().name;
    record.cancel();
  }
}

TEST_F(TimeRecordEditing, ANewRecordIsCheckedAndStaysOpenUnlessAnEndIsPicked) {
  at("18.03.2026 14:35:20");
  open();
  click("BtNew");
  EXPECT_EQ(focused(), "dtDatumsNo");
  EXPECT_EQ(text("dtDatumsNo"), "18.03.2026");
  EXPECT_FALSE(isEnabled("BtNew") || isEnabled("BtEdit") || isEnabled("BtDelete"));
  click("BtSave");
  EXPECT_THAT(messages(), ElementsAre("Nav izvēlēts darbinieks !!!"));
  EXPECT_EQ(focused(), "ISAGENTS");

  choose("ISAGENTS", "Uldis Žagars");
  choose("ISNODALA", "Gatavā produkcija");
  choose("cmbProdukts", "Starpsienas panelis");
  snap("jauns");
  EXPECT_THAT(items("ISZQDARBI"), ElementsAre("Apšūšana", "Detaļu zāģēšana", "Iepakošana",
                                              "Karkasa montāža", "Siltināšana"));
  click("BtSave");
  EXPECT_THAT(messages(), ElementsAre("Nav izvēlēts darbs !!!"));
  choose("ISZQDARBI", "Iepakošana");
  type("dtTimeNo", "10:15:00");
  // The team stays 1, the reserved row, which is that of a worker who works alone.
  save();
  const QString key = stored("SELECT MAX(ISN) FROM O_ZQ_TIME")[0];
  EXPECT_THAT(record(key).value(0).toStdString(),
              testing::MatchesRegex("151\\|1\\|102\\|1[01]25\\|18.03.2026 10:15:00\\|NULL\\|"
                                    "18.03.2026\\|14:35:20\\|ADMIN"));
  EXPECT_THAT(log(), ElementsAre("J|" + key + "|O_ZQ_TIME|" + key + "|18.03.2026 10:15:00|NULL"));
  EXPECT_EQ(focused(), "grdZQ_O_TIME");
  EXPECT_EQ(text("ISAGENTS"), "Uldis Žagars");
  EXPECT_EQ(text("ISKOMANDA"), "Nav noteikts");
  EXPECT_TRUE(isEnabled("BtNew") && !isEnabled("BtSave"));
}

TEST_F(TimeRecordEditing, AnEndIsRefusedBeforeTheStartAndNepilditReopensTheRecord) {
  const QString key = QString::number(openRecord("18.03.2026 08:00"));
  open();
  onlyToday();
  click("BtEdit");
  EXPECT_EQ(text("dtDatumsLidz").trimmed(), "");
  type("dtDatumsLidz", "18.03.2026");
  type("dtTimeLidz", "07:30:00");
  click("BtSave");
  EXPECT_THAT(messages(), ElementsAre("Beigu laiks ir agrāks par sākuma laiku !!!"));
  EXPECT_EQ(focused(), "dtDatumsLidz");
  type("dtTimeLidz", "16:30:00");
  save();
  EXPECT_THAT(record(key), ElementsAre("121|102|104|1111|18.03.2026 8:00:00|18.03.2026 16:30:00|"
                                       "18.03.2026|9:00:00|ADMIN"));
  EXPECT_THAT(log(), ElementsAre("L|" + key + "|O_ZQ_TIME|" + key +
                                 "|18.03.2026 8:00:00|TIME_END:NULL->18.03.2026 16:30:00 | "
                                 "IEVDAT:NULL->18.03.2026 | IEVLAIKS:NULL->9:00:00 | "
                                 "IEVKODS:NULL->ADMIN | "));

  click("BtEdit");
  click("chkBeigasNav");
  save();
  EXPECT_THAT(record(key), ElementsAre(Has("|18.03.2026 8:00:00|NULL|")));
  // A new record keeps the box as it was; editing always clears it.
  click("BtNew");
  EXPECT_TRUE(control<QCheckBox>("chkBeigasNav").isChecked());
  clickRow("grdZQ_O_TIME", 0);
  click("BtEdit");
  EXPECT_FALSE(control<QCheckBox>("chkBeigasNav").isChecked());
  // An open record stays open when its end is left alone.
  choose("ISNODALA", "Jumtu līnija");
  save();
  EXPECT_THAT(record(key), ElementsAre(Has("|106|1111|18.03.2026 8:00:00|NULL|")));
}

TEST_F(TimeRecordEditing, ChoosingAnotherProductClearsTheWorkAndOffersItsOwn) {
  open();
  EXPECT_THAT(items("ISZQDARBI"), ElementsAre("Detaļu zāģēšana"));
  click("BtEdit");
  EXPECT_EQ(items("ISZQDARBI").size(), 5);
  EXPECT_EQ(text("ISZQDARBI"), "Detaļu zāģēšana");
  choose("cmbProdukts", "Ārsienas panelis");  // the same product
  EXPECT_EQ(text("ISZQDARBI"), "Detaļu zāģēšana");
  choose("cmbProdukts", "Pārseguma panelis");
  EXPECT_EQ(text("ISZQDARBI"), "");
  EXPECT_EQ(items("ISZQDARBI").size(), 5);
  click("BtSave");
  EXPECT_THAT(messages(), ElementsAre("Nav izvēlēts darbs !!!"));

  // Coming into the list drops the input without a question.
  clickRow("grdZQ_O_TIME", 1);
  EXPECT_EQ(text("cmbProdukts"), "Ārsienas panelis");
  EXPECT_FALSE(isEnabled("BtSave"));
  EXPECT_THAT(stored("SELECT ISZQDARBI FROM O_ZQ_TIME WHERE ISN = 11"), ElementsAre("1011"));
}

TEST_F(TimeRecordEditing, DeletingTakesTheSelectedRowsAndTheLockOfEachOnesDay) {
  lockDay("04.02.2026");
  open();
  const QStringList before = rows();
  click("BtEdit");
  EXPECT_THAT(messages(), ElementsAre("Datums ir bloķēts, labošanu izdarīt nedrīkst !!!"));
  EXPECT_FALSE(isEnabled("BtSave"));

  // Rows 3 and 4 are of 04.02.2026 and of 05.02.2026, the current one.
  clickRow("grdZQ_O_TIME", 3);
  clickRow("grdZQ_O_TIME", 4, Qt::ShiftModifier);
  click("BtDelete");
  EXPECT_THAT(messages(), ElementsAre("Datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!"));
  EXPECT_EQ(rows(), before);

  clickRow("grdZQ_O_TIME", 4);
  clickRow("grdZQ_O_TIME", 6, Qt::ShiftModifier);
  answerNo();
  click("BtDelete");
  EXPECT_THAT(questions(), ElementsAre("Vai tiešām vēlaties dzēst šo ierakstu ?"));
  EXPECT_EQ(rows(), before);

  answerYes();
  click("BtDelete");
  EXPECT_THAT(rows(), ElementsAreArray(before.mid(0, 4) + before.mid(7)));
  EXPECT_THAT(stored("SELECT TAUSTINS, NUMURS, ISN_BAZE FROM O_OPERACIJAS"),
              ElementsAre("D|15|15", "D|16|16", "D|17|17"));
  EXPECT_THAT(stored("SELECT COUNT(*) FROM O_ZQ_TIME WHERE ISN BETWEEN 15 AND 17"),
              ElementsAre("0"));
}

TEST_F(TimeRecordEditing, ARightlessUserCanOnlyLook) {
  logInAs("ANNA", "!H_TFFF");
  open();
  EXPECT_FALSE(isEnabled("BtNew") || isEnabled("BtEdit") || isEnabled("BtDelete") ||
               isEnabled("BtSave"));
  EXPECT_TRUE(isEnabled("BtFiltrs") && isEnabled("BtClose"));
}

}  // namespace
