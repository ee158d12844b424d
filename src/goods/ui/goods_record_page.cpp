#include "goods/ui/goods_record_page.h"

#include "common/prices.h"
#include "common/rights.h"
#include "common/units.h"
#include "platform/base/numbers.h"
#include "platform/seat/settings.h"
#include "platform/ui/layout.h"

namespace {
constexpr auto kSettings = "PrecesKlasif";
}

GoodsRecordPage::GoodsRecordPage(GoodsRecordHost& host) : Panel("Dati1Sheet"), host_(host) {
  LastUnit = Settings{kSettings}.text("LastMervieniba");
  const QString hint = "Preces artikuls. Ja vēlaties rēķināt kontrolciparu, 13. zīmē ievadat ?";
  EdArtikuls->setToolTip(hint);
  ARTIKULS2->setToolTip(hint);
  shNodoklis->addItems({"0", "5", "10", "12", "16.122", "16.80", "16.86", "18", "21", "22"});
  cmbPRECGRUP->setMaxVisibleItems(20);
  IEVDAT->setEnabled(false);
  shZimjuSkaits->setToolTip("Ar peles dubultklikšķi nomainīt formātu");

  const Fields record{
      {"Artikuls", EdArtikuls},
      {"Nosaukums", GNOS},
      {"Otrs Nosaukums", GNOS2},
      {"Īsais nosaukums", INOS},
      {"PVN %", Row{Grow(shNodoklis), Grow(Stretch{}, 2)}},
      {"2. Artikuls", ARTIKULS2},
      {"3. Artikuls", ARTIKULS3},
      {"", CheckPAKALPOJUMS},
      {"Preču grupa", cmbPRECGRUP},
      {"Mērvienība", Row{Grow(MERVIENIBA), Grow(Stretch{}, 2)}},
      {"Krāsa :", Row{Grow(cmbColor), Grow(Stretch{}, 2)}},
      {"Izveidošanas datums :", Row{Grow(IEVDAT), Grow(Stretch{}, 2)}},
      {"Cena ar PVN :", Row{Grow(PARDCENA1), Grow(Stretch{}, 2)}},
      {"Cena bez PVN :", Row{Grow(shPard1BEZ), Grow(Stretch{}, 2)}},
  };
  setLayout(
      Column{Row{Grow(record, 3), Grow(Image1, 2)}, Row{shZimjuSkaits, Stretch{}, btSaveDati}});
  TabOrder({EdArtikuls, GNOS, GNOS2, INOS, shNodoklis, ARTIKULS2, ARTIKULS3, CheckPAKALPOJUMS,
            cmbPRECGRUP, MERVIENIBA, btSaveDati, cmbColor, PARDCENA1, shPard1BEZ});

  Bind(EdArtikuls, EditN_KLPREC, "ARTIKULS");
  Bind(GNOS, EditN_KLPREC, "GNOS");
  Bind(GNOS2, EditN_KLPREC, "GNOS2");
  Bind(INOS, EditN_KLPREC, "INOS");
  Bind(ARTIKULS2, EditN_KLPREC, "ARTIKULS2");
  Bind(ARTIKULS3, EditN_KLPREC, "ARTIKULS3");
  Bind(CheckPAKALPOJUMS, EditN_KLPREC, "PAKALPOJ");
  Bind(cmbPRECGRUP, EditN_KLPREC, "ISPRGRUPA");
  BindText(MERVIENIBA, EditN_KLPREC, "MERVIENIBA");
  Bind(IEVDAT, EditN_KLPREC, "IEVDAT", "dd.MM.yyyy");
  if (IsPriceLevelForbidden(1)) {
    PARDCENA1->setEnabled(false);
    shPard1BEZ->setEnabled(false);
  } else {
    Bind(PARDCENA1, EditN_KLPREC, "PARDCENA1", PriceFormat(2));
  }
  on(&EditN_KLPREC, &Dataset::stateChanged, &GoodsRecordPage::updateSaveButton);
  onClick(btSaveDati, &GoodsRecordPage::btSaveDatiClick);
  wireHandlers();
  updateSaveButton();
}

