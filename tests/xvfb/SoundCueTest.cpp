// Sound cues through a real sound server: the null sink's monitor is recorded and measured.
#include "ByHand.h"

#include "desktop/look/Twips.h"
#include "desktop/system/Sound.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr int Rate = 44100;
/// Sound is looked at in windows of 10 ms.
constexpr qsizetype Window = Rate / 100;
/// Windows louder than this count as sound; the sink's silence is exactly 0.
constexpr double Threshold = 300.0;
/// A sound that follows this much silence is a new onset. Each cue sounds in one piece, and
/// presses are further apart than a cue and this together.
constexpr qsizetype OnsetGap = 10 * Window;

using Samples = std::vector<qint16>;

Samples toSamples(const QByteArray &raw)
{
    Samples samples(static_cast<std::size_t>(raw.size() / 2));
    const auto *bytes = reinterpret_cast<const unsigned char *>(raw.constData());
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<qint16>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    return samples;
}

/// Whether each 10 ms window of `samples` sounds.
std::vector<bool> soundingWindows(const Samples &samples)
{
    std::vector<bool> windows;
    for (std::size_t start = 0; start < samples.size(); start += std::size_t(Window)) {
        const std::size_t end = std::min(samples.size(), start + std::size_t(Window));
        double sum = 0.0;
        for (std::size_t i = start; i < end; ++i)
            sum += static_cast<double>(samples[i]) * samples[i];
        windows.push_back(std::sqrt(sum / static_cast<double>(end - start)) > Threshold);
    }
    return windows;
}

/// How a recording sounds: seconds above the threshold and the sum of squared samples.
struct Loudness
{
    double sounding = 0.0;
    double energy = 0.0;
};

Loudness measure(const Samples &samples)
{
    Loudness result;
    for (bool sounds : soundingWindows(samples))
        result.sounding += sounds ? 0.01 : 0.0;
    for (qint16 sample : samples)
        result.energy += static_cast<double>(sample) * sample;
    return result;
}

/// Where each sound in `samples` begins, as sample indexes.
std::vector<qsizetype> onsets(const Samples &samples)
{
    std::vector<qsizetype> found;
    qsizetype quiet = OnsetGap;
    const std::vector<bool> windows = soundingWindows(samples);
    for (std::size_t w = 0; w < windows.size(); ++w) {
        if (windows[w] && quiet >= OnsetGap)
            found.push_back(static_cast<qsizetype>(w) * Window);
        quiet = windows[w] ? 0 : quiet + Window;
    }
    return found;
}

/// The samples of a 16-bit mono wave file's data chunk.
Samples waveSamples(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    const QByteArray bytes = file.readAll();
    const qsizetype data = bytes.indexOf("data");
    if (data < 0 || bytes.size() < data + 8)
        qFatal("%s has no data chunk", qPrintable(path));
    return toSamples(bytes.mid(data + 8));
}

Samples cueSamples(int n)
{
    return waveSamples(builtInMediaFolder() + QStringLiteral("/RAVOLO%1.WAV").arg(n));
}

/// Writes a 16-bit mono wave file of a steady tone.
bool writeTone(const QString &path, int milliseconds)
{
    const int count = Rate * milliseconds / 1000;
    QByteArray data;
    for (int i = 0; i < count; ++i) {
        const auto sample = static_cast<qint16>(8000 * std::sin(2 * M_PI * 440 * i / Rate));
        data.append(static_cast<char>(sample & 0xff));
        data.append(static_cast<char>((sample >> 8) & 0xff));
    }
    const auto le32 = [](quint32 v) {
        return QByteArray(1, char(v & 0xff)) + char((v >> 8) & 0xff) + char((v >> 16) & 0xff) +
               char((v >> 24) & 0xff);
    };
    const auto le16 = [](quint16 v) { return QByteArray(1, char(v & 0xff)) + char(v >> 8); };
    const QByteArray wave = "RIFF" + le32(36 + data.size()) + "WAVEfmt " + le32(16) + le16(1) +
                            le16(1) + le32(Rate) + le32(Rate * 2) + le16(2) + le16(16) + "data" +
                            le32(data.size()) + data;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(wave) == wave.size();
}

/// Records the default sink's monitor with parec, as 16-bit mono samples, all along.
class Recorder
{
public:
    /// Starts recording and returns once the first samples have come in: the idle sink sends
    /// its first block only after a while, then keeps up with the low latency asked for.
    bool start()
    {
        m_parec.setProgram(QStringLiteral("parec"));
        m_parec.setArguments({QStringLiteral("--device=@DEFAULT_MONITOR@"), QStringLiteral("--raw"),
                              QStringLiteral("--format=s16le"),
                              QStringLiteral("--rate=%1").arg(Rate), QStringLiteral("--channels=1"),
                              QStringLiteral("--latency-msec=10")});
        m_parec.start();
        return m_parec.waitForStarted(5000) && m_parec.waitForReadyRead(10000);
    }

    void stop()
    {
        m_parec.terminate();
        m_parec.waitForFinished(5000);
    }

