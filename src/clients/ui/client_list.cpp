#include "clients/ui/client_list.h"

#include <QScopeGuard>

#include "clients/client_delete.h"
#include "clients/client_list_query.h"
#include "clients/ui/client_edit.h"
#include "common/error_log.h"
#include "common/reserved_rows.h"
#include "common/rights.h"
#include "dialogs/ui/brow_field_sel.h"
#include "dialogs/ui/find_n_klient.h"
#include "platform/base/color.h"
#include "platform/seat/settings.h"
#include "platform/ui/layout.h"
#include "platform/ui/messages.h"

namespace {

constexpr auto kNoRightToAddClients = "Jums nav tiesības pievienot klientus !!!";

constexpr auto kSettings = "Klienti";
constexpr auto kColumnChoice = "SelLaukuRinda";
/// The columns from this one on may be hidden.
constexpr int kFirstOptionalColumn = 2;

std::vector<GridColumn> ListColumns() {
  return {{"IDKODS", "Kods", 59},
          {"GNOS", "Nosaukums", 384},
          {"FTP_KLKODS", "AFTP kods", 57},
          {"ADRESE2", "Tirdzn.adrese", 175},
          {"TELEFONS", "Telefons", 69},
          {"FAKSS", "Fakss", 96},
          {"MOBTELEFONS", "Mob. telefons", 99},
          {"ADRESE", "Adrese", 205},
          {"SUBSCRIBE_MAIL", "e-mail", 131},
          {"ShE_Klients", "E-Klients", 64}};
}

Value ShE_Klients(const Record& row) {
  const Value& marked = row["E_KLIENTS"];
  return marked == "T" || marked == "1" ? Value{"X"} : Value{};
}

CellStyle ClientColor(const Record& row, const QString& /*field*/) {
  const int color = row["COLOR"].toInt();
  return color == 0 ? CellStyle{} : CellStyle{.text = FromStoredColor(color)};
}

}  // namespace

