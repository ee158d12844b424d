#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include "platform/db/account.h"

/// A real Firebird server on loopback, for as long as the object lives.
class PrivateServer {
 public:
  PrivateServer();
  ~PrivateServer() { kill(); }

  /// Starts it, also after kill(), and returns when it listens.
  void start();
  /// Ends it as a power cut would.
  void kill();

  static Account account() { return {"SYSDBA", "tikai-testiem"}; }
  /// A file of this machine as a seat names it.
  QString pathOf(const QString& file) const {
    return QString{"127.0.0.1/%1:%2"}.arg(port_).arg(file);
  }

 private:
  QTemporaryDir folder_;
  quint16 port_;
  QProcess process_;
};
