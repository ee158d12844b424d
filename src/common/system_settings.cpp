#include "common/system_settings.h"

#include "common/main_form_dati.h"
#include "common/prices.h"
#include "common/reserved_rows.h"
#include "platform/db/unit_of_work.h"
#include "platform/seat/settings.h"

namespace {

constexpr Key kSettingsRow = 10;

void SetDefaultPriceName(Connection& db, int level) {
  db.execute("UPDATE N_ISI SET " + PriceNameColumn(level) + " = :TEKSTS",
             {{"TEKSTS", DefaultPriceName(level)}});
}

Record SettingsRow(Connection& db) {
  const QString select =
      "SELECT ZQ_PARTRAUKUMI, ZQ_SVETKI, ZQ_ATLIK_KONTROLE, DEF_PVN, PARBGABALPRECE, PARDCENASAR "
      "FROM N_ISI2";
  if (Record row = db.row(select)) return row;
  db.insert("N_ISI2", {{"ISN", kSettingsRow}});
  return db.row(select);
}

Record CompanyRow(Connection& db) {
  QString select = "SELECT ISIORGNOS, ISIIZR2ARTNOS";
  for (int level = 1; level <= kPriceLevels; ++level) select += ", " + PriceNameColumn(level);
  select += " FROM N_ISI";
  if (Record row = db.row(select)) return row;

  // The company row is committed on its own: a list that cannot take its reserved row then fails
  // this load only, and the next one finds the company row and goes on.
  db.insert("N_ISI", {{"ISIORGNOS", "KORVALD"}, {"ISIREGNR", "KORVALD"}});
  CreateReservedRecords(db);
  return db.row(select);
}

void FillEmptyCaptions(Connection& db, const Record& company) {
  UnitOfWork unit{db};
  for (int level = 1; level <= kPriceLevels; ++level) {
    if (company[PriceNameColumn(level)].toText().isEmpty()) SetDefaultPriceName(db, level);
  }
  if (company["ISIIZR2ARTNOS"].toText().isEmpty()) {
    unit.execute("UPDATE N_ISI SET ISIIZR2ARTNOS = :TEKSTS", {{"TEKSTS", "2. artikuls"}});
  }
  unit.commit();
}

}  // namespace

void LoadSystemSettings(TMainFormDati& data) {
  const Record settings = SettingsRow(data.PRECES_DB);
  data.WorkBreaks = settings["ZQ_PARTRAUKUMI"].toText();
  data.Holidays = settings["ZQ_SVETKI"].toText();
  data.StockControlOnAssign = settings["ZQ_ATLIK_KONTROLE"] == 1;
  data.DefaultVatRate = settings["DEF_PVN"].toDouble();
  data.CheckPieceGoods = settings["PARBGABALPRECE"].isT();
  data.PardCenaSar = settings["PARDCENASAR"] == 1;

  const Record company = CompanyRow(data.PRECES_DB);
  data.CompanyName = company["ISIORGNOS"].toText();
  FillEmptyCaptions(data.PRECES_DB, company);

  data.NotMaximize = Settings{"Setup"}.flag("NotMaximize").value_or(data.NotMaximize);
}
