#include "calendar/ui/time_data.h"

#include <QMenuBar>

#include "calendar/ui/time_data_filtrs.h"
#include "common/reserved_rows.h"
#include "common/shop_lists.h"
#include "platform/seat/clock.h"
#include "platform/ui/bind.h"
#include "platform/ui/layout.h"

namespace {

constexpr auto kSettings = "ZQ_TimeData";
constexpr auto kRight = "!H";

/// Offers the one choice that the box shows.
void ShowOnly(LookupBox* box, const Value& key, const Value& name) {
  const QSignalBlocker quiet{box};
  box->clear();
  if (key.toInt() > 0) box->addItem(name.toText(), key.toInt());
  box->setKey(key.toInt());
}

}  // namespace

TTimeData::TTimeData(QWidget* owner)
    : Form(owner, "Laika ieraksti"),
      data_(Ensure(TimeDataDati, this)),
      O_TIME(data_.O_TIME),
      filter_(&Ensure(TimeDataFiltrs, this)),
      editor_(this, data_.O_TIME, grdZQ_O_TIME, {BtNew, BtEdit, BtDelete, BtSave}, setup()) {
  resize(780, 490);
  stayBelowMainWindow(MainFormDati->NotMaximize);
  auto* menu = New<QMenuBar>("MainMenu1");
  for (const auto* title : {"Operācijas", "Parametri", "Atskaites"}) menu->addMenu(title);
  setLayout(Column{
      Row{BtNew, BtEdit, BtDelete, BtSave, BtFiltrs, Stretch{}, BtClose},
      Row{
          Grow(Fields{{"Darbinieks", ISAGENTS}, {"Komanda", ISKOMANDA}, {"Stacija", ISNODALA}}),
          Grow(Fields{{"Produkts", cmbProdukts}, {"Darbs", ISZQDARBI}}),
          Fields{
              {"Sākuma laiks", Row{dtDatumsNo, dtTimeNo}},
              {"Beigu laiks", Row{dtDatumsLidz, dtTimeLidz}},
              {"", chkBeigasNav},
          },
      },
      Grow(grdZQ_O_TIME),
  });
  TabOrder({grdZQ_O_TIME, BtNew, BtEdit, BtDelete, BtSave, BtFiltrs, BtClose});
  layout()->setMenuBar(menu);

  Bind(ISAGENTS, O_TIME, "ISAGENTS");
  Bind(ISKOMANDA, O_TIME, "ISKOMANDA");
  Bind(ISNODALA, O_TIME, "ISNODALA");
  Bind(cmbProdukts, O_TIME, "ISZQPRODUKTS");
  Bind(ISZQDARBI, O_TIME, "ISZQDARBI");
  Bind(dtDatumsNo, dtTimeNo, O_TIME, "TIME_START");
  Bind(dtDatumsLidz, dtTimeLidz, O_TIME, "TIME_END");

  grdZQ_O_TIME->allowSeveralRows();
  grdZQ_O_TIME->setColumns(O_TIME, {
                                       {"AGENTS", "Darbinieks", 125},
                                       {"ShKomanda", "Komanda", 110},
                                       {"DARBS", "Darbs", 125},
                                       {"PRODUKTS", "Produkts", 125},
                                       {"TIME_START", "Sākuma laiks", 125, "dd.MM.yyyy H:mm:ss"},
                                       {"TIME_END", "Beigu laiks", 125, "dd.MM.yyyy H:mm:ss"},
                                   });

  on(&O_TIME, &Dataset::currentChanged, &TTimeData::ShowCurrentChoices);
  on(&O_TIME, &Dataset::stateChanged, &TTimeData::ShowCurrentChoices);
  on(&O_TIME, &Dataset::fieldChanged, &TTimeData::fieldChanged);
  onClick(BtFiltrs, &TTimeData::BtFiltrsClick);
  onClick(BtClose, [this] { close(); });

  // The first list opens in the database's order; the stored order holds from the next rebuild.
  CreateO_TIME_SQL(0);
  editor_.restoreLayout(kSettings, "Kartiba");
  grdZQ_O_TIME->setFocus();
}

TTimeData::~TTimeData() { SaveTimeDataSettings(); }

void TTimeData::SaveTimeDataSettings() { editor_.storeLayout(kSettings, "Kartiba"); }

