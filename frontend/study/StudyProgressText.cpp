/*
 * Builds a progress bar caption from a StudyProgress: the count always, and, once this run has
 * finished an analysis, its rate and the time left at that rate, written by Duration.
 */
#include "frontend/study/StudyProgressText.h"

#include <cmath>

#include "frontend/data/GeneralFormat.h"

namespace torven::study {

namespace {

std::string Duration(double seconds) {
    // Seconds round up, and so do minutes. For example, 59.2 s becomes 60 and gives "1 min", and
    // 3601 s gives 61 minutes, shown as "1 h 1 min".
    const long long whole = std::llround(std::ceil(seconds));
    if (whole < 60) return std::to_string(whole) + " s";
    const long long minutes = (whole + 59) / 60;
    if (minutes < 60) return std::to_string(minutes) + " min";
    return std::to_string(minutes / 60) + " h " + std::to_string(minutes % 60) + " min";
}

}  // namespace

std::string ProgressText(const StudyProgress& progress) {
    std::string text = std::to_string(progress.done) + " of " + std::to_string(progress.total) + " analyses";
    // Only analyses finished in this run count toward the rate, so rows resumed from earlier runs
    // don't inflate it. The guard keeps the unsigned subtraction from wrapping.
    const std::size_t ranNow = progress.done > progress.doneAtStart ? progress.done - progress.doneAtStart : 0;
    // Written as !(seconds > 0) so that zero, negative and NaN times all skip the rate.
    if (ranNow == 0 || !(progress.seconds > 0) || progress.done >= progress.total) return text;
    const double rate = static_cast<double>(ranNow) / progress.seconds;
    // Example: 6 analyses this run in 2 s give 3 per second, and 12 left then give 4 s.
    const double left = static_cast<double>(progress.total - progress.done) / rate;
    return text + ", " + data::FormatSignificant(rate, 2) + " per second, about " + Duration(left) + " left";
}

}  // namespace torven::study
