#pragma once

#include <QApplication>

/// The application object: Latvian whatever the machine's locale, and with a last line of defence
/// that shows an exception escaping an event handler.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};
