#include "exhibit_file.h"

// Placeholder until the exhibit window is built.
bool exhibit_file_exists(const QString &)
{
    return false;
}

QString exhibit_text(const QByteArray &)
{
    return QString();
}
