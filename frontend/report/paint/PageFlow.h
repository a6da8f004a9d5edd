#pragma once
// Lays a report out on pages as it goes: headings, wrapped text, tables that
// continue on the next page with their header, and pictures of a fixed
// height. Run once without painting to count the pages, then again to paint
// them, so that each page's title block can say "page n of m".
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <functional>
#include <string>

#include "frontend/report/ReportContent.h"

class QPagedPaintDevice;

namespace torven::report {

struct PageFonts {
    QFont body, bold, heading, subheading, small, smallBold, mono;
};
PageFonts ReportFonts();

class PageFlow {
public:
    // painter is null for the counting pass. pageCount is what the counting
    // pass found (0 during it).
    PageFlow(QPagedPaintDevice& device, QPainter* painter, const TitleBlock& titleBlock, int pageCount);

    void Heading(const std::string& text);      // a section: starts a new page unless at its top
    void Subheading(const std::string& text);   // kept with what follows it
    void Paragraph(const std::string& text, const QFont& font);
    void Paragraph(const std::string& text) { Paragraph(text, fonts_.body); }
    void Table(const TextTable& table);
    // A picture of the content width and `height` points, painted by paint
    // into the rectangle it is given (device pixels).
    void Picture(double heightPoints, const std::function<void(QPainter&, const QRect&)>& paint);
    void Space(double points);
    // Starts a new page unless this many points are left on this one.
    void KeepRoom(double points) { EnsureRoom(Points(points)); }

    const PageFonts& Fonts() const { return fonts_; }
    int Pages() const { return page_; }
    double ContentWidth() const { return content_.width(); }
    double Points(double points) const;   // points to device pixels

private:
    void NewPage();
    void EnsureRoom(double height);
    void PaintTitleBlock();
    double TextHeight(const std::string& text, const QFont& font, double width) const;
    std::vector<double> ColumnWidths(const TextTable& table, const QFont& font, const QFont& bold) const;
    bool Fits(const std::vector<double>& widths) const;
    double RowHeight(const std::vector<std::string>& cells, const std::vector<double>& widths,
                     const QFont& font) const;
    void TableRow(const std::vector<std::string>& cells, const std::vector<double>& widths, const QFont& font,
                  bool header);

    QPagedPaintDevice& device_;
    QPainter* painter_;
    TitleBlock titleBlock_;
    int pageCount_;
    PageFonts fonts_;
    QRectF content_;   // below the title block, inside the margins
    double y_ = 0;
    int page_ = 0;
};

}  // namespace torven::report
