/*
 * Fills the result graphs from the engine's plot data file, reading its words one block at a time.
 * PlotReader reads block 0's earth pressure, p-y curves and results first, because that block's
 * results header fixes the block count that the loop over the later blocks needs. Each later block
 * adds its own line to the per-block graphs. Once every block is read, each list is evened out to
 * its longest line, the captions follow the last unit code read, and every graph is given that
 * unit code. ReadWith clears the graphs first and turns reader and file failures into an outcome
 * instead of an exception.
 */
#include "frontend/results/PlotFileReader.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "frontend/data/FileUnits.h"
#include "frontend/project/TWordReader.h"
#include "frontend/project/TextFile.h"

namespace torven::results {

namespace {

using data::ReadFailure;
using data::TWordReader;
namespace reading = data::reading;

// Reported against the word just read when a count turns out negative, in ReadCount and for block
// 0's line count.
constexpr std::string_view kCountExpected = "A count of zero or more was expected but not found.";

using data::kInchesPerFoot;
using data::kPoundsPerKip;
// Words of the smallest block after the first: the earth-pressure count, the
// unit code, the curve count, the line count, the row count and the skipped
// integer.
constexpr std::size_t kSmallestBlockWords = 6;

// Names of the combined earth-pressure lines, by source.
constexpr const char* kCombineNames[] = {"Total Earth Pressure", "from Soils ", "from Surcharge Loads"};

struct LayerStyle {
    const char* name;
    int pattern;  // soil pattern code of the layer strip
};

// By soil type 1..7; a type outside them keeps its "LAYER n" name and no fill.
LayerStyle StyleOf(int type) {
    switch (type) {
        case 1:
        case 2:
        case 3: return {" CLAY ", 1};
        case 4: return {" SAND ", 7};
        case 5: return {" SILT ", 8};
        case 6: return {"STRONG ROCK", 9};
        case 7: return {"WEAK ROCK", 10};
        default: return {nullptr, 0};
    }
}

// One read's state. blocks_ is fixed by block 0's results header and bounds every later loop.
// unitCode_ is overwritten by each block's earth-pressure section, so captions and units end up
// following the last block. maxRows_ grows over all blocks and is used by EvenOut.
class PlotReader {
public:
    PlotReader(TResultGraphs& graphs, const PlotFileContext& context, TWordReader& in)
        : g_(graphs), context_(context), in_(in) {}

    // The order matters. The earth-pressure section ends with the unit code that ReadCurves uses
    // to convert depths, and block 0's results must be read before the loop because they set
    // blocks_.
    void Read() {
        g_.pltLD.SetLineCount(1);
        g_.PltCombine.SetLineCount(3);
        for (int i = 0; i < 3; ++i) g_.PltCombine.Line(i).Name = kCombineNames[i];

        ReadEarthPressure(0);
        ReadCurves();
        ReadResults(0);
        // The layer and wall lines are built only once, from the project, and only when block 0
        // gave result rows.
        if (g_.pltDMS.PointCount() > 0) BuildLayerLines();
        for (int s = 1; s < blocks_; ++s) {
            ReadEarthPressure(s);
            ReadCurves();
            ReadResults(s);
        }
        EvenOut();
        SetCaptions();
        for (TGraphPlot* graph : g_.All()) graph->SetUnits(unitCode_);
    }

private:
    // The engine writes 64-bit reals; a word beyond their range is an
    // overflow it printed and would give infinite axes.
    long double ReadReal() {
        const long double value = in_.ReadFloat();
        // The negated test also rejects NaN, since every comparison with NaN is false.
        if (!(std::fabs(value) <= DBL_MAX)) in_.RejectLastWord(reading::kFloatExpected);
        return value;
    }

