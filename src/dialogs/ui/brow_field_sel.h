#pragma once

#include <QListWidget>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

class Grid;

/// The column chooser. It offers the columns of a grid but for the first two, and stores the
/// chosen ones in the seat's settings as "|FIELD|" each; the caller then shows and hides them.
class TBrowFieldSel : public Form {
 public:
  explicit TBrowFieldSel(QWidget* owner);

  /// The settings key under the root, as "\Klienti".
  QString RegistrySubkey;
  QString RegistryValueName;
  Grid* TargetGrid = nullptr;

 private:
  void FormActivate() override;
  void FormClose() override;

  QListWidget* lbLauki = New<QListWidget>("lbLauki");
  QPushButton* btAizvert = NewButton("btAizvert", "Aizvērt", "close");
};

inline QPointer<TBrowFieldSel> BrowFieldSel;
