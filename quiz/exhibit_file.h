#pragma once
// Exhibit and diagram files: the existence test and the reading of an
// exhibit's text. QtCore only.

#include <QByteArray>
#include <QString>

// Only an ordinary, non-hidden file of that name counts; a directory, FIFO,
// device or hidden file counts as missing.
bool exhibit_file_exists(const QString &name);

// The exhibit text of a file's bytes, decoded in the system's 8-bit code
// page: every line (ended by CR LF or a lone CR; a lone LF stays inside its
// line) followed by CR LF.
QString exhibit_text(const QByteArray &bytes);
