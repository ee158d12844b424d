#pragma once

#include <QString>
#include <QStringList>

/// A statement in the form that the server takes: "?" for each parameter, and their names in order.
struct PositionalSql {
  QString text;
  QStringList names;
};

/// Finds the ":NAME" parameters. Quoted texts, comments and the body of a block or a procedure,
/// where ":NAME" is a variable, are left alone.
PositionalSql ToPositional(const QString& sql);

/// The parameter for comparing with text columns of any width, which differ from one shop's
/// database to the next: a text longer than a column simply matches none of its values. It takes
/// up to kWideTextLength characters; a longer text is refused by the server.
QString WideParameter(const QString& name);
inline constexpr qsizetype kWideTextLength = 4000;

/// The first characters of a text blob as a text column, which a grid can show and sort by.
QString BlobStart(const QString& column, int length);

/// The statements of a script. Each ends with ";", or with what "SET TERM" last named.
QStringList SplitScript(const QString& script);
