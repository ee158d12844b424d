#include "projects/ui/spec_page.h"

#include "catalogue/ui/goods_catalogue.h"
#include "common/lookup.h"
#include "common/reserved_rows.h"
#include "platform/ui/bind.h"
#include "platform/ui/layout.h"
#include "projects/project_record.h"
#include "projects/ui/specification_print.h"

namespace {

/// The fields that a row needs are green on this page, whatever the user's own colour.
const QColor kNeededField{192, 220, 192};

}  // namespace

SpecPage::SpecPage(TPasutijumiDati& data)
    : Panel("tbSpecifikacija"),
      data_(data),
      O_ZQ_SPEC(data.O_ZQ_SPEC),
      editor_(this, data.O_ZQ_SPEC, grdZQ_O_SPEC, {btNewSpec, btEditSpec, btDeleteSpec, btSaveSpec},
              setup()) {
  for (QLabel* shown : {PRODUKTS, SPECIFIKACIJA, MERVIENIBA}) LookLikeAField(shown);
  MERVIENIBA->setMinimumWidth(60);
  MERVIENIBA->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  VIETA->setEditable(true);
  VIETA->setInsertPolicy(QComboBox::NoInsert);
  setLayout(Column{
      Row{btNewSpec, btEditSpec, btDeleteSpec, btSaveSpec, btPrintSpec, Stretch{}},
      Row{
          Grow(
              Fields{
                  {"", Row{btSpecifProdukts, Grow(PRODUKTS)}},
                  {"", Row{btSpecifikacija, Grow(SPECIFIKACIJA), "Mērv.", MERVIENIBA}},
                  {"Vieta produktā", VIETA},
                  {"Piegādātājs", cmbSpecIsklient},
                  {"Daudzums", Row{DAUDZUMS, SASKANOTS, Stretch{}}},
                  {"Pap.1", PAPILDUS1},
                  {"Pap.2", PAPILDUS2},
              },
              3),
          Grow(Column{"Piezīmes :", SPEC_PIEZIMES}, 2),
      },
      Grow(grdZQ_O_SPEC),
  });
  TabOrder({grdZQ_O_SPEC, btNewSpec, btEditSpec, btDeleteSpec, btSaveSpec, btPrintSpec});
  SPEC_PIEZIMES->setMaximumHeight(180);
  Tint({VIETA, cmbSpecIsklient, DAUDZUMS, PRODUKTS, SPECIFIKACIJA}, kNeededField);

  Bind(PRODUKTS, O_ZQ_SPEC, "PRODUKTS");
  Bind(SPECIFIKACIJA, O_ZQ_SPEC, "SPECIFIKACIJA");
  Bind(MERVIENIBA, O_ZQ_SPEC, "MERVIENIBA");
  BindText(VIETA, O_ZQ_SPEC, "VIETA");
  Bind(cmbSpecIsklient, O_ZQ_SPEC, "ISKLIENT");
  Bind(DAUDZUMS, O_ZQ_SPEC, "DAUDZUMS");
  Bind(SASKANOTS, O_ZQ_SPEC, "SASKANOTS");
  Bind(SPEC_PIEZIMES, O_ZQ_SPEC, "PIEZIMES");
  Bind(PAPILDUS1, O_ZQ_SPEC, "PAPILDUS1");
  Bind(PAPILDUS2, O_ZQ_SPEC, "PAPILDUS2");

  grdZQ_O_SPEC->allowSeveralRows();
  grdZQ_O_SPEC->setColumns(O_ZQ_SPEC, {
                                          {"PRODUKTS", "Produkts", 140},
                                          {"VIETA", "Vieta", 100},
                                          {"PR_GRUPA", "Darbs", 110},
                                          {"SPECIFIKACIJA", "Specifikācija", 180},
                                          {"DAUDZUMS", "Daudz.", 60},
                                          {"MERVIENIBA", "Mērvien.", 60},
                                          {"KLIENTS", "Piegādātājs", 150},
                                          {"PIEZIMES_TXT", "Piezīmes", 160},
                                          {"PAPILDUS1", "Papildus 1", 100},
                                          {"PAPILDUS2", "Papildus 2", 100},
                                      });

  onClick(btSpecifProdukts, &SpecPage::btSpecifProduktsClick);
  onClick(btSpecifikacija, &SpecPage::btSpecifikacijaClick);
  onClick(btPrintSpec, &SpecPage::btPrintSpecClick);
}

