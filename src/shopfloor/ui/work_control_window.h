#pragma once

#include <QListWidget>
#include <QTimer>

#include "common/main_form_dati.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"

/// The controller's window: the works in production today at the chosen stations, which the
/// controller accepts, refuses with extra time, takes out of control or looks at the pictures of.
class TDarbuKontrole : public Form {
 public:
  explicit TDarbuKontrole(QWidget* owner);
  ~TDarbuKontrole() override;

 private:
  void FormShow() override;
  /// Back from another window, the window waits for a card.
  void FormActivate() override { edKods->setFocus(); }
  bool eventFilter(QObject* watched, QEvent* event) override;

  void RefreshControlList();
  void chkNodalasClick() { RefreshControlList(); }
  void edKodsKeyPress();
  void btFullRefreshClick();
  void btPienemtClick();
  void btNepienemtClick();
  void btAtceltKontroliClick();
  void btAtteliClick();
  void tmLaiksTimer();
  /// Paints the status cells by their text.
  static CellStyle grdZQDarbuKontroleDrawColumnCell(const Record& row, const QString& field);

  /// The chosen controller; a refusal that says so when there is none.
  Key controller() const;
  /// The work of the current row, which must wait for control.
  Key workInControl(const QString& otherwise) const;

  std::vector<Record> workers_;
  Dataset qSaraksts{Db()};

  QLabel* lbLaiks = New<QLabel>("lbLaiks");
  LookupBox* ISDARBINIEKS = New<LookupBox>("ISDARBINIEKS");
  QLineEdit* edKods = New<QLineEdit>("edKods");
  QListWidget* chkNodalas = New<QListWidget>("chkNodalas");
  Grid* grdZQDarbuKontrole = New<Grid>("grdZQDarbuKontrole");
  QPushButton* btFullRefresh = NewButton("btFullRefresh", "Atjaunot", "refresh");
  QPushButton* btPienemt = New<QPushButton>("btPienemt", "Pieņemt");
  QPushButton* btNepienemt = New<QPushButton>("btNepienemt", "Nepieņemt");
  QPushButton* btAtceltKontroli = New<QPushButton>("btAtceltKontroli");
  QPushButton* btAtteli = New<QPushButton>("btAtteli", "Attēli");
  QPushButton* btClose = NewButton("btClose", "Aizvērt", "close");
  QTimer* tmLaiks = New<QTimer>("tmLaiks", this);
};

inline QPointer<TDarbuKontrole> DarbuKontrole;
