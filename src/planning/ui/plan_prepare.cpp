#include "planning/ui/plan_prepare.h"

#include "planning/stopwatch.h"
#include "planning/work_plan.h"
#include "platform/ui/layout.h"

TDarbuPlansPrepare::TDarbuPlansPrepare(QWidget* owner)
    : Form(owner, "Darbu plāna sagatavošana", Kind::Dialog) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
  Termometrs->setTextVisible(false);
  Termometrs->setValue(0);
  edIlgums->setReadOnly(true);
  edIlgums->setText("Ilgums : 000");
  btAtskVeidot->setStyleSheet("color: green");
  btClose->setStyleSheet("color: navy");
  setLayout(Column{Termometrs, edIlgums, Row{Stretch{}, btAtskVeidot, btClose, Stretch{}}});
  setFixedSize(std::max(sizeHint().width(), 317), sizeHint().height());
  onClick(btAtskVeidot, &TDarbuPlansPrepare::btAtskVeidotClick);
  onClick(btClose, &Form::close);
}

void TDarbuPlansPrepare::btAtskVeidotClick() {
  TStopwatch stopwatch;
  InitStopwatch(stopwatch);
  edIlgums->clear();
  edIlgums->repaint();
  StartStopwatch(stopwatch);
  RecalculateWorkPlan({.start =
                           [this](int maximum) {
                             Termometrs->setMaximum(std::max(maximum, 1));
                             Termometrs->setValue(0);
                           },
                       .step =
                           [this] {
                             Termometrs->setValue(Termometrs->value() + 1);
                             Termometrs->repaint();
                           }});
  edIlgums->setText(ElapsedTimeText(stopwatch));
  close();
}
