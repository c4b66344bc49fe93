// What the coach window says, in the player's language, with its numbers in the reader's
// form: the advice for the board, the chart in words, the grades and the totals.
#pragma once

#include "core/CoachAdvice.h"
#include "core/Grades.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace CoachWords {

/// A value in units of 1 / Scale, times `factor`, to `decimals` places, with the locale's
/// decimal separator and minus sign.
QString number(std::int64_t units, int factor = 1, int decimals = 2);
/// An expected score, as "11.16".
QString points(std::int64_t units);
/// A chance in per cent, as "7.1%" (or "7,1 %").
QString percent(std::int64_t units);
/// The flaps of a choice, largest first: "9+1".
QString flaps(core::FlapSet set);

QString adviceHeading(const std::string &player);
/// The advice's lines: the outlook before a roll; after it the best choice and the steps to
/// it, and play for a Ravolo where that differs; or that nothing fits.
QStringList advice(const core::CoachAdvice &advice);

QString choicesHeading();
/// The headings of the choices' columns.
QStringList choiceColumns();
/// A choice's cells: its flaps, expected final score, chance of a Ravolo and a mark.
QStringList choiceCells(const core::CoachAdvice &advice, std::size_t index);
/// A choice as one sentence, for a screen reader.
QString choiceLine(const core::CoachAdvice &advice, std::size_t index);

QString chartHeading();
/// What the chart of choice `index` (or of the board before a roll) shows, in one line.
QString chartCaption(const core::CoachAdvice &advice, std::size_t index);
/// Every final score with a chance, as "score 0: 7.1%, score 2: ...".
QString chartWords(const core::Finals &finals);

QString gradeHeading();
QString grade(const std::optional<core::Grade> &grade);

QString reviewHeading();
QStringList review(const std::optional<core::RoundReview> &review);

QString totalsHeading();
QStringList totalsColumns();
QStringList totalsCells(const core::PlayerTotals &totals);
QString totalsLine(const core::PlayerTotals &totals);

} // namespace CoachWords
