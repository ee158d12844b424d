#include "clients/ui/client_edit.h"

#include "clients/client_codes.h"
#include "clients/client_record.h"
#include "clients/client_save.h"
#include "common/reserved_rows.h"
#include "common/rights.h"
#include "platform/ui/layout.h"

namespace {

std::vector<Record> Banks() {
  return Db().rows("SELECT ISN, GNOS FROM N_BANKA ORDER BY GNOS COLLATE LV");
}

}  // namespace

void BankBox::showPopup() {
  fill(Banks());
  LookupBox::showPopup();
}

Tn_klientEdit::Tn_klientEdit(QWidget* owner) : Form(owner, "Klienta dati", Kind::Dialog) {
  setWindowFlag(Qt::WindowMinimizeButtonHint);
  ISN->setEnabled(false);
  PILSETA->setEditable(true);
  VALODA->addItems({"LV", "RU", "EE", "LT", "EN"});
  btDelBanka->setToolTip("Nav noteikts");
  MOBTELEFONS->setToolTip("Telefona Nr tiek atdalīti ar ','");
  SANEMPERSONA->setToolTip("Preces saņēmēji tiek atdalīti ar ';'");

  const Fields left{
      {"Nosaukums", edGNOS},
      {"Kods", Row{Grow(IDKODS), btNextCode}},
      {"Reģ.nr.", REGNR},
      {"PVN kods", PVNKODS},
      {"Maksāt. (ja nav šis):", MAKSATAJS},
      {"Maks. reģ. nr. :", MAKSAT_REGNR},
      {"Banka", Row{Grow(cmbBanka), btDelBanka}},
      {"Bankas konts", KONTS},
      {"Klienta komentārs :", KLKOMENT},
      {"Krāsa :", cmbColor},
      {"Iep.c.krāsa :", cmbColorIepC},
      {"Klienta iekšējais Nr", ISN},
  };
  const Fields right{
      {"Pasta indekss", PASTINDEKS},
      {"Telefons", TELEFONS},
      {"Mobilais telefons", MOBTELEFONS},
      {"Fakss", FAKSS},
      {"Adrese", ADRESE},
      {"Tirdzniec.v.adrese", ADRESE2},
      {"Uzglab. v. adrese", UZGLVIETA},
      {"Pilsēta", PILSETA},
      {"Valsts un tās kods", Row{Grow(VALSTS, 3), Grow(VALSTS_KODS)}},
      {"Preces saņēmējs", SANEMPERSONA},
      {"Valoda :", VALODA},
  };
  const Column flags{CheckPIEGADAT, CheckPIRCEJS, CheckPERSONA, CheckARZEMPIEG, ES_KLIENTS};
  const Column payment{ISAPMAKSVEIDS};
  PageControl1->addTab(
      Page("tabRekviziti",
           Column{Row{Grow(left), Grow(right)},
                  Row{flags, Stretch{}, Column{Group("Apmaksas veids", payment), Stretch{}}}}),
      "Klienta rekvizīti");
  setLayout(Column{PageControl1, Row{Stretch{}, btSave, BtClose}});
  setMinimumWidth(760);

  for (auto [edit, field] : std::initializer_list<std::pair<QLineEdit*, const char*>>{
           {edGNOS, "GNOS"},
           {IDKODS, "IDKODS"},
           {REGNR, "REGNR"},
           {PVNKODS, "PVNKODS"},
           {MAKSATAJS, "MAKSATAJS"},
           {MAKSAT_REGNR, "MAKSAT_REGNR"},
           {KONTS, "KONTS"},
           {PASTINDEKS, "PASTINDEKS"},
           {TELEFONS, "TELEFONS"},
           {MOBTELEFONS, "MOBTELEFONS"},
           {FAKSS, "FAKSS"},
           {ADRESE, "ADRESE"},
           {ADRESE2, "ADRESE2"},
           {UZGLVIETA, "UZGLVIETA"},
           {VALSTS, "VALSTS"},
           {VALSTS_KODS, "VALSTS_KODS"},
           {SANEMPERSONA, "SANEMPERSONA"},
           {KLKOMENT, "KLKOMENT"},
           {ISN, "ISN"},
       }) {
    Bind(edit, EditN_KLIENT, field);
  }
  Bind(cmbBanka, EditN_KLIENT, "ISBANKA");
  Bind(ISAPMAKSVEIDS, EditN_KLIENT, "ISAPMAKSVEIDS");
  Bind(CheckPIEGADAT, EditN_KLIENT, "PIEGADAT");
  Bind(CheckPIRCEJS, EditN_KLIENT, "PIRCEJS");
  Bind(CheckPERSONA, EditN_KLIENT, "PERSONA");
  Bind(CheckARZEMPIEG, EditN_KLIENT, "ARZEMPIEG");
  Bind(ES_KLIENTS, EditN_KLIENT, "ES_KLIENTS");
  BindText(PILSETA, EditN_KLIENT, "PILSETA");
  BindText(VALODA, EditN_KLIENT, "VALODA");

  onClick(btSave, &Tn_klientEdit::btSaveClick);
  onClick(BtClose, &Form::close);
  onClick(btNextCode, &Tn_klientEdit::btNextCodeClick);
  onClick(btDelBanka, [this] { EditN_KLIENT.set("ISBANKA", kReservedRow); });
  on(IDKODS, &QLineEdit::editingFinished, &Tn_klientEdit::IDKODSExit);
}

