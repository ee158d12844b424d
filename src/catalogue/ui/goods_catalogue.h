#pragma once

#include <QMenuBar>
#include <QSplitter>
#include <QTreeWidget>

#include "catalogue/goods_list.h"
#include "common/main_form_dati.h"
#include "goods/ui/goods_record_page.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"

/// The catalogue of works, materials, products and tools: the tree of goods groups beside the
/// goods of the chosen group. It is also the picker through which other windows choose goods.
class Tn_klprec : public Form, private GoodsRecordHost {
 public:
  explicit Tn_klprec(QWidget* owner);
  ~Tn_klprec() override;

  /// Goods to show, in their own group, when the window is next shown; 0 for none. Cleared then.
  Key PreselectedIsn = 0;
  /// The goods that the user picked, by a double click or Enter in the list, since the window was
  /// last shown; 0 when none were.
  Key PickedIsn = 0;

  /// Reads the list again for the chosen group, or for the search, and stands on its first row.
  void RefreshGoodsList();
  /// Enables the commands that the user's rights and the chosen group allow.
  void UpdateGoodsButtons();

 protected:
  void FormShow() override;

 private:
  struct Rights {
    bool edit = false;
    bool add = false;
    bool remove = false;
  };

  // GoodsRecordHost
  Key currentGoods() const override { return BrowN_KLPREC.key(); }
  Key currentGroup() const override;
  void showRecordPage() override;
  void goodsSaved(Key goods) override;
  void shZimjuSkaitsDblClick() override;

  // goods_catalogue.cpp: the window and its list
  QWidget* listPage();
  QWidget* groupPane();
  void buildMenu();
  void setListColumns();
  /// Fills the tree and stands on the group, or on the group chosen before when it is 0.
  void fillTree(Key group = 0);
  void applyPriceFormat();
  void readSettings();

  // goods_catalogue_commands.cpp: what the user does
  void wireCommands();
  void TreeView1Change();
  void grdN_KLPRECDblClick();
  void AtliktClick();
  void MekletClick();
  void SortBy(const QString& field);
  void LappusesChange();
  /// Turning to the list leaves the record page: what was typed there is forgotten.
  void SarakstsSheetShow();
  void SpdzestPreciClick();
  void JaunaGrupaClick();
  void LabotGrupuClick();
  void DzestGrupuClick();
  /// Shows the group dialog on the group, 0 for a new one, and the tree on the saved group.
  void editGroup(Key group);

  Rights rights_;
  GoodsListQuery list_;
  /// The goods picked last, by any caller, on which the list stands when nothing is preselected.
  Key lastPicked_ = 0;
  int priceDecimals_ = 2;

  Dataset BrowN_KLPREC{Db()};

  QMenuBar* menu_ = new QMenuBar{this};
  QAction* JaunaPrece = New<QAction>("JaunaPrece", "Jauna prece", this);
  QAction* Kop1 = New<QAction>("Kop1", "Kopēt preci no esošās", this);
  QAction* DzestPreci = New<QAction>("DzestPreci", "Dzēst preci", this);

  QSplitter* splitter_ = New<QSplitter>("splitter", Qt::Horizontal);
  QTreeWidget* TreeView1 = New<QTreeWidget>("TreeView1");
  QPushButton* btJaunaGrupa = NewButton("btJaunaGrupa", "Jauna", "add");
  QPushButton* btLabotGrupu = NewButton("btLabotGrupu", "Labot", "edit");
  QPushButton* btDzestGrupu = NewButton("btDzestGrupu", "Dzēst", "delete");
  QTabWidget* Lappuses = New<QTabWidget>("Lappuses");
  QWidget* SarakstsSheet = nullptr;
  GoodsRecordPage* Dati1Sheet = nullptr;
  Grid* grdN_KLPREC = New<Grid>("grdN_KLPREC");
  QPushButton* NewN_KLPREC = NewButton("NewN_KLPREC", "Jauna", "add");
  QPushButton* SpKopetJaunam = NewButton("SpKopetJaunam", "Kopēt", "copy");
  QPushButton* SpDzestPreci = NewButton("SpDzestPreci", "Dzēst", "delete");
  QLineEdit* shMeklet = New<QLineEdit>("shMeklet");
  QPushButton* btMeklet = NewButton("btMeklet", "&Meklēt", "search");
  QPushButton* Atlikt = NewButton("Atlikt", "Aizvērt", "close");
};

inline QPointer<Tn_klprec> n_klprec;

/// Makes the catalogue window, with this owner, unless it exists already.
void EnsureGoodsCatalogueForm(QWidget* owner);

/// Lets the user pick goods in the catalogue, opened over the owner as a modal window on the
/// preselected goods (0 for none). Returns the picked goods' key, or 0 when the user closed the
/// window without a pick.
Key PickGoods(QWidget* owner, Key preselected = 0);
