// Checks every translation file against its sources: what a translator may not change.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Entry
{
    QString context;
    QString source;
    QString comment;
    QString translation;
};

// The text of the current element; lupdate writes a carriage return as <byte value="xd"/>.
QString readText(QXmlStreamReader &xml)
{
    QString text;
    const QStringView end = xml.name();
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

QList<Entry> readCatalogue(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QList<Entry> entries;
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            entry = {context, readText(xml), {}, {}};
        else if (xml.name() == QLatin1String("comment"))
            entry.comment = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            entry.translation = readText(xml);
            entries.append(entry);
        }
    }
    return xml.hasError() ? QList<Entry>{} : entries;
}

QStringList placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QStringList found;
    for (const auto &match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

// The runs of carriage returns in order: the paragraph breaks and line breaks of a box,
// and whether the text ends in one.
QString breaks(const QString &text)
{
    static const QRegularExpression run(QStringLiteral("\r+"));
    QStringList found;
    for (const auto &match : run.globalMatch(text))
        found << QString::number(match.capturedLength());
    return found.join(QLatin1Char(' ')) + (text.endsWith(QLatin1Char('\r')) ? " at the end" : "");
}

} // namespace

class CatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    void translationsKeepWhatTheCodeReliesOn_data()
    {
        QTest::addColumn<QString>("path");
        const QDir folder(QStringLiteral(RAVOLO_TS_DIR));
        const QStringList files = folder.entryList({QStringLiteral("*.ts")}, QDir::Files);
        QVERIFY(!files.isEmpty());
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << folder.filePath(file);
    }
    void translationsKeepWhatTheCodeReliesOn()
    {
        QFETCH(QString, path);
        const QList<Entry> entries = readCatalogue(path);
        QVERIFY2(!entries.isEmpty(), "no messages read");
        for (const Entry &entry : entries) {
            const QString where = entry.context + QStringLiteral(": ") + entry.source.left(50);
            QVERIFY2(!entry.translation.trimmed().isEmpty(), qPrintable(where));
            // Each value must find its place, and no placeholder may be left unfilled; only a
            // value the comment calls empty ("%1 is empty") may be left out.
            QStringList expected = placeholders(entry.source);
            QStringList found = placeholders(entry.translation);
            for (const QString &empty : placeholders(entry.comment)) {
                if (entry.comment.contains(empty + QLatin1String(" is empty"))) {
                    found.removeAll(empty);
                    expected.removeAll(empty);
                }
            }
            QVERIFY2(found == expected, qPrintable(where));
            // Boxes keep the paragraph and line layout of the source.
            QVERIFY2(breaks(entry.translation) == breaks(entry.source), qPrintable(where));
        }
    }
};

QTEST_MAIN(CatalogueTest)
#include "CatalogueTest.moc"
