#include "exhibit_file.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

bool exhibit_file_exists(const QString &name)
{
    if (name.isEmpty())
        return false;
#ifdef Q_OS_WIN
    const std::filesystem::path path(name.toStdWString());
#else
    const std::filesystem::path path(QFile::encodeName(name).toStdString());
#endif
    // status() follows a symbolic link to what it names; only an ordinary
    // file counts, so a FIFO or a device is never opened (opening a FIFO
    // would block until a writer came along).
    std::error_code error;
    if (std::filesystem::status(path, error).type() != std::filesystem::file_type::regular)
        return false;
#ifdef Q_OS_WIN
    const DWORD attributes = GetFileAttributesW(reinterpret_cast<const wchar_t *>(name.utf16()));
    if (attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0)
        return false;
    return true;
#else
    // A name starting with a dot is a hidden file.
    return !QFileInfo(name).isHidden();
#endif
}

QString exhibit_text(const QByteArray &bytes)
{
    QStringDecoder decode(QStringDecoder::System);
    const QString decoded = decode(bytes);

    // Built in one pass: every line end becomes CR LF, and a last line
    // without an end gets one.
    QString text;
    const qsizetype n = decoded.size();
    text.reserve(n + n / 8 + 2);
    const QChar *chars = decoded.constData();
    qsizetype line_start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (chars[i] != u'\r')
            continue;
        text.append(chars + line_start, i - line_start);
        text += QLatin1String("\r\n");
        if (i + 1 < n && chars[i + 1] == u'\n')
            ++i;
        line_start = i + 1;
    }
    if (line_start < n) {
        text.append(chars + line_start, n - line_start);
        text += QLatin1String("\r\n");
    }
    return text;
}
