// The media command interface over libcanberra: the sound server caches each cue and mixes
// every play of it.
#include "desktop/system/Sound.h"

#include "desktop/look/Twips.h"

#include <canberra.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>

#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace {

/// Cues waiting for the sound layer's thread beyond this many are dropped: the server is not
/// keeping up, and a late cue is no use.
constexpr std::size_t MaxPending = 32;
/// After a failed connection, cues stay silent this long before the next attempt.
constexpr std::chrono::seconds RetryAfter{5};
/// How long shutdownSound() waits for the sound layer's thread.
constexpr std::chrono::milliseconds ShutdownWait{300};

/// The file in `folder` whose name matches `fileName` ignoring case, or an empty string.
QString findIgnoringCase(const QString &folder, const QString &fileName)
{
    if (folder.isEmpty())
        return {};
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

/// The file name that a command's path names in the media folder, or an empty string.
QString mediaFileName(const QString &path)
{
    static const QString mediaFolder = QStringLiteral("\\windows\\media\\");
    if (!path.startsWith(mediaFolder, Qt::CaseInsensitive))
        return {};
    const QString fileName = path.mid(mediaFolder.size());
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('\\')) ||
        fileName.contains(QLatin1Char('/')))
        return {};
    return fileName;
}

/// The name of a file's sample in the server's cache. It changes with the file's content as
/// far as its place, size and time of change tell, so a replaced cue is uploaded afresh and
/// the same file is uploaded once, however many runs play it.
std::string sampleName(const QByteArray &path, const struct stat &info)
{
    std::uint64_t hash = 14695981039346656037ULL; // 64-bit FNV-1a
    const auto mix = [&hash](const void *data, std::size_t size) {
        const auto *bytes = static_cast<const unsigned char *>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash ^= bytes[i];
            hash *= 1099511628211ULL;
        }
    };
    mix(path.constData(), static_cast<std::size_t>(path.size()));
    const long long facts[] = {
        static_cast<long long>(info.st_dev), static_cast<long long>(info.st_ino),
        static_cast<long long>(info.st_size), static_cast<long long>(info.st_mtim.tv_sec),
        static_cast<long long>(info.st_mtim.tv_nsec)};
    mix(facts, sizeof facts);
    char name[32];
    std::snprintf(name, sizeof name, "ravolo-%016llx", static_cast<unsigned long long>(hash));
    return name;
}

/// Plays the cues handed to it, in order, each as a play of its own. Only its thread talks to
/// libcanberra, so no caller ever waits on the sound server.
class CuePlayer
{
public:
    CuePlayer(QString userFolder, QString builtInFolder, QByteArray applicationName,
              QByteArray applicationId)
        : m_userFolder(std::move(userFolder)), m_builtInFolder(std::move(builtInFolder)),
          m_applicationName(std::move(applicationName)), m_applicationId(std::move(applicationId))
    {
        m_thread = std::thread([this] { run(); });
    }

    /// Deleted only once stop() has ended the thread.
    ~CuePlayer() = default;

    /// Drops what is still waiting, closes the connection and ends the thread, waiting for it
    /// at most `limit`. False when the thread is still inside a call to the sound server
    /// then (a server that does not answer): it goes on using this object.
    bool stop(std::chrono::milliseconds limit)
    {
        std::unique_lock lock(m_mutex);
        m_stopping = true;
        m_pending.clear();
        m_wake.notify_one();
        if (!m_ended.wait_for(lock, limit, [this] { return m_hasEnded; }))
            return false;
        lock.unlock();
        m_thread.join();
        return true;
    }

    CuePlayer(const CuePlayer &) = delete;
    CuePlayer &operator=(const CuePlayer &) = delete;

