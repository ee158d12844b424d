#include "shopfloor/ui/worker_terminal.h"

#include "calendar/working_time.h"
#include "common/error_log.h"
#include "common/shop_lists.h"
#include "platform/ui/layout.h"
#include "shopfloor/shop_workers.h"
#include "shopfloor/terminal_actions.h"
#include "shopfloor/transfer_waybill.h"
#include "shopfloor/ui/card_reader.h"
#include "shopfloor/ui/screen_look.h"
#include "shopfloor/work_display.h"

namespace {

constexpr int kCountdownStart = 11;
const QColor kMenuHighlight{0x33, 0x99, 0xFF};
const QColor kOrange{232, 130, 17};

struct StateLook {
  QString status;
  QColor color;
};

StateLook LookOf(ScreenState state) {
  switch (state) {
    case ScreenState::MayStart: return {"Darbs nav uzsākts", kMenuHighlight};
    case ScreenState::SeeManager: return {"Sazināties ar darba vadītāju", Qt::lightGray};
    case ScreenState::Working: return {"Darbs IR uzsākts", Qt::magenta};
    case ScreenState::MayContinue: return {"Dienas beigas", kOrange};
    case ScreenState::InControl: return {"Kontrole", Qt::red};
    case ScreenState::Idle: break;
  }
  return {};
}

}  // namespace