RecordEditor::Setup SpecPage::setup() {
  return {
      .listName = "CreateO_ZQ_SPEC_SQL",
      .open = [this](const QString& order) { data_.openSpecification(project(), order); },
      .titleOrders = {{"PRODUKTS", "PRODUKTS COLLATE LV"},
                      {"VIETA", "VIETA COLLATE LV"},
                      {"PR_GRUPA", "PR_GRUPA COLLATE LV"},
                      {"SPECIFIKACIJA", "N_KLPREC.GNOS COLLATE LV"},
                      {"MERVIENIBA", "MERVIENIBA COLLATE LV"},
                      {"KLIENTS", "N_KLIENT.GNOS COLLATE LV"},
                      {"PAPILDUS1", "PAPILDUS1 COLLATE LV"},
                      {"PAPILDUS2", "PAPILDUS2 COLLATE LV"}},
      .orderAfterInsert = " O_ZQ_SPEC.ISN ",
      .right = "!G",
      // Without a project a row would belong to none.
      .canStart = [this] { return project() != 0; },
      .started = [this] { started(); },
      .firstField = VIETA,
      .check = [this] { check(); },
      .insertAttempts = 3,
      .saved = [this](Key, bool) { FillSpecPlaces(); },
      .lockedDay = [this] { return ProjectDay(data_.O_PASUT_HD); },
      .lockBarsSave = true,
      .lockBarsDelete = true,
      .logEntry = [this] { return ProjectLogEntry(data_.O_PASUT_HD); },
  };
}

void SpecPage::tbSpecifikacijaShow() {
  grdZQ_O_SPEC->setFocus();
  cmbSpecIsklient->fill(TPasutijumiDati::Suppliers());
  CreateO_ZQ_SPEC_SQL(0);
  FillSpecPlaces();
}

void SpecPage::started() {
  FillSpecPlaces();
  O_ZQ_SPEC.set("ISZQPASUTHD", project());
  if (LastSpecProduct > kReservedRow) {
    O_ZQ_SPEC.set("ISPRODUKTS", LastSpecProduct);
    O_ZQ_SPEC.set("PRODUKTS", GetNotUseString("N_KLPREC", LastSpecProduct, "GNOS"));
  }
}

void SpecPage::check() const {
  if (O_ZQ_SPEC["ISPRECE"].toInt() == 0) {
    throw Refusal{"Nav izvēlēta specifikācija !!!", "btSpecifikacija"};
  }
  if (O_ZQ_SPEC["ISPRODUKTS"].toInt() == 0) {
    throw Refusal{"Nav izvēlēts produkts !!!", "btSpecifProdukts"};
  }
  if (O_ZQ_SPEC["ISKLIENT"].toInt() == 0) {
    throw Refusal{"Nav izvēlēts piegādātājs !!!", "cmbSpecIsklient"};
  }
  if (O_ZQ_SPEC["DAUDZUMS"].toDouble() == 0) throw Refusal{"Nav ievadīts daudzums !!!", "DAUDZUMS"};
}

void SpecPage::FillSpecPlaces() {
  const QString typed = VIETA->currentText();
  const QSignalBlocker quiet{VIETA};
  VIETA->clear();
  for (const Record& row : Db().rows("SELECT DISTINCT O_ZQ_SPEC.VIETA FROM O_ZQ_SPEC")) {
    if (!row.at(0).isNull()) VIETA->addItem(row.at(0).toText());
  }
  VIETA->setCurrentIndex(VIETA->findText(typed));
  VIETA->setEditText(typed);
}

void SpecPage::btSpecifProduktsClick() {
  const Key picked = PickGoods(window(), O_ZQ_SPEC["ISPRODUKTS"].toInt());
  if (picked < 1 || !O_ZQ_SPEC.isEditing()) return;
  O_ZQ_SPEC.set("ISPRODUKTS", picked);
  O_ZQ_SPEC.set("PRODUKTS", GetNotUseString("N_KLPREC", picked, "GNOS"));
  if (O_ZQ_SPEC.state() == Dataset::State::Insert) LastSpecProduct = picked;
}

void SpecPage::btSpecifikacijaClick() {
  const Key picked = PickGoods(window(), O_ZQ_SPEC["ISPRECE"].toInt());
  if (picked < 1 || !O_ZQ_SPEC.isEditing()) return;
  const Record item =
      Db().row("SELECT GNOS, MERVIENIBA FROM N_KLPREC WHERE ISN = :ISN", {{"ISN", picked}});
  O_ZQ_SPEC.set("ISPRECE", picked);
  O_ZQ_SPEC.set("SPECIFIKACIJA", item["GNOS"]);
  O_ZQ_SPEC.set("MERVIENIBA", item["MERVIENIBA"]);
}

void SpecPage::btPrintSpecClick() {
  PreviewSpecification(window(), project(), O_ZQ_SPEC["ISPRODUKTS"].toInt());
}
