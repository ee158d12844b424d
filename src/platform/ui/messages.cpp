#include "platform/ui/messages.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

int RunBox(QMessageBox::Icon icon, const QString& text, const QString& caption,
           QMessageBox::StandardButtons buttons) {
  QMessageBox box{icon, caption.isEmpty() ? QApplication::applicationName() : caption, text,
                  buttons, QApplication::activeWindow()};
  box.setTextFormat(Qt::PlainText);  // messages quote stored texts, which must not become markup
  return box.exec();
}

void Tell(QMessageBox::Icon icon, const QString& text, const QString& caption) {
  if (PromptAnswerer) {
    PromptAnswerer({Prompt::Kind::Message, text});
  } else {
    RunBox(icon, text, caption, QMessageBox::Ok);
  }
}

std::optional<QString> Chosen(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  return path;
}

}  // namespace

void ShowMessage(const QString& text, const QString& caption) {
  Tell(QMessageBox::NoIcon, text, caption);
}

void ShowFailure(const QString& text) { Tell(QMessageBox::Critical, text, {}); }

bool Ask(const QString& question, const QString& caption) {
  if (PromptAnswerer) return PromptAnswerer({Prompt::Kind::Question, question}).has_value();
  return RunBox(QMessageBox::Question, question, caption, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

std::optional<QString> AskFileToOpen(const QString& filter, const QString& start,
                                     const QString& caption) {
  if (PromptAnswerer) return PromptAnswerer({Prompt::Kind::File, filter});
  return Chosen(QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, start, filter));
}

std::optional<QString> AskFileToSave(const QString& filter, const QString& suggested,
                                     const QStringList& suffixes) {
  // The dialog would ask about the name as typed, before the suffix that makes it another file.
  std::optional<QString> path =
      PromptAnswerer
          ? PromptAnswerer({Prompt::Kind::File, filter})
          : Chosen(QFileDialog::getSaveFileName(QApplication::activeWindow(), {}, suggested, filter,
                                                nullptr, QFileDialog::DontConfirmOverwrite));
  if (!path) return path;
  if (!suffixes.isEmpty() && !suffixes.contains(QFileInfo{*path}.suffix(), Qt::CaseInsensitive)) {
    *path += '.' + suffixes.front();
  }
  const QFileInfo chosen{*path};
  if (chosen.exists() || chosen.isSymLink()) {
    const QString question = QCoreApplication::translate(
        "QFileDialog", "%1 already exists.\nDo you want to replace it?");
    if (!Ask(question.arg(chosen.fileName()))) return std::nullopt;
  }
  return path;
}