GoodsRecordPage::~GoodsRecordPage() { Settings{kSettings}.setText("LastMervieniba", LastUnit); }

void GoodsRecordPage::setRights(const GoodsRights& rights) {
  rights_ = rights;
  Tint({GNOS, MERVIENIBA, cmbPRECGRUP}, MainFormDati->MandatoryFieldColor);
  updateSaveButton();
}

void GoodsRecordPage::SetPriceFieldFormats(const QString& format) {
  SetMask(PARDCENA1, format);
  shZimjuSkaits->setText("P_c_form: " + QString{format}.remove('#'));
}

void GoodsRecordPage::Dati1SheetShow() {
  prepareLists();
  BeginGoodsRecordEdit();
  showRowExtras();
}

void GoodsRecordPage::BeginGoodsRecordEdit() {
  if (!EditN_KLPREC.isEditing()) {
    EditN_KLPREC.openRow(host_.currentGoods());
    if (!EditN_KLPREC.edit()) EditN_KLPREC.append();
  }
  updateSaveButton();
}

void GoodsRecordPage::prepareLists() {
  if (cmbPRECGRUP->count() == 0) fillGroups();
  if (MERVIENIBA->count() == 0) MERVIENIBA->addItems(UpdateUnitsOfMeasure());
}

void GoodsRecordPage::fillGroups() {
  cmbPRECGRUP->fill(Db().rows("SELECT ISN, GNOS FROM N_PRGRUP ORDER BY GNOS COLLATE LV, ISN"));
}

void GoodsRecordPage::showRowExtras() {
  cmbColor->setColor(EditN_KLPREC["COLOR"].toInt());
  const Value price = EditN_KLPREC["PARDCENA1"];
  shPard1BEZ->setText(
      price.isNull() || !shPard1BEZ->isEnabled()
          ? QString{}
          : NumberText(PriceWithoutVat(price.toDouble(), EditN_KLPREC["NODOKLIS"].toDouble())));
  shPard1BEZ->setModified(false);
  Image1->clearPicture();
  if (!EditN_KLPREC.has("BILDE")) return;
  const QByteArray picture = EditN_KLPREC["BILDE"].toBytes();
  if (!picture.isEmpty()) Image1->showPicture(picture);
}

void GoodsRecordPage::updateSaveButton() {
  const bool isNew = EditN_KLPREC.state() == Dataset::State::Insert;
  btSaveDati->setEnabled(EditN_KLPREC.isEditing() && (isNew ? rights_.add : rights_.edit));
}

void GoodsRecordPage::NewN_KLPRECClick() {
  prepareLists();
  StartNewGoods(EditN_KLPREC, host_.currentGroup(), LastUnit);
  showRowExtras();
  host_.showRecordPage();
}

void GoodsRecordPage::SpKopetJaunamClick() {
  const Key source = host_.currentGoods();
  if (source == 0) return NewN_KLPRECClick();  // nothing to copy from: a new row all the same
  prepareLists();
  StartCopyOfGoods(EditN_KLPREC, source);
  showRowExtras();
  host_.showRecordPage();
}

void GoodsRecordPage::btSaveDatiClick() {
  btSaveDati->setFocus();  // the field being left takes its value, and its handler runs
  // A net price that could not be read was not taken: saving would keep the old price unasked.
  const QString net = shPard1BEZ->text().trimmed();
  if (EditN_KLPREC.isEditing() && shPard1BEZ->isModified() && !net.isEmpty() && !ParseNumber(net)) {
    throw Refusal{"Ievadīta nekorekta vērtība \"" + net + "\" !!!", shPard1BEZ->objectName()};
  }
  if (EditN_KLPREC.isEditing() && cmbColor->color() != EditN_KLPREC["COLOR"].toInt()) {
    EditN_KLPREC.set("COLOR", cmbColor->color());
  }
  LastUnit = EditN_KLPREC["MERVIENIBA"].toText();
  host_.goodsSaved(SaveGoodsRecord(EditN_KLPREC, rights_));
}
