#include "platform/db/sql_text.h"

#include <algorithm>

namespace {

bool IsNameCharacter(QChar character) {
  return character.isLetterOrNumber() || character == '_' || character == '$';
}

bool IsComment(QStringView token) { return token.startsWith(u"--") || token.startsWith(u"/*"); }

/// The quoted text, comment, word, parameter or single character with which the text begins.
QStringView FirstToken(QStringView text) {
  const auto through = [&](QStringView closing, qsizetype from) {
    const qsizetype at = text.indexOf(closing, from);
    return at < 0 ? text : text.first(at + closing.size());
  };
  if (text[0] == '\'' || text[0] == '"') return through(text.first(1), 1);
  if (text.startsWith(u"--")) return through(u"\n", 2);
  if (text.startsWith(u"/*")) return through(u"*/", 2);
  if (text[0] != ':' && !IsNameCharacter(text[0])) return text.first(1);
  return {text.begin(), std::find_if_not(text.begin() + 1, text.end(), IsNameCharacter)};
}

bool Is(QStringView token, QStringView keyword) {
  return token.compare(keyword, Qt::CaseInsensitive) == 0;
}

}  // namespace

PositionalSql ToPositional(const QString& sql) {
  PositionalSql result;
  QStringView rest = sql;
  while (!rest.isEmpty()) {
    const QStringView token = FirstToken(rest);
    if (Is(token, u"BEGIN") || Is(token, u"DECLARE")) break;
    if (token[0] == ':' && token.size() > 1) {
      result.names << token.mid(1).toString();
      result.text += '?';
    } else {
      result.text += token;
    }
    rest = rest.mid(token.size());
  }
  result.text += rest;
  return result;
}

QStringList SplitScript(const QString& script) {
  QStringList statements;
  QString terminator = ";";
  QString statement;
  for (QStringView rest = script; !rest.isEmpty();) {
    const QStringView token = FirstToken(rest);
    rest = rest.mid(token.size());
    if (token != terminator) {
      statement += IsComment(token) ? u"\n" : token;
      continue;
    }
    statement = statement.trimmed();
    if (statement.startsWith("SET TERM ")) {
      terminator = statement.back();
    } else if (!statement.isEmpty()) {
      statements << statement;
    }
    statement.clear();
  }
  if (!statement.trimmed().isEmpty()) statements << statement.trimmed();
  return statements;
}

QString WideParameter(const QString& name) {
  return "CAST(:" + name + " AS VARCHAR(" + QString::number(kWideTextLength) + "))";
}

QString BlobStart(const QString& column, int length) {
  const QString characters = QString::number(length);
  return "CAST(SUBSTRING(" + column + " FROM 1 FOR " + characters + ") AS VARCHAR(" + characters +
         "))";
}
