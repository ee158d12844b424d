#pragma once

// Message and file boxes. This header needs no widgets, so rules may report through it too.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

void ShowMessage(const QString& text, const QString& caption = {});
/// The box for an error that nothing else dealt with.
void ShowFailure(const QString& text);
/// A yes/no question; true only for yes.
bool Ask(const QString& question, const QString& caption = {});

// These give nothing when the user cancels. A filter reads "Attēli (*.png *.jpg)".
std::optional<QString> AskFileToOpen(const QString& filter = {}, const QString& start = {},
                                     const QString& caption = {});
/// A name typed without one of the suffixes gets the first of them before the question whether to
/// replace the file of that name.
std::optional<QString> AskFileToSave(const QString& filter, const QString& suggested,
                                     const QStringList& suffixes = {});

struct Prompt {
  enum class Kind { Message, Question, File };
  Kind kind;
  /// The message, the question or the file filter.
  QString text;
};

/// When set, it answers in the person's place and no box opens. No result means no, or cancel.
inline std::function<std::optional<QString>(const Prompt&)> PromptAnswerer;

/// When set, keeps what the box of a failure does not say, such as the server's own words for
/// rows that another seat holds. The program points it at its error log.
inline std::function<void(const QString& window, const QString& detail)> KeepFailureDetail;