    // A count of items of at least wordsEach words that must all follow.
    int ReadCount(std::size_t wordsEach) {
        const int count = in_.ReadInteger();
        if (count < 0) in_.RejectLastWord(kCountExpected);
        // Rejects at once a count whose items cannot fit in the words left, before any storage is
        // sized. For example, 10 rows of 4 words with only 30 words left fails here.
        if (static_cast<std::size_t>(count) * wordsEach > in_.RemainingWords()) in_.RejectShortFile();
        return count;
    }

    void ReadEarthPressure(int block) {
        // A later block's line must exist before Line(block) is called; block 0 uses the line made
        // in Read.
        if (block > 0) g_.pltLD.SetLineCount(blocks_);
        const int rows = ReadCount(4);
        TLine& line = g_.pltLD.Line(block);
        if (block == 0) {
            // For block 0, the point count is set on the whole graph, covering pltLD's single line
            // and all three combined lines; a later block sizes only its own line. The indexed
            // writes below rely on this sizing.
            g_.pltLD.SetPointCount(rows);
            g_.PltCombine.SetPointCount(rows);
        } else {
            line.SetCount(rows);
        }
        g_.MaxEarthPressureRows = std::max(g_.MaxEarthPressureRows, rows);
        // The combined lines are converted by the project's units, not the file's, because the
        // file's unit code is only read after the rows.
        const bool combineInFeet = context_.projectUnits == 1;
        for (int j = 0; j < rows; ++j) {
            const long double depth = ReadReal();
            const long double total = ReadReal();
            const long double soils = ReadReal();
            const long double surcharge = ReadReal();
            line.Points[j] = {total, depth};
            if (block > 0) continue;
            const long double combineDepth = combineInFeet ? depth / kInchesPerFoot : depth;
            g_.PltCombine.Point(0, j) = {total, combineDepth};
            g_.PltCombine.Point(1, j) = {soils, combineDepth};
            g_.PltCombine.Point(2, j) = {surcharge, combineDepth};
        }

        // The unit code follows the rows, so the conversion to feet below is applied to points
        // already stored. For example, a depth of 120 in becomes 10 ft.
        unitCode_ = in_.ReadInteger();
        g_.UnitCode = unitCode_;
        if (unitCode_ != 1) return;
        for (TFloatPoint& point : line.Points) point.Y /= kInchesPerFoot;
        // Without a project the file's unit code decides for the combined lines too.
        if (block == 0 && context_.projectUnits == 0) {
            for (TLine& source : g_.PltCombine.Lines()) {
                for (TFloatPoint& point : source.Points) point.Y /= kInchesPerFoot;
            }
        }
    }

    // The curves of each block replace those of the one before.
    void ReadCurves() {
        // Each curve needs at least two words: its depth and its point count.
        const int curves = ReadCount(2);
        g_.pltPY.SetLineCount(curves);
        g_.pltPY.SetPointCount(0);
        int longest = 0;
        for (TLine& line : g_.pltPY.Lines()) {
            // In feet as on every depth axis (the file gives inches).
            line.Value = ReadReal();
            if (unitCode_ == 1) line.Value /= kInchesPerFoot;
            const int points = ReadCount(2);
            line.SetCount(points);
            for (TFloatPoint& point : line.Points) {
                point.X = ReadReal();
                point.Y = ReadReal();
            }
            longest = std::max(longest, points);
        }
        // Shorter curves are padded to the longest so that every curve has the same point count.
        for (TLine& line : g_.pltPY.Lines()) line.ExtendTo(longest);
    }

