#include "support/private_server.h"

#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/base/error.h"
#include "support/folders.h"

namespace {

quint16 FreePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost);
  return probe.serverPort();
}

bool Listens(quint16 port) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, port);
  return socket.waitForConnected(1000);
}

}  // namespace

PrivateServer::PrivateServer() : port_(FreePort()) {
  process_.setProcessChannelMode(QProcess::ForwardedChannels);
  start();
}

void PrivateServer::start() {
  // Every preset builds below build/, where the unpacked server is kept once for all of them.
  process_.start(
      InSourceFolder("tests/support/private_server"),
      {InSourceFolder("build"), folder_.path(), QString::number(port_), account().password});
  const QDeadlineTimer patience{120'000};
  while (!Listens(port_)) {
    process_.waitForFinished(50);
    if (process_.state() == QProcess::NotRunning || patience.hasExpired()) {
      throw Error{"The private server did not start"};
    }
  }
}

void PrivateServer::kill() {
  process_.kill();
  process_.waitForFinished();
}
