// What a screen reader says about the table: the names and descriptions of its elements,
// and what a computer turn did.
#include "desktop/table/TableWords.h"

#include "desktop/look/Twips.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

/// A counter as a number: one never set reads 0.
QString number(const core::Cell &cell)
{
    return QString::fromStdString(core::numberText(cell.value()));
}

/// "4", "4 and 5", "1, 4 and 5".
QString listed(const std::vector<int> &numbers)
{
    // Joined by hand because the last number takes "and" where the others take commas: {1, 4, 5}
    // gives "1, 4" and "5", so "1, 4 and 5".
    QStringList words;
    for (int n : numbers)
        words << QString::number(n);
    // Nothing or a single number has no "and": joining gives an empty string or the number itself,
    // and takeLast below never meets an empty list.
    if (words.size() < 2)
        return words.join(QString());
    const QString last = words.takeLast();
    return QCoreApplication::translate("TableAccessible", "%1 and %2")
        .arg(words.join(QStringLiteral(", ")), last);
}

// Flaps that are up and whose lock matches `locked`, in ascending order. A flap that is down is
// left out either way, so the locked and the unlocked list never share a number.
std::vector<int> flapsWhere(const core::State &state, bool locked)
{
    std::vector<int> flaps;
    for (int n = 1; n <= 9; ++n)
        if (state.Flap[n].isLocked() == locked && state.Flap[n].isUp())
            flaps.push_back(n);
    return flaps;
}

/// The dice are rolled until the flaps are committed or the board is reset: they take no
/// press meanwhile.
bool isRolled(const core::State &state)
{
    return !state.Die[1].enabled;
}

// Shared by the dice, the flaps and the tally, which ask for it only once isRolled holds. With Up
// at 7 and DiceTotal at 9 it reads "sum 7 of 9".
QString sumAgainstRoll(const core::State &state)
{
    return QCoreApplication::translate("TableAccessible", "sum %1 of %2")
        .arg(number(state.Up), number(state.DiceTotal));
}

// Builds one of three texts: the roll with the flaps up and locked, a call to roll again when
// flaps are locked, or the opening of a turn.
QString diceText(const core::State &state)
{
    const std::vector<int> locked = flapsWhere(state, true);
    // Stays empty without locked flaps, and the branches below test it for that. The last "%" of
    // the pattern is a plain percent sign after the caption, not a placeholder.
    const QString lockedText =
        locked.empty() ? QString()
                       : QCoreApplication::translate("TableAccessible", "Locked %1, %2%.")
                             .arg(listed(locked), QString::fromStdString(state.Conceed.caption));
    // Faces 4 and 5 with flap 9 up, Up at 9 and nothing locked read "4 and 5, total 9. Up 9, sum 9
    // of 9."
    if (isRolled(state)) {
        QString text =
            QCoreApplication::translate("TableAccessible", "%1 and %2, total %3.")
                .arg(number(state.Die1Value), number(state.Die2Value), number(state.DiceTotal));
        const std::vector<int> up = flapsWhere(state, false);
        if (!up.empty())
            text += QLatin1Char(' ') + QCoreApplication::translate("TableAccessible", "Up %1, %2.")
                                           .arg(listed(up), sumAgainstRoll(state));
        if (!lockedText.isEmpty())
            text += QLatin1Char(' ') + lockedText;
        return text;
    }
    const QString player = fromGameText(state.currentName());
    // Locked flaps before a roll mean the turn goes on, so they are told first. A player without a
    // name gets the wording without one, which avoids a stray comma.
    if (!lockedText.isEmpty())
        return lockedText + QLatin1Char(' ') +
               (player.isEmpty() ? QCoreApplication::translate("TableAccessible", "Roll again.")
                                 : QCoreApplication::translate("TableAccessible", "%1, roll again.")
                                       .arg(player));
    const QString roll = QCoreApplication::translate("TableAccessible", "Space rolls the dice.");
    return player.isEmpty()
               ? roll
               : QCoreApplication::translate("TableAccessible", "%1's turn.").arg(player) +
                     QLatin1Char(' ') + roll;
}

} // namespace

