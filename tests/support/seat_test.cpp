#include "support/seat_test.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "platform/seat/clock.h"
#include "platform/seat/files.h"
#include "platform/ui/messages.h"

namespace {

QByteArray ContentOf(const QString& path) {
  QFile file{path};
  return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray{"(nav nolasāms)"};
}

}  // namespace

OpenedFiles::OpenedFiles() { QDesktopServices::setUrlHandler("file", this, "open"); }

OpenedFiles::~OpenedFiles() { QDesktopServices::unsetUrlHandler("file"); }

void OpenedFiles::open(const QUrl& url) {
  files << url.toLocalFile();
  if (meanwhile) meanwhile();
  read << ContentOf(files.back());
}

void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text << '"'; }

void PrintTo(const Value& value, std::ostream* out) {
  *out << (value.isNull() ? "NULL" : value.toText());
}

std::ostream& operator<<(std::ostream& out, const QString& text) {
  return out << text.toStdString();
}

testing::Matcher<const QString&> Has(const QString& part) {
  return testing::ResultOf([](const QString& text) { return text.toStdString(); },
                           testing::HasSubstr(part.toStdString()));
}

Moment At(const QString& text) { return ParseMoment(text).value(); }

testing::Matcher<const QString&> CopyOf(const QString& path) {
  const QFileInfo original{path};
  const QByteArray content = ContentOf(path);
  return testing::Truly([=](const QString& handed) {
    const QFileInfo copy{handed};
    return copy.absoluteFilePath() != original.absoluteFilePath() &&
           copy.fileName() == original.fileName() && copy.isFile() && !copy.isSymLink() &&
           handed.startsWith(TemporaryFolder()) && ContentOf(handed) == content;
  });
}

QString FailureOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const Error& error) {
    return MessageOf(error);
  }
  return {};
}

SeatTest::SeatTest()
    : systemTemporary_(qgetenv("TMPDIR")), desktop_(std::make_unique<OpenedFiles>()) {
  QDir{inFolder({})}.mkdir("tmp");
  qputenv("TMPDIR", inFolder("tmp").toLocal8Bit());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, inFolder("settings"));
  qputenv("XDG_CONFIG_HOME", inFolder("settings").toLocal8Bit());  // for the programs it starts
  SetClock(kTestMorning);
  PromptAnswerer = [this](const Prompt& prompt) -> std::optional<QString> {
    if (prompt.kind == Prompt::Kind::Message) {
      messages_ << prompt.text;
      if (prompt.isFailure) errorBoxes_ << prompt.text;
      return std::nullopt;
    }
    questions_ << prompt.text;
    if (prompt.fileBox) fileBoxes_.push_back(*prompt.fileBox);
    if (answers_.empty()) {
      ADD_FAILURE() << "Unexpected question: " << prompt.text;
      return std::nullopt;
    }
    auto answer = answers_.front();
    answers_.pop_front();
    return answer;
  };
}

SeatTest::~SeatTest() {
  if (systemTemporary_.isNull()) {
    qunsetenv("TMPDIR");
  } else {
    qputenv("TMPDIR", systemTemporary_);
  }
  PromptAnswerer = nullptr;
  EXPECT_THAT(messages_, IsEmpty()) << "Unexpected messages";
  EXPECT_TRUE(answers_.empty()) << "An expected question was not asked";
}

void SeatTest::at(const QString& moment) { SetClock(At(moment)); }

QString SeatTest::writeFile(const QString& name, const QByteArray& content) const {
  QFile file{inFolder(name)};
  EXPECT_TRUE(file.open(QFile::WriteOnly));
  file.write(content);
  return file.fileName();
}

const QStringList& SeatTest::openedFiles() const { return desktop_->files; }

const QList<QByteArray>& SeatTest::readByDesktop() const { return desktop_->read; }

void SeatTest::whileHandingOver(std::function<void()> step) {
  desktop_->meanwhile = std::move(step);
}
