#include "shopfloor/ui/work_control_window.h"

#include "calendar/work_control.h"
#include "calendar/working_time.h"
#include "common/main_form_dati.h"
#include "common/rights.h"
#include "common/shop_lists.h"
#include "common/ui/grid_setup.h"
#include "platform/ui/layout.h"
#include "platform/ui/messages.h"
#include "shopfloor/control_list.h"
#include "shopfloor/shop_workers.h"
#include "shopfloor/ui/card_reader.h"
#include "shopfloor/ui/pictures_dialog.h"
#include "shopfloor/ui/refusal_dialog.h"
#include "shopfloor/ui/screen_look.h"

namespace {

constexpr auto kAllStations = "Visas stacijas";
constexpr auto kNotInControl = "Darbs nav kontroles statusā !!!";

QColor StatusColor(const QString& status) {
  if (status == u"Nav uzsākts") return {0x33, 0x99, 0xFF};
  if (status == u"Procesā") return {255, 0, 255};
  if (status == u"Kavējums") return {255, 0, 0};
  if (status == u"Labošanā") return {255, 255, 0};
  if (status == u"Dienas beigas") return {255, 192, 0};
  if (status == u"Kontrole") return {255, 113, 113};
  return {};
}

/// A large flat button on a coloured panel.
QWidget* ColouredPanel(QPushButton* button, const QColor& color) {
  auto* panel = new QFrame;
  QFont font = button->font();
  font.setPointSize(14);
  font.setBold(true);
  MakePanel(panel, button, color, {150, 80}, font);
  return panel;
}

}  // namespace

