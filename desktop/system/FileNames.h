// File and folder names as the file system holds them: bytes, listed and shown.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

/// A name of bytes as the player sees it: UTF-8, with a replacement character for each byte
/// that is not, and a control character (a newline, say) shown as its picture, so that a
/// name always takes one line.
QString shownFileName(const QByteArray &name);

/// `path` made absolute (against the working folder) and clean: no "." or ".." parts, no
/// doubled or trailing "/". Works on bytes alone, so nothing of a name is lost.
QByteArray cleanFolderPath(const QByteArray &path);

/// The working folder, by its real bytes.
QByteArray workingFolder();

/// `name` inside `folder`, with no second "/" after the root.
QByteArray joinedPath(const QByteArray &folder, const QByteArray &name);

struct FolderEntry
{
    QByteArray name;
    QString shown;
};

/// The entries of `folder` that are folders (isFolders) or regular files, following links,
/// without the hidden ones (names beginning with "."), sorted by their shown names ignoring
/// case. Empty when the folder cannot be read.
std::vector<FolderEntry> folderEntries(const QByteArray &folder, bool isFolders);

/// Whether `path` is a folder that may be listed and entered.
bool isOpenableFolder(const QByteArray &path);
