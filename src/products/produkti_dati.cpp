#include "products/produkti_dati.h"

#include "calendar/work_control.h"
#include "common/conditions.h"

namespace {

/// The day of a moment that is set, or NULL.
Value DayOfValue(const Value& moment) {
  const auto set = moment.toMoment();
  return set && *set > kZeroDay ? Value{DayOf(*set)} : Value{};
}

ProductionState StateOfProduct(const Record& row) {
  if (!row["PabeigtsRazot"].isNull()) return ProductionState::Finished;
  if (!row["UzsaktsRazot"].isNull()) return ProductionState::Started;
  return row["STATUSS"] == 1 ? ProductionState::HandedOver : ProductionState::Planning;
}

WorkState StateOfWork(const Record& row) {
  if (row["KONTROLE"] == Kontrole::Accepted) return WorkState::Accepted;
  return row["IR_DARBS"].toInt() < 1 ? WorkState::NotStarted : WorkState::Started;
}

/// A work's man-hours: its number of workers times its hours, an empty one counting 0.
double CalcManHours(const Record& row) {
  return row["DARBINIEKU_SK"].toDouble() * row["STUNDU_SK"].toDouble();
}

}  // namespace

QString ProductionStateText(ProductionState state) {
  switch (state) {
    case ProductionState::Finished: return "Pabeigts ražot";
    case ProductionState::Started: return "Uzsākts ražot";
    case ProductionState::HandedOver: return "Nodots ražošanā";
    case ProductionState::Planning: break;
  }
  return "Plānošanā";
}

QString WorkStateText(WorkState state) {
  switch (state) {
    case WorkState::Accepted: return "Pabeigts";
    case WorkState::Started: return "Uzsākts";
    case WorkState::NotStarted: break;
  }
  return "Nav uzsākts";
}

TProduktiDati::TProduktiDati(QObject* owner) : QObject(owner) {
  O_ZQ_PRODUKTS.addCalculated("UzsaktsRazot",
                              [](const Record& row) { return DayOfValue(row["RAZ_SAKUMS"]); });
  O_ZQ_PRODUKTS.addCalculated("PabeigtsRazot",
                              [](const Record& row) { return DayOfValue(row["RAZ_BEIGAS"]); });
  O_ZQ_PRODUKTS.addCalculated("ShStatuss", [](const Record& row) {
    return Value{ProductionStateText(StateOfProduct(row))};
  });
  O_ZQ_DARBI.addCalculated("Cilvekstundas",
                           [](const Record& row) { return Value{CalcManHours(row)}; });
  O_ZQ_DARBI.addCalculated("Statuss", [](const Record& row) { return Value{StateOfWork(row)}; });
  O_ZQ_DARBI.addCalculated(
      "ShStatuss", [](const Record& row) { return Value{WorkStateText(StateOfWork(row))}; });
}

void TProduktiDati::openProducts(const QString& order) {
  // The first time record of the product's works, and its last end once every work is accepted.
  O_ZQ_PRODUKTS.open(Ordered(
      "SELECT O_ZQ_PRODUKTS.ISN, O_ZQ_PRODUKTS.ISZQPASUTHD, O_ZQ_PRODUKTS.ISNODALA, "
      "O_ZQ_PRODUKTS.ISPRODUKTS, O_ZQ_PRODUKTS.GNOS_MAJA, O_ZQ_PRODUKTS.STATUSS, "
      "O_ZQ_PRODUKTS.TERMINS, O_ZQ_PRODUKTS.PIEZIMES, O_ZQ_PRODUKTS.IEVDAT, "
      "O_ZQ_PRODUKTS.IEVLAIKS, O_ZQ_PRODUKTS.IEVKODS, N_DEPART.GNOS NODALA, "
      "N_KLPREC.GNOS PRODUKTS, N_PRGRUP.GNOS TIPS, O_ZQ_PRODUKTS.ADRESE, "
      "O_ZQ_PRODUKTS.NODOTS_RAZ, O_ZQ_PRODUKTS.VAR_DARBU, O_ZQ_PRODUKTS.FAILI, "
      "(SELECT MIN(T.TIME_START) FROM O_ZQ_DARBI D JOIN O_ZQ_TIME T ON T.ISZQDARBI = D.ISN "
      " WHERE D.ISZQPRODUKTS = O_ZQ_PRODUKTS.ISN) RAZ_SAKUMS, "
      "IIF(EXISTS(SELECT D.ISN FROM O_ZQ_DARBI D WHERE D.ISZQPRODUKTS = O_ZQ_PRODUKTS.ISN "
      "           AND COALESCE(D.KONTROLE, 0) != 3), NULL, "
      "    (SELECT MAX(T.TIME_END) FROM O_ZQ_DARBI D JOIN O_ZQ_TIME T ON T.ISZQDARBI = D.ISN "
      "     WHERE D.ISZQPRODUKTS = O_ZQ_PRODUKTS.ISN)) RAZ_BEIGAS "
      "FROM O_ZQ_PRODUKTS, N_DEPART, N_KLPREC, N_PRGRUP "
      "WHERE O_ZQ_PRODUKTS.ISNODALA = N_DEPART.ISN AND N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN "
      "AND O_ZQ_PRODUKTS.ISPRODUKTS = N_KLPREC.ISN",
      order));
}

