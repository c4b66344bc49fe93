// The coach window's words: each text in the "Coach" context of the catalogues.
#include "desktop/windows/CoachWords.h"

#include "core/Coach.h"

#include <QCoreApplication>
#include <QLocale>

namespace CoachWords {

namespace {

// Turns the coach's results into translated text for headings, lines and table cells. Scores and
// chances come as whole units and pass through number(), by way of points() or percent(), while
// flap sets pass through flaps(). The sentence for a table row is built from that row's cells, so
// choiceLine() relies on the cell order of choiceCells(), and totalsLine() on that of
// totalsCells(). Nothing is kept between calls: language and locale are looked up anew each time.
QString listed(const core::Combination &flaps)
{
    QStringList words;
    for (int flap : flaps)
        words << QString::number(flap);
    return words.join(QStringLiteral(", "));
}

QString playerName(const std::string &player)
{
    // fromStdString() reads the bytes as UTF-8.
    return QString::fromStdString(player);
}

} // namespace

QString number(std::int64_t units, int factor, int decimals)
{
    // A default-made QLocale is the application's default at this moment, so a changed default
    // shows from the next call on.
    const QLocale locale;
    QString text = QString::fromStdString(core::fixedText(units, factor, decimals));
    // Only the two signs are swapped, in fixedText()'s finished text; no group separators are put
    // in.
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    text.replace(QLatin1Char('-'), locale.negativeSign());
    return text;
}

QString points(std::int64_t units)
{
    return number(units, 1, 2);
}

QString percent(std::int64_t units)
{
    // The factor 100 turns a share of one into per cent: a quarter of Scale gives 25.0. The second
    // percent sign has no digit after it, so arg() leaves it in the text.
    return QCoreApplication::translate("Coach", "%1%", "a chance in per cent")
        .arg(number(units, 100, 1));
}

QString flaps(core::FlapSet set)
{
    QStringList words;
    for (int flap : core::combinationOf(set))
        words << QString::number(flap);
    return words.join(QLatin1Char('+'));
}

QString adviceHeading(const std::string &player)
{
    return player.empty()
               ? QCoreApplication::translate("Coach", "Advice")
               : QCoreApplication::translate("Coach", "Advice for %1").arg(playerName(player));
}

QStringList advice(const core::CoachAdvice &advice)
{
    using Moment = core::CoachAdvice::Moment;
    // BeforeRoll leaves the switch for the return at the end; the other moments return from their
    // case.
    switch (advice.moment) {
    case Moment::BeforeRoll:
        break;
    case Moment::NothingFits:
        return {QCoreApplication::translate(
                    "Coach", "Nothing fits the roll of %1. Concede: the flaps still down score %2.")
                    .arg(QString::number(advice.total), QString::number(core::sumOf(advice.down)))};
    case Moment::Rolled: {
        QStringList lines;
        const core::Steps &steps = advice.steps;
        // The first choice is the best one. After a roll that fits, the list must hold at least
        // one choice, since front() has no check for an empty list.
        const QString best = flaps(advice.choices.front().flaps);
        // With no flap up there is nothing to put down, and the flips alone name the whole choice,
        // so it is not named twice.
        if (advice.flippedUp == core::NoFlaps) {
            lines << QCoreApplication::translate("Coach", "Best for the roll of %1: flip %2.")
                         .arg(QString::number(advice.total), listed(steps.flip));
        } else if (steps.isDone()) {
            // Asked before the tests for empty lists: with nothing left to flip, the next branch
            // would tell the player to put flaps down.
            lines << QCoreApplication::translate("Coach",
                                                 "Best for the roll of %1: %2, flipped up: commit.")
                         .arg(QString::number(advice.total), best);
        } else if (steps.flip.empty()) {
            lines << QCoreApplication::translate("Coach",
                                                 "Best for the roll of %1: %2. Put %3 down.")
                         .arg(QString::number(advice.total), best, listed(steps.putDown));
        } else if (steps.putDown.empty()) {
            lines << QCoreApplication::translate("Coach", "Best for the roll of %1: %2. Flip %3.")
                         .arg(QString::number(advice.total), best, listed(steps.flip));
        } else {
            // Both lists hold flaps. With best 9+1 for a roll of 10, putDown 2 and flip 1, the
            // line ends "9+1. Put 2 down, then flip 1."
            lines << QCoreApplication::translate(
                         "Coach", "Best for the roll of %1: %2. Put %3 down, then flip %4.")
                         .arg(QString::number(advice.total), best, listed(steps.putDown),
                              listed(steps.flip));
        }
        // Index 0 means the best choice is also the one to play for a Ravolo, so a second line
        // would only repeat it.
        if (advice.ravoloIndex != 0) {
            lines << QCoreApplication::translate(
                         "Coach", "Playing for a Ravolo alone: %1, chance of a Ravolo %2.")
                         .arg(flaps(advice.choices[advice.ravoloIndex].flaps),
                              percent(advice.ravoloChance));
        }
        return lines;
    }
    }
    // The per cent sign stands in the sentence itself here, so the chance comes from number() with
    // percent()'s factor and decimals; percent() would double the sign.
    return {QCoreApplication::translate(
                "Coach",
                "Before the roll, from the flaps still down: expected final score %1, chance of a "
                "Ravolo %2%.")
                .arg(points(advice.outlook.score), number(advice.outlook.ravolo, 100, 1))};
}

QString choicesHeading()
{
    return QCoreApplication::translate("Coach", "Expected final score of each choice, best first:");
}

QStringList choiceColumns()
{
    // The last heading is empty: it stands over the marks, the fourth cell of choiceCells().
    return {QCoreApplication::translate("Coach", "Flaps"),
            QCoreApplication::translate("Coach", "Final score"),
            QCoreApplication::translate("Coach", "Ravolo"), QString()};
}

QStringList choiceCells(const core::CoachAdvice &advice, std::size_t index)
{
    const core::Choice &choice = advice.choices.at(index);
    QString mark;
    // Index 0 is tested first, so a choice that is best in both ways is marked "best" alone. Other
    // rows keep an empty mark.
    if (index == 0)
        mark = QCoreApplication::translate("Coach", "best");
    else if (index == advice.ravoloIndex)
        mark = QCoreApplication::translate("Coach", "for a Ravolo");
    return {flaps(choice.flaps), points(choice.after.score), percent(choice.after.ravolo), mark};
}

QString choiceLine(const core::CoachAdvice &advice, std::size_t index)
{
    const QStringList cells = choiceCells(advice, index);
    QString line =
        QCoreApplication::translate("Coach", "%1: expected final score %2, chance of a Ravolo %3")
            .arg(cells[0], cells[1], cells[2]);
    // The mark is joined by a pattern of its own, so a translation can change the separator or the
    // order.
    if (!cells[3].isEmpty())
        line = QCoreApplication::translate("Coach", "%1, %2", "a choice and its mark")
                   .arg(line, cells[3]);
    return line;
}

QString chartHeading()
{
    return QCoreApplication::translate("Coach", "Final scores");
}

QString chartCaption(const core::CoachAdvice &advice, std::size_t index)
{
    using Moment = core::CoachAdvice::Moment;
    // The index counts only after a roll that fits; the other two moments describe the whole board
    // and ignore it.
    switch (advice.moment) {
    case Moment::BeforeRoll:
        break;
    case Moment::NothingFits:
        return QCoreApplication::translate("Coach", "Final score %1 for sure.")
            .arg(core::sumOf(advice.down));
    case Moment::Rolled:
        return QCoreApplication::translate(
                   "Coach", "Chance of each final score after %1, with the best play: expected %2.")
            .arg(flaps(advice.choices.at(index).flaps), points(advice.expected(index)));
    }
    return QCoreApplication::translate(
               "Coach", "Chance of each final score from the flaps still down, with the best play: "
                        "expected %1.")
        .arg(points(advice.expected()));
}

QString chartWords(const core::Finals &finals)
{
    QStringList words;
    // The position in the array is the final score itself, so the words run from the lowest score
    // up.
    for (std::size_t s = 0; s < finals.size(); ++s) {
        // Exactly zero is left out; a chance too small for one decimal still gets its entry.
        if (finals[s] == 0)
            continue;
        words << QCoreApplication::translate("Coach", "score %1: %2")
                     .arg(QString::number(static_cast<int>(s)), percent(finals[s]));
    }
    return words.join(
        QCoreApplication::translate("Coach", ", ", "between the scores of the chart in words"));
}

QString gradeHeading()
{
    return QCoreApplication::translate("Coach", "Last decision");
}

QString grade(const std::optional<core::Grade> &grade)
{
    if (!grade)
        return QCoreApplication::translate("Coach", "No decision yet.");
    const QString name = playerName(grade->player);
    const QString error = points(grade->error());
    if (!grade->isConcession) {
        // Compared in units, not as shown: a choice that ties with the best counts as the best,
        // while a tiny error still names the better choice even if two decimals hide it.
        if (grade->error() == 0)
            return QCoreApplication::translate(
                       "Coach", "%1 committed %2 for the roll of %3: the best, error %4.")
                .arg(name, flaps(grade->made), QString::number(grade->total), error);
        // One arg() call fills all places in a single pass, so a player's name that contains "%2"
        // stays as it is; chained calls would replace it.
        return QCoreApplication::translate(
                   "Coach", "%1 committed %2 for the roll of %3: error %4; the best was %5.")
            .arg(name, flaps(grade->made), QString::number(grade->total), error,
                 flaps(grade->best));
    }
    // A total of 0 marks a concession made before any roll, so there is no roll to name.
    if (grade->total == 0)
        return QCoreApplication::translate("Coach", "%1 conceded before the roll: error %2.")
            .arg(name, error);
    // No best flaps means that no choice fitted the roll; otherwise the player gave up a roll that
    // could be played, and the best choice is named.
    if (grade->best == core::NoFlaps)
        return QCoreApplication::translate(
                   "Coach", "%1 conceded the roll of %2, which nothing fitted: error %3.")
            .arg(name, QString::number(grade->total), error);
    return QCoreApplication::translate("Coach",
                                       "%1 conceded the roll of %2: error %3; the best was %4.")
        .arg(name, QString::number(grade->total), error, flaps(grade->best));
}

QString reviewHeading()
{
    return QCoreApplication::translate("Coach", "Last round");
}

QStringList review(const std::optional<core::RoundReview> &review)
{
    if (!review)
        return {QCoreApplication::translate("Coach", "No round over yet.")};
    QStringList lines;
    lines << QCoreApplication::translate(
                 "Coach", "%1 ended the round with %2 against %3 expected at its first roll.")
                 .arg(playerName(review->player), QString::number(review->finalScore),
                      points(review->expected));
    lines << QCoreApplication::translate("Coach", "Skill: the errors cost %1.")
                 .arg(points(review->errors));
    // Positive luck is points lost to the dice. Below zero the sign is turned and the verb
    // changes, so -1.50 reads "saved 1.50"; zero reads as a cost of 0.00.
    if (review->luck() >= 0)
        lines << QCoreApplication::translate("Coach", "Luck: the dice cost %1.")
                     .arg(points(review->luck()));
    else
        lines << QCoreApplication::translate("Coach", "Luck: the dice saved %1.")
                     .arg(points(-review->luck()));
    return lines;
}

QString totalsHeading()
{
    return QCoreApplication::translate("Coach", "This run");
}

QStringList totalsColumns()
{
    return {QCoreApplication::translate("Coach", "Player"),
            QCoreApplication::translate("Coach", "Rounds"),
            QCoreApplication::translate("Coach", "Errors"),
            QCoreApplication::translate("Coach", "A round"),
            QCoreApplication::translate("Coach", "Luck")};
}

QStringList totalsCells(const core::PlayerTotals &totals)
{
    // A player without a finished round gets 0 instead of a division by zero. The division drops
    // the rest, less than one unit: 7 units over 2 rounds give 3.
    const std::int64_t perRound = totals.rounds == 0 ? 0 : totals.errors / totals.rounds;
    // The order must match totalsColumns(). Luck keeps its sign here, unlike in review(): a minus
    // means that the dice saved points.
    return {playerName(totals.player), QString::number(totals.rounds), points(totals.errors),
            points(perRound), points(totals.luck)};
}

QString totalsLine(const core::PlayerTotals &totals)
{
    const QStringList cells = totalsCells(totals);
    return QCoreApplication::translate("Coach",
                                       "%1: rounds %2, errors %3, errors a round %4, luck %5")
        .arg(cells[0], cells[1], cells[2], cells[3], cells[4]);
}

} // namespace CoachWords
