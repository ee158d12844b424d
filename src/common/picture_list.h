#pragma once

#include <QStringList>

// The pictures of a work are the paths of their files, each framed by bars and joined, in
// O_ZQ_DARBI.FOTO: "|C:\F\a.jpg||C:\F\b.png|". A text without bars is one path.

QStringList ParsePictureList(const QString& text);
QString PictureListText(const QStringList& paths);
