#include "shopfloor/material_transfer.h"

#include "common/stock.h"
#include "platform/db/unit_of_work.h"
#include "platform/seat/clock.h"
#include "shopfloor/stores_test.h"
#include "shopfloor/transfer_waybill.h"

namespace {

class MaterialTransfer : public StoresTest {
 protected:
  MaterialTransfer() {
    stock(boards, base, 10);
    stock(film, base, 3);
    material(boards, 6);
    material(film, 2);
    material(sawing, 1);
  }

  QString line(Key from, Key to, Key goods, double quantity) {
    return QString{"%1|%2|%3|%4|%5"}.arg(from).arg(to).arg(work).arg(goods).arg(quantity);
  }
  QString stockOf(Key goods, Key store, double quantity) {
    return QString{"%1|%2|%3"}.arg(goods).arg(store).arg(quantity);
  }
  void startWork() { insert("O_ZQ_TIME", {{"ISAGENTS", 1}, {"ISZQDARBI", work}}); }

  const Key boards = goods({{"ARTIKULS", "D-1"}, {"GNOS", "Dēlis"}});
  const Key film = goods({{"ARTIKULS", "P-2"}, {"GNOS", "Plēve"}});
  const Key sawing = goods({{"PAKALPOJ", "T"}});
};

TEST_F(MaterialTransfer, IssuesTheMaterialsOnceAtTheFirstStart) {
  MoveWorkMaterials(work, MaterialMove::AtStart);
  EXPECT_THAT(waybills(), ElementsAre(line(base, station, boards, 6), line(base, station, film, 2),
                                      line(base, station, sawing, 1)));
  EXPECT_THAT(stocks(),
              UnorderedElementsAre(stockOf(boards, base, 4), stockOf(boards, station, 6),
                                   stockOf(film, base, 1), stockOf(film, station, 2),
                                   stockOf(sawing, base, -1), stockOf(sawing, station, 1)));
  EXPECT_THAT(stored("SELECT DISTINCT PIEZIMES FROM O_OPERACIJAS"),
              ElementsAre(QString{"ZQ pārvietošana ISZQDARBS=%1"}.arg(work)));

  startWork();
  MoveWorkMaterials(work, MaterialMove::AtStart);
  EXPECT_THAT(waybills(), testing::SizeIs(3));
}

TEST_F(MaterialTransfer, SendsOnAtControlWhatTheStationHoldsAndNeverTwice) {
  stock(boards, station, 6);
  stock(film, station, 1);
  MoveWorkMaterials(work, MaterialMove::AtControl);
  EXPECT_THAT(waybills(),
              ElementsAre(line(station, main, boards, 6), line(station, main, sawing, 1)));
  EXPECT_THAT(messages(), ElementsAre("Pietrūka prece P-2 Plēve"));
  EXPECT_THAT(stocks(), Contains(stockOf(boards, station, 0)));

  UpdateStockBalance(film, station, StockUpdate::Always, 5, "F", Today());
  MoveWorkMaterials(work, MaterialMove::AtControl);
  MoveWorkMaterials(work, MaterialMove::AtControl);
  EXPECT_THAT(waybills(),
              ElementsAre(line(station, main, boards, 6), line(station, main, sawing, 1),
                          line(station, main, film, 2)));
  EXPECT_THAT(stocks(), Contains(stockOf(film, station, 4)));
}

TEST_F(MaterialTransfer, MovesNothingWithoutStoresOrMaterials) {
  Db().execute("UPDATE N_DEPART SET BAZE_FLAG = NULL, GALV_NODALA = NULL");
  MoveWorkMaterials(work, MaterialMove::AtStart);
  MoveWorkMaterials(work, MaterialMove::AtControl);
  Db().execute("UPDATE N_DEPART SET BAZE_FLAG = 'T', GALV_NODALA = 'T'");
  Db().execute("DELETE FROM O_ZQ_MATERIALI");
  MoveWorkMaterials(work, MaterialMove::AtStart);
  MoveWorkMaterials(work, MaterialMove::AtControl);
  EXPECT_THAT(waybills(), IsEmpty());
}

TEST_F(MaterialTransfer, WaitsForAnotherSeatThatIsStartingTheWork) {
  {
    UnitOfWork rival{otherSeat()};
    otherSeat().row("SELECT ISN FROM O_ZQ_DARBI WHERE ISN = :ISN WITH LOCK", {{"ISN", work}});
    otherSeat().insert("O_ZQ_TIME", {{"ISAGENTS", 1}, {"ISZQDARBI", work}});
    EXPECT_THAT(FailureOf([this] { MoveWorkMaterials(work, MaterialMove::AtStart); }),
                Has("cits darbinieks"));
    rival.commit();
  }
  MoveWorkMaterials(work, MaterialMove::AtStart);
  EXPECT_THAT(waybills(), IsEmpty());
}

TEST_F(MaterialTransfer, IsUndoneWholeWhenAWaybillCannotBeWritten) {
  failStatements("INSERT INTO O_PARPAV");
  try {
    MoveWorkMaterials(work, MaterialMove::AtStart);
    ADD_FAILURE() << "no failure";
  } catch (const WaybillFailure& failure) {
    EXPECT_EQ(failure.routine(), "TO_parpavTable::O_PARPAVInsert");
    EXPECT_THAT(MessageOf(failure), Has("Neizdevās izveidot pārvietošanas pavadzīmi !!!\n"));
  }
  stopFailing();
  EXPECT_THAT(waybills(), IsEmpty());
  EXPECT_THAT(stored("SELECT TAUSTINS, BAZE, ISN_BAZE, PIEZIMES FROM O_OPERACIJAS"),
              ElementsAre(QString{"E|O_PARPAV|0|Kļūda pie O_PARPAVInsert="} + kInjectedFailure));
}

}  // namespace
