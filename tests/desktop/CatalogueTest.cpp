// Checks every translation file against its sources, what a translator may not change, and
// that the program speaks each one in the locale that asks for it.
#include "Catalogue.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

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

// Which lines of a box start with blanks: the source indents them to place them in the box.
QString indents(const QString &text)
{
    QString marks;
    for (const QString &line : text.split(QLatin1Char('\r')))
        marks += line.startsWith(QLatin1Char(' ')) ? QLatin1Char('>') : QLatin1Char('.');
    return marks;
}

QString catalogueFolder()
{
    return QStringLiteral(RAVOLO_TS_DIR);
}

/// The live translation of a source in a catalogue, or a null string.
QString translationOf(const QList<CatalogueEntry> &entries, const QString &context,
                      const QString &source)
{
    for (const CatalogueEntry &entry : entries)
        if (!entry.isVanished && entry.comment.isEmpty() && entry.context == context &&
            entry.source == source)
            return entry.translation;
    return {};
}

struct Run
{
    QString out;
    QString err;
    int status = -1;
};

/// The program run with one argument in a locale, as a shell would start it.
Run runProgram(const QString &lang, const QString &argument)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), lang);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(RAVOLO_PROGRAM), {argument});
    if (!program.waitForFinished(20000))
        return {};
    return {QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError()), program.exitCode()};
}

const char *const Usage = "Usage: ravolo [OPTION]\n"
                          "Ravolo Pro, a dice game of flaps for one to four players.\n"
                          "With no option, the game's window opens.\n"
                          "\n"
                          "  -h, --help     show this help and exit\n"
                          "  -v, --version  show the version and exit";
const char *const Refusal = "ravolo: unknown argument '%1'; try 'ravolo --help'";

} // namespace

class CatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    void translationsKeepWhatTheCodeReliesOn_data()
    {
        QTest::addColumn<QString>("path");
        const QDir folder(catalogueFolder());
        const QStringList files = folder.entryList({QStringLiteral("*.ts")}, QDir::Files);
        QVERIFY(!files.isEmpty());
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << folder.filePath(file);
    }
    void translationsKeepWhatTheCodeReliesOn()
    {
        QFETCH(QString, path);
        // A catalogue left out of the build would never reach the player.
        const QStringList built = QStringLiteral(RAVOLO_TS_FILES).split(QLatin1Char(','));
        QVERIFY2(built.contains(QFileInfo(path).fileName()), "not in the build's catalogues");
        const QList<CatalogueEntry> entries = readCatalogue(path);
        QVERIFY2(!entries.isEmpty(), "no messages read");
        for (const CatalogueEntry &entry : entries) {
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
            // Boxes keep the paragraph and line layout of the source, and its indented lines.
            QVERIFY2(breaks(entry.translation) == breaks(entry.source), qPrintable(where));
            QVERIFY2(indents(entry.translation) == indents(entry.source), qPrintable(where));
        }
    }

    // The usage and a refusal, printed before any window: in the catalogue's words under the
    // locale of each language, a region of its own falling back to the language.
    void programSpeaksTheLocalesLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("catalogue");
        const QDir folder(catalogueFolder());
        for (const QString &file : folder.entryList({QStringLiteral("*.ts")}, QDir::Files)) {
            const QString language = file.mid(7).chopped(3); // ravolo_<language>.ts
            const QString lang = QLocale(language).name() + QStringLiteral(".UTF-8");
            QTest::newRow(qPrintable(lang)) << lang << folder.filePath(file);
        }
        const struct
        {
            const char *lang;
            const char *file;
        } regions[] = {
            {"fr_CA.UTF-8", "ravolo_fr.ts"},
            {"fr_BE.UTF-8", "ravolo_fr.ts"},
            {"es_MX.UTF-8", "ravolo_es.ts"},
            {"it_CH.UTF-8", "ravolo_it.ts"},
            {"de_AT.UTF-8", "ravolo_de.ts"},
            {"nl_BE.UTF-8", "ravolo_nl.ts"},
            {"ru_UA.UTF-8", "ravolo_ru.ts"},
            {"en_GB.UTF-8", ""},
            {"C", ""},
        };
        for (const auto &region : regions)
            QTest::newRow(region.lang)
                << QString::fromLatin1(region.lang)
                << (*region.file ? folder.filePath(QLatin1String(region.file)) : QString());
    }
    void programSpeaksTheLocalesLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(QString, catalogue);
        QString usage = QString::fromUtf8(Usage);
        QString refusal = QString::fromUtf8(Refusal);
        if (!catalogue.isEmpty()) {
            const QList<CatalogueEntry> entries = readCatalogue(catalogue);
            usage = translationOf(entries, QStringLiteral("CommandLine"), usage);
            refusal = translationOf(entries, QStringLiteral("CommandLine"), refusal);
            QVERIFY(!usage.isNull() && !refusal.isNull());
        }
        const Run help = runProgram(lang, QStringLiteral("--help"));
        QCOMPARE(help.out, usage + QLatin1Char('\n'));
        QCOMPARE(help.status, 0);
        const Run wrong = runProgram(lang, QStringLiteral("--fullscreen"));
        QCOMPARE(wrong.err, refusal.arg(QLatin1String("--fullscreen")) + QLatin1Char('\n'));
        QCOMPARE(wrong.status, 2);
    }
};

QTEST_MAIN(CatalogueTest)
#include "CatalogueTest.moc"
