// SPDX-License-Identifier: GPL-3.0-or-later
// Resources compiled into the program, found by type and name without regard to case.
#include "platform/Resources.h"

#include <QDir>
#include <QResource>
#include <QString>

namespace platform {

namespace {

// The entry of folder whose name equals name without regard to case, or empty.
QString MatchingEntry(const QDir& folder, QDir::Filters filter, std::string_view name)
{
    const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    const QStringList entries = folder.entryList(filter | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

} // namespace

std::optional<QByteArray> FindResource(std::string_view type, std::string_view name)
{
    const QString typeEntry = MatchingEntry(QDir(QStringLiteral(":/")), QDir::Dirs, type);
    if (typeEntry.isEmpty())
        return std::nullopt;
    const QDir folder(QStringLiteral(":/") + typeEntry);
    const QString nameEntry = MatchingEntry(folder, QDir::Files, name);
    if (nameEntry.isEmpty())
        return std::nullopt;
    const QResource resource(folder.filePath(nameEntry));
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    // Uncompressed resources are read in place; they live as long as the program.
    return QByteArray::fromRawData(
        reinterpret_cast<const char*>(resource.data()), static_cast<qsizetype>(resource.size()));
}

} // namespace platform
