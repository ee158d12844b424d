#include "shopfloor/ui/refusal_dialog.h"

#include "calendar/work_control.h"
#include "common/rights.h"
#include "platform/ui/layout.h"
#include "platform/ui/messages.h"
#include "shopfloor/control_list.h"

TNepienemtEdit::TNepienemtEdit(QWidget* owner) : Form(owner, "Nepieņemt darbu", Kind::Dialog) {
  setWindowFlag(Qt::WindowMinimizeButtonHint);
  dtLabosana->setTimeOfDay(2h);
  dtLabosana->setMinimumWidth(90);
  setLayout(Column{Row{Label1, dtLabosana}, Row{Stretch{}, btNepienemt, btClose}});
  onClick(btNepienemt, &TNepienemtEdit::btNepienemtClick);
  onClick(btClose, &Form::close);
}

void TNepienemtEdit::btNepienemtClick() {
  RequireUserRight(kWorkControlRight, Right::Edit, kNoRightToControl);
  // Another seat may have moved the work on since the list was loaded.
  if (!RefuseWork(WorkIsn, dtLabosana->timeOfDay())) ShowMessage("Darbs nav kontroles statusā !!!");
  accept();
}
