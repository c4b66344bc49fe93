// Sound cues through a real sound server: the null sink's monitor is recorded and measured.
#include "desktop/Sound.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

#include <cmath>

namespace {

constexpr int Rate = 44100;
/// Windows of 10 ms louder than this count as sound; the sink's silence is exactly 0.
constexpr double Threshold = 300.0;

/// How a recording sounds: seconds above the threshold and the sum of squared samples.
struct Loudness
{
    double sounding = 0.0;
    double energy = 0.0;
};

Loudness measure(const QByteArray &raw)
{
    Loudness result;
    constexpr qsizetype window = Rate / 100;
    const qsizetype samples = raw.size() / 2;
    const auto *bytes = reinterpret_cast<const unsigned char *>(raw.constData());
    for (qsizetype start = 0; start < samples; start += window) {
        const qsizetype end = std::min(samples, start + window);
        double sum = 0.0;
        for (qsizetype i = start; i < end; ++i) {
            const auto sample = static_cast<qint16>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
            sum += static_cast<double>(sample) * sample;
        }
        const double rms = std::sqrt(sum / static_cast<double>(end - start));
        if (rms > Threshold)
            result.sounding += static_cast<double>(end - start) / Rate;
        result.energy += sum;
    }
    return result;
}

/// The samples of a built-in cue: the data chunk of its 16-bit mono wave file.
QByteArray cueSamples(int n)
{
    QFile file(QStringLiteral(":/media/RAVOLO%1.WAV").arg(n));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no built-in cue %d", n);
    const QByteArray bytes = file.readAll();
    const qsizetype data = bytes.indexOf("data");
    if (data < 0 || bytes.size() < data + 8)
        qFatal("cue %d has no data chunk", n);
    return bytes.mid(data + 8);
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
    QByteArray during(const std::function<void()> &play, int milliseconds)
    {
        m_parec.readAllStandardOutput();
        play();
        QTest::qWait(milliseconds);
        QByteArray recorded = m_parec.readAllStandardOutput();
        // Whole samples only.
        recorded.chop(recorded.size() % 2);
        return recorded;
    }

private:
    QProcess m_parec;
};

void playCue(int n)
{
    mciExecute(QStringLiteral("play \\windows\\media\\ravolo%1.wav").arg(n).toLatin1().constData());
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
        QVERIFY2(m_recorder.start(), "parec records the null sink's monitor");
        prepareSound();
    }
    void cleanupTestCase()
    {
        shutdownSound();
        m_recorder.stop();
    }

    void eachCueIsHeard_data()
    {
        QTest::addColumn<int>("cue");
        QTest::newRow("1, a die picked up") << 1;
        QTest::newRow("2, the dice land") << 2;
        QTest::newRow("3, a flap") << 3;
        QTest::newRow("4, a concession") << 4;
        QTest::newRow("5, a commit") << 5;
        QTest::newRow("6, a Ravolo") << 6;
    }
    void eachCueIsHeard()
    {
        QFETCH(int, cue);
        const QByteArray samples = cueSamples(cue);
        const Loudness file = measure(samples);
        const int milliseconds = int(samples.size() / 2 * 1000 / Rate);
        const Loudness sound = heard([cue] { playCue(cue); }, milliseconds + 700);
        const QString heardAs = QStringLiteral("sounded %1 s of the file's %2 s")
                                    .arg(sound.sounding)
                                    .arg(file.sounding);
        // Heard to its end, and only once.
        QVERIFY2(sound.sounding >= file.sounding - 0.03, qPrintable(heardAs));
        QVERIFY2(sound.sounding <= file.sounding + 0.05, qPrintable(heardAs));
    }

    void overlappingCuesAreBothHeard()
    {
        const Loudness five = heard([] { playCue(5); }, 800);
        const Loudness three = heard([] { playCue(3); }, 800);
        // Cue 3 starts while cue 5 still plays, as when a flap is clicked right after a commit.
        const Loudness both = heard(
            [] {
                playCue(5);
                QTest::qWait(40);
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
