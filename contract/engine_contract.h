#pragma once
// What the engine library and the programs that call it agree on: the entry's
// handshake, the run file, the file extensions of one analysis and the
// scratch files the engine leaves in its current directory. Both sides
// include this header and nothing else of each other.

namespace torven::contract {

// The argument ITORVEN accepts; any other value is answered with 1.
inline constexpr int kHandshake = 14;

// The runner's entry, (handshake, run file text): the run file's lines given
// as one text instead of names.dat, and the generators' scratch files kept in
// memory, so that an analysis leaves nothing on disk but its outputs.
inline constexpr const char* kTextEntryName = "ITORVEN_TEXT";

// The run file, read from the engine's current directory: the version, three
// ignored lines and the paths of the data file and the three outputs.
inline constexpr const char* kRunFileName = "names.dat";

// One analysis: the data file and the outputs named after it.
inline constexpr const char* kDataExtension = ".tv5d";
inline constexpr const char* kReportExtension = ".tv5o";
inline constexpr const char* kPlotExtension = ".tv5p";
inline constexpr const char* kMonitorExtension = ".tv5r";

// Scratch files of the soil generators and the earth-pressure debug file.
inline constexpr const char* kCurveFile = "SOILDATA";
inline constexpr const char* kPressureFile = "KESTRA.001";
inline constexpr const char* kDebugFile = "debug.dat";

}  // namespace torven::contract