Tn_klientSaraksts::Tn_klientSaraksts(QWidget* owner) : Form(owner, "Klientu saraksts") {
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  resize(755, 510);

  NewKlients = addButton("NewKlients", "Jauns klients", "add");
  KopJaunKlients = addButton("KopJaunKlients", "Kopēt datus no tekošā jaunam klientam", "copy");
  EditN_KLIENT = addButton("EditN_KLIENT", "Klienta rekvizīti", "edit");
  Dzest = addButton("Dzest", "Dzēst klientu", "delete");
  spMekletKlientu = addButton("spMekletKlientu", "Meklēt klientu", "search");
  spTurpinMekl = addButton("spTurpinMekl", "Turpināt meklēt klientu", "down");
  btCenasRadit = addButton("btCenasRadit", "Atlasīt parādāmos laukus", "filter");
  Atlikt = addButton("Atlikt", "Aizvērt logu", "close");

  QMenu* keys = MainMenu1->addMenu("Taustiņi");
  keys->addAction(Mekltklientu1);
  keys->addAction(Turpintmekltklientu1);
  Mekltklientu1->setShortcut(Qt::Key_F7);
  Turpintmekltklientu1->setShortcut(Qt::SHIFT | Qt::Key_F7);
  addAction(Mekltklientu1);
  addAction(Turpintmekltklientu1);

  for (const QString& letter : ClientLetterTabs()) Burti->addTab(letter);
  Burti->setExpanding(false);
  Burti->setUsesScrollButtons(false);
  rdPircPiegAtlase->setIndex(static_cast<int>(ClientKind::All));
  rdPircPiegAtlase->setFlat(true);

  setLayout(Row{
      Grow(Column{Burti, Grow(grdSaraksts), Row{Grow(shKlienti), Stretch{}, rdPircPiegAtlase}}),
      Column{NewKlients, KopJaunKlients, EditN_KLIENT, Dzest, spMekletKlientu, spTurpinMekl,
             btCenasRadit, Stretch{}, Atlikt},
  });
  TabOrder({rdPircPiegAtlase, Burti, grdSaraksts, NewKlients, KopJaunKlients, EditN_KLIENT, Dzest,
            spMekletKlientu, spTurpinMekl, btCenasRadit, Atlikt});
  layout()->setMenuBar(MainMenu1);

  MainSql.addCalculated("ShE_Klients", ShE_Klients);
  grdSaraksts->setColumns(MainSql, ListColumns());
  grdSaraksts->setStyler(ClientColor);

  on(Burti, &QTabBar::currentChanged, &Tn_klientSaraksts::BurtiChange);
  on(rdPircPiegAtlase, &RadioGroup::chosen, &Tn_klientSaraksts::RefreshClientList);
  on(shKlienti, &QLineEdit::textEdited, &Tn_klientSaraksts::shKlientiEdited);
  on(shKlienti, &QLineEdit::returnPressed, &Tn_klientSaraksts::shKlientiEnter);
  on(grdSaraksts, &Grid::titleClicked, &Tn_klientSaraksts::grdSarakstsTitleClick);
  on(grdSaraksts, &Grid::rowChosen, &Tn_klientSaraksts::grdSarakstsDblClick);
  onClick(NewKlients, &Tn_klientSaraksts::NewKlientsClick);
  onClick(KopJaunKlients, &Tn_klientSaraksts::KopJaunKlientsClick);
  onClick(EditN_KLIENT, &Tn_klientSaraksts::EditN_KLIENTClick);
  onClick(Dzest, &Tn_klientSaraksts::DzestClick);
  onClick(spMekletKlientu, &Tn_klientSaraksts::spMekletKlientuClick);
  onClick(Mekltklientu1, &Tn_klientSaraksts::spMekletKlientuClick);
  onClick(spTurpinMekl, &Tn_klientSaraksts::spTurpinMeklClick);
  onClick(Turpintmekltklientu1, &Tn_klientSaraksts::spTurpinMeklClick);
  onClick(btCenasRadit, &Tn_klientSaraksts::btCenasRaditClick);
  onClick(Atlikt, &Form::close);

  setContinueEnabled(false);
  ApplyClientColumnChoice();
  Ensure(FindN_KLIENT, this);
}

QToolButton* Tn_klientSaraksts::addButton(const QString& name, const QString& hint,
                                          const QString& icon) {
  auto* button = New<QToolButton>(name);
  button->setIcon(Icon(icon));
  button->setIconSize({24, 24});
  button->setToolTip(hint);
  button->setAutoRaise(true);
  return button;
}

void Tn_klientSaraksts::RefreshClientList() {
  const int position = MainSql.isEmpty() ? -1 : MainSql.position();
  const ClientListStatement statement = ClientListSql({
      .letterCondition = LetterFilter,
      .searchText = SearchText,
      .kind = static_cast<ClientKind>(rdPircPiegAtlase->index()),
      .sortColumn = SortColumn,
      .ownClientsOf = MainFormDati->UserRightFlags.TIKAILIETOTAJAKL ? MainFormDati->UserName : "",
  });
  if (SortColumn.isEmpty()) SortColumn = ClientSortColumns().first();
  try {
    MainSql.open(statement.sql, statement.params);
  } catch (const Error& error) {
    ShowError("KlientuSaraksts", MessageOf(error));
    return;
  }
  try {
    if (position > 0) MainSql.moveTo(position);
  } catch (const Error&) {
    // The list stays on its first row.
  }
}

void Tn_klientSaraksts::FormShow() {
  const Settings stored{kSettings};
  if (stored.exists()) SortColumn = KnownSortColumn(stored.text("Kartiba"));
}

