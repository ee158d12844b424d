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

/// A box for choosing a file to open that remembers, while its owner lives, which of its filters
/// was chosen last.
struct OpenFileBox {
  QString caption;
  /// "PNG faili (*.png);;JPG faili (*.jpg)": the first is chosen at the first use.
  QString filter;
  /// What the name box shows at first, such as "*.jpg".
  QString fileName;
  /// What a name typed without an extension gets.
  QString defaultSuffix;
  QString chosenFilter;

  /// Gives nothing when the user cancels.
  std::optional<QString> ask();
};

struct Prompt {
  enum class Kind { Message, Question, File };
  Kind kind;
  /// The message, the question or the file filter.
  QString text;
  /// A message in an error box rather than a plain one.
  bool isFailure = false;
  /// The file box, when it is one.
  const OpenFileBox* fileBox = nullptr;
};

/// When set, it answers in the person's place and no box opens. No result means no, or cancel.
inline std::function<std::optional<QString>(const Prompt&)> PromptAnswerer;

/// When set, keeps what the box of a failure does not say, such as the server's own words for
/// rows that another seat holds. The program points it at its error log.
inline std::function<void(const QString& window, const QString& detail)> KeepFailureDetail;
