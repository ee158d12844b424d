#include "workers/ui/agents_edit.h"

#include "support/window_test.h"
#include "workers/goods_list_rows.h"

namespace {

class WorkerRecord : public WindowTest {
 protected:
  WorkerRecord() : WindowTest(Shop::Sample) {}

  /// Opens the record of the row and works in it.
  void edit(Key key, std::function<void()> steps) {
    dialog->Isn = key;
    inNextDialog(std::move(steps));
    dialog->showModal();
  }
  QStringList row(Key key, const QString& columns) {
    return stored("SELECT " + columns + " FROM N_AGENTS WHERE ISN = :ISN", {{"ISN", key}});
  }

  QPointer<Tn_agentsEdit> dialog = new Tn_agentsEdit{owner()};
};

TEST_F(WorkerRecord, ASaveWritesAndLogsOnlyWhatWasChangedHere) {
  edit(111, [this] {
    EXPECT_EQ(text("edGNOS"), "Andris Kalniņš");
    EXPECT_EQ(text("STUNDAS_LIKME"), "9,50");
    EXPECT_EQ(text("ISMASINA"), "Nav noteikts  ");
    EXPECT_EQ(focused(), "edGNOS");
    snap();
    otherSeat().update("N_AGENTS", 111, {{"KODS", "999"}});
    type("edGNOS", "Andris Kalns");
    type("STUNDAS_LIKME", "10.25");
    click("BtSave");
  });
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->Isn, 111);
  EXPECT_THAT(row(111, "GNOS, KODS, STUNDAS_LIKME, PRECE_LIST, DARBU_LIST"),
              ElementsAre("Andris Kalns|999|10,25||501|||201|"));
  EXPECT_THAT(stored("SELECT TAUSTINS, ISN_BAZE, NUMURS, PIEZIMES2 FROM O_OPERACIJAS"),
              ElementsAre("L|111|Andris Kalns|GNOS:Andris Kalniņš->Andris Kalns | "
                          "STUNDAS_LIKME:9,5->10,25 | "));

  // A date that nobody set stays empty.
  edit(101, [this] {
    EXPECT_EQ(text("STRADA_NO").trimmed(), "");
    click("BtSave");
  });
  EXPECT_THAT(row(101, "STRADA_NO, PRECE_LIST"), ElementsAre("NULL|"));
}

TEST_F(WorkerRecord, ANewRecordNeedsANameAndIsLoggedWithItsKey) {
  edit(0, [this] {
    EXPECT_EQ(text("ISMASINA"), "Nav noteikts  ");
    click("BtSave");
    EXPECT_THAT(messages(), ElementsAre("Nav ievadīts darbinieka/komandas nosaukums !!!"));
    EXPECT_EQ(focused(), "edGNOS");
    type("edGNOS", "Anna Bērziņa");
    click("BtSave");
  });
  const Key key = dialog->Isn;
  EXPECT_GT(key, 161);
  EXPECT_THAT(row(key, "GNOS, ISMASINA, STRADA_NO, ISPARENT, PRECE_LIST, DARBU_LIST"),
              ElementsAre("Anna Bērziņa|1|18.03.2026|NULL||"));
  EXPECT_THAT(changeLog(), ElementsAre("J|N_AGENTS|" + QString::number(key)));
}

TEST_F(WorkerRecord, ClosingDropsWhatWasTypedAndAGoneRowIsSaidToBeGone) {
  edit(112, [this] {
    type("edGNOS", "Cits");
    click("BtClose");
  });
  edit(112, [this] { EXPECT_EQ(text("edGNOS"), "Ģirts Ozols"); });
  EXPECT_THAT(changeLog(), IsEmpty());

  const Key gone = insert("N_AGENTS", {{"GNOS", "Aiziet"}});
  otherSeat().remove("N_AGENTS", gone);
  dialog->Isn = gone;
  EXPECT_THAT(FailureOf([this] { dialog->showModal(); }), Has("nav atrasts"));
}

TEST_F(WorkerRecord, PositionsOfBlockedRowsAreNotOffered) {
  Db().update("N_AGENTS", 161, {{"BLOKETS", "T"}});
  Db().update("N_AGENTS", 141, {{"BLOKETS", "T"}});
  edit(111, [this] {
    EXPECT_THAT(items("AMATS"),
                ElementsAre("", "Galdnieks", "Namdaris", "Pakotājs", "Siltinātājs", "Zāģētājs"));
  });
}

TEST_F(WorkerRecord, ListsAreReadTolerantlyAndStoredInTheirNewOrder) {
  Db().update("N_AGENTS", 121,
              {{"DARBU_LIST", "|202||bad||999||203"}, {"PRECE_LIST", "|502||503|"}});
  edit(121, [this] {
    choose("pgLappuses", "Aprīkojums, instrumenti");
    EXPECT_THAT(items("shInstrrumentiList"),
                ElementsAre(ToolRowText("Naglotājs", 502), ToolRowText("Skrūvgriezis", 503)));
    snap("instrumenti");
    click("btDelInstruments");
    EXPECT_THAT(messages(), ElementsAre("Nav datu ko dzēst !!!"));
    clickRow("shInstrrumentiList", 0);
    click("btDelInstruments");

    choose("pgLappuses", "Darbi, to secība");
    EXPECT_THAT(items("shDarbiList"),
                ElementsAre(WorkRowText(1, "Karkasa montāža", 202), WorkRowText(2, "", 999)));
    clickRow("shDarbiList", 0);
    click("btDarbiUP");
    click("btDarbsDown");
    EXPECT_THAT(items("shDarbiList"),
                ElementsAre(WorkRowText(1, "", 999), WorkRowText(2, "Karkasa montāža", 202)));
    click("btDarbsDown");

    inNextDialog([this] { click("Atlikt"); });
    click("btAddDarbs");
    inNextDialog([this] {
      choose("TreeView1", "Montāža");
      doubleClickRow("grdN_KLPREC", 0);
    });
    click("btAddDarbs");
    EXPECT_EQ(items("shDarbiList").last(), WorkRowText(3, "Karkasa montāža", 202));
    choose("pgLappuses", "Aprīkojums, instrumenti");
    inNextDialog([this] {
      choose("TreeView1", "Instrumenti");
      doubleClickRow("grdN_KLPREC", 0);
    });
    click("btAddInstruments");
    click("BtSave");
  });
  EXPECT_THAT(row(121, "DARBU_LIST, PRECE_LIST"), ElementsAre("|999||202||202|||503||501|"));
}

}  // namespace
