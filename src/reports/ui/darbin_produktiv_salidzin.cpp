#include "reports/ui/darbin_produktiv_salidzin.h"

#include "dialogs/ui/atlase_atsk.h"
#include "platform/seat/clock.h"
#include "platform/seat/settings.h"
#include "platform/ui/layout.h"
#include "reports/productivity_comparison.h"
#include "reports/report_period.h"

namespace {

constexpr auto kSettings = "ZQ_DarbinProduktivSalidzin";
constexpr int kFuchsia = 0xFF00FF;
constexpr int kRed = 0x0000FF;

std::vector<GridColumn> ComparisonColumns() {
  return {{"DARBINIEKS", "Darbinieks", 260},
          {"STUNDU_SK", "Plānotās darba stundas", 110},
          {"IZPILDITS_H", "Nostrādātās darba stundas", 110, "0.00"},
          {"PROCENTS", "Nostrādātais %", 110, "0.00"}};
}

}  // namespace

TDarbinProduktivSalidzin::TDarbinProduktivSalidzin(QWidget* owner)
    : Form(owner, "Darbinieku produktivitātes salīdzinājums") {
  resize(760, 560);
  cmbColor1->setColor(kFuchsia);
  cmbColor2->setColor(kRed);
  for (QLineEdit* edit : {edRobeza1, edRobeza2}) edit->setMaximumWidth(80);

  QFont cells{"Tahoma"};
  cells.setPixelSize(15);
  grdZQDarbuPlans->setFont(cells);
  grdZQDarbuPlans->setTitleLines(3);
  grdZQDarbuPlans->setColumns(qAtskaite, ComparisonColumns());
  grdZQDarbuPlans->setStyler(
      [this](const Record& row, const QString&) { return grdZQDarbuPlansDrawColumnCell(row); });
  pgLappuses->addTab(Page("tbAtskaite", Column{grdZQDarbuPlans}), "Atskaite");
  pgLappuses->addTab(Page("tbGrafiks", Column{Stretch{}}), "Grafiks");

  QGroupBox* LaikaPeriods = Group("Laika periods", Row{Label1, DatumsNo, Label2, DatumsLidz});
  LaikaPeriods->setObjectName("LaikaPeriods");
  setLayout(Column{
      Row{Column{Row{Label3, edRobeza1, Label6, cmbColor1, Stretch{}},
                 Row{Label4, edRobeza2, Label5, cmbColor2, Stretch{}}},
          Stretch{}, LaikaPeriods, Column{btAtlase, btAtskVeidot}},
      Grow(pgLappuses),
      Row{Stretch{}, btClose},
  });
  TabOrder({grdZQDarbuPlans, btAtlase, btAtskVeidot});

  // A threshold or a colour that changes repaints the rows at once.
  const auto repaint = [this] { grdZQDarbuPlans->viewport()->update(); };
  on(edRobeza1, &QLineEdit::textChanged, repaint);
  on(edRobeza2, &QLineEdit::textChanged, repaint);
  on(cmbColor1, &QComboBox::currentIndexChanged, repaint);
  on(cmbColor2, &QComboBox::currentIndexChanged, repaint);
  onClick(btAtlase, &TDarbinProduktivSalidzin::btAtlaseClick);
  onClick(btAtskVeidot, &TDarbinProduktivSalidzin::RefreshComparison);
  onClick(btClose, &Form::close);

  loadSettings();
  Ensure(AtlaseAtsk, this);  // the one that the standard reports share
  DatumsNo->setDay(Today() - Days{30});
  DatumsLidz->setDay(Today());
  Guarded([this] { RefreshComparison(); }, this);
}

TDarbinProduktivSalidzin::~TDarbinProduktivSalidzin() {
  Settings stored{kSettings};
  stored.setText("Robeza1", edRobeza1->text());
  stored.setText("Robeza2", edRobeza2->text());
  stored.setInteger("Color1", cmbColor1->color());
  stored.setInteger("Color2", cmbColor2->color());
}

void TDarbinProduktivSalidzin::loadSettings() {
  const Settings stored{kSettings};
  if (!stored.exists()) return;
  edRobeza1->setText(stored.text("Robeza1"));
  edRobeza2->setText(stored.text("Robeza2"));
  // A colour that is not stored keeps its default.
  cmbColor1->setColor(stored.integer("Color1").value_or(kFuchsia));
  cmbColor2->setColor(stored.integer("Color2").value_or(kRed));
}

void TDarbinProduktivSalidzin::btAtlaseClick() {
  HideSelectionPages(*AtlaseAtsk);
  AtlaseAtsk->setPageVisible(SelectionPage::Workers, true);
  AtlaseAtsk->showModal();
  RefreshComparison();
}

Moment TDarbinProduktivSalidzin::periodFrom() const { return DatumsNo->day().value_or(Today()); }
Moment TDarbinProduktivSalidzin::periodTo() const { return DatumsLidz->day().value_or(Today()); }

void TDarbinProduktivSalidzin::RefreshComparison() {
  const QString workers =
      AtlaseAtsk->choice(SelectionPage::Workers).condition("O_ZQ_TIME.ISAGENTS");
  qAtskaite.open(ProductivityComparisonSql(workers), PeriodParams(periodFrom(), periodTo()));
}

CellStyle TDarbinProduktivSalidzin::grdZQDarbuPlansDrawColumnCell(const Record& row) const {
  const std::optional<int> color =
      ThresholdColor(row["PROCENTS"], edRobeza1->text(), cmbColor1->color(), edRobeza2->text(),
                     cmbColor2->color());
  if (!color) return {};
  return {.text = ShownColor(*color)};
}