    /// What has been recorded while `play` ran and for `milliseconds` after it.
    Samples during(const std::function<void()> &play, int milliseconds)
    {
        m_parec.readAllStandardOutput();
        play();
        QTest::qWait(milliseconds);
        QByteArray recorded = m_parec.readAllStandardOutput();
        // Whole samples only.
        recorded.chop(recorded.size() % 2);
        return toSamples(recorded);
    }

private:
    QProcess m_parec;
};

void playCue(int n)
{
    mciExecute(QStringLiteral("play \\windows\\media\\ravolo%1.wav").arg(n).toLatin1().constData());
}

/// The first sample of the first sounding window, or -1.
qsizetype firstSound(const Samples &samples)
{
    const std::vector<bool> windows = soundingWindows(samples);
    const auto found = std::find(windows.begin(), windows.end(), true);
    return found == windows.end() ? -1 : (found - windows.begin()) * Window;
}

/// Where `cue` starts in `recording`, to the sample: of the shifts within 30 ms of where both
/// begin to sound, the one that leaves the least difference between them; -1 if nothing
/// sounds.
qsizetype placeOf(const Samples &cue, const Samples &recording)
{
    const qsizetype heard = firstSound(recording);
    const qsizetype own = firstSound(cue);
    if (heard < 0 || own < 0)
        return -1;
    const auto cueSize = static_cast<qsizetype>(cue.size());
    qsizetype best = -1;
    double leastDifference = std::numeric_limits<double>::infinity();
    for (qsizetype shift = heard - own - 3 * Window; shift <= heard - own + 3 * Window; ++shift) {
        if (shift < 0 || shift + cueSize > static_cast<qsizetype>(recording.size()))
            continue;
        double difference = 0.0;
        for (qsizetype i = 0; i < cueSize && difference < leastDifference; ++i) {
            const double d = static_cast<double>(recording[shift + i]) - cue[i];
            difference += d * d;
        }
        if (difference < leastDifference) {
            leastDifference = difference;
            best = shift;
        }
    }
    return best;
}

/// Onsets that stray from the presses, as text: each press's onset, less the median delay of
/// all of them, must lie within `tolerance` ms.
QStringList strayOnsets(const std::vector<qint64> &pressedAt, const std::vector<qsizetype> &heard,
                        qint64 tolerance)
{
    std::vector<double> delays;
    for (std::size_t i = 0; i < heard.size(); ++i)
        delays.push_back(1000.0 * heard[i] / Rate - pressedAt[i]);
    std::vector<double> sorted = delays;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    QStringList stray;
    for (std::size_t i = 0; i < delays.size(); ++i) {
        if (std::abs(delays[i] - median) > tolerance)
            stray << QStringLiteral("press %1 heard %2 ms off").arg(i + 1).arg(delays[i] - median);
    }
    return stray;
}

} // namespace

class SoundCueTest : public QObject
{
    Q_OBJECT

private:
    Recorder m_recorder;

