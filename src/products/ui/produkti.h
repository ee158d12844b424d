#pragma once

#include <QTabWidget>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "products/produkti_dati.h"

class MaterialsPage;
class ProductsPage;
class WorksPage;

/// The products window: the products of every project, and the works and the materials of the
/// current one. Turning to a page lists its rows anew, which drops unsaved input there.
class TProdukti : public Form {
 public:
  explicit TProdukti(QWidget* owner);
  ~TProdukti() override;

  /// "Produkti \ " and the current product's name.
  QString BuildWorksCaption() const;
  /// The works caption, " \ " and the current work's name.
  QString BuildMaterialsCaption() const;

 private:
  void FormShow() override;
  void FormActivate() override;
  void pgProduktiChange();
  void pgDarbiMaterialiChange();
  void tbProduktiShow();
  void tbDarbiMaterialiShow();
  void tbMaterialiShow();
  void LoadProductSettings();
  void SaveProductSettings() const;

  TProduktiDati& data_;
  QString SavedCaption = "Produkti";
  bool CanSeeCosts = false;

  QTabWidget* pgProdukti = New<QTabWidget>("pgProdukti");
  QTabWidget* pgDarbiMateriali = New<QTabWidget>("pgDarbiMateriali");
  ProductsPage* tbProdukti;
  WorksPage* tbDarbi;
  MaterialsPage* tbMateriali;
};

inline QPointer<TProdukti> Produkti;
