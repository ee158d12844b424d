#pragma once

#include <QMenu>

#include "workers/ui/tree_window.h"

/// The stations as a tree, as far as the user may see them.
class TNodalasSar : public TreeWindow {
 public:
  explicit TNodalasSar(QWidget* owner);

  /// Lifts the user's limit on stations for a user who may see them all.
  bool UseAllStationsRight = false;

 private:
  void FormShow() override;
  void fillTree() override;
  void btNewClick();
  void btJaunsZemTekosaClick();
  void btEditClick();
  void btDzestClick();
  void Prvietotdotogrupuuzpirmolmeni1Click();
  /// Shows the row's record, whose save needs the right given.
  void openRecord(Key key, Right saveRight);

  QToolButton* btNew = addTool("btNew", "Jauns", "add", "Jauns ieraksts", Right::Add);
  QToolButton* btJaunsZemTekosa =
      addTool("btJaunsZemTekosa", "Jauns zem tekošā", "add", "Jauna grupa zem tekošās", Right::Add);
  QToolButton* btEdit = addTool("btEdit", "Labot", "edit", "Ieraksta rekvizīti", Right::Edit);
  QToolButton* btDzest = addTool("btDzest", "Dzēst", "delete", "Dzēst ierakstu", Right::Delete);
  QToolButton* btClose = addTool("btClose", "Aizvērt", "close", "Aizvērt logu");
  QMenu* NodaluMenu = New<QMenu>("NodaluMenu", this);
  QAction* Prvietotdotogrupuuzpirmolmeni1 =
      New<QAction>("Prvietotdotogrupuuzpirmolmeni1", "Pārvietot doto nodaļu uz pirmo līmeni", this);
};

inline QPointer<TNodalasSar> NodalasSar;
