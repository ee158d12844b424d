#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

/// The search box of the client list and of the workers tree. It searches nothing itself: the
/// caller shows it and then reads what was typed, which may be empty.
class TFindN_KLIENT : public Form {
 public:
  explicit TFindN_KLIENT(QWidget* owner);

  QString searchText() const { return shMeklet->text(); }

 private:
  /// Each search starts from an empty text.
  void FormActivate() override;

  QLineEdit* shMeklet = New<QLineEdit>("shMeklet");
  QPushButton* btMeklet = NewButton("btMeklet", "&Meklēt", "search");
};

/// Shared by the windows that search; the first of them to need it makes it.
inline QPointer<TFindN_KLIENT> FindN_KLIENT;
