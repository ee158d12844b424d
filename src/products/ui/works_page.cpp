#include "products/ui/works_page.h"

#include "calendar/work_control.h"
#include "catalogue/ui/goods_catalogue.h"
#include "common/lookup.h"
#include "common/rights.h"
#include "common/shop_lists.h"
#include "platform/ui/bind.h"
#include "platform/ui/layout.h"
#include "products/ui/darit_pec_list.h"
#include "products/works.h"

namespace {

const QColor kBarred{255, 0, 0};
const QColor kStarted{255, 0, 255};
const QColor kAccepted{0, 128, 0};

/// A work that is never to be given out is red, whatever its state; then started and accepted
/// ones have their colours.
CellStyle WorkStyle(const Record& row, const QString&) {
  if (row["NEPIESKIRT_DARBU"] == 1) return {.text = kBarred};
  if (row["Statuss"] == WorkState::Started) return {.text = kStarted};
  if (row["Statuss"] == WorkState::Accepted) return {.text = kAccepted};
  return {};
}

}  // namespace

WorksPage::WorksPage(TProduktiDati& data)
    : Panel("tbDarbi"),
      data_(data),
      O_ZQ_DARBI(data.O_ZQ_DARBI),
      KONTROLE(New<RadioGroup>("KONTROLE", "Kontroles statuss :", KontroleCaptions())),
      editor_(this, data.O_ZQ_DARBI, grdZQ_O_DARBI,
              {btNewDarbi, btEditDarbi, btDeleteDarbi, btSaveDarbi}, setup()) {
  LookLikeAField(DARBS);
  LookLikeAField(Cilvekstundas);
  ISDARBINIEKS->setMaxVisibleItems(15);
  setLayout(Column{
      Row{btNewDarbi, btEditDarbi, btDeleteDarbi, btSaveDarbi, btAtjaunotSecibu, Stretch{}},
      Row{
          Grow(
              Fields{
                  {"", Row{btDarbs, Grow(DARBS), btDaritPec}},
                  {"Darbin.skaits",
                   Row{DARBINIEKU_SK, "Stundu skaits", STUNDU_SK, "Cilvēkstundas", Cilvekstundas}},
                  {"Netto", Row{NETO_SUMMA, "IIN", IIN_SUMMA, "VSOI", VSOI_SUMMA}},
                  {"Kop.darbasp.izmaks.",
                   Row{KOP_DARBASP_IZM, "Kop.materiālu izm.", KOP_MATERIALI_IZM,
                       "Kopējās darba izm.", KOP_DARB_IZM}},
                  {"Kvalitātes mēr.", MERIERICE},
                  {"Darbinieks", ISDARBINIEKS},
              },
              3),
          Column{Row{KOMANDA_INDIVID, KONTROLE}, DALEJA_KOMANDA, NEPIESKIRT_DARBU, Stretch{}},
          Grow(Column{Row{"Starplaiks :", dtStarplaiks, Stretch{}}, STARPLAIKS_FLAG,
                      "Piezīmes :", Grow(PIEZIMES)},
               1),
      },
      Grow(grdZQ_O_DARBI),
  });
  TabOrder({grdZQ_O_DARBI, btNewDarbi, btEditDarbi, btDeleteDarbi, btSaveDarbi, btAtjaunotSecibu});
  PIEZIMES->setMaximumHeight(90);

  Bind(DARBS, O_ZQ_DARBI, "DARBS");
  Bind(DARBINIEKU_SK, O_ZQ_DARBI, "DARBINIEKU_SK");
  Bind(STUNDU_SK, O_ZQ_DARBI, "STUNDU_SK");
  Bind(Cilvekstundas, O_ZQ_DARBI, "Cilvekstundas");
  Bind(NETO_SUMMA, O_ZQ_DARBI, "NETO_SUMMA", "0.00");
  Bind(IIN_SUMMA, O_ZQ_DARBI, "IIN_SUMMA", "0.00");
  Bind(VSOI_SUMMA, O_ZQ_DARBI, "VSOI_SUMMA", "0.00");
  Bind(KOP_DARBASP_IZM, O_ZQ_DARBI, "KOP_DARBASP_IZM", "0.00");
  Bind(KOP_MATERIALI_IZM, O_ZQ_DARBI, "KOP_MATERIALI_IZM", "0.00");
  Bind(KOP_DARB_IZM, O_ZQ_DARBI, "KOP_DARB_IZM", "0.00");
  Bind(MERIERICE, O_ZQ_DARBI, "MERIERICE");
  Bind(ISDARBINIEKS, O_ZQ_DARBI, "ISDARBINIEKS");
  Bind(KOMANDA_INDIVID, O_ZQ_DARBI, "KOMANDA_INDIVID");
  Bind(DALEJA_KOMANDA, O_ZQ_DARBI, "DALEJA_KOMANDA");
  Bind(KONTROLE, O_ZQ_DARBI, "KONTROLE");
  Bind(PIEZIMES, O_ZQ_DARBI, "PIEZIMES");
  Bind(dtStarplaiks, O_ZQ_DARBI, "STARPLAIKS");
  Bind(STARPLAIKS_FLAG, O_ZQ_DARBI, "STARPLAIKS_FLAG");
  Bind(NEPIESKIRT_DARBU, O_ZQ_DARBI, "NEPIESKIRT_DARBU");

  grdZQ_O_DARBI->allowSeveralRows();
  grdZQ_O_DARBI->setColumns(O_ZQ_DARBI, {
                                            {"DARBS", "Darbs", 200},
                                            {"PR_GRUPA", "Darbu grupa", 130},
                                            {"DARBINIEKU_SK", "Darbin.Sk", 70},
                                            {"STUNDU_SK", "Stundu.Sk", 70},
                                            {"NETO_SUMMA", "Neto", 80, "0.00"},
                                            {"ISN", "Isn", 60},
                                            {"ISPARENT", "Secība", 70},
                                            {"ShStatuss", "Statuss", 100},
                                        });
  grdZQ_O_DARBI->setStyler(WorkStyle);

  // Recomputing the order writes every work of the product.
  btAtjaunotSecibu->setEnabled(CheckUserRight("!J", Right::Edit));
  onClick(btDarbs, &WorksPage::btDarbsClick);
  onClick(btDaritPec, &WorksPage::btDaritPecClick);
  onClick(btAtjaunotSecibu, &WorksPage::btAtjaunotSecibuClick);
}