    void ReadResults(int block) {
        const int lineCount = in_.ReadInteger();
        if (block == 0) {
            if (lineCount < 0) in_.RejectLastWord(kCountExpected);
            // Later blocks' line counts are read and not used: the first rules.
            blocks_ = std::max(1, lineCount);
            // Each later block needs at least kSmallestBlockWords words, so a block count too
            // large for the file fails before the graphs are sized. For example, B = 3 needs at
            // least 12 more words.
            if (static_cast<std::size_t>(blocks_ - 1) * kSmallestBlockWords > in_.RemainingWords()) {
                in_.RejectShortFile();
            }
            g_.BlockCount = blocks_;
            // Every result list gets B lines; pltDMS appears three times, once for each of its
            // lists.
            for (auto [graph, list] : ResultLists()) graph->SetLineCount(blocks_, list);
            g_.pltDMS.ShowThree = true;
        } else {
            // Later blocks name their lines as they are read; block 0 keeps the graphs' default
            // names until a second block arrives.
            NameBlockLines(block);
        }
        // Five words per row: depth, deflection, moment, shear and reaction.
        const int rows = ReadCount(5);
        // The integer after the row count is read and discarded.
        in_.ReadInteger();
        for (auto [graph, list] : ResultLists()) {
            if (block == 0) {
                graph->SetPointCount(rows, list);
            } else {
                graph->Line(block, list).SetCount(rows);
            }
        }
        maxRows_ = std::max(maxRows_, rows);
        const bool english = unitCode_ == 1;
        for (int j = 0; j < rows; ++j) {
            long double depth = ReadReal();
            const long double deflection = ReadReal();
            long double moment = ReadReal();
            long double shear = ReadReal();
            const long double reaction = ReadReal();
            // Deflection and reaction are kept as read. For example, with the English unit code a
            // moment of 5000 becomes 5 and a depth of 24 becomes 2.
            if (english) {
                depth /= kInchesPerFoot;
                moment /= kPoundsPerKip;
                shear /= kPoundsPerKip;
            }
            g_.pltDef.Point(block, j) = {deflection, depth};
            g_.pltMom.Point(block, j) = {moment, depth};
            g_.pltShear.Point(block, j) = {shear, depth};
            g_.pltSoil.Point(block, j) = {reaction, depth};
            // The three-panel graph holds deflection, moment and shear in its main, second and
            // third lists, at the same depths.
            g_.pltDMS.Point(block, j) = {deflection, depth};
            g_.pltDMS.Point(block, j, LineList::Second) = {moment, depth};
            g_.pltDMS.Point(block, j, LineList::Third) = {shear, depth};
        }
    }

    // The seven graph and list pairs that have one line per block and share each block's result
    // row count.
    std::array<std::pair<TGraphPlot*, LineList>, 7> ResultLists() {
        return {{{&g_.pltDef, LineList::Main},
                 {&g_.pltMom, LineList::Main},
                 {&g_.pltShear, LineList::Main},
                 {&g_.pltSoil, LineList::Main},
                 {&g_.pltDMS, LineList::Main},
                 {&g_.pltDMS, LineList::Second},
                 {&g_.pltDMS, LineList::Third}}};
    }

    void NameBlockLines(int block) {
        for (TGraphPlot* graph : {&g_.pltDef, &g_.pltMom, &g_.pltShear, &g_.pltSoil, &g_.pltDMS}) {
            graph->Line(0).Name = "Stage: 1";
            graph->Line(block).Name = "Stage: " + std::to_string(block + 1);
            if (context_.longTerm) {
                graph->Line(1).Name = "Long-Term";
                graph->Line(0).Name = "Short-Term";
            }
        }
    }

    // The soil layers with their pattern code in x and bottom depth in y,
    // then the wall's length and free height; only the first point counts.
    void BuildLayerLines() {
        TGraphPlot& dms = g_.pltDMS;
        const int layers = static_cast<int>(context_.layers.size());
        // One line per soil layer, followed by two wall lines.
        dms.SetLineCount(layers + 2, LineList::Layer);
        for (int i = 0; i < layers; ++i) {
            const PlotSoilLayer& layer = context_.layers[i];
            const LayerStyle style = StyleOf(layer.type);
            TLine& line = dms.Line(i, LineList::Layer);
            line.Name = style.name ? style.name : "LAYER " + std::to_string(i + 1);
            line.Points.assign(1, {static_cast<long double>(style.pattern), layer.bottom});
        }
        // Equals the index of the first PILE line, which comes right after the layer lines.
        dms.WallLineCount = layers;
        // The wall's lengths are in inches for English projects, the graph's
        // depths (and the layers' bottoms) in feet.
        const long double scale = context_.projectUnits == 1 ? kInchesPerFoot : 1;
        // For example, an English project with 30 increments of 12 in gives a wall length of 360
        // in, stored as a depth of 30.
        const long double wallDepths[] = {context_.wallLength / scale, context_.freeHeight / scale};
        for (int k = 0; k < 2; ++k) {
            TLine& line = dms.Line(layers + k, LineList::Layer);
            line.Name = "PILE";
            line.Points.assign(1, {0, wallDepths[k]});
        }
    }

