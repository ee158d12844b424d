#pragma once

#include <QFrame>
#include <QTimer>
#include <optional>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "shopfloor/terminal_state.h"

/// The shop floor's terminal. A worker swipes a card, whose reader types its code and Enter into a
/// hidden edit, or is picked from the list; the terminal offers what the worker may do now, and
/// returns to its idle screen eleven seconds later.
class TDarbinekuEkrans : public Form {
 public:
  explicit TDarbinekuEkrans(QWidget* owner);

 private:
  void FormActivate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  void SetScreenState(ScreenState state);
  void LoadWorkerState();
  void ShowWork(Key work, const TerminalWorker& worker);
  void ClearWorkFields();
  /// The worker chosen in the list, if any.
  std::optional<TerminalWorker> chosenWorker() const;
  void ISDARBINIEKSCloseUp() { LoadWorkerState(); }
  void edKodsKeyPress();
  void tmTimerTimer();
  void tmTimerSecondsTimer();
  void btDarbuSakuClick();
  void btKontroleClick();
  void btDienasBeigasClick();

  /// Runs an action on the worker and the work as they stand at the click, then clears the
  /// screen, whatever became of the action.
  void act(const std::function<void(const TerminalWorker&, Key)>& action);

  Key CurrentWorkIsn = 0;
  int SecondsLeft = 11;
  std::vector<Record> workers_;

  QLabel* lbLaiks = New<QLabel>("lbLaiks");
  QLabel* lbSeconds = New<QLabel>("lbSeconds");
  LookupBox* ISDARBINIEKS = New<LookupBox>("ISDARBINIEKS");
  QLineEdit* edKods = New<QLineEdit>("edKods");
  QLineEdit* edStacija = New<QLineEdit>("edStacija");
  QLineEdit* edProdukts = New<QLineEdit>("edProdukts");
  QLineEdit* edDarbs = New<QLineEdit>("edDarbs");
  QLineEdit* edKomanda = New<QLineEdit>("edKomanda");
  QLineEdit* edKopaAr = New<QLineEdit>("edKopaAr");
  QLineEdit* edDarbalaiksStart = New<QLineEdit>("edDarbalaiksStart");
  QLineEdit* edDarbalaiksEnd = New<QLineEdit>("edDarbalaiksEnd");
  QLineEdit* edSamaksaBrutto = New<QLineEdit>("edSamaksaBrutto");
  QLineEdit* edSamaksaNetto = New<QLineEdit>("edSamaksaNetto");
  QPlainTextEdit* edPiezimes = New<QPlainTextEdit>("edPiezimes");
  QLineEdit* edDarbaStatuss = New<QLineEdit>("edDarbaStatuss");
  QPushButton* btDarbuSaku = New<QPushButton>("btDarbuSaku", "Darbu sāku");
  QPushButton* btKontrole = New<QPushButton>("btKontrole", "Kontrole");
  QPushButton* btDienasBeigas = New<QPushButton>("btDienasBeigas", "Dienas beigas");
  QFrame* pnDarbuSaku = New<QFrame>("pnDarbuSaku");
  QFrame* pnKontrole = New<QFrame>("pnKontrole");
  QFrame* pnDienasBeigas = New<QFrame>("pnDienasBeigas");
  QPushButton* btClose = NewButton("btClose", "Aizvērt", "close");
  QTimer* tmTimer = New<QTimer>("tmTimer", this);
  QTimer* tmTimerSeconds = New<QTimer>("tmTimerSeconds", this);
};

inline QPointer<TDarbinekuEkrans> DarbinekuEkrans;
