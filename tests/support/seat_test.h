#pragma once

#include <gmock/gmock.h>

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>

#include "platform/base/error.h"
#include "platform/base/value.h"
#include "platform/ui/messages.h"
#include "support/test_day.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const Value& value, std::ostream* out);
std::ostream& operator<<(std::ostream& out, const QString& text);

template <>
class testing::internal::UniversalPrinter<Moment> {
 public:
  static void Print(Moment moment, std::ostream* out) { *out << MomentText(moment); }
};

/// Matches a QString that has this text in it.
testing::Matcher<const QString&> Has(const QString& part);

/// "02.03.2026 09:00" or "02.03.2026" as a moment.
Moment At(const QString& text);

/// Matches the path of a file that the program handed to the desktop in place of the one at this
/// path: a copy of its bytes under its name, in the user's own temporary folder.
testing::Matcher<const QString&> CopyOf(const QString& path);

/// The text of the Error that the step throws; empty when it throws none.
QString FailureOf(const std::function<void()>& step);

/// Takes the files that the program hands to the desktop to open, and opens none, but reads each
/// as the desktop would, after whatever another user does meanwhile.
class OpenedFiles : public QObject {
  Q_OBJECT

 public:
  OpenedFiles();
  ~OpenedFiles() override;

  Q_INVOKABLE void open(const QUrl& url);
  QStringList files;
  QList<QByteArray> read;
  std::function<void()> meanwhile;
};

/// A seat of the test's own: a folder, a temporary folder in it, empty settings, a stopped clock,
/// and boxes that are answered from a queue. A message that the test never reads, or a question
/// without an answer, fails it.
class SeatTest : public testing::Test {
 protected:
  SeatTest();
  ~SeatTest() override;

  /// Sets the clock: at("02.03.2026 09:00").
  static void at(const QString& moment);

  QString inFolder(const QString& name) const { return folder_.filePath(name); }
  /// Writes a file into the test's folder and returns its path.
  QString writeFile(const QString& name, const QByteArray& content) const;

  void answerYes() { answers_.emplace_back("yes"); }
  /// Says no to the next question, or cancels the next file or text box.
  void answerNo() { answers_.emplace_back(std::nullopt); }
  /// The path for the next file box, or the text for the next text box.
  void answerWith(const QString& text) { answers_.emplace_back(text); }

  /// Drops the answers that no question came to use, as when a command failed before its question.
  void forgetAnswers() { answers_.clear(); }

  /// How many messages were shown since messages() was last called.
  qsizetype messagesWaiting() const { return messages_.size(); }
  /// The messages shown, or the questions asked, since the last call.
  QStringList messages() { return std::exchange(messages_, {}); }
  QStringList questions() { return std::exchange(questions_, {}); }
  /// The boxes for a file to open since the last call, as each was when it opened.
  std::vector<OpenFileBox> fileBoxes() { return std::exchange(fileBoxes_, {}); }
  /// Those of the messages since the last call that came in an error box.
  QStringList errorBoxes() { return std::exchange(errorBoxes_, {}); }
  /// The files that were handed to the desktop to open.
  const QStringList& openedFiles() const;
  /// What the desktop read from each of them.
  const QList<QByteArray>& readByDesktop() const;
  /// Done after a file is handed to the desktop and before the desktop reads it.
  void whileHandingOver(std::function<void()> step);

 private:
  QTemporaryDir folder_;
  QByteArray systemTemporary_;
  std::unique_ptr<OpenedFiles> desktop_;
  std::deque<std::optional<QString>> answers_;
  QStringList messages_;
  QStringList questions_;
  QStringList errorBoxes_;
  std::vector<OpenFileBox> fileBoxes_;
};
