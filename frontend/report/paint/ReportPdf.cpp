/*
 * Renders the report to PDF in two passes over the same layout. The first pass runs the page flow
 * with no painter into a scratch buffer, only to learn how many pages there are. The second pass
 * paints into the real buffer and hands that page count to its flow. Both writers get the same
 * setup, so the two passes should break pages at the same places.
 */
#include "frontend/report/paint/ReportPdf.h"

#include <QBuffer>
#include <QPdfWriter>

#include "frontend/project/TextFile.h"
#include "frontend/report/ReportError.h"
#include "frontend/report/paint/PageFlow.h"
#include "frontend/report/paint/ReportSections.h"

namespace torven::report {

namespace {

constexpr int kDotsPerInch = 300;

void SetUp(QPdfWriter& pdf, const ReportContent& content) {
    pdf.setResolution(kDotsPerInch);
    // unitCode 1 gives Letter pages and any other code gives A4; the counting writer must match,
    // so the choice lives only in SetUp.
    pdf.setPageSize(QPageSize(content.unitCode == 1 ? QPageSize::Letter : QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(QString::fromStdString("Calculation report: " + content.titleBlock.title));
    pdf.setCreator(QString::fromStdString(content.titleBlock.program));
}

}  // namespace

QByteArray ReportPdf(const ReportContent& content) {
    QBuffer scratch;
    scratch.open(QIODevice::WriteOnly);
    QPdfWriter counting(&scratch);
    SetUp(counting, content);
    PageFlow count(counting, nullptr, content.titleBlock, 0);
    LayOutReport(count, content);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        SetUp(pdf, content);
        QPainter painter(&pdf);
        PageFlow flow(pdf, &painter, content.titleBlock, count.Pages());
        LayOutReport(flow, content);
    }
    return buffer.data();
}

void WritePdfReport(const ReportContent& content, const std::filesystem::path& file) {
    const QByteArray bytes = ReportPdf(content);
    try {
        data::SaveOutputFile(file, std::string_view(bytes.constData(), std::size_t(bytes.size())));
    } catch (const std::exception& failure) {
        // Save failures of any kind surface as ReportError carrying the saver's message.
        throw ReportError(failure.what());
    }
}

}  // namespace torven::report
