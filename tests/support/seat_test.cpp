#include "support/seat_test.h"

#include <QDesktopServices>
#include <QFile>
#include <QSettings>

#include "platform/seat/clock.h"
#include "platform/ui/messages.h"

OpenedFiles::OpenedFiles() { QDesktopServices::setUrlHandler("file", this, "open"); }

OpenedFiles::~OpenedFiles() { QDesktopServices::unsetUrlHandler("file"); }

void OpenedFiles::open(const QUrl& url) { files << url.toLocalFile(); }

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

QString FailureOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const Error& error) {
    return MessageOf(error);
  }
  return {};
}

SeatTest::SeatTest() : desktop_(std::make_unique<OpenedFiles>()) {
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