namespace TableWords {

// Only flaps and dice carry their index in the name. A kind without a case of its own would be
// called "Concede" here, while description() would take it for a flap.
QString name(const Element &element)
{
    switch (element.kind) {
    case ElementKind::Flap:
        return QCoreApplication::translate("TableAccessible", "Flap %1").arg(element.index);
    case ElementKind::Die:
        return QCoreApplication::translate("TableAccessible", "Die %1").arg(element.index);
    case ElementKind::Tally:
        return QCoreApplication::translate("TableAccessible", "Commit");
    default:
        return QCoreApplication::translate("TableAccessible", "Concede");
    }
}

QString description(const core::State &state, const Element &element)
{
    switch (element.kind) {
    // A drag silences both dice, the picture bank only the die it belongs to. Otherwise both dice
    // tell the same text, whatever their index.
    case ElementKind::Die:
        // A die on its way has no face to tell.
        if (state.isDragging || state.Die[element.index].picture.bank != core::DieBank::S)
            return {};
        return diceText(state);
    case ElementKind::Conceed:
        return QCoreApplication::translate("TableAccessible", "%1%")
            .arg(QString::fromStdString(state.Conceed.caption));
    case ElementKind::Tally:
        // The caption counts only until the dice are rolled; from then on the sum against the roll
        // takes its place.
        return isRolled(state) ? sumAgainstRoll(state)
                               : QString::fromStdString(state.Tally.caption);
    default:
        break;
    }
    // Only flaps are meant to get this far, and the index is used unchecked, so it must be a
    // flap's number, 1 to 9.
    const core::FlapState &flap = state.Flap[element.index];
    // The lock is asked first because a locked flap can also be up, and would otherwise be told as
    // "up".
    const QString position = flap.isLocked()
                                 ? QCoreApplication::translate("TableAccessible", "locked")
                             : flap.isUp() ? QCoreApplication::translate("TableAccessible", "up")
                                           : QCoreApplication::translate("TableAccessible", "down");
    return isRolled(state) ? QCoreApplication::translate("TableAccessible", "%1, %2")
                                 .arg(position, sumAgainstRoll(state))
                           : position;
}

QString help(const Element &element)
{
    switch (element.kind) {
    case ElementKind::Flap:
        return QCoreApplication::translate("TableAccessible", "Flips the flap up or down");
    case ElementKind::Die:
        return QCoreApplication::translate("TableAccessible", "Rolls the dice");
    case ElementKind::Tally:
        return QCoreApplication::translate(
            "TableAccessible", "Locks the flaps that are up when they add up to the roll");
    default:
        return QCoreApplication::translate("TableAccessible",
                                           "Ends the turn with the flaps still down as the score");
    }
}

// One sentence for each roll, in the order given. Without rolls, only the name and the colon
// remain.
QString computerTurn(const std::string &player, const std::vector<core::ComputerRoll> &rolls)
{
    QStringList sentences;
    for (const core::ComputerRoll &roll : rolls) {
        const QString faces = QCoreApplication::translate("TableAccessible", "%1 and %2")
                                  .arg(roll.die1)
                                  .arg(roll.die2);
        // An empty flap list marks a roll that matched nothing. Faces 3 and 5 with flap 8 flipped
        // read "Rolled 3 and 5, flipped 8."
        sentences << (roll.flaps.empty()
                          ? QCoreApplication::translate("TableAccessible", "Rolled %1, no match.")
                                .arg(faces)
                          : QCoreApplication::translate("TableAccessible", "Rolled %1, flipped %2.")
                                .arg(faces, listed(roll.flaps)));
    }
    return fromGameText(player) + QStringLiteral(": ") + sentences.join(QLatin1Char(' '));
}

} // namespace TableWords
