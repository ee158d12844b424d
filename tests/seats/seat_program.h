#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

/// One run of the seat program beside the test, and what it has said so far.
class SeatProgram {
 public:
  /// Starts the seat: test_seat ARGUMENTS.
  explicit SeatProgram(const QStringList& arguments);
  ~SeatProgram();

  /// The lines it has said, one for each round, each box shown and each stop.
  const QStringList& lines();
  /// Waits until it says a line that matches, after the first `from` lines; false when it does not
  /// within the patience, or ends.
  bool says(const QRegularExpression& line, qsizetype from = 0, int patience = 60'000);
  /// Lets it go on from a stop.
  void resume() { process_.write("\n"); }
  /// Ends it as a power cut would.
  void kill();
  /// Waits for its end; true when it ended of itself, with exit code 0.
  bool endsWell(int patience = 60'000);
  /// What it said, for a failure message.
  QString transcript();

 private:
  QProcess process_;
  QByteArray pending_;
  QStringList lines_;
};
