#include "seats/seat_program.h"

#include <QDeadlineTimer>

#include "support/folders.h"

SeatProgram::SeatProgram(const QStringList& arguments) {
  process_.setProcessChannelMode(QProcess::MergedChannels);
  process_.start(InBuildFolder("bin/test_seat"), arguments);
}

SeatProgram::~SeatProgram() { kill(); }

const QStringList& SeatProgram::lines() {
  pending_ += process_.readAll();
  for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
    lines_ << QString::fromUtf8(pending_.left(end));
    pending_.remove(0, end + 1);
  }
  return lines_;
}

bool SeatProgram::says(const QRegularExpression& line, qsizetype from, int patience) {
  const QDeadlineTimer deadline{patience};
  for (;;) {
    const QStringList& said = lines();
    for (qsizetype index = from; index < said.size(); ++index) {
      if (line.match(said[index]).hasMatch()) return true;
    }
    if (deadline.hasExpired() || process_.state() == QProcess::NotRunning) return false;
    process_.waitForReadyRead(20);
  }
}

void SeatProgram::kill() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.kill();
  process_.waitForFinished();
}

bool SeatProgram::endsWell(int patience) {
  if (!process_.waitForFinished(patience)) return false;
  lines();
  return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

QString SeatProgram::transcript() {
  QStringList said = lines();
  said.removeIf(
      [](const QString& line) { return line.startsWith("This plugin does not support"); });
  // The first lines and the last tell most; the rounds between are alike.
  const QStringList shown = said.size() <= 60 ? said : said.mid(0, 30) + said.mid(said.size() - 30);
  return shown.join('\n');
}
