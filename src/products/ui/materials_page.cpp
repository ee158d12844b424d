#include "products/ui/materials_page.h"

#include "catalogue/ui/goods_catalogue.h"
#include "platform/ui/bind.h"
#include "platform/ui/layout.h"
#include "products/materials.h"

MaterialsPage::MaterialsPage(TProduktiDati& data)
    : Panel("tbMateriali"),
      data_(data),
      O_ZQ_MATERIALI(data.O_ZQ_MATERIALI),
      editor_(this, data.O_ZQ_MATERIALI, grdZQ_O_MATERIALI,
              {btNewMateriali, btEditMateriali, btDeleteMateriali, btSaveMateriali}, setup()) {
  LookLikeAField(PRECE);
  LookLikeAField(MERVIENIBA);
  MERVIENIBA->setMinimumWidth(60);
  MERVIENIBA->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setLayout(Column{
      Row{btNewMateriali, btEditMateriali, btDeleteMateriali, btSaveMateriali, Stretch{}},
      Row{Grow(Fields{
              {"", Row{btMaterials, Grow(PRECE), "Mērv.", MERVIENIBA}},
              {"Daudzums", Row{DAUDZUMS, "Cena", CENA, Stretch{}}},
          }),
          Stretch{}},
      Grow(grdZQ_O_MATERIALI),
  });
  TabOrder(
      {grdZQ_O_MATERIALI, btNewMateriali, btEditMateriali, btDeleteMateriali, btSaveMateriali});

  Bind(PRECE, O_ZQ_MATERIALI, "PRECE");
  Bind(MERVIENIBA, O_ZQ_MATERIALI, "MERVIENIBA");
  Bind(DAUDZUMS, O_ZQ_MATERIALI, "DAUDZUMS");
  Bind(CENA, O_ZQ_MATERIALI, "CENA", "0.00##");

  grdZQ_O_MATERIALI->allowSeveralRows();
  grdZQ_O_MATERIALI->setColumns(O_ZQ_MATERIALI, {
                                                    {"PRECE", "Materiāls", 260},
                                                    {"MERVIENIBA", "Mērvien.", 70},
                                                    {"DAUDZUMS", "Daudzums", 90},
                                                    {"CENA", "Cena", 90, "0.00##"},
                                                });

  onClick(btMaterials, &MaterialsPage::btMaterialsClick);
}

RecordEditor::Setup MaterialsPage::setup() {
  return {
      .listName = "CreateO_MATERIALI_SQL",
      .open = [this](const QString& order) { data_.openMaterials(work(), order); },
      .titleOrders = {{"PRECE", "PRECE COLLATE LV"},
                      {"DAUDZUMS", "O_ZQ_MATERIALI.DAUDZUMS"},
                      {"CENA", "O_ZQ_MATERIALI.CENA"},
                      {"MERVIENIBA", "N_KLPREC.MERVIENIBA COLLATE LV"}},
      .orderAfterInsert = " O_ZQ_MATERIALI.ISN ",
      .right = "!J",
      .started = [this] { O_ZQ_MATERIALI.set("DAUDZUMS", 0); },
      .firstField = btMaterials,
      .check =
          [this] {
            if (O_ZQ_MATERIALI.state() == Dataset::State::Insert) {
              O_ZQ_MATERIALI.set("ISZQDARBI", work());
            }
            CheckMaterial(O_ZQ_MATERIALI);
          },
      .insertAttempts = 3,
      .logEntry = [this] { return LogEntry{.number = O_ZQ_MATERIALI["ISPRECE"].toText()}; },
  };
}

void MaterialsPage::btMaterialsClick() {
  if (!O_ZQ_MATERIALI.isEditing()) return;
  const Key picked = PickGoods(window(), O_ZQ_MATERIALI["ISPRECE"].toInt());
  if (picked > 0) {
    const Record material = CatalogueMaterial(picked);
    O_ZQ_MATERIALI.set("ISPRECE", picked);
    O_ZQ_MATERIALI.set("PRECE", material["GNOS"]);
    O_ZQ_MATERIALI.set("MERVIENIBA", material["MERVIENIBA"]);
    O_ZQ_MATERIALI.set("CENA", material ? material["CENA"] : Value{0});
  }
  Focus(DAUDZUMS);
}