    Loudness heard(const std::function<void()> &play, int milliseconds)
    {
        return measure(m_recorder.during(play, milliseconds));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("PULSE_SERVER"), "runs with its own sound server");
        QVERIFY2(!builtInMediaFolder().isEmpty(), "the built-in cues are in the build tree");
        QVERIFY2(m_recorder.start(), "parec records the null sink's monitor");
    }
    void cleanupTestCase()
    {
        shutdownSound();
        m_recorder.stop();
    }

    void eachCueIsHeardToItsEnd_data()
    {
        QTest::addColumn<int>("cue");
        QTest::newRow("1, a die picked up") << 1;
        QTest::newRow("2, the dice land") << 2;
        QTest::newRow("3, a flap") << 3;
        QTest::newRow("4, a concession") << 4;
        QTest::newRow("5, a commit") << 5;
        QTest::newRow("6, a Ravolo") << 6;
    }
    void eachCueIsHeardToItsEnd()
    {
        QFETCH(int, cue);
        const Samples file = cueSamples(cue);
        const int milliseconds = int(file.size() * 1000 / Rate);
        const Samples recording = m_recorder.during([cue] { playCue(cue); }, milliseconds + 700);
        QCOMPARE(onsets(recording).size(), std::size_t(1));

        const qsizetype place = placeOf(file, recording);
        QVERIFY2(place >= 0, "the cue is heard");
        // What the sink played against the file, all of it and its last 50 ms: a cue cut short
        // leaves silence in their place.
        const auto differs = [&](std::size_t from) {
            double own = 0.0;
            double missing = 0.0;
            for (std::size_t i = from; i < file.size(); ++i) {
                const double played = recording[static_cast<std::size_t>(place) + i];
                own += static_cast<double>(file[i]) * file[i];
                missing += (played - file[i]) * (played - file[i]);
            }
            return own > 0.0 ? missing / own : 1.0;
        };
        const double whole = differs(0);
        const double end = differs(file.size() - Rate / 20);
        QVERIFY2(whole <= 0.01 && end <= 0.01,
                 qPrintable(QStringLiteral("%1% of the cue and %2% of its last 50 ms differ from "
                                           "the file")
                                .arg(100.0 * whole)
                                .arg(100.0 * end)));
    }

    void everyPressIsHeard_data()
    {
        QTest::addColumn<int>("flap");
        QTest::newRow("die 1 pressed, the drag left") << 0;
        QTest::newRow("flap 5 clicked after a roll") << 5;
    }
    void everyPressIsHeard()
    {
        QFETCH(int, flap);
        installFontSubstitutions();
        Board board;
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        TableView *table = board.table();
        const core::State &state = board.state();
        if (flap != 0) {
            rollByHand(board);
            QVERIFY(state.Flap[flap].enabled);
        }
        // The roll's own cues die away before the recording starts.
        QTest::qWait(1000);

        constexpr int Presses = 30;
        std::vector<qint64> pressedAt;
        QElapsedTimer clock;
        const Samples recording = m_recorder.during(
            [&] {
                clock.start();
                for (int i = 0; i < Presses; ++i) {
                    // 0.3 s to 1.5 s between presses, in a muddled order.
                    if (i > 0)
                        QTest::qWait(300 + (i * 7 % 13) * 100);
                    pressedAt.push_back(clock.elapsed());
                    if (flap != 0) {
                        flipByHand(board, flap);
                    } else {
                        QTest::mousePress(table, Qt::LeftButton, {}, table->dieRect(1).center());
                        // Let go outside the window: the drag is given up, the dice go home.
                        QTest::mouseRelease(table, Qt::LeftButton, {}, QPoint(-20, -20));
                        QVERIFY(state.Die[1].visible && state.Die[1].enabled);
                    }
                }
            },
            800);
        const std::vector<qsizetype> heard = onsets(recording);
        QCOMPARE(heard.size(), std::size_t(Presses));
        const QStringList stray = strayOnsets(pressedAt, heard, 50);
        QVERIFY2(stray.isEmpty(), qPrintable(stray.join(QStringLiteral("; "))));
    }

    void cuesFiftyMillisecondsApartAreBothHeard()
    {
        const Loudness five = heard([] { playCue(5); }, 800);
        const Loudness three = heard([] { playCue(3); }, 800);
        // Cue 3 starts while cue 5 still plays, as when a flap is clicked right after a commit.
        const Loudness both = heard(
            [] {
                playCue(5);
                QTest::qWait(50);
                playCue(3);
            },
            800);
        QVERIFY2(five.energy > 0 && three.energy > 0, "each cue alone is heard");
        QVERIFY2(both.energy > 0.8 * (five.energy + three.energy),
                 qPrintable(QStringLiteral("energy %1 against %2 + %3")
                                .arg(both.energy)
                                .arg(five.energy)
                                .arg(three.energy)));
        QVERIFY2(both.sounding >= five.sounding,
                 qPrintable(QStringLiteral("sounded %1 s, cue 5 alone %2 s")
                                .arg(both.sounding)
                                .arg(five.sounding)));
    }

    void usersOwnCueIsHeardInstead()
    {
        const QString folder = userMediaFolder();
        QVERIFY(QDir().mkpath(folder));
        const QString own = folder + QStringLiteral("/Ravolo3.Wav");
        const double builtIn = measure(cueSamples(3)).sounding;
        struct Step
        {
            const char *name;
            int milliseconds; // of the user's tone, or 0 for none
        };
        const Step steps[] = {{"the user's tone, named in another case", 400},
                              {"the tone replaced while the game runs", 200},
                              {"the tone removed: the built-in cue again", 0}};
        for (const Step &step : steps) {
            if (step.milliseconds > 0)
                QVERIFY(writeTone(own, step.milliseconds));
            else
                QVERIFY(QFile::remove(own));
            const double expected = step.milliseconds > 0 ? step.milliseconds / 1000.0 : builtIn;
            const Loudness sound = heard([] { playCue(3); }, 1000);
            QVERIFY2(std::abs(sound.sounding - expected) <= 0.03,
                     qPrintable(QStringLiteral("%1: sounded %2 s, not %3 s")
                                    .arg(QLatin1String(step.name))
                                    .arg(sound.sounding)
                                    .arg(expected)));
        }
    }

    void unknownCommandsStaySilent_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("no such cue") << QByteArray("play \\windows\\media\\ravolo9.wav");
        QTest::newRow("not a play command") << QByteArray("stop \\windows\\media\\ravolo1.wav");
    }
    void unknownCommandsStaySilent()
    {
        QFETCH(QByteArray, command);
        const Loudness sound = heard([&] { mciExecute(command.constData()); }, 600);
        QCOMPARE(sound.sounding, 0.0);
    }

    void noCueIsHeardAfterShutdown()
    {
        shutdownSound();
        const Loudness sound = heard([] { playCue(4); }, 900);
        QCOMPARE(sound.sounding, 0.0);
    }
};

QTEST_MAIN(SoundCueTest)
#include "SoundCueTest.moc"