TDarbinekuEkrans::TDarbinekuEkrans(QWidget* owner) : Form(owner, "Darbinieku darba ekrāns") {
  resize(1284, 659);
  for (QWidget* control : std::initializer_list<QWidget*>{
           ISDARBINIEKS, edStacija, edProdukts, edDarbs, edKomanda, edKopaAr, edDarbalaiksStart,
           edDarbalaiksEnd, edSamaksaBrutto, edSamaksaNetto, edPiezimes}) {
    control->setFont(ScreenFont(21));
  }
  for (QLineEdit* field : {edStacija, edProdukts, edDarbs, edKomanda, edKopaAr, edDarbalaiksStart,
                           edDarbalaiksEnd, edSamaksaBrutto, edSamaksaNetto, edDarbaStatuss}) {
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
  }
  for (QLabel* clock : {lbLaiks, lbSeconds}) {
    clock->setFont(ScreenFont(21, true));
    Paint(clock, Qt::red, QPalette::WindowText);
  }
  edDarbaStatuss->setFont(ScreenFont(48, true));
  edDarbaStatuss->setAlignment(Qt::AlignCenter);
  edDarbaStatuss->setText("Darbs nav uzsākts");
  ISDARBINIEKS->setMaxVisibleItems(40);
  edKods->setFixedSize(0, 0);
  edKods->installEventFilter(this);
  const QFont panelFont = ScreenFont(32, true, "Tahoma");
  MakePanel(pnDarbuSaku, btDarbuSaku, Qt::magenta, {269, 155}, panelFont);
  MakePanel(pnKontrole, btKontrole, Qt::red, {269, 155}, panelFont);
  MakePanel(pnDienasBeigas, btDienasBeigas, Qt::yellow, {269, 155}, panelFont);

  const auto caption = [](const char* text) {
    auto* label = new QLabel{text};
    label->setFont(ScreenFont(21));
    return label;
  };
  auto* fields = new QFormLayout;
  fields->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  fields->addRow(caption("Darbinieks"), ISDARBINIEKS);
  fields->addRow(caption("Stacijas Nr :"), edStacija);
  fields->addRow(caption("Produkts :"), edProdukts);
  fields->addRow(caption("Darba nosaukums :"), edDarbs);
  fields->addRow(caption("Komanda :"), edKomanda);
  fields->addRow(caption("Kopā ar :"), edKopaAr);
  fields->addRow(caption("Darba jāsāk - jābeidz :"), Row{edDarbalaiksStart, edDarbalaiksEnd});
  fields->addRow(caption("Samaksa (Brutto)"),
                 Row{edSamaksaBrutto, caption("Samaksa (Netto)"), edSamaksaNetto});
  fields->addRow(caption("Piezīmes :"), edPiezimes);
  // The buttons keep their room when none is offered, so that the fields stay put.
  auto* buttons = new QWidget;
  buttons->setFixedWidth(pnDarbuSaku->width());
  buttons->setLayout(Flush(Column{pnDarbuSaku, pnKontrole, pnDienasBeigas, Stretch{}}));
  setLayout(Column{
      Row{lbLaiks, lbSeconds, Stretch{}, edKods},
      Grow(Row{Grow(fields), buttons}),
      edDarbaStatuss,
      Row{Stretch{}, btClose},
  });

  tmTimer->setInterval(10'000);
  tmTimerSeconds->setInterval(1000);
  on(tmTimer, &QTimer::timeout, &TDarbinekuEkrans::tmTimerTimer);
  on(tmTimerSeconds, &QTimer::timeout, &TDarbinekuEkrans::tmTimerSecondsTimer);
  on(ISDARBINIEKS, &QComboBox::activated, &TDarbinekuEkrans::ISDARBINIEKSCloseUp);
  onClick(btDarbuSaku, &TDarbinekuEkrans::btDarbuSakuClick);
  onClick(btKontrole, &TDarbinekuEkrans::btKontroleClick);
  onClick(btDienasBeigas, &TDarbinekuEkrans::btDienasBeigasClick);
  onClick(btClose, &Form::close);
  tmTimer->start();
  lbSeconds->hide();
  SetScreenState(ScreenState::Idle);
}

void TDarbinekuEkrans::FormActivate() {
  workers_ = ListWorkers();
  ISDARBINIEKS->fill(workers_);
  tmTimerTimer();
}

void TDarbinekuEkrans::tmTimerTimer() { lbLaiks->setText(GetNowDateTimeText()); }

bool TDarbinekuEkrans::eventFilter(QObject* watched, QEvent* event) {
  if (watched != edKods || !EndsCardCode(*event)) return Form::eventFilter(watched, event);
  Guarded([this] { edKodsKeyPress(); }, this);
  return true;
}

void TDarbinekuEkrans::edKodsKeyPress() {
  const QString code = edKods->text();
  edKods->clear();
  if (code.isEmpty()) return;
  const int found = FindByCardCode(workers_, code);
  if (found >= 0) {
    ISDARBINIEKS->setKey(workers_[static_cast<size_t>(found)].key());
    LoadWorkerState();
    return;
  }
  // Nothing that the worker before was offered is left to whoever swiped the card.
  ISDARBINIEKS->setKey(0);
  CurrentWorkIsn = 0;
  ClearWorkFields();
  tmTimerSeconds->start();
  SecondsLeft = kCountdownStart;
  SetScreenState(ScreenState::SeeManager);
}

std::optional<TerminalWorker> TDarbinekuEkrans::chosenWorker() const {
  const Key key = ISDARBINIEKS->key();
  const auto row = std::ranges::find(workers_, key, &Record::key);
  if (key <= 0 || row == workers_.end()) return std::nullopt;
  return TerminalWorker{*row};
}

void TDarbinekuEkrans::LoadWorkerState() {
  // What the worker before was offered goes first: a decision that fails leaves nothing of it.
  CurrentWorkIsn = 0;
  ClearWorkFields();
  SetScreenState(ScreenState::Idle);
  const std::optional<TerminalWorker> worker = chosenWorker();
  if (!worker || worker->key <= 1) return;
  tmTimerSeconds->start();
  SecondsLeft = kCountdownStart;
  const TerminalDecision decision = DecideWorkerState(*worker);
  if (decision.work != 0) ShowWork(decision.work, *worker);
  CurrentWorkIsn = decision.work;
  SetScreenState(decision.state);
}

void TDarbinekuEkrans::ShowWork(Key work, const TerminalWorker& worker) {
  const WorkDisplay shown = ReadWorkDisplay(work, worker);
  edStacija->setText(shown.station);
  edProdukts->setText(shown.product);
  edDarbs->setText(shown.work);
  edKomanda->setText(shown.team);
  edKopaAr->setText(shown.teamMates);
  edDarbalaiksStart->setText(shown.plannedStart);
  edDarbalaiksEnd->setText(shown.plannedEnd);
  edSamaksaBrutto->setText(shown.grossPay);
  edSamaksaNetto->setText(shown.netPay);
  edPiezimes->setPlainText(shown.notes);
}

void TDarbinekuEkrans::ClearWorkFields() {
  for (QLineEdit* field : {edStacija, edProdukts, edDarbs, edKomanda, edKopaAr, edDarbalaiksStart,
                           edDarbalaiksEnd, edSamaksaNetto, edSamaksaBrutto}) {
    field->clear();
  }
  edPiezimes->clear();
}

void TDarbinekuEkrans::SetScreenState(ScreenState state) {
  const bool mayStart = state == ScreenState::MayStart || state == ScreenState::MayContinue;
  pnDarbuSaku->setVisible(mayStart);
  pnKontrole->setVisible(state == ScreenState::Working);
  pnDienasBeigas->setVisible(state == ScreenState::Working || state == ScreenState::InControl);
  edDarbaStatuss->setVisible(state != ScreenState::Idle);
  if (state != ScreenState::Idle) {
    const StateLook look = LookOf(state);
    edDarbaStatuss->setText(look.status);
    Paint(edDarbaStatuss, look.color, QPalette::Base);
  }
  if (mayStart) {
    const bool continues = state == ScreenState::MayContinue;
    btDarbuSaku->setText(continues ? "Turpināt iesākto darbu" : "Darbu sāku");
    QFont font = btDarbuSaku->font();
    font.setPointSize(continues ? 12 : 24);
    btDarbuSaku->setFont(font);
    Paint(pnDarbuSaku, continues ? Qt::magenta : Qt::red);
  }
  edKods->setFocus();
}

void TDarbinekuEkrans::tmTimerSecondsTimer() {
  --SecondsLeft;
  lbSeconds->setText(QString::number(SecondsLeft));
  lbSeconds->show();
  if (SecondsLeft > 0) return;
  ISDARBINIEKS->setKey(0);
  LoadWorkerState();
  tmTimerSeconds->stop();
  lbSeconds->hide();
}

void TDarbinekuEkrans::btDarbuSakuClick() { act(StartWork); }

void TDarbinekuEkrans::btKontroleClick() {
  act([](const TerminalWorker&, Key work) { SendWorkToControl(work); });
}

void TDarbinekuEkrans::btDienasBeigasClick() {
  act([](const TerminalWorker& worker, Key work) { EndWorkday(worker.key, work); });
}

void TDarbinekuEkrans::act(const std::function<void(const TerminalWorker&, Key)>& action) {
  const std::optional<TerminalWorker> worker = chosenWorker();
  const Key work = CurrentWorkIsn;
  const auto reset = [this] {
    ISDARBINIEKS->setKey(0);
    ClearWorkFields();
    SetScreenState(ScreenState::Idle);
  };
  try {
    if (worker && work != 0) action(*worker, work);
  } catch (const WaybillFailure& failure) {
    reset();
    ShowError(failure.routine(), MessageOf(failure));
    return;
  } catch (...) {
    reset();
    throw;
  }
  reset();
}