void TProduktiDati::openWorks(Key product, const QString& order) {
  O_ZQ_DARBI.open(
      Ordered("SELECT O_ZQ_DARBI.ISN, O_ZQ_DARBI.ISZQPRODUKTS, O_ZQ_DARBI.ISPRECE, "
              "O_ZQ_DARBI.ISPARENT, O_ZQ_DARBI.DARBINIEKU_SK, O_ZQ_DARBI.STUNDU_SK, "
              "O_ZQ_DARBI.NETO_SUMMA, O_ZQ_DARBI.IIN_SUMMA, O_ZQ_DARBI.VSOI_SUMMA, "
              "O_ZQ_DARBI.KOMANDA_INDIVID, O_ZQ_DARBI.DALEJA_KOMANDA, O_ZQ_DARBI.MERIERICE, "
              "O_ZQ_DARBI.ISDARBINIEKS, O_ZQ_DARBI.PIEZIMES, O_ZQ_DARBI.IEVDAT, "
              "O_ZQ_DARBI.IEVLAIKS, O_ZQ_DARBI.IEVKODS, N_KLPREC.GNOS DARBS, "
              "N_PRGRUP.GNOS PR_GRUPA, O_ZQ_DARBI.ISPARENT_LIST, O_ZQ_DARBI.KONTROLE, "
              "O_ZQ_DARBI.KOP_DARBASP_IZM, O_ZQ_DARBI.KOP_MATERIALI_IZM, "
              "O_ZQ_DARBI.KOP_DARB_IZM, O_ZQ_DARBI.STARPLAIKS, O_ZQ_DARBI.STARPLAIKS_FLAG, "
              "O_ZQ_DARBI.NEPIESKIRT_DARBU, "
              "(SELECT MAX(O_ZQ_TIME.ISN) FROM O_ZQ_TIME "
              " WHERE O_ZQ_TIME.ISZQDARBI = O_ZQ_DARBI.ISN) IR_DARBS "
              "FROM O_ZQ_DARBI, N_KLPREC, N_PRGRUP "
              "WHERE O_ZQ_DARBI.ISPRECE = N_KLPREC.ISN AND N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN "
              "AND O_ZQ_DARBI.ISZQPRODUKTS = :ISZQPRODUKTS",
              order),
      {{"ISZQPRODUKTS", product}});
}

void TProduktiDati::openMaterials(Key work, const QString& order) {
  O_ZQ_MATERIALI.open(
      Ordered("SELECT O_ZQ_MATERIALI.ISN, O_ZQ_MATERIALI.ISZQDARBI, O_ZQ_MATERIALI.ISPRECE, "
              "O_ZQ_MATERIALI.DAUDZUMS, O_ZQ_MATERIALI.CENA, O_ZQ_MATERIALI.PIEZIMES, "
              "O_ZQ_MATERIALI.IEVDAT, O_ZQ_MATERIALI.IEVLAIKS, O_ZQ_MATERIALI.IEVKODS, "
              "N_KLPREC.GNOS PRECE, N_KLPREC.MERVIENIBA "
              "FROM O_ZQ_MATERIALI, N_KLPREC WHERE O_ZQ_MATERIALI.ISPRECE = N_KLPREC.ISN "
              "AND O_ZQ_MATERIALI.ISZQDARBI = :ISZQDARBI",
              order),
      {{"ISZQDARBI", work}});
}

std::vector<Record> TProduktiDati::Projects() {
  return Db().rows(
      "SELECT O_ZQ_PASUT_HD.ISN, O_ZQ_PASUT_HD.GNOS FROM O_ZQ_PASUT_HD "
      "ORDER BY O_ZQ_PASUT_HD.GNOS COLLATE LV");
}
