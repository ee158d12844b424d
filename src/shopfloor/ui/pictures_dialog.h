#pragma once

#include <QListWidget>

#include "common/ui/picture_file_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

/// The list of a work's picture files: added, removed, looked at, and saved into the work.
class TAtteliEdit : public Form {
 public:
  explicit TAtteliEdit(QWidget* owner);

  /// The work, set before the dialog is shown.
  Key WorkIsn = 0;

 private:
  void FormShow() override;
  void btAddAttelsClick();
  void btDelAttelsClick();
  void btViewAttelsClick();
  void btSaveClick();
  /// The selected path; empty when there is none.
  QString selectedPath() const;

  OpenFileBox OpenDialog1 = PictureFileBox();
  QListWidget* shAtteliList = New<QListWidget>("shAtteliList");
  QPushButton* btAddAttels = NewButton("btAddAttels", "Pievienot", "add");
  QPushButton* btDelAttels = NewButton("btDelAttels", "Dzēst", "delete");
  QPushButton* btViewAttels = NewButton("btViewAttels", "Apskatīt", "picture");
  QPushButton* btSave = NewButton("btSave", "Saglabāt", "save");
  QPushButton* btClose = NewButton("btClose", "Aizvērt", "close");
};

inline QPointer<TAtteliEdit> AtteliEdit;