    void play(const QString &fileName)
    {
        {
            const std::lock_guard lock(m_mutex);
            if (m_pending.size() >= MaxPending)
                return;
            m_pending.push_back(fileName);
        }
        m_wake.notify_one();
    }

private:
    void run()
    {
        for (;;) {
            QString next;
            bool isAhead = false;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] {
                    return m_stopping || !m_pending.empty() || !m_ahead.isEmpty();
                });
                if (m_stopping)
                    break;
                if (!m_pending.empty()) {
                    next = std::move(m_pending.front());
                    m_pending.pop_front();
                } else {
                    next = m_ahead.takeFirst();
                    isAhead = true;
                }
            }
            try {
                if (isAhead)
                    upload(next);
                else
                    start(next);
            } catch (...) {
                // A cue that cannot be played is passed over.
            }
        }
        close();
        const std::lock_guard lock(m_mutex);
        m_hasEnded = true;
        m_ended.notify_all();
    }

    /// The file a cue's name stands for, and the name of its sample in the server's cache.
    struct CueFile
    {
        QByteArray path;
        std::string sample;
    };

    std::optional<CueFile> locate(const QString &fileName) const
    {
        // Looked up at each play, so a cue the user drops in or replaces is heard at once.
        QString path = findIgnoringCase(m_userFolder, fileName);
        if (path.isEmpty())
            path = findIgnoringCase(m_builtInFolder, fileName);
        if (path.isEmpty())
            return std::nullopt;
        const QByteArray file = QFile::encodeName(QDir(path).absolutePath());
        struct stat info = {};
        if (::stat(file.constData(), &info) != 0 || !S_ISREG(info.st_mode))
            return std::nullopt;
        return CueFile{file, sampleName(file, info)};
    }

    void start(const QString &fileName)
    {
        const std::optional<CueFile> cue = locate(fileName);
        if (!cue)
            return;
        m_ahead.removeAll(fileName.toUpper());
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (!open())
                return;
            // Under its event id the server plays the cached sample; libcanberra uploads it
            // from the file first when the server does not hold it yet.
            const int result = ca_context_play(m_context, 0, CA_PROP_EVENT_ID, cue->sample.c_str(),
                                               CA_PROP_MEDIA_FILENAME, cue->path.constData(),
                                               CA_PROP_CANBERRA_CACHE_CONTROL, "permanent",
                                               CA_PROP_MEDIA_ROLE, "event", nullptr);
            if (result != CA_ERROR_DISCONNECTED && result != CA_ERROR_STATE)
                return;
            // The server went away since the last cue: once more on a new connection.
            close();
        }
    }

    /// Hands the server a cue's sample before its first play, so that play starts at once.
    void upload(const QString &fileName)
    {
        const std::optional<CueFile> cue = locate(fileName);
        if (!cue || m_context == nullptr)
            return;
        ca_context_cache(m_context, CA_PROP_EVENT_ID, cue->sample.c_str(), CA_PROP_MEDIA_FILENAME,
                         cue->path.constData(), CA_PROP_CANBERRA_CACHE_CONTROL, "permanent",
                         nullptr);
    }

    bool open()
    {
        if (m_context != nullptr)
            return true;
        const auto now = std::chrono::steady_clock::now();
        if (m_failedAt && now - *m_failedAt < RetryAfter)
            return false;
        ca_context *context = nullptr;
        int result = ca_context_create(&context);
        if (result == CA_SUCCESS && !m_applicationName.isEmpty())
            result = ca_context_change_props(context, CA_PROP_APPLICATION_NAME,
                                             m_applicationName.constData(), nullptr);
        if (result == CA_SUCCESS && !m_applicationId.isEmpty())
            result = ca_context_change_props(context, CA_PROP_APPLICATION_ID,
                                             m_applicationId.constData(), nullptr);
        if (result == CA_SUCCESS)
            result = ca_context_open(context);
        if (result != CA_SUCCESS) {
            if (context != nullptr)
                ca_context_destroy(context);
            m_failedAt = now;
            if (!m_hasWarned) {
                m_hasWarned = true;
                const QString why = QString::fromUtf8(ca_strerror(result));
                qWarning("%s", qPrintable(QCoreApplication::translate(
                                              "Sound", "No sound: the sound server cannot be "
                                                       "reached (%1)")
                                              .arg(why)));
            }
            return false;
        }
        m_failedAt.reset();
        m_context = context;
        // The other cues go to the new connection's server while the game waits for clicks.
        m_ahead.clear();
        for (int n = 1; n <= 6; ++n)
            m_ahead.append(QStringLiteral("RAVOLO%1.WAV").arg(n));
        return true;
    }

    void close()
    {
        if (m_context != nullptr)
            ca_context_destroy(m_context);
        m_context = nullptr;
        m_ahead.clear();
    }

    const QString m_userFolder;
    const QString m_builtInFolder;
    const QByteArray m_applicationName;
    const QByteArray m_applicationId;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<QString> m_pending;
    bool m_stopping = false;
    std::condition_variable m_ended;
    bool m_hasEnded = false;

    // Used by the thread alone.
    ca_context *m_context = nullptr;
    /// Cues, by file name in capitals, to upload before their first play.
    QStringList m_ahead;
    std::optional<std::chrono::steady_clock::time_point> m_failedAt;
    bool m_hasWarned = false;

    std::thread m_thread;
};

// All used on the user-interface thread alone.
CuePlayer *player = nullptr;
/// A player whose thread was still busy with the server at shutdown; never deleted.
CuePlayer *abandoned = nullptr;
bool isShutDown = false;

} // namespace

QString userMediaFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/media");
}

QString shownUserMediaFolder()
{
    QString folder = QDir::cleanPath(userMediaFolder());
    const QString home = QDir::cleanPath(QDir::homePath());
    if (home != QLatin1String("/") &&
        (folder == home || folder.startsWith(home + QLatin1Char('/'))))
        folder = QLatin1Char('~') + folder.mid(home.size());
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString builtInMediaFolder()
{
    return gameDataFolder(QStringLiteral("sounds"));
}

void mciExecute(const char *command)
{
    if (command == nullptr || isShutDown)
        return;
    try {
        const QString text = QString::fromLocal8Bit(command).trimmed();
        static const QString verb = QStringLiteral("play ");
        if (!text.startsWith(verb, Qt::CaseInsensitive))
            return;
        const QString fileName = mediaFileName(text.mid(verb.size()).trimmed());
        if (fileName.isEmpty())
            return;
        if (player == nullptr) {
            player = new CuePlayer(userMediaFolder(), builtInMediaFolder(),
                                   QGuiApplication::applicationDisplayName().toUtf8(),
                                   QGuiApplication::desktopFileName().toUtf8());
            // A program that never calls shutdownSound() still ends the thread with its
            // application object.
            static const bool endsWithApplication = (qAddPostRoutine(shutdownSound), true);
            (void)endsWithApplication;
        }
        player->play(fileName);
    } catch (...) {
        // No thread, no memory: the cue is passed over.
    }
}

void shutdownSound()
{
    isShutDown = true;
    if (player == nullptr)
        return;
    // Closing the connection takes a moment; a frozen server would hold the game for half a
    // minute, so a thread still waiting on it is left behind to end with the process.
    if (player->stop(ShutdownWait)) {
        delete player;
    } else {
        qWarning("%s", qPrintable(QCoreApplication::translate(
                           "Sound", "The sound server does not answer: not waiting for it")));
        abandoned = player;
    }
    player = nullptr;
}