void Tn_klientEdit::FormShow() {
  PageControl1->setCurrentIndex(0);
  Tint({edGNOS}, MainFormDati->MandatoryFieldColor);
  cmbBanka->fill(Banks());
  ISAPMAKSVEIDS->fill(Db().rows("SELECT ISN, NOSAUKUMS FROM O_APMKONTI ORDER BY ISN"), "NOSAUKUMS");
  PILSETA->clear();
  for (const Record& city :
       Db().query("SELECT DISTINCT PILSETA FROM N_KLIENT ORDER BY PILSETA COLLATE LV")) {
    PILSETA->addItem(city.at(0).toText());
  }

  OpenClientRecord(EditN_KLIENT, Isn);
  edGNOS->setFocus();
  EditRight = CheckUserRight("01", Right::Edit);
  NewRight = CheckUserRight("01", Right::Add);
  btSave->setEnabled(EditRight || (NewRight && Isn <= 0));
  cmbColor->setColor(EditN_KLIENT["COLOR"].toInt());
  cmbColorIepC->setColor(EditN_KLIENT["COLOR_IEP_C"].toInt());
}

void Tn_klientEdit::FormClose() { EditN_KLIENT.cancel(); }

void Tn_klientEdit::btSaveClick() {
  // A new or copied client is saved with the right to add as well as with the right to edit.
  const bool isNew = Isn <= 0;
  if (!CheckUserRight("01", Right::Edit) && !(isNew && CheckUserRight("01", Right::Add))) {
    throw Refusal{isNew ? "Jums nav tiesības pievienot klientus !!!"
                        : "Jums nav tiesības labot klientus !!!"};
  }
  storeColor(cmbColor, "COLOR");
  storeColor(cmbColorIepC, "COLOR_IEP_C");
  if (const std::optional<Key> saved = SaveClient(EditN_KLIENT)) {
    Isn = *saved;
    accept();
  }
}

void Tn_klientEdit::storeColor(const ColorBox* box, const QString& field) {
  // An empty colour reads as black, which the list shows as no colour, and is left empty.
  if (box->color() != EditN_KLIENT[field].toInt()) EditN_KLIENT.set(field, box->color());
}

void Tn_klientEdit::btNextCodeClick() { EditN_KLIENT.set("IDKODS", NextFreeClientCode()); }

void Tn_klientEdit::IDKODSExit() {
  const QString code = CodeBeforeEquals(IDKODS->text());
  if (!EditN_KLIENT.isEditing() || code == IDKODS->text()) return;
  EditN_KLIENT.set("IDKODS", code.isEmpty() ? Value{} : Value{code});
}

void EnsureClientRecordForm(QWidget* owner) { Ensure(n_klientEdit, owner); }
