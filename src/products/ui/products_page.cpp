#include "products/ui/products_page.h"

#include "catalogue/ui/goods_catalogue.h"
#include "common/rights.h"
#include "common/shop_lists.h"
#include "platform/ui/bind.h"
#include "platform/ui/layout.h"
#include "products/product_copy.h"
#include "products/product_record.h"
#include "products/ui/materialu_list.h"
#include "projects/ui/add_files.h"
#include "reports/ui/product_reports.h"

namespace {

const QColor kFinished{0, 128, 0};
const QColor kStarted{255, 0, 255};
const QColor kHandedOver{0, 0, 255};

/// Only products handed over to production are coloured: by how far they have come.
CellStyle ProductStyle(const Record& row, const QString&) {
  if (row["STATUSS"].toInt() < 1) return {};
  if (!row["PabeigtsRazot"].isNull()) return {.text = kFinished};
  if (!row["UzsaktsRazot"].isNull()) return {.text = kStarted};
  return {.text = kHandedOver};
}

}  // namespace

ProductsPage::ProductsPage(TProduktiDati& data)
    : Panel("tbProdukti"),
      data_(data),
      O_ZQ_PRODUKTS(data.O_ZQ_PRODUKTS),
      editor_(this, data.O_ZQ_PRODUKTS, grdZQ_O_PRODUKTS,
              {btNewProdukts, btEditProdukts, btDeleteProdukts, btSaveProdukts}, setup()) {
  for (QLabel* shown : {Produkts, TIPS, ShStatuss}) LookLikeAField(shown);
  setLayout(Column{
      Row{btNewProdukts, btCopyProdukts, btEditProdukts, btDeleteProdukts, btSaveProdukts,
          btMaterialuSaraksts, btPrintSpec, btQR_Kods, btFaili, Stretch{}, BtClose},
      Row{
          Grow(
              Fields{
                  {"Pasūtījums", ISZQPASUTHD},
                  {"", Row{btProdukts, Grow(Produkts, 3), Grow(TIPS, 2)}},
                  {"Māja", GNOS_MAJA},
                  {"Stacija", ISNODALA},
                  {"Adrese :", ADRESE},
              },
              3),
          Grow(Column{"Piezīmes :", memModulisPiezimes}, 2),
          Column{
              Row{STATUSS, dtNodotsRazosana, Stretch{}},
              Fields{{"Nodošanas termiņš :", dtTermins}},
              VAR_DARBU,
              Fields{{"Statuss", ShStatuss}},
              Stretch{},
          },
      },
      Grow(grdZQ_O_PRODUKTS),
  });
  TabOrder({grdZQ_O_PRODUKTS, btNewProdukts, btCopyProdukts, btEditProdukts, btDeleteProdukts,
            btSaveProdukts, btMaterialuSaraksts, btPrintSpec, btQR_Kods, btFaili, BtClose});
  memModulisPiezimes->setMaximumHeight(140);

  Bind(ISZQPASUTHD, O_ZQ_PRODUKTS, "ISZQPASUTHD");
  Bind(Produkts, O_ZQ_PRODUKTS, "PRODUKTS");
  Bind(TIPS, O_ZQ_PRODUKTS, "TIPS");
  Bind(GNOS_MAJA, O_ZQ_PRODUKTS, "GNOS_MAJA");
  Bind(ISNODALA, O_ZQ_PRODUKTS, "ISNODALA");
  Bind(ADRESE, O_ZQ_PRODUKTS, "ADRESE");
  Bind(memModulisPiezimes, O_ZQ_PRODUKTS, "PIEZIMES");
  Bind(STATUSS, O_ZQ_PRODUKTS, "STATUSS");
  Bind(dtNodotsRazosana, O_ZQ_PRODUKTS, "NODOTS_RAZ");
  Bind(dtTermins, O_ZQ_PRODUKTS, "TERMINS");
  Bind(VAR_DARBU, O_ZQ_PRODUKTS, "VAR_DARBU");
  Bind(ShStatuss, O_ZQ_PRODUKTS, "ShStatuss");

  grdZQ_O_PRODUKTS->allowSeveralRows();
  grdZQ_O_PRODUKTS->setColumns(O_ZQ_PRODUKTS,
                               {
                                   {"NODALA", "Stacija", 110},
                                   {"PRODUKTS", "Produkts", 150},
                                   {"GNOS_MAJA", "Māja", 236},
                                   {"ShStatuss", "Statuss", 110},
                                   {"TERMINS", "Termiņš", 80, "dd.MM.yyyy"},
                                   {"NODOTS_RAZ", "Nodots raž.", 80, "dd.MM.yyyy"},
                                   {"UzsaktsRazot", "Uzsākts raž.", 80, "dd.MM.yyyy"},
                                   {"PabeigtsRazot", "Pabeigts raž.", 80, "dd.MM.yyyy"},
                                   {"ISN", "Isn", 50},
                               });
  grdZQ_O_PRODUKTS->setStyler(ProductStyle);

  onClick(STATUSS, &ProductsPage::STATUSSClick);
  onClick(btProdukts, &ProductsPage::btProduktsClick);
  onClick(btCopyProdukts, &ProductsPage::btCopyProduktsClick);
  onClick(btMaterialuSaraksts, &ProductsPage::btMaterialuSarakstsClick);
  onClick(btFaili, &ProductsPage::btFailiClick);
  onClick(btQR_Kods, &ProductsPage::btQR_KodsClick);
  onClick(btPrintSpec, &ProductsPage::btPrintSpecClick);
  onClick(BtClose, [this] { window()->close(); });
}

