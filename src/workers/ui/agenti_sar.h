#pragma once

#include "workers/ui/tree_window.h"

/// The workers and teams in one tree: the workers at the top, then the teams, each with its
/// members under it. A member of a team therefore shows twice.
class TAgentiSar : public TreeWindow {
 public:
  explicit TAgentiSar(QWidget* owner);

 private:
  void btNewClick();
  void btNewSubClick();
  void btEditClick();
  void btDeleteClick();
  void btMekletClick();
  void btCopyClick();
  /// Shows the row's record, whose save needs the right given.
  void openRecord(Key key, Right saveRight);

  QToolButton* btNew = addTool("btNew", "Jauns", "add", "Jauns ieraksts", Right::Add);
  QToolButton* btCopy = addTool("btCopy", "&Kopēt", "copy", {}, Right::Add);
  QToolButton* btNewSub =
      addTool("btNewSub", "Jauns zem tekošā", "add", "Jauna grupa zem tekošās", Right::Add);
  QToolButton* btEdit = addTool("btEdit", "Labot", "edit", "Ieraksta rekvizīti", Right::Edit);
  QToolButton* btDelete = addTool("btDelete", "Dzēst", "delete", "Dzēst ierakstu", Right::Delete);
  QToolButton* btMeklet = addTool("btMeklet", "Meklēt", "search", {});
  QToolButton* btClose = addTool("btClose", "Aizvērt", "close", "Aizvērt logu");
};

inline QPointer<TAgentiSar> AgentiSar;
