#pragma once

#include <QMenuBar>
#include <QTabBar>
#include <QToolButton>

#include "common/key_set.h"
#include "common/main_form_dati.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"

/// The clients, narrowed by a letter, a text and their kind, and the commands on them.
class Tn_klientSaraksts : public Form {
 public:
  explicit Tn_klientSaraksts(QWidget* owner);

  /// The client last chosen by a double click or Enter; the list returns to it when it is called
  /// up.
  Key PickedIsn = 0;

  /// Reads the list again with the window's filters, and stands on the row at the same place.
  void RefreshClientList();

 private:
  QToolButton* addButton(const QString& name, const QString& hint, const QString& icon);
  void FormShow() override;
  void FormActivate() override;
  void FormClose() override;
  void BurtiChange();
  void shKlientiEdited();
  void shKlientiEnter();
  void grdSarakstsTitleClick(const QString& field);
  void grdSarakstsDblClick();
  void NewKlientsClick();
  void KopJaunKlientsClick();
  void EditN_KLIENTClick();
  /// Shows the record dialog for the key, and reads the list again afterwards.
  void showRecord(Key isn);
  void DzestClick();
  void btCenasRaditClick();
  void ApplyClientColumnChoice();

  // client_list_search.cpp
  void spMekletKlientuClick();
  void spTurpinMeklClick();
  /// Makes the first listed of the hits from this one on current, going round at the end.
  bool showHit(size_t from);
  void setContinueEnabled(bool enabled);
  void showNotFound();

  Dataset MainSql{Db()};
  QString LetterFilter;
  QString SearchText;
  QString SortColumn;
  bool CanAddClient = false;
  bool CanDeleteClient = false;
  /// The clients that the last search found in the database, and the one shown last.
  Keys hits_;
  size_t hit_ = 0;

  QMenuBar* MainMenu1 = New<QMenuBar>("MainMenu1");
  QAction* Mekltklientu1 = New<QAction>("Mekltklientu1", "Meklēt klientu", this);
  QAction* Turpintmekltklientu1 =
      New<QAction>("Turpintmekltklientu1", "Turpināt meklēt klientu", this);
  QTabBar* Burti = New<QTabBar>("Burti");
  Grid* grdSaraksts = New<Grid>("grdSaraksts");
  QLineEdit* shKlienti = New<QLineEdit>("shKlienti");
  RadioGroup* rdPircPiegAtlase = New<RadioGroup>(
      "rdPircPiegAtlase", "", QStringList{"Visi", "Pircēji", "Piegādātāji"}, Qt::Horizontal);
  QToolButton* NewKlients;
  QToolButton* KopJaunKlients;
  QToolButton* EditN_KLIENT;
  QToolButton* Dzest;
  QToolButton* spMekletKlientu;
  QToolButton* spTurpinMekl;
  QToolButton* btCenasRadit;
  QToolButton* Atlikt;
};

inline QPointer<Tn_klientSaraksts> n_klientSaraksts;

/// Makes the client list and its record dialog, unless they exist.
void EnsureClientListForm(QWidget* owner);