RecordEditor::Setup ProductsPage::setup() {
  return {
      .listName = "CreateO_PRODUKTS_SQL",
      .open = [this](const QString& order) { data_.openProducts(order); },
      .titleOrders = {{"NODALA", "N_DEPART.GNOS COLLATE LV"},
                      {"PRODUKTS", "N_KLPREC.GNOS COLLATE LV"},
                      {"UzsaktsRazot", "O_ZQ_PRODUKTS.TERMINS"},
                      {"PabeigtsRazot", "O_ZQ_PRODUKTS.TERMINS"},
                      {"ShStatuss", "O_ZQ_PRODUKTS.STATUSS"},
                      {"GNOS_MAJA", "O_ZQ_PRODUKTS.GNOS_MAJA COLLATE LV"},
                      {"TERMINS", "O_ZQ_PRODUKTS.TERMINS"},
                      {"NODOTS_RAZ", "O_ZQ_PRODUKTS.NODOTS_RAZ"},
                      {"ISN", "O_ZQ_PRODUKTS.ISN"}},
      .orderAfterInsert = " O_ZQ_PRODUKTS.ISN ",
      .right = "!I",
      .likeNew = {btCopyProdukts},
      .started = [this] { O_ZQ_PRODUKTS.set("STATUSS", 0); },
      .editing = [this] { SavedVarDarbu = O_ZQ_PRODUKTS["VAR_DARBU"].toInt(); },
      .firstField = ISZQPASUTHD,
      .firstFieldToEdit = btProdukts,
      .check = [this] { CheckProduct(O_ZQ_PRODUKTS); },
      .insertAttempts = 3,
      .alsoWrite =
          [this](Key key, bool isNew) {
            // Released for work by this edit: the works start as the plan has them now.
            if (!isNew && O_ZQ_PRODUKTS["VAR_DARBU"] == 1 && SavedVarDarbu != 1) {
              RefreshPlanStart(key);
            }
          },
      .logEntry = [this] { return LogEntry{.number = O_ZQ_PRODUKTS["PRODUKTS"].toText()}; },
      .deleteRow = DeleteProduct,
      .deleteFailure = [](const Error& error) { return "Dzēst nevad !!!\n" + MessageOf(error); },
  };
}

void ProductsPage::fillLookups() {
  ISNODALA->fill(ListStations());
  ISZQPASUTHD->fill(TProduktiDati::Projects());
}

void ProductsPage::paintMandatoryFields(const QColor& color) {
  Tint({ISZQPASUTHD, ISNODALA, Produkts}, color);
}

void ProductsPage::STATUSSClick() {
  // Taken out of production, its works may no longer be given out.
  if (O_ZQ_PRODUKTS.isEditing() && !STATUSS->isChecked()) O_ZQ_PRODUKTS.set("VAR_DARBU", 0);
}

void ProductsPage::btProduktsClick() {
  if (!O_ZQ_PRODUKTS.isEditing()) return;
  const Key picked = PickGoods(window(), O_ZQ_PRODUKTS["ISPRODUKTS"].toInt());
  if (picked < 1) return;
  const Record product = CatalogueProduct(picked);
  O_ZQ_PRODUKTS.set("ISPRODUKTS", picked);
  O_ZQ_PRODUKTS.set("PRODUKTS", product["PRECE"]);
  O_ZQ_PRODUKTS.set("TIPS", product["TIPS"]);
}

void ProductsPage::btCopyProduktsClick() {
  editor_.requireRightToAdd();
  if (O_ZQ_PRODUKTS.key() == 0) throw Refusal{"Nav datu no kā kopēt !!!"};
  CreateO_PRODUKTS_SQL(CopyProduct(O_ZQ_PRODUKTS.key()));
}

void ProductsPage::btMaterialuSarakstsClick() {
  TMaterialuList& list = Ensure(MaterialuList, window());
  list.ProductIsn = O_ZQ_PRODUKTS.key();
  list.showModal();
}

void ProductsPage::btFailiClick() { ShowAttachedFiles(window(), O_ZQ_PRODUKTS); }

void ProductsPage::btQR_KodsClick() {
  if (O_ZQ_PRODUKTS.key() != 0) PreviewProductQrLabel(window(), O_ZQ_PRODUKTS.key());
}

void ProductsPage::btPrintSpecClick() {
  RequireUserRight("!K", Right::Open, "Jums nav tiesības skatīt ražošanas izmaksas !!!");
  if (O_ZQ_PRODUKTS.key() != 0) PreviewProductionCosts(window(), O_ZQ_PRODUKTS.key());
}
