/*
 * The exports are parsed with small local readers and checked field by field against the
 * TGraphPlot they were written from. Number turns exported text into long double through the
 * project's decimal reader, Json builds a tree whose scalars stay as text, and CsvRows splits rows
 * and cells. ExpectCsvOf and ExpectJsonOf combine these with the axis titles from XTitleOf and
 * YTitleOf. They compare every point exactly, so the writer must print each value in a form that
 * reads back to the same long double.
 */
#pragma once
// Reads the runner's CSV and JSON exports back, independently of the
// writer, so the tests can compare them with the graphs they came from.
#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frontend/data/DecimalText.h"
#include "frontend/results/ResultGraphs.h"
#include "frontend/results/UnitSymbols.h"

namespace torven::results::test {

// Any status other than Ok raises runtime_error carrying the offending text, which fails the
// calling test instead of comparing a partial value.
inline long double Number(std::string_view text) {
    const data::DecimalResult result = data::ReadDecimal(text);
    if (result.status != data::DecimalStatus::Ok) throw std::runtime_error("not a number: " + std::string(text));
    return result.value;
}

// Just enough JSON: objects, arrays, strings and numbers (kept as text).
struct Json {
    // The kind defaults to Number, and any scalar that is not a quoted string, including true,
    // false and null, is kept under that kind as its raw text.
    enum Kind { Object, Array, String, Number } kind = Number;
    std::string text;
    // For an object, keys and items run in parallel, one key per value; for an array, keys stays
    // empty.
    std::vector<Json> items;       // of an array, or an object's values
    std::vector<std::string> keys;  // of an object, one per value

    // A linear search by key: with duplicate keys the first one wins, and a missing key throws
    // naming it, which gtest reports as a failure.
    const Json& operator[](std::string_view key) const {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == key) return items[i];
        }
        throw std::runtime_error("no member " + std::string(key));
    }

    // The whole input must be one value followed only by whitespace; for example "{} x" throws
    // "text after the document".
    static Json Parse(std::string_view text) {
        std::size_t at = 0;
        Json value = ParseValue(text, at);
        SkipBlanks(text, at);
        if (at != text.size()) throw std::runtime_error("text after the document");
        return value;
    }

private:
    static void SkipBlanks(std::string_view t, std::size_t& at) {
        while (at < t.size() && std::isspace(static_cast<unsigned char>(t[at]))) ++at;
    }
    // Skips whitespace before the expected character, so callers need not, and throws naming that
    // character when it is absent or the text has ended.
    static void Expect(std::string_view t, std::size_t& at, char c) {
        SkipBlanks(t, at);
        if (at >= t.size() || t[at] != c) throw std::runtime_error(std::string("expected ") + c);
        ++at;
    }
    // Reads from the opening quote through the closing one and leaves at just past the closing
    // quote.
    static std::string ParseString(std::string_view t, std::size_t& at) {
        Expect(t, at, '"');
        std::string out;
        while (at < t.size() && t[at] != '"') {
            char c = t[at++];
            if (c == '\\') {
                // at() throws out_of_range if the text ends right after a backslash.
                const char e = t.at(at++);
                if (e == 'n') c = '\n';
                else if (e == 'r') c = '\r';
                else if (e == 't') c = '\t';
                else if (e == 'u') {
                    c = static_cast<char>(std::stoi(std::string(t.substr(at, 4)), nullptr, 16));
                    at += 4;
                } else c = e;
            }
            out += c;
        }
        Expect(t, at, '"');
        return out;
    }
    static Json ParseValue(std::string_view t, std::size_t& at) {
        SkipBlanks(t, at);
        Json v;
        if (at >= t.size()) throw std::runtime_error("document ends early");
        if (t[at] == '"') {
            v.kind = String;
            v.text = ParseString(t, at);
        } else if (t[at] == '[' || t[at] == '{') {
            const bool object = t[at] == '{';
            v.kind = object ? Object : Array;
            ++at;
            SkipBlanks(t, at);
            // An empty container closes at once; at() throws if the document ends right after the
            // opening bracket.
            if (t.at(at) == (object ? '}' : ']')) {
                ++at;
                return v;
            }
            // Each member is a value, preceded in an object by its key and a colon, and is
            // followed either by a comma, which loops, or by the matching closing bracket.
            for (;;) {
                if (object) {
                    v.keys.push_back(ParseString(t, at));
                    Expect(t, at, ':');
                }
                v.items.push_back(ParseValue(t, at));
                SkipBlanks(t, at);
                if (t.at(at) == ',') {
                    ++at;
                    continue;
                }
                Expect(t, at, object ? '}' : ']');
                return v;
            }
        } else {
            // A scalar is the longest run of letters, digits, signs and dots, for example
            // -1.25E+3; the first character outside that set ends the run and is left for the
            // caller.
            const std::size_t start = at;
            while (at < t.size() && (std::isalnum(static_cast<unsigned char>(t[at])) || t[at] == '-' ||
                                     t[at] == '+' || t[at] == '.')) {
                ++at;
            }
            v.text = t.substr(start, at - start);
        }
        return v;
    }
};