    void EvenOut() {
        // A block with 5 earth-pressure rows read next to one with 8 gets three copies of its last
        // point.
        g_.pltLD.SetLineCount(blocks_);
        for (TLine& line : g_.pltLD.Lines()) line.ExtendTo(g_.MaxEarthPressureRows);
        for (auto [graph, list] : ResultLists()) {
            for (TLine& line : graph->Lines(list)) line.ExtendTo(maxRows_);
        }
    }

    void SetCaptions() {
        // pltDef's x caption keeps its default; only the depth and the moment and shear captions
        // depend on the unit code.
        const bool english = unitCode_ == 1;
        const std::string depth = english ? "Depth (ft)" : "Depth (m)";
        for (TGraphPlot* graph : {&g_.pltDef, &g_.pltMom, &g_.pltShear, &g_.pltSoil, &g_.pltLD}) {
            graph->YCaption = depth;
        }
        g_.pltMom.XCaption = english ? "Bending Moment (in-kips)" : "Bending Moment (m-kN)";
        g_.pltShear.XCaption = english ? "Shear (kips)" : "Shear (kN)";
        TGraphPlot& dms = g_.pltDMS;
        // pltDMS copies its three panels' titles from the single graphs, so this must come after
        // those captions are set above.
        dms.XCaption = g_.pltDef.XCaption;
        dms.YCaption = g_.pltDef.YCaption;
        dms.XUnits = g_.pltDef.XUnits;
        dms.XCaption2 = g_.pltMom.XCaption;
        dms.YCaption2 = g_.pltMom.YCaption;
        dms.XUnits2 = g_.pltMom.XUnits;
        dms.XCaption3 = g_.pltShear.XCaption;
        dms.YCaption3 = g_.pltShear.YCaption;
        dms.XUnits3 = g_.pltShear.XUnits;
    }

    TResultGraphs& g_;
    const PlotFileContext& context_;
    TWordReader& in_;
    int blocks_ = 1;
    int unitCode_ = 0;
    int maxRows_ = 0;
};

// The graphs are cleared before the reader is made, and the reader is made inside the try, so a
// ReadFailure or FileError from opening or reading becomes an outcome. Exceptions of any other
// type propagate.
PlotReadOutcome ReadWith(TResultGraphs& graphs, const PlotFileContext& context, auto makeReader) {
    graphs.Clear();
    try {
        TWordReader in = makeReader();
        PlotReader(graphs, context, in).Read();
        return {true, {}};
    } catch (const ReadFailure& failure) {
        return {false, failure.what()};
    } catch (const data::FileError& failure) {
        return {false, failure.what()};
    }
}

}  // namespace

PlotReadOutcome ReadPlotFile(TResultGraphs& graphs, const std::filesystem::path& path,
                             const PlotFileContext& context) {
    // The lambda defers opening the file until ReadWith is inside its try.
    return ReadWith(graphs, context, [&] { return TWordReader::Create(path); });
}

PlotReadOutcome ReadPlotText(TResultGraphs& graphs, std::string_view text, const PlotFileContext& context) {
    return ReadWith(graphs, context, [&] { return TWordReader::FromText(text); });
}

}  // namespace torven::results
