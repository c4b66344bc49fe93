// The player's language: the translation chosen at start, and the core's messages in it.
#include "desktop/system/Translations.h"

#include "desktop/look/Twips.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

QString translationsFolder()
{
    return gameDataFolder(QStringLiteral("translations"));
}

bool installTranslation(const QLocale &locale, const QString &folder)
{
    for (const QString &name : locale.uiLanguages()) {
        const QLocale language(name);
        // The source texts are English: an English preference ends the search.
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return false;
        auto game = std::make_unique<QTranslator>(QCoreApplication::instance());
        if (!game->load(language, QStringLiteral("ravolo"), QStringLiteral("_"), folder))
            continue;
        QCoreApplication::installTranslator(game.release());
        auto qt = std::make_unique<QTranslator>(QCoreApplication::instance());
        if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt.release());
        return true;
    }
    return false;
}

QString messageText(const core::Message &message)
{
    const core::MessageSource source = core::messageSource(message.id);
    QString pattern = QCoreApplication::translate(source.context, source.text);
    // Before the first new game the player has no name, and a sentence cannot start with the
    // blank left in its place: a translation may word that case on its own (and leave out %1).
    // English has no entry for it and keeps the source.
    if (message.id == core::MessageId::Concedes && !message.values.empty() &&
        message.values.front().empty()) {
        const QString nameless =
            QCoreApplication::translate("Game", "%1, concedes with %2%.", "%1 is empty");
        if (nameless != QLatin1String(source.text))
            pattern = nameless;
    }
    // Filled in after the lookup, so a name or a reason is never taken for a placeholder.
    return fromGameText(core::fillIn(toGameText(pattern), message.values));
}

QString translateEarly(const char *context, const char *source)
{
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            break;
        QTranslator game;
        if (!game.load(language, QStringLiteral("ravolo"), QStringLiteral("_"),
                       translationsFolder()))
            continue;
        const QString text = game.translate(context, source);
        if (!text.isEmpty())
            return text;
        break;
    }
    return QString::fromUtf8(source);
}
