#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/form.h"

/// Refuses a work that waits for control, giving the worker extra time to mend it.
class TNepienemtEdit : public Form {
 public:
  explicit TNepienemtEdit(QWidget* owner);

  /// The work to refuse, set before the dialog is shown.
  Key WorkIsn = 0;

 private:
  void btNepienemtClick();

  QLabel* Label1 = New<QLabel>("Label1", "Papildus izpildes laiks");
  TimeEdit* dtLabosana = New<TimeEdit>("dtLabosana", "H:mm");
  QPushButton* btNepienemt = NewButton("btNepienemt", "Nepieņemt", "ok");
  QPushButton* btClose = NewButton("btClose", "Aizvērt", "close");
};

inline QPointer<TNepienemtEdit> NepienemtEdit;
