#pragma once

#include <QTimer>

#include "platform/ui/controls.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/form.h"

/// Writes the daily report as a PDF into the export folder: each day at the chosen time, while the
/// daily box is ticked, or at once on demand. The main window makes it at the start, hidden, so
/// that its timer runs as long as the program does. It keeps a list of addresses too, but sends
/// no mail.
class TDienasAtskaiteE_Mail : public Form {
 public:
  explicit TDienasAtskaiteE_Mail(QWidget* owner);
  ~TDienasAtskaiteE_Mail() override;

  /// Writes today's PDF, replacing one of the same day, and moves the next timed run to tomorrow
  /// at the chosen time once the file is there. Throws when the report or the file fails.
  void RunDailyReportExport();

 private:
  void loadSettings();
  void chkKatruDienuClick();
  void tmSutitTimer();
  void btAtskaiteClick();
  void btSutitClick();

  /// Whether the last timed run failed, and said so.
  bool failing_ = false;
  /// A run is under way, or its error is being shown.
  bool running_ = false;

  QLabel* Label1 = New<QLabel>("Label1", "E-mail adreses :");
  QLineEdit* edE_Mail = New<QLineEdit>("edE_Mail");
  QCheckBox* chkKatruDienu = New<QCheckBox>("chkKatruDienu", "Izsūtīt katru dienu plkst :");
  TimeEdit* dtLaiks = New<TimeEdit>("dtLaiks");
  QTimer* tmSutit = New<QTimer>("tmSutit", this);
  QPushButton* btAtskaite = NewButton("btAtskaite", "Atskaite", "print");
  QPushButton* btSutit = NewButton("btSutit", "Sūtīt e-mail tagad", "file");
  QPushButton* btClose = NewButton("btClose", "Ai&zvērt", "close");
};

inline QPointer<TDienasAtskaiteE_Mail> DienasAtskaiteE_Mail;
