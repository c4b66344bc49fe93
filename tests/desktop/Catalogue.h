// Window-test helpers: a translation file read as the translator wrote it.
#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

struct CatalogueEntry
{
    QString context;
    QString source;
    /// The disambiguation that tells two entries of one source apart.
    QString comment;
    QString translation;
    /// Kept for a text the sources no longer hold (or do not hold yet).
    bool isVanished = false;
};

namespace catalogue_detail {

// The text of the current element; lupdate writes a carriage return as <byte value="xd"/>.
inline QString readText(QXmlStreamReader &xml)
{
    QString text;
    const QString end = xml.name().toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text +=
                QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        else if (xml.isEndElement() && xml.name() == end)
            break;
    }
    return text;
}

} // namespace catalogue_detail

/// Every message of a .ts file, in file order; empty when it cannot be read or parsed.
inline QList<CatalogueEntry> readCatalogue(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QList<CatalogueEntry> entries;
    QString context;
    CatalogueEntry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            entry = {context, catalogue_detail::readText(xml), {}, {}, false};
        } else if (xml.name() == QLatin1String("comment")) {
            entry.comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const auto type = xml.attributes().value(QLatin1String("type"));
            entry.isVanished =
                type == QLatin1String("vanished") || type == QLatin1String("obsolete");
            entry.translation = catalogue_detail::readText(xml);
            entries.append(entry);
        }
    }
    return xml.hasError() ? QList<CatalogueEntry>{} : entries;
}
