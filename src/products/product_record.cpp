#include "products/product_record.h"

#include "common/main_form_dati.h"
#include "platform/db/unit_of_work.h"

namespace {

/// A hand-over date must be a day from 09.01.1900 on.
constexpr Moment kEarliestHandOver = kZeroDay + Days{10};

bool IsDayOff(Moment day) {
  return ToQDate(day).dayOfWeek() >= Qt::Saturday || MainFormDati->Holidays.contains(DateText(day));
}

}  // namespace

void CheckProduct(const Dataset& product) {
  if (product["ISZQPASUTHD"].toInt() == 0) {
    throw Refusal{"Nav izvēlēts pasūtījums !!!", "ISZQPASUTHD"};
  }
  if (product["ISPRODUKTS"].toInt() == 0) throw Refusal{"Nav izvēlēts produkts !!!", "btProdukts"};
  if (product["ISNODALA"].toInt() == 0) throw Refusal{"Nav izvēlēta stacija !!!", "ISNODALA"};
  if (product["STATUSS"] != 1) return;
  const auto handedOver = product["NODOTS_RAZ"].toMoment();
  if (!handedOver || DayOf(*handedOver) < kEarliestHandOver) {
    throw Refusal{"Nav aizpildīts Nodot ražošanā datums !!!", "dtNodotsRazosana"};
  }
  if (IsDayOff(*handedOver)) {
    throw Refusal{"Nav iespējams sākt ražošanu brīvdienā !!!", "dtNodotsRazosana"};
  }
}

Record CatalogueProduct(Key goods) {
  return Db().row(
      "SELECT N_KLPREC.GNOS PRECE, N_PRGRUP.GNOS TIPS FROM N_KLPREC, N_PRGRUP "
      "WHERE N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN AND N_KLPREC.ISN = :ISPRECE",
      {{"ISPRECE", goods}});
}

void RefreshPlanStart(Key product) {
  Db().execute(
      "UPDATE O_ZQ_DARBI SET PLAN_START = (SELECT O_ZQ_DARBUPLANS.TIME_START "
      "  FROM O_ZQ_DARBUPLANS WHERE O_ZQ_DARBUPLANS.ISZQDARBS = O_ZQ_DARBI.ISN) "
      "WHERE O_ZQ_DARBI.ISZQPRODUKTS = :ISZQPRODUKTS AND COALESCE(O_ZQ_DARBI.KONTROLE, 0) != 3 "
      "AND EXISTS (SELECT O_ZQ_DARBUPLANS.ISN FROM O_ZQ_DARBUPLANS "
      "            WHERE O_ZQ_DARBUPLANS.ISZQDARBS = O_ZQ_DARBI.ISN)",
      {{"ISZQPRODUKTS", product}});
}

void DeleteProduct(const LogEntry& entry) {
  UnitOfWork unit{Db()};
  const Params product{{"ISZQPRODUKTS", entry.key}};
  unit.execute(
      "DELETE FROM O_ZQ_MATERIALI WHERE O_ZQ_MATERIALI.ISZQDARBI IN "
      "(SELECT O_ZQ_DARBI.ISN FROM O_ZQ_DARBI WHERE O_ZQ_DARBI.ISZQPRODUKTS = :ISZQPRODUKTS)",
      product);
  unit.execute("DELETE FROM O_ZQ_DARBI WHERE O_ZQ_DARBI.ISZQPRODUKTS = :ISZQPRODUKTS", product);
  DeleteAndLog(entry);
  unit.commit();
}
