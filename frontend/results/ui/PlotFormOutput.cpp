// The graph window's output commands: print (a PDF file when no printer is
// installed), page setup and saving as a picture.
#include <filesystem>

#include <QFile>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "frontend/project/PrivateFolder.h"
#include "frontend/project/TextFile.h"
#include "frontend/results/TGraphPlot.h"
#include "frontend/results/paint/PictureSize.h"
#include "frontend/results/paint/PlotPainter.h"
#include "frontend/results/paint/PlotPictures.h"
#include "frontend/results/ui/PlotCanvas.h"
#include "frontend/results/ui/PlotForm.h"
#include "frontend/results/ui/PlotSaveAttributesDialog.h"

namespace torven::results {

namespace {

// True when Qt lists at least one printer. PrintClick and PageSetupClick both branch on it, so a
// machine without printers is offered a PDF file instead of a print dialog.
bool PrinterInstalled() { return !QPrinterInfo::availablePrinters().isEmpty(); }

}  // namespace

// With no printer, the user is asked for a PDF name; an empty name means the choice was cancelled
// and nothing is written. Otherwise the graph is painted onto a high-resolution printer that the
// user has confirmed.
void TPlotForm::PrintClick() {
    if (!PrinterInstalled()) {
        const QString path = prompts_.OutputFile(this, "Print to PDF", "PDF (*.pdf)", "pdf");
        if (!path.isEmpty()) PrintToPdf(path);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // The margins kept from page setup are applied before the dialog opens, so the dialog shows
    // them.
    printer.setPageMargins(margins_, QPageLayout::Inch);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    printer.setDocName(QString::fromStdString(graph_.Caption));
    QPainter painter;
    if (!painter.begin(&printer)) {
        prompts_.Inform(this, "The graph cannot be printed.");
        return;
    }
    // The painter's origin on a printer is the top-left corner of the paintable area, so the area
    // starts at (0, 0) and is sized in device pixels at the printer's resolution.
    const QRect area(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    // The legend is placed at the canvas's current legend fraction, so the printed legend sits
    // where it does on screen.
    PlotPaintOptions options{PlotOutput::Print, true, canvas_->LegendFraction()};
    PlotPainter(graph_, canvas_->Ranges()).Paint(painter, area, options);
    painter.end();
    canvas_->update();
}

// Paints the PDF into a file in a private scratch folder, reads that file back and hands its bytes
// to SaveOutputFile for the chosen path. It returns true only when the target was written. A
// failed begin or end and any FileError all give the same "cannot be written" message and return
// false.
bool TPlotForm::PrintToPdf(const QString& path) {
    const QString failed = "The file " + path + " cannot be written.";
    try {
        // Printed where nobody can plant a link, then put in place by the one
        // writer of outputs: whole or not at all, and never through a link.
        const data::PrivateFolder scratch("torven-print", "the PDF file");
        const std::filesystem::path temporary = scratch.path() / "graph.pdf";
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageMargins(margins_, QPageLayout::Inch);
        printer.setDocName(QString::fromStdString(graph_.Caption));
        printer.setOutputFileName(QFile::decodeName(temporary.c_str()));
        QPainter painter;
        bool written = painter.begin(&printer);
        if (written) {
            const QRect area(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
            PlotPaintOptions options{PlotOutput::Print, true, canvas_->LegendFraction()};
            PlotPainter(graph_, canvas_->Ranges()).Paint(painter, area, options);
            // end() reports whether the PDF was finished; an unfinished file must not be copied to
            // the target.
            written = painter.end();
        }
        if (!written) {
            prompts_.Inform(this, failed);
            return false;
        }
        data::SaveOutputFile(QFile::encodeName(path).toStdString(), data::ReadFileText(temporary));
        return true;
    } catch (const data::FileError& error) {
        prompts_.Inform(this, failed + " " + QString::fromStdString(error.what()));
        return false;
    }
}

// Without a printer the PDF format lets the dialog still offer paper and margins. Only an accepted
// dialog replaces margins_, which is read back in inches, the unit that setPageMargins is given.
void TPlotForm::PageSetupClick() {
    QPrinter printer(QPrinter::HighResolution);
    if (!PrinterInstalled()) printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageMargins(margins_, QPageLayout::Inch);
    QPageSetupDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    margins_ = printer.pageLayout().margins(QPageLayout::Inch);
}

void TPlotForm::SaveToDiskClick() {
    const QString path = prompts_.OutputFile(this, "Save To Disk", "Bitmap (*.bmp);;PNG image (*.png)", "bmp");
    if (path.isEmpty()) return;
    TPlotSaveAttributesDialog attributes(this);
    if (attributes.exec() != QDialog::Accepted) return;
    // The picture is written only after both the file name and the size attributes are confirmed;
    // cancelling either writes nothing.
    SavePicture(path, attributes.WidthInches(), attributes.HeightInches(), attributes.PixelsPerInch());
}

// An empty pixel size and a null rendered image are both reported as the memory message. Otherwise
// the format is chosen from the path's suffix, and a save failure shows the error text that the
// saver returns.
bool TPlotForm::SavePicture(const QString& path, double widthInches, double heightInches, int pixelsPerInch) {
    const std::optional<QSize> pixels = PicturePixels(widthInches, heightInches, pixelsPerInch);
    QImage picture;
    if (pixels) picture = RenderPicture(graph_, canvas_->Ranges(), *pixels, pixelsPerInch, canvas_->LegendFraction());
    if (picture.isNull()) {
        prompts_.Inform(this, kNotEnoughMemory);
        return false;
    }
    QString error;
    // The namespace qualifier calls the free saving function rather than this member of the same
    // name.
    if (!results::SavePicture(picture, path, PictureFormatFor(path), &error)) {
        prompts_.Inform(this, error);
        return false;
    }
    return true;
}

}  // namespace torven::results
