#include "app/ui/start_form.h"

#include "app/ui/login_dialog.h"
#include "common/rights.h"
#include "platform/base/error.h"
#include "platform/ui/layout.h"

TStartForm::TStartForm() : Form(nullptr, "Kalvetra") {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setPalette(QPalette{QColor{"silver"}});
  setFixedSize(506, 214);

  auto* Image1 = New<QLabel>("Image1");
  Image1->setPixmap(Icon("splash").pixmap(502, 208));
  Image1->setAlignment(Qt::AlignCenter);
  setLayout(Flush(Column{Image1}));
}

bool TStartForm::logIn() {
  present();
  TEnterPasword& dialog = Ensure(EnterPasword, this);
  dialog.showModal();
  if (!dialog.LoggedIn) return false;
  try {
    LoadUserRights(dialog.verifiedUser());
  } catch (const Error& error) {
    throw Error{"Nevarēju atvērt lietotāju tabulu (O_USERS), darbs tiek pārtraukts !!!\n\n" +
                MessageOf(error)};
  }
  return true;
}
