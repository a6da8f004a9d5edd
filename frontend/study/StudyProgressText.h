#pragma once
// A running study's progress in words for a progress bar's caption: the
// count, the rate of this run and the time left at that rate.
#include <string>

#include "frontend/study/StudyRunner.h"

namespace torven::study {

// "12 of 40 analyses, 3.1 per second, about 9 s left"; the rate and the
// time left once an analysis of this run has ended; "40 of 40 analyses"
// when none is left. Times of a minute or more in minutes, of an hour or
// more in hours and minutes.
std::string ProgressText(const StudyProgress& progress);

}  // namespace torven::study
