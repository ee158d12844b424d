#include "platform/ui/wiring.h"

#include <QTabWidget>

#include "platform/base/error.h"
#include "platform/db/database_error.h"
#include "platform/ui/messages.h"

namespace {

/// The window's name, or else its caption.
QString NameOf(QWidget* control) {
  if (!control) return {};
  const QWidget* window = control->window();
  return window->objectName().isEmpty() ? window->windowTitle() : window->objectName();
}

}  // namespace

bool Guarded(const std::function<void()>& step, QWidget* window) {
  try {
    step();
    return true;
  } catch (const Refusal& refusal) {
    ShowMessage(MessageOf(refusal));
    if (window && !refusal.control().isEmpty()) {
      // A page's handler may refuse a field of another page of its window.
      auto* control = window->findChild<QWidget*>(refusal.control());
      if (!control) control = window->window()->findChild<QWidget*>(refusal.control());
      if (control) Focus(control);
    }
  } catch (const DatabaseError& error) {
    // With the server gone, there is nowhere to keep the detail.
    const bool lost = error.cause() == DatabaseError::Cause::ConnectionLost;
    if (KeepFailureDetail && !lost && error.serverText() != MessageOf(error)) {
      KeepFailureDetail(NameOf(window), error.serverText());
    }
    ShowFailure(MessageOf(error));
  } catch (const std::exception& error) {
    ShowFailure(MessageOf(error));
  } catch (...) {
    ShowFailure({});
  }
  return false;
}

void Focus(QWidget* control) {
  for (QWidget* page = control; !page->isWindow(); page = page->parentWidget()) {
    // A page lies in a stack, and the stack in its tab widget.
    auto* pages = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
    if (pages && pages->indexOf(page) >= 0) pages->setCurrentWidget(page);
  }
  control->setFocus();
}