RecordEditor::Setup WorksPage::setup() {
  return {
      .listName = "CreateO_DARBI_SQL",
      .open = [this](const QString& order) { data_.openWorks(product(), order); },
      .titleOrders = {{"DARBS", "DARBS COLLATE LV"},
                      {"PR_GRUPA", "PR_GRUPA COLLATE LV"},
                      {"ShStatuss", "O_ZQ_DARBI.KONTROLE"},
                      {"DARBINIEKU_SK", "O_ZQ_DARBI.DARBINIEKU_SK"},
                      {"STUNDU_SK", "O_ZQ_DARBI.STUNDU_SK"},
                      {"NETO_SUMMA", "O_ZQ_DARBI.NETO_SUMMA"},
                      {"ISN", "O_ZQ_DARBI.ISN"},
                      {"ISPARENT", "O_ZQ_DARBI.ISPARENT"}},
      .orderAfterInsert = " O_ZQ_DARBI.ISN ",
      .right = "!J",
      .started =
          [this] {
            O_ZQ_DARBI.set("KOMANDA_INDIVID", 0);
            O_ZQ_DARBI.set("DALEJA_KOMANDA", 0);
            O_ZQ_DARBI.set("STARPLAIKS_FLAG", 0);
            O_ZQ_DARBI.set("STARPLAIKS", 15min);
          },
      .firstField = btDarbs,
      .check = [this] { check(); },
      .insertAttempts = 3,
      .alsoWrite = [this](Key, bool) { RecalcWorkOrder(O_ZQ_DARBI["ISZQPRODUKTS"].toInt()); },
      .logEntry = [this] { return LogEntry{.number = O_ZQ_DARBI["ISPRECE"].toText()}; },
  };
}

void WorksPage::tbDarbiShow(Key key) {
  ISDARBINIEKS->fill(ListWorkers());
  grdZQ_O_DARBI->setFocus();
  CreateO_DARBI_SQL(key);
}

void WorksPage::check() {
  if (O_ZQ_DARBI.state() == Dataset::State::Insert) O_ZQ_DARBI.set("ISZQPRODUKTS", product());
  CheckWork(O_ZQ_DARBI);
}

void WorksPage::btDarbsClick() {
  if (!O_ZQ_DARBI.isEditing()) return;
  const Key picked = PickGoods(window(), O_ZQ_DARBI["ISPRECE"].toInt());
  if (picked < 1) return;
  O_ZQ_DARBI.set("ISPRECE", picked);
  O_ZQ_DARBI.set("DARBS", GetNotUseString("N_KLPREC", picked, "GNOS"));
}

void WorksPage::btDaritPecClick() { Ensure(DaritPecList, window()).showModal(); }

void WorksPage::btAtjaunotSecibuClick() {
  RequireUserRight("!J", Right::Edit, kNoRightToEditRows);
  RecalcWorkOrder(product());
  CreateO_DARBI_SQL(O_ZQ_DARBI.key());
}
