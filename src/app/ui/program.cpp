#include "app/ui/program.h"

#include <QApplication>
#include <memory>

#include "app/login.h"
#include "app/ui/login_dialog.h"
#include "app/ui/main_form.h"
#include "app/ui/start_form.h"
#include "common/main_form_dati.h"
#include "platform/ui/messages.h"

namespace {

Key LogonIsn() { return EnterPasword ? EnterPasword->LogonIsn : 0; }

void Work() {
  if (!StartForm->logIn()) return;
  const std::unique_ptr<TMainForm> mainForm{&Ensure(MainForm, EnterPasword->databaseName())};
  mainForm->present();
  QApplication::exec();
}

}  // namespace

void RunProgram(const std::optional<QString>& shortDateFormat) {
  // The sibling product on the same seat reads and writes dates by this setting.
  if (shortDateFormat && *shortDateFormat != "dd.MM.yyyy") {
    ShowMessage(
        "Datuma jābūt formātā dd.MM.yyyy\n"
        "To iestāda Control panel -> Regional settings -> Date");
    return;
  }

  QApplication::setWindowIcon(Icon("projects"));
  TMainFormDati data;
  const std::unique_ptr<TStartForm> startForm{&Ensure(StartForm)};
  try {
    Work();
    WriteLogoff(LogonIsn(), "OK");
  } catch (const std::exception& error) {
    Guarded([&] { WriteLogoff(LogonIsn(), MessageOf(error)); });
    ShowFailure(MessageOf(error));
  } catch (...) {
    ShowFailure({});
  }
}
