// The media command interface over Qt Multimedia's sound effects.
#include "desktop/Sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

namespace {

/// One player per wave file, created at its first cue and kept until shutdown.
QHash<QString, QSoundEffect *> &players()
{
    static QHash<QString, QSoundEffect *> effects;
    return effects;
}

bool isShutDown = false;

/// The file in `folder` whose name matches `fileName` ignoring case, or an empty string.
QString findIgnoringCase(const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
    if (!dir.exists())
        return {};
    const QStringList entries = dir.entryList({fileName}, QDir::Files | QDir::Readable);
    for (const QString &entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

/// The URL of a media file named by a command's path, or an empty URL.
QUrl resolve(const QString &path)
{
    static const QString mediaFolder = QStringLiteral("\\windows\\media\\");
    if (!path.startsWith(mediaFolder, Qt::CaseInsensitive))
        return {};
    const QString fileName = path.mid(mediaFolder.size());
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('\\')) ||
        fileName.contains(QLatin1Char('/')))
        return {};
    const QString own = findIgnoringCase(userMediaFolder(), fileName);
    if (!own.isEmpty())
        return QUrl::fromLocalFile(own);
    const QString builtIn = findIgnoringCase(QStringLiteral(":/media"), fileName);
    if (!builtIn.isEmpty())
        return QUrl(QStringLiteral("qrc") + builtIn);
    return {};
}

QSoundEffect *makeEffect(const QUrl &source)
{
    // A program that never calls shutdownSound() still releases them with its application.
    static const bool releasedAtExit = (qAddPostRoutine(shutdownSound), true);
    (void)releasedAtExit;
    auto *effect = new QSoundEffect;
    effect->setSource(source);
    return effect;
}

QSoundEffect *playerFor(const QString &path)
{
    const QString key = path.toLower();
    auto &effects = players();
    auto found = effects.find(key);
    if (found != effects.end()) {
        QSoundEffect *effect = found.value();
        // An effect whose loading failed ignores play() until it is made again.
        if (effect != nullptr && effect->status() == QSoundEffect::Error) {
            const QUrl source = effect->source();
            delete effect;
            effect = makeEffect(source);
            found.value() = effect;
        }
        return effect;
    }
    const QUrl url = resolve(path);
    QSoundEffect *effect = (url.isValid() && !url.isEmpty()) ? makeEffect(url) : nullptr;
    // A file that cannot be found is remembered too, so it is looked up only once.
    effects.insert(key, effect);
    return effect;
}

} // namespace

QString userMediaFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/media");
}

void mciExecute(const char *command)
{
    if (command == nullptr || isShutDown)
        return;
    const QString text = QString::fromLocal8Bit(command).trimmed();
    static const QString verb = QStringLiteral("play ");
    if (!text.startsWith(verb, Qt::CaseInsensitive))
        return;
    if (QSoundEffect *effect = playerFor(text.mid(verb.size()).trimmed()))
        effect->play();
}

void prepareSound()
{
    for (int n = 1; n <= 6; ++n)
        playerFor(QStringLiteral("\\windows\\media\\ravolo%1.wav").arg(n));
}

void shutdownSound()
{
    isShutDown = true;
    auto &effects = players();
    for (QSoundEffect *effect : std::as_const(effects)) {
        if (effect != nullptr) {
            effect->stop();
            delete effect;
        }
    }
    const bool wereLoaded = !effects.isEmpty();
    effects.clear();
    // Gives the sound server's thread time to finish with the closed streams: Qt Multimedia's
    // clean-up at exit races it otherwise.
    if (wereLoaded)
        QThread::msleep(150);
}
