#pragma once

#include "common/main_form_dati.h"
#include "common/ui/color_box.h"
#include "common/ui/picture_file_box.h"
#include "goods/goods_record.h"
#include "goods/ui/picture_box.h"
#include "platform/ui/bind.h"
#include "platform/ui/wiring.h"

/// What the record page needs of the window that shows it beside its list of goods.
class GoodsRecordHost {
 public:
  /// The goods on which the list stands; 0 when it is empty.
  virtual Key currentGoods() const = 0;
  /// The group in which new goods start; 0 when none is chosen.
  virtual Key currentGroup() const = 0;
  /// Turns to the record page.
  virtual void showRecordPage() = 0;
  /// The goods were saved: the list is to show them, on its own page.
  virtual void goodsSaved(Key goods) = 0;
  /// The user asks for another number of price decimals.
  virtual void shZimjuSkaitsDblClick() = 0;

 protected:
  ~GoodsRecordHost() = default;
};

/// The record page of the goods catalogue: one goods row, new, copied or changed.
class GoodsRecordPage : public Panel {
 public:
  explicit GoodsRecordPage(GoodsRecordHost& host);
  ~GoodsRecordPage() override;

  /// The row of the list's current goods, or new goods, being edited.
  Dataset EditN_KLPREC{Db(), "N_KLPREC"};
  /// The unit with which new goods start: that of the goods last saved at this seat.
  QString LastUnit;

  /// Each time the page is turned to: the list's current goods go into editing, unless new goods
  /// are being edited already.
  void Dati1SheetShow();
  void NewN_KLPRECClick();
  void SpKopetJaunamClick();
  /// Forgets what was typed, as leaving the page does.
  void dropChanges() { EditN_KLPREC.cancel(); }
  /// What the user may do, read when the window is shown.
  void setRights(const GoodsRights& rights);
  /// A format such as "#0.00" for the price.
  void SetPriceFieldFormats(const QString& format);

  QPushButton* btSaveDati = NewButton("btSaveDati", "&Saglabāt", "save");

 private:
  // goods_record_page.cpp: the page and its commands
  void BeginGoodsRecordEdit();
  /// What the bound controls do not show of the row: its colour, picture and net price.
  void showRowExtras();
  void fillGroups();
  /// Fills the lists of groups and units, the first time they are needed.
  void prepareLists();
  void updateSaveButton();
  void btSaveDatiClick();

  // goods_record_handlers.cpp: what the page's fields do
  void wireHandlers();
  void showVatRate();
  void shNodoklisChoose();
  void EdArtikulsExit();
  void ARTIKULS2Exit();
  void PARDCENA1Exit();
  void shPard1BEZExit();
  void cmbPRECGRUPEnter();
  void LoadGoodsPicture();
  bool eventFilter(QObject* watched, QEvent* event) override;

  using EditExit = std::pair<QLineEdit*, void (GoodsRecordPage::*)()>;
  /// The boxes whose handler runs each time the focus leaves them.
  std::vector<EditExit> exits_;
  GoodsRecordHost& host_;
  GoodsRights rights_;

  QLineEdit* EdArtikuls = New<QLineEdit>("EdArtikuls");
  QLineEdit* GNOS = New<QLineEdit>("GNOS");
  QLineEdit* GNOS2 = New<QLineEdit>("GNOS2");
  QLineEdit* INOS = New<QLineEdit>("INOS");
  QComboBox* shNodoklis = New<QComboBox>("shNodoklis");
  QLineEdit* ARTIKULS2 = New<QLineEdit>("ARTIKULS2");
  QLineEdit* ARTIKULS3 = New<QLineEdit>("ARTIKULS3");
  QCheckBox* CheckPAKALPOJUMS = New<QCheckBox>("CheckPAKALPOJUMS", "Pakalpojums");
  LookupBox* cmbPRECGRUP = New<LookupBox>("cmbPRECGRUP");
  QComboBox* MERVIENIBA = New<QComboBox>("MERVIENIBA");
  ColorBox* cmbColor = New<ColorBox>("cmbColor");
  QLineEdit* IEVDAT = New<QLineEdit>("IEVDAT");
  QLineEdit* PARDCENA1 = New<QLineEdit>("PARDCENA1");
  QLineEdit* shPard1BEZ = New<QLineEdit>("shPard1BEZ");
  PictureBox* Image1 = New<PictureBox>("Image1");
  OpenFileBox OpenDialog1 = PictureFileBox();
  QLabel* shZimjuSkaits = New<QLabel>("shZimjuSkaits", "P_c_form: 0.000000");
};
