#pragma once

#include "platform/data/dataset.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"

/// Every material of every work of one product, a line for each, by the material's name.
class TMaterialuList : public Form {
 public:
  explicit TMaterialuList(QWidget* owner);

  Key ProductIsn = 0;

 private:
  void FormShow() override;

  Dataset qMaterialuList;
  Grid* grdMaterialuList = New<Grid>("grdMaterialuList");
  QPushButton* btClose = NewButton("btClose", "Aizvērt", "close");
};

inline QPointer<TMaterialuList> MaterialuList;
