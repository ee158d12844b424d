#pragma once

#include "common/main_form_dati.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"

/// The rows of one list table, by name or by number, which the user's rights let him add, copy,
/// edit and delete. The project stages are edited in their own dialog.
class TKlasifikators : public Form {
 public:
  TKlasifikators(QWidget* owner, const QString& rightCode);

  /// Read at each calling up, so that what the caller sets before showing the window holds.
  QString RightCode;
  QString TableName;

 private:
  void FormShow() override;
  void FormActivate() override;
  void FormClose() override;

  void JaunsClick();
  void KopetClick();
  void LabotClick();
  void DzestClick();
  void SortBy(const QString& field);
  void editStage(Key order);
  /// Reads the list again and stands on the row, or else where it stood.
  void refresh(Key key);
  bool hasDialog() const;

  QString listedTable_;
  QString sortField_ = "GNOS";
  bool descending_ = false;
  Dataset rows_{Db()};

  Grid* grdKlasifikators = New<Grid>("grdKlasifikators");
  QPushButton* btJauns = NewButton("btJauns", "&Jauns", "add");
  QPushButton* btKopet = NewButton("btKopet", "&Kopēt", "copy");
  QPushButton* btLabot = NewButton("btLabot", "&Labot", "edit");
  QPushButton* btDzest = NewButton("btDzest", "&Dzēst", "delete");
  QPushButton* btAizvert = NewButton("btAizvert", "Ai&zvērt", "close");
};

inline QPointer<TKlasifikators> Klasifikators;

/// Makes the list window, the first time, with the rights code that it tests.
void EnsureKlasifikatorsForm(QWidget* owner, const QString& rightCode);