RecordEditor::Setup TTimeData::setup() {
  return {
      .listName = "CreateO_TIME_SQL",
      .open = [this](const QString& order) { data_.openTimeRecords(filter_->selection(), order); },
      .titleOrders = {{"AGENTS", "N_AGENTS.GNOS COLLATE LV"},
                      {"ShKomanda", "N_KOMANDA.GNOS COLLATE LV"},
                      {"DARBS", "N_KLPREC.GNOS COLLATE LV"},
                      {"PRODUKTS", "N_PRODUKTS.GNOS COLLATE LV"}},
      .titleClickKeepsRow = false,
      .right = kRight,
      .started = [this] { started(); },
      .editing = [this] { editing(); },
      .firstField = dtDatumsNo,
      .check =
          [this] {
            if (chkBeigasNav->isChecked()) O_TIME.set("TIME_END", Value{});
            CheckTimeRecord(O_TIME);
          },
      .stampsAudit = true,
      .lockedDay = [this] { return O_TIME.oldValue("TIME_START").toMoment(); },
      .lockBarsEdit = true,
      .lockBarsDelete = true,
      .dayOfRow = [](const Record& row) { return row["TIME_START"].toMoment(); },
      .logEntry = [this] { return LogEntry{.date = O_TIME["TIME_START"], .numberIsKey = true}; },
  };
}

void TTimeData::FormShow() { editor_.updateButtons(); }

void TTimeData::FormActivate() {
  if (!O_TIME.isOpen()) CreateO_TIME_SQL(0);
  Tint({ISAGENTS, ISKOMANDA, ISNODALA, ISZQDARBI, dtDatumsNo, dtDatumsLidz},
       MainFormDati->MandatoryFieldColor);
}

void TTimeData::started() {
  ReloadTimeDataLookups();
  for (const auto* field : {"ISAGENTS", "ISKOMANDA", "ISNODALA"}) O_TIME.set(field, kReservedRow);
  O_TIME.set("TIME_START", Today());
  // The end day is shown so that an end time typed alone has its day; an end that nobody
  // touches stays empty, and the record open.
  const QSignalBlocker quiet{dtDatumsLidz};
  dtDatumsLidz->setDay(Today());
}

void TTimeData::editing() {
  chkBeigasNav->setChecked(false);
  ReloadTimeDataLookups();
}

void TTimeData::BtFiltrsClick() {
  filter_->showModal();
  CreateO_TIME_SQL(O_TIME.key());
}

void TTimeData::ReloadTimeDataLookups() {
  ISAGENTS->fill(ListWorkers());
  ISKOMANDA->fill(ListTeams(true));
  ISNODALA->fill(ListStations());
  cmbProdukts->fill(TTimeDataDati::Products(), "PRODUKTS");
  LoadProductWorks();
}

void TTimeData::LoadProductWorks() {
  if (!O_TIME.isEditing()) return ShowCurrentChoices();
  const Key product = std::max(O_TIME["ISZQPRODUKTS"].toInt(), 0);
  ISZQDARBI->fill(TTimeDataDati::Works(product), "DARBS");
  worksOf_ = product;
}

void TTimeData::ShowCurrentChoices() {
  if (O_TIME.isEditing()) return;
  ShowOnly(ISAGENTS, O_TIME["ISAGENTS"], O_TIME["AGENTS"]);
  ShowOnly(ISKOMANDA, O_TIME["ISKOMANDA"], O_TIME["KOMANDA"]);
  ShowOnly(ISNODALA, O_TIME["ISNODALA"], O_TIME["NODALA"]);
  ShowOnly(cmbProdukts, O_TIME["ISZQPRODUKTS"], O_TIME["PRODUKTS"]);
  ShowOnly(ISZQDARBI, O_TIME["ISZQDARBI"], O_TIME["DARBS"]);
  worksOf_ = -1;
}

void TTimeData::fieldChanged(const QString& field) {
  // A work belongs to its product: another product's works are offered, and none is chosen yet.
  if (field != u"ISZQPRODUKTS" || !O_TIME.isEditing()) return;
  if (O_TIME["ISZQPRODUKTS"].toInt() == worksOf_) return;
  O_TIME.set("ISZQDARBI", Value{});
  LoadProductWorks();
}
