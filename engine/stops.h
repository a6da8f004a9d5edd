#pragma once
// How a check ends the current case or the whole run: the message goes to
// the report, then one of these is thrown and caught by the case loop.
#include <string>

#include "engine/report.h"

namespace torven {

// A check failed: its message is in the report; the run goes to its end.
struct CheckStop {};
// A fatal condition of the soil generators: the run ends at once.
struct FatalStop {};

// Ends the current case at a failed check with its message in the report.
[[noreturn]] inline void checkStop(Report& report, const std::string& message) {
    report.line(message);
    throw CheckStop{};
}

// The same with the message set off as an error line.
[[noreturn]] inline void errorStop(Report& report, const std::string& message) {
    report.errorLine(message);
    throw CheckStop{};
}

// A length, width or stiffness below zero has no physical meaning and would
// give a mirrored or empty answer: refused, naming the record and the item.
inline void refuseNegative(Report& report, const std::string& record, const std::string& item, double value) {
    if (value < 0.0) errorStop(report, "     ERROR -- " + record + ": " + item + " MUST NOT BE NEGATIVE");
}

}  // namespace torven
