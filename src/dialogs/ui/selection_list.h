#pragma once

#include <QListWidget>

#include "dialogs/selection.h"
#include "platform/ui/controls.h"
#include "platform/ui/wiring.h"

/// One page of the selection dialog: a list to tick, with "all", "none" and the reverse switch.
/// Its controls are named after the page, as lbDarbi and btDarbiVisi.
class SelectionList : public Panel {
 public:
  SelectionList(SelectionPage page, const QString& name);

  SelectionPage page() const { return page_; }
  /// Reads the page's rows again; the ticks stay on the rows that are still offered.
  void reload();
  bool isLoaded() const { return loaded_; }
  Selection selection() const;

 private:
  void tickAll(bool ticked);

  SelectionPage page_;
  bool loaded_ = false;
  QListWidget* list;
  QPushButton* btVisi;
  QPushButton* btNeviens;
  QCheckBox* chkPretejs;
};
