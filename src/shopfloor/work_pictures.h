#pragma once

#include <QStringList>

#include "platform/base/value.h"

// The pictures of a work are the paths of their files, each framed by bars and joined, in
// O_ZQ_DARBI.FOTO: "|C:\F\a.jpg||C:\F\b.png|". A text without bars is one path.

QStringList ParsePictureList(const QString& text);
QString PictureListText(const QStringList& paths);

QStringList ReadWorkPictures(Key work);
/// Stores the list; an empty one as no pictures at all.
void SaveWorkPictures(Key work, const QStringList& paths);

/// Whether the path can stand in the list: a bar would split it.
bool IsStorablePicturePath(const QString& path);
/// Whether the path names a PNG or JPG file that is there.
bool IsViewablePicture(const QString& path);
