#include "reports/ui/dienas_atskaite_e_mail.h"

#include <QFileInfo>
#include <QScopedValueRollback>

#include "common/dates.h"
#include "export/excel_export.h"
#include "platform/base/error.h"
#include "platform/seat/clock.h"
#include "platform/seat/settings.h"
#include "platform/ui/layout.h"
#include "platform/ui/messages.h"
#include "reports/ui/dienas_atskaite_print.h"

namespace {

constexpr auto kSettings = "ZQ_DienasAtskaite";
constexpr auto kInterval = 60'000;

}  // namespace

TDienasAtskaiteE_Mail::TDienasAtskaiteE_Mail(QWidget* owner)
    : Form(owner, "Dienas atskaite uz e-mail", Kind::Dialog) {
  edE_Mail->setMinimumWidth(320);
  dtLaiks->setTimeOfDay(13h + 33min + 46s);
  tmSutit->setInterval(kInterval);
  setLayout(Column{
      Row{Label1, Grow(edE_Mail)},
      Row{chkKatruDienu, dtLaiks, Stretch{}},
      Row{btAtskaite, btSutit, Stretch{}, btClose},
  });

  on(chkKatruDienu, &QCheckBox::toggled, &TDienasAtskaiteE_Mail::chkKatruDienuClick);
  on(tmSutit, &QTimer::timeout, &TDienasAtskaiteE_Mail::tmSutitTimer);
  onClick(btAtskaite, &TDienasAtskaiteE_Mail::btAtskaiteClick);
  onClick(btSutit, &TDienasAtskaiteE_Mail::btSutitClick);
  onClick(btClose, &Form::close);

  loadSettings();
  chkKatruDienuClick();
}

TDienasAtskaiteE_Mail::~TDienasAtskaiteE_Mail() {
  Settings stored{kSettings};
  stored.setText("E_Mail", edE_Mail->text());
  stored.setFlag("KatruDienu", chkKatruDienu->isChecked());
  stored.setMoment("Laiks", kZeroDay + dtLaiks->timeOfDay());
}

void TDienasAtskaiteE_Mail::loadSettings() {
  const Settings stored{kSettings};
  if (!stored.exists()) return;
  edE_Mail->setText(stored.text("E_Mail"));
  // The values are read in order, and the first one missing ends the reading: after a run that
  // the end of the program cut short, only the next run's moment is there.
  const std::optional<bool> daily = stored.flag("KatruDienu");
  if (!daily) return;
  chkKatruDienu->setChecked(*daily);
  if (const std::optional<Moment> time = stored.moment("Laiks")) {
    dtLaiks->setTimeOfDay(TimeOfDay(*time));
  }
}

void TDienasAtskaiteE_Mail::chkKatruDienuClick() {
  if (chkKatruDienu->isChecked()) {
    tmSutit->start();
  } else {
    tmSutit->stop();
  }
}

void TDienasAtskaiteE_Mail::tmSutitTimer() {
  if (running_) return;  // the ticks that come while a run, or its message, holds the screen
  Moment due = Today() - Days{1};
  if (const Settings stored{kSettings}; stored.exists()) {
    due = stored.moment("NextLaiks").value_or(due);
  }
  if (Now() <= due) return;

  const QScopedValueRollback busy{running_, true};
  try {
    RunDailyReportExport();
    failing_ = false;
  } catch (...) {
    // Its error is shown once; the next minutes try again without a word, until a run succeeds.
    if (std::exchange(failing_, true)) return;
    Guarded([failure = std::current_exception()] { std::rethrow_exception(failure); }, this);
  }
}

void TDienasAtskaiteE_Mail::RunDailyReportExport() {
  const QString path = ExportPath("DienasAtskaite_" + DateToIsoText(Now()) + ".pdf");
  ExportDailyReportPdf(this, path);
  if (!QFileInfo{path}.isFile()) throw Error{"Fails " + path + " netika izveidots !!!"};
  Settings stored{kSettings};
  stored.setMoment("NextLaiks", Today() + Days{1} + dtLaiks->timeOfDay());
  stored.save();
}

void TDienasAtskaiteE_Mail::btAtskaiteClick() { PreviewDailyReport(this); }

void TDienasAtskaiteE_Mail::btSutitClick() {
  if (edE_Mail->text().isEmpty()) {
    ShowMessage("Nav ievadītas e-mail adreses !!!");
    return;
  }
  RunDailyReportExport();
}