void Tn_klientSaraksts::FormActivate() {
  shKlienti->clear();
  SearchText.clear();
  {
    const QSignalBlocker quiet{Burti};
    Burti->setCurrentIndex(0);
  }
  BurtiChange();
  if (PickedIsn != 0) MainSql.locate(PickedIsn);
  CanAddClient = CheckUserRight("!B", Right::Add);
  CanDeleteClient = CheckUserRight("!B", Right::Delete);
  EditN_KLIENT->setEnabled(true);
  NewKlients->setEnabled(CanAddClient);
  KopJaunKlients->setEnabled(CanAddClient);
  Dzest->setEnabled(CanDeleteClient);
  shKlienti->setFocus();
}

void Tn_klientSaraksts::FormClose() {
  Settings stored{kSettings};
  stored.setInteger("Burts", Burti->currentIndex());
  stored.setText("Kartiba", SortColumn);
  stored.save();
}

void Tn_klientSaraksts::BurtiChange() {
  LetterFilter = LetterCondition(Burti->currentIndex());
  RefreshClientList();
}

void Tn_klientSaraksts::shKlientiEdited() {
  SearchText = shKlienti->text();
  RefreshClientList();
}

void Tn_klientSaraksts::shKlientiEnter() {
  shKlientiEdited();
  grdSaraksts->setFocus();
}

void Tn_klientSaraksts::grdSarakstsTitleClick(const QString& field) {
  SortColumn = SortColumnForField(field);
  RefreshClientList();
}

void Tn_klientSaraksts::grdSarakstsDblClick() { PickedIsn = MainSql.key(); }

void Tn_klientSaraksts::NewKlientsClick() {
  RequireUserRight("!B", Right::Add, kNoRightToAddClients);
  showRecord(0);
  MainSql.locate(n_klientEdit->Isn);
  grdSaraksts->setFocus();
}

void Tn_klientSaraksts::KopJaunKlientsClick() {
  RequireUserRight("!B", Right::Add, kNoRightToAddClients);
  if (MainSql.isEmpty()) return;
  showRecord(-MainSql.key());
}

void Tn_klientSaraksts::EditN_KLIENTClick() {
  if (MainSql.isEmpty()) {
    if (CanAddClient) showRecord(0);
    return;
  }
  if (MainSql.key() == kReservedRow) {
    ShowMessage("Tas ir sistēmas parametrs, labot nevar !!!");
    return;
  }
  showRecord(MainSql.key());
}

void Tn_klientSaraksts::showRecord(Key isn) {
  Tn_klientEdit& record = Ensure(n_klientEdit, parentWidget());
  record.Isn = isn;
  // Also when the client is gone and the dialog stays closed.
  const auto refresh = qScopeGuard([this] { RefreshClientList(); });
  record.showModal();
}

void Tn_klientSaraksts::DzestClick() {
  RequireUserRight("!B", Right::Delete, "Jums nav tiesības dzēst klientus !!!");
  if (DeleteClient(MainSql.key(), MainSql["GNOS"].toText())) RefreshClientList();
}

void Tn_klientSaraksts::btCenasRaditClick() {
  TBrowFieldSel& chooser = Ensure(BrowFieldSel, this);
  chooser.RegistrySubkey = "\\Klienti";
  chooser.RegistryValueName = kColumnChoice;
  chooser.TargetGrid = grdSaraksts;
  chooser.showModal();
  ApplyClientColumnChoice();
}

void Tn_klientSaraksts::ApplyClientColumnChoice() {
  const Settings stored{kSettings};
  if (!stored.exists()) return;
  // Without a choice of its own the list shows every column.
  const bool chosen = stored.names().contains(kColumnChoice);
  const QString shown = stored.text(kColumnChoice);
  const std::vector<GridColumn> columns = ListColumns();
  for (int index = kFirstOptionalColumn; index < std::ssize(columns); ++index) {
    const QString entry = '|' + columns[static_cast<size_t>(index)].field + '|';
    grdSaraksts->setColumnHidden(index, chosen && !shown.contains(entry));
  }
}

void EnsureClientListForm(QWidget* owner) {
  Ensure(n_klientSaraksts, owner);
  EnsureClientRecordForm(owner);
}