TDarbuKontrole::TDarbuKontrole(QWidget* owner) : Form(owner, "Darbu kontrole") {
  resize(1340, 700);
  QFont clock = lbLaiks->font();
  clock.setPixelSize(21);
  clock.setBold(true);
  lbLaiks->setFont(clock);
  Paint(lbLaiks, Qt::red, QPalette::WindowText);
  ISDARBINIEKS->setMaxVisibleItems(40);
  edKods->setFixedSize(0, 0);
  edKods->installEventFilter(this);
  btAtceltKontroli->setText("Kontroles\natcelšana");
  chkNodalas->setFlow(QListView::TopToBottom);
  chkNodalas->setWrapping(true);
  chkNodalas->setResizeMode(QListView::Adjust);
  // Four stations to a column; more go into further columns.
  chkNodalas->setFixedHeight(4 * (chkNodalas->fontMetrics().height() + 4) + 8);

  AddControlStatus(qSaraksts);
  grdZQDarbuKontrole->setStyler(&TDarbuKontrole::grdZQDarbuKontroleDrawColumnCell);

  setLayout(Column{
      Row{lbLaiks, Stretch{}, "Vadītājs :", ISDARBINIEKS, edKods},
      chkNodalas,
      Grow(Row{Grow(grdZQDarbuKontrole),
               Column{ColouredPanel(btPienemt, {0, 160, 0}), ColouredPanel(btNepienemt, Qt::red),
                      ColouredPanel(btAtceltKontroli, Qt::yellow),
                      ColouredPanel(btAtteli, Qt::lightGray), Stretch{}}}),
      Row{btFullRefresh, Stretch{}, btClose},
  });

  tmLaiks->setInterval(10'000);
  on(tmLaiks, &QTimer::timeout, &TDarbuKontrole::tmLaiksTimer);
  on(chkNodalas, &QListWidget::itemChanged, &TDarbuKontrole::chkNodalasClick);
  // Done, the window waits for the next card; a refusal leaves the focus where it points.
  const auto thenCard = [this](void (TDarbuKontrole::*handler)()) {
    return [this, handler] {
      (this->*handler)();
      edKods->setFocus();
    };
  };
  onClick(btFullRefresh, thenCard(&TDarbuKontrole::btFullRefreshClick));
  onClick(btPienemt, thenCard(&TDarbuKontrole::btPienemtClick));
  onClick(btNepienemt, thenCard(&TDarbuKontrole::btNepienemtClick));
  onClick(btAtceltKontroli, thenCard(&TDarbuKontrole::btAtceltKontroliClick));
  onClick(btAtteli, thenCard(&TDarbuKontrole::btAtteliClick));
  onClick(btClose, &Form::close);
  tmLaiks->start();
  tmLaiksTimer();
  ISDARBINIEKS->setKey(0);
  grdZQDarbuKontrole->setColumns(qSaraksts, {{"STACIJA", "Stacija", 110},
                                             {"PRODUKTS", "Produkts", 138},
                                             {"DARBS", "Darba nosaukums", 240},
                                             {"DARBINIEKI", "Darbinieki", 200},
                                             {"KOMANDA", "Komanda", 110},
                                             {"LidzBeigam", "Līdz beigām"},
                                             {"Statuss", "Statuss", 104},
                                             {"PIEZIMES", "Piezīmes", 300}});
  LoadGridSetup(grdZQDarbuKontrole);
}

CellStyle TDarbuKontrole::grdZQDarbuKontroleDrawColumnCell(const Record& row,
                                                           const QString& field) {
  if (field != u"Statuss") return {};
  return {.background = StatusColor(row["Statuss"].toText())};
}

TDarbuKontrole::~TDarbuKontrole() { SaveGridSetup(grdZQDarbuKontrole); }

void TDarbuKontrole::FormShow() {
  // With the right to open alone the list is only looked at.
  const bool mayControl = CheckUserRight(kWorkControlRight, Right::Edit);
  for (QPushButton* button : {btPienemt, btNepienemt, btAtceltKontroli})
    button->setEnabled(mayControl);
  workers_ = ListWorkers();
  ISDARBINIEKS->fill(workers_);
  RefreshControlList();
  edKods->setFocus();
}

void TDarbuKontrole::tmLaiksTimer() { lbLaiks->setText(GetNowDateTimeText()); }

bool TDarbuKontrole::eventFilter(QObject* watched, QEvent* event) {
  if (watched != edKods || !EndsCardCode(*event)) return Form::eventFilter(watched, event);
  Guarded([this] { edKodsKeyPress(); }, this);
  return true;
}

void TDarbuKontrole::edKodsKeyPress() {
  const int found = FindByCardCode(workers_, edKods->text());
  if (found >= 0) ISDARBINIEKS->setKey(workers_[static_cast<size_t>(found)].key());
  edKods->clear();
}

void TDarbuKontrole::RefreshControlList() {
  Keys stations;
  const bool all = chkNodalas->count() > 0 && chkNodalas->item(0)->checkState() == Qt::Checked;
  for (int index = 1; index < chkNodalas->count(); ++index) {
    const QListWidgetItem* item = chkNodalas->item(index);
    if (all || item->checkState() == Qt::Checked)
      stations.push_back(item->data(Qt::UserRole).toInt());
  }
  const Key current = qSaraksts.isOpen() ? qSaraksts["ISZQDARBS"].toInt() : 0;
  OpenControlList(qSaraksts, stations);
  qSaraksts.locateIf([current](const Record& row) { return row["ISZQDARBS"].toInt() == current; });
  if (chkNodalas->count() > 0) return;

  const QSignalBlocker quiet{chkNodalas};
  auto* everything = new QListWidgetItem{kAllStations, chkNodalas};
  everything->setCheckState(Qt::Checked);
  for (const Record& station : ControlStations()) {
    auto* item = new QListWidgetItem{station["GNOS"].toText(), chkNodalas};
    item->setData(Qt::UserRole, station.key());
    item->setCheckState(Qt::Unchecked);
  }
}

void TDarbuKontrole::btFullRefreshClick() {
  chkNodalas->clear();
  RefreshControlList();
}

Key TDarbuKontrole::controller() const {
  if (ISDARBINIEKS->key() == 0) throw Refusal{"Nav izvēlēts vadītājs !!!", "ISDARBINIEKS"};
  return ISDARBINIEKS->key();
}

Key TDarbuKontrole::workInControl(const QString& otherwise) const {
  if (qSaraksts["KONTROLE"] != static_cast<int>(Kontrole::SentToControl)) {
    throw Refusal{otherwise, "grdZQDarbuKontrole"};
  }
  return qSaraksts["ISZQDARBS"].toInt();
}

void TDarbuKontrole::btPienemtClick() {
  RequireUserRight(kWorkControlRight, Right::Edit, kNoRightToControl);
  const Key by = controller();
  const Key work = workInControl(kNotInControl);
  if (!Ask("Vai tiešām vēlaties pieņemt darbu ?", " ")) return;
  const bool accepted = AcceptAndReplan(work, by);
  RefreshControlList();
  if (!accepted) ShowMessage(kNotInControl);
}

void TDarbuKontrole::btAtceltKontroliClick() {
  RequireUserRight(kWorkControlRight, Right::Edit, kNoRightToControl);
  controller();
  const Key work = workInControl("Darbs nav kontroles statusā, lai to atceltu !!!");
  const bool cancelled = CancelControl(work);
  RefreshControlList();
  if (!cancelled) ShowMessage(kNotInControl);
}

void TDarbuKontrole::btNepienemtClick() {
  RequireUserRight(kWorkControlRight, Right::Edit, kNoRightToControl);
  controller();
  const Key work = workInControl(kNotInControl);
  Ensure(NepienemtEdit, this).WorkIsn = work;
  NepienemtEdit->showModal();
  RefreshControlList();
}

void TDarbuKontrole::btAtteliClick() {
  controller();
  if (qSaraksts.isEmpty()) return;
  Ensure(AtteliEdit, this).WorkIsn = qSaraksts["ISZQDARBS"].toInt();
  AtteliEdit->showModal();
}
