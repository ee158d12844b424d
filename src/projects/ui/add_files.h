#pragma once

#include <QTreeWidget>

#include "platform/data/dataset.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "projects/attached_files.h"

/// The files attached to a project or a product, grouped under folder names, as a tree. The files
/// themselves are never copied; a file is opened by the desktop's own program for it.
///
/// The caller sets FileList and AllowEdit, shows the dialog and, when the row is being edited,
/// takes FileList back. FileList is rewritten only when the tree was changed.
class TAddFiles : public Form {
 public:
  explicit TAddFiles(QWidget* owner);

  QString FileList;
  bool AllowEdit = false;

 private:
  void FormShow() override;
  void FormClose() override;
  void LoadFileTree();
  void FailiTreeChange();
  void btAddClick();
  void btOpenClick();
  void btDeleteClick();

  AttachedFiles folders_;
  QString unread_;
  bool changed_ = false;

  QTreeWidget* FailiTree = New<QTreeWidget>("FailiTree");
  QLineEdit* edKatalogs = New<QLineEdit>("edKatalogs");
  QPushButton* btOpen = NewButton("btOpen", "Atvērt failu", "file");
  QPushButton* btAdd = NewButton("btAdd", "Pievienot", "add");
  QPushButton* btDelete = NewButton("btDelete", "Dzēst", "delete");
  QPushButton* btClose = NewButton("btClose", "Aizvērt", "close");
};

inline QPointer<TAddFiles> AddFiles;

/// Shows the files attached to the current row of the dataset, whose column FAILI holds them, in
/// the one dialog, which belongs to the owner; a row being edited takes them back.
void ShowAttachedFiles(QWidget* owner, Dataset& data);
