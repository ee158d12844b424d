#include <QListWidget>

#include "products_fixture.h"

namespace {

/// A product of three works, A, B and C, where C is done after B.
class PredecessorPicker : public ProductsWindow {
 protected:
  PredecessorPicker() {
    a = work(shed, 201);
    b = work(shed, 202);
    c = work(shed, 204, Framed(b));
    Db().execute("UPDATE O_ZQ_DARBI SET ISPARENT = 0 WHERE ISN = :A", {{"A", a}});
    Db().execute("UPDATE O_ZQ_DARBI SET ISPARENT = :B WHERE ISN = :B", {{"B", b}});
    Db().execute("UPDATE O_ZQ_DARBI SET ISPARENT = :C WHERE ISN = :C", {{"C", c}});
  }

  static QString Framed(Key key) { return '|' + QString::number(key) + '|'; }

  void openWorks() {
    open();
    clickTitle("grdZQ_O_PRODUKTS", "Isn");
    clickRow("grdZQ_O_PRODUKTS", 12);
    choose("pgProdukti", "Darbi un materiāli");
    clickTitle("grdZQ_O_DARBI", "Isn");
  }

  /// Opens the picker, reads what it offers ticked as "[x] name", ticks what is named, and closes
  /// it by its button.
  QStringList pickPredecessors(const QStringList& toTick = {}) {
    QStringList offered;
    inNextDialog([&, this] {
      auto& list = control<QListWidget>("chkDarbiList");
      for (int row = 0; row < list.count(); ++row) {
        QListWidgetItem* entry = list.item(row);
        offered << (entry->checkState() == Qt::Checked ? "[x] " : "[ ] ") + entry->text();
        if (toTick.contains(entry->text())) entry->setCheckState(Qt::Checked);
      }
      snap();
      click("BtClose");
    });
    click("btDaritPec");
    return offered;
  }
  QStringList listOf(Key work) {
    return stored("SELECT ISPARENT_LIST, ISPARENT FROM O_ZQ_DARBI WHERE ISN = :ISN",
                  {{"ISN", work}});
  }

  Key shed = product("Šķūnis");
  Key a = 0, b = 0, c = 0;
};

TEST_F(PredecessorPicker, TheTicksAreWrittenOnlyIntoAWorkBeingEditedInTheListsOrder) {
  openWorks();
  clickRow("grdZQ_O_DARBI", 2);
  EXPECT_THAT(pickPredecessors({"Detaļu zāģēšana"}),
              ElementsAre("[ ] Detaļu zāģēšana", "[x] Karkasa montāža"));
  EXPECT_THAT(listOf(c), ElementsAre(Framed(b) + '|' + QString::number(c)));

  click("btEditDarbi");
  pickPredecessors({"Detaļu zāģēšana"});
  click("btSaveDarbi");
  EXPECT_THAT(messages(), IsEmpty());
  EXPECT_THAT(listOf(c), ElementsAre(Framed(a) + Framed(b) + '|' + QString::number(b)));
  EXPECT_THAT(stored("SELECT PIEZIMES2 FROM O_OPERACIJAS"),
              ElementsAre(Has("ISPARENT_LIST:" + Framed(b) + "->" + Framed(a) + Framed(b))));

  // A new work may follow any of them.
  click("btNewDarbi");
  EXPECT_EQ(pickPredecessors().size(), 3);
}

TEST_F(PredecessorPicker, AWorkIsNeverOfferedWorksThatWaitForIt) {
  openWorks();
  clickRow("grdZQ_O_DARBI", 0);
  click("btEditDarbi");
  EXPECT_THAT(pickPredecessors(), ElementsAre("[ ] Karkasa montāža", "[ ] Apšūšana"));
  clickRow("grdZQ_O_DARBI", 1);
  click("btEditDarbi");
  EXPECT_THAT(pickPredecessors(), ElementsAre("[ ] Detaļu zāģēšana"));

  // Nor can another seat's change make a work wait for itself.
  clickRow("grdZQ_O_DARBI", 0);
  click("btEditDarbi");
  inNextDialog([&, this] {
    control<QListWidget>("chkDarbiList").item(0)->setCheckState(Qt::Checked);
    otherSeat().execute("UPDATE O_ZQ_DARBI SET ISPARENT_LIST = :LIST WHERE ISN = :ISN",
                        {{"LIST", Framed(a)}, {"ISN", b}});
    click("BtClose");
    EXPECT_THAT(messages(), ElementsAre("Darbs nevar būt jādara pēc sevis paša !!!"));
  });
  click("btDaritPec");
  EXPECT_THAT(listOf(a), ElementsAre("NULL|0"));
}

}  // namespace
