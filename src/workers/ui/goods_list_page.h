#pragma once

#include <QListWidget>

#include "platform/base/error.h"
#include "platform/ui/controls.h"
#include "platform/ui/wiring.h"

/// A page of the worker dialog with a list of goods: the tools that the worker holds, or the works
/// that the worker does, numbered in the worker's order. Only the dialog's save stores the list.
class GoodsListPage : public Panel {
 public:
  enum class Kind { Tools, Works };

  explicit GoodsListPage(Kind kind);

  void setRows(const QStringList& rows);
  QStringList rows() const;

 private:
  /// -1 when no row is selected.
  int selectedRow() const;
  /// Adds the goods that the user picks in the catalogue, at the end.
  void addClick();
  void deleteClick();
  /// Moves the selected work one row up (-1) or down (1); the numbers stay on their places.
  void move(int step);

  Kind kind_;
  QListWidget* list_;
  QPushButton* add_;
  QPushButton* delete_;
};