// CSV rows split at commas outside quotes, quotes undone.
inline std::vector<std::vector<std::string>> CsvRows(std::string_view text) {
    // Inside quotes, a doubled quote gives one quote, and commas and newlines stay in the cell.
    // Outside quotes, a comma ends a cell and a newline ends a row. A row is stored only when its
    // newline is read, so the export is expected to end its last row with one.
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(std::move(cell));
            cell.clear();
        } else if (c == '\n') {
            row.push_back(std::move(cell));
            cell.clear();
            rows.push_back(std::move(row));
            row.clear();
        } else {
            cell += c;
        }
    }
    return rows;
}

// Each title combines the caption and unit pattern with the graph's own unit system, which is how
// both exports are expected to title the axes.
inline std::string XTitleOf(const TGraphPlot& g) { return AxisTitle(g.XCaption, g.XUnits, g.Units()); }
inline std::string YTitleOf(const TGraphPlot& g) { return AxisTitle(g.YCaption, g.YUnits, g.Units()); }

// The CSV file of a graph holds exactly its lines, names and points.
inline void ExpectCsvOf(const TGraphPlot& graph, std::string_view csv) {
    SCOPED_TRACE(graph.Identifier());
    const auto rows = CsvRows(csv);
    ASSERT_FALSE(rows.empty());
    // The header holds an X and a Y column for each line, in line order, each titled with the
    // line's legend name; a graph with three lines, for instance, has six header cells.
    ASSERT_EQ(rows[0].size(), 2u * graph.LineCount());
    for (int i = 0; i < graph.LineCount(); ++i) {
        EXPECT_EQ(rows[0][2 * i], graph.LegendName(i) + ": " + XTitleOf(graph));
        EXPECT_EQ(rows[0][2 * i + 1], graph.LegendName(i) + ": " + YTitleOf(graph));
    }
    // There is one data row per point of the main list, each again with an X and a Y cell per
    // line, and the parsed numbers must equal the graph's exactly.
    ASSERT_EQ(rows.size(), 1u + graph.PointCount());
    for (int r = 0; r < graph.PointCount(); ++r) {
        ASSERT_EQ(rows[r + 1].size(), 2u * graph.LineCount());
        for (int i = 0; i < graph.LineCount(); ++i) {
            EXPECT_EQ(Number(rows[r + 1][2 * i]), graph.Point(i, r).X);
            EXPECT_EQ(Number(rows[r + 1][2 * i + 1]), graph.Point(i, r).Y);
        }
    }
}

// One graph of the JSON document against the graph it came from.
inline void ExpectJsonOf(const TGraphPlot& graph, const Json& json) {
    SCOPED_TRACE(graph.Identifier());
    EXPECT_EQ(json["id"].text, graph.Identifier());
    EXPECT_EQ(json["title"].text, graph.Caption);
    EXPECT_EQ(json["xTitle"].text, XTitleOf(graph));
    EXPECT_EQ(json["yTitle"].text, YTitleOf(graph));
    const Json& lines = json["lines"];
    // Lines are matched by position. Each point is a two-element array [x, y], and the point count
    // is taken per line from Line(i).Count() rather than from the graph's shared count.
    ASSERT_EQ(lines.items.size(), static_cast<std::size_t>(graph.LineCount()));
    for (int i = 0; i < graph.LineCount(); ++i) {
        EXPECT_EQ(lines.items[i]["name"].text, graph.LegendName(i));
        const Json& points = lines.items[i]["points"];
        ASSERT_EQ(points.items.size(), static_cast<std::size_t>(graph.Line(i).Count()));
        for (int k = 0; k < graph.Line(i).Count(); ++k) {
            ASSERT_EQ(points.items[k].items.size(), 2u);
            EXPECT_EQ(Number(points.items[k].items[0].text), graph.Point(i, k).X);
            EXPECT_EQ(Number(points.items[k].items[1].text), graph.Point(i, k).Y);
        }
    }
}

}  // namespace torven::results::test
