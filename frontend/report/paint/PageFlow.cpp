/*
 * Places report elements one under another on the pages of a paged device. It tracks the vertical
 * position y_ and the page number page_, and starts a new page, with its title block, whenever the
 * next element would run past the content area. Every measuring step runs whether or not a painter
 * is given. The counting pass, with a null painter, therefore ends on the same page count the
 * painting pass will reach, and that count is passed back in for "page n of m". Sizes are kept in
 * device pixels; Points converts from printer's points using the device's vertical DPI.
 */
#include "frontend/report/paint/PageFlow.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <algorithm>
#include <numeric>

namespace torven::report {

namespace {

// Margins are in inches and are converted with the vertical DPI, the side margin included.
constexpr double kSideMarginInches = 0.6;
constexpr double kTopMarginInches = 0.45;
constexpr double kBottomMarginInches = 0.5;
constexpr double kCellPaddingPoints = 3;
// Subheading asks for its own height plus these 72 points, one inch, so a subheading is never left
// at a page's foot with less than an inch below it.
constexpr double kKeepWithNextPoints = 72;   // a subheading takes this much of what follows with it
const QColor kRuleColour(150, 150, 150);
const QColor kHeaderFill(232, 232, 232);

QFont Font(const char* family, QFont::StyleHint hint, double points, bool bold = false) {
    QFont font(family);
    // No ligatures: "fl" stays two letters, so the PDF's text is searched
    // and copied as it reads.
    font.setStyleHint(hint, QFont::PreferNoShaping);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Word-wrapped, top-left text, used for every heading, paragraph and cell, so that measuring and
// drawing lay text out alike.
constexpr int kWrap = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

}  // namespace

// The fonts are listed in the order of PageFonts' members: body, bold, heading, subheading, small,
// smallBold, mono.
PageFonts ReportFonts() {
    return {Font("DejaVu Sans", QFont::SansSerif, 8.5),      Font("DejaVu Sans", QFont::SansSerif, 8.5, true),
            Font("DejaVu Sans", QFont::SansSerif, 14, true), Font("DejaVu Sans", QFont::SansSerif, 10.5, true),
            Font("DejaVu Sans", QFont::SansSerif, 7.5),      Font("DejaVu Sans", QFont::SansSerif, 7.5, true),
            Font("DejaVu Sans Mono", QFont::Monospace, 6.5)};
}

// The top of the content area sits below a title block whose height is worked out here to match
// what PaintTitleBlock draws. That height is the bold title line plus the small file-and-date
// line, plus a second small line only if a people or job field is set, 0.6 of a small line and 6
// points spare, and then a 10-point gap.
PageFlow::PageFlow(QPagedPaintDevice& device, QPainter* painter, const TitleBlock& titleBlock, int pageCount)
    : device_(device), painter_(painter), titleBlock_(titleBlock), pageCount_(pageCount), fonts_(ReportFonts()) {
    const double dpi = device.logicalDpiY();
    const double left = kSideMarginInches * dpi;
    const QFontMetricsF small(fonts_.small, &device_);
    const bool extraLine = !(titleBlock.engineer + titleBlock.checker + titleBlock.job + titleBlock.client).empty();
    const double titleBlockHeight = QFontMetricsF(fonts_.bold, &device_).height() +
                                    small.height() * (extraLine ? 2.6 : 1.6) + Points(6);
    const double top = kTopMarginInches * dpi + titleBlockHeight + Points(10);
    content_ = QRectF(left, top, device.width() - 2 * left, device.height() - kBottomMarginInches * dpi - top);
}

// At 300 DPI, for example, 6 points are 25 pixels.
double PageFlow::Points(double points) const { return points * device_.logicalDpiY() / 72.0; }

void PageFlow::NewPage() {
    // The device opens its first page on its own, so newPage is called only from the second page
    // on, and never in the counting pass.
    if (page_ > 0 && painter_) device_.newPage();
    ++page_;
    y_ = content_.top();
    if (painter_) PaintTitleBlock();
}

void PageFlow::EnsureRoom(double height) {
    // Page 0 means nothing has been placed yet, so the first element always opens page 1. After
    // that a page breaks only when it already holds something, so an element taller than a page
    // starts at a fresh top and overruns, instead of forcing empty pages.
    if (page_ == 0 || (y_ + height > content_.bottom() && y_ > content_.top())) NewPage();
}

void PageFlow::PaintTitleBlock() {
    QPainter& p = *painter_;
    const double dpi = device_.logicalDpiY();
    const QFontMetricsF bold(fonts_.bold, &device_), small(fonts_.small, &device_);
    const double pad = Points(3);
    // The box runs from the top margin down to 10 points above the content area, filling the space
    // the constructor reserved.
    const QRectF box(content_.left(), kTopMarginInches * dpi, content_.width(),
                     content_.top() - Points(10) - kTopMarginInches * dpi);
    p.save();
    p.setPen(QPen(Qt::black, Points(0.6)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    const QRectF inner = box.adjusted(pad, pad, -pad, -pad);
    p.setFont(fonts_.bold);
    const QString pageText = QStringLiteral("page %1 of %2").arg(page_).arg(pageCount_);
    p.drawText(inner, Qt::AlignRight | Qt::AlignTop, pageText);
    // The title gets the width left of the page text, less 12 points, and is cut with an ellipsis
    // at three quarters of the inner width.
    p.drawText(QRectF(inner.left(), inner.top(), inner.width() - bold.horizontalAdvance(pageText) - Points(12),
                      bold.height()),
               Qt::AlignLeft | Qt::AlignTop, bold.elidedText(Q(titleBlock_.title), Qt::ElideRight, inner.width() * 0.75));
    p.setFont(fonts_.small);
    const double second = inner.top() + bold.height() + Points(1);
    const QRectF line(inner.left(), second, inner.width(), small.height());
    p.drawText(line, Qt::AlignLeft, Q("File " + titleBlock_.file + "    Date " + titleBlock_.date));
    p.drawText(line, Qt::AlignRight, Q(titleBlock_.program));
    std::string people;
    const std::pair<const char*, const std::string*> fields[] = {{"Engineer", &titleBlock_.engineer},
                                                                  {"Checker", &titleBlock_.checker},
                                                                  {"Job", &titleBlock_.job},
                                                                  {"Client", &titleBlock_.client}};
    for (const auto& [label, value] : fields)
        if (!value->empty()) people += (people.empty() ? "" : "    ") + std::string(label) + " " + *value;
    // The people line goes one small line below the file and date, and only when a field is set,
    // matching the extra line the constructor allowed for.
    if (!people.empty()) p.drawText(line.translated(0, small.height()), Qt::AlignLeft, Q(people));
    p.restore();
}

double PageFlow::TextHeight(const std::string& text, const QFont& font, double width) const {
    const QFontMetricsF metrics(font, &device_);
    const QString line = Q(text);
    // Most lines fit: their height is the font's, without laying them out.
    if (text.find('\n') == std::string::npos && metrics.horizontalAdvance(line) <= width) return metrics.height();
    // Otherwise the text is wrapped into the width with an effectively unlimited height, and the
    // height of the result is used.
    return metrics.boundingRect(QRectF(0, 0, width, 1e9), kWrap, line).height();
}

void PageFlow::Heading(const std::string& text) {
    // A heading opens a new page unless nothing has been placed on the current page yet.
    if (page_ == 0 || y_ > content_.top()) NewPage();
    const double height = TextHeight(text, fonts_.heading, content_.width());
    if (painter_) {
        painter_->setFont(fonts_.heading);
        painter_->setPen(Qt::black);
        painter_->drawText(QRectF(content_.left(), y_, content_.width(), height), kWrap, Q(text));
    }
    y_ += height + Points(6);
}

void PageFlow::Subheading(const std::string& text) {
    const double height = TextHeight(text, fonts_.subheading, content_.width());
    EnsureRoom(height + Points(kKeepWithNextPoints));
    // Six points of space go above a subheading, except at the top of a page.
    if (y_ > content_.top()) y_ += Points(6);
    if (painter_) {
        painter_->setFont(fonts_.subheading);
        painter_->setPen(Qt::black);
        painter_->drawText(QRectF(content_.left(), y_, content_.width(), height), kWrap, Q(text));
    }
    y_ += height + Points(3);
}

void PageFlow::Paragraph(const std::string& text, const QFont& font) {
    std::size_t start = 0;
    // Each line between newlines is placed on its own, so a long paragraph can break across pages.
    // The <= gives one more pass after a trailing newline, and an empty line still takes a full
    // line's height, which keeps blank lines such as those in the appendix.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // Carriage returns and form feeds are dropped before measuring, so CRLF text and page-feed
        // characters affect neither the height nor the drawing.
        std::erase_if(line, [](char c) { return c == '\r' || c == '\f'; });
        const double height = TextHeight(line, font, content_.width());
        EnsureRoom(height);
        if (painter_ && !line.empty()) {
            painter_->setFont(font);
            painter_->setPen(Qt::black);
            painter_->drawText(QRectF(content_.left(), y_, content_.width(), height), kWrap,
                               Q(line));
        }
        y_ += height;
        start = end + 1;
    }
}

void PageFlow::Space(double points) {
    // Does nothing before the first page, and never moves below the content bottom, so space alone
    // never starts a page.
    if (page_ > 0) y_ = std::min(y_ + Points(points), content_.bottom());
}

// Columns keep their natural width when all fit; otherwise the narrow ones
// keep theirs and the wide ones share the rest, their text wrapping between
// words (never narrower than their longest word).
std::vector<double> PageFlow::ColumnWidths(const TextTable& table, const QFont& font, const QFont& bold) const {
    const QFontMetricsF metrics(font, &device_), headerMetrics(bold, &device_);
    // A point to spare, so a cell measured to fit is not wrapped when drawn.
    const double padding = 2 * Points(kCellPaddingPoints) + Points(1);
    const std::size_t columns = table.header.size();
    std::vector<double> natural(columns, 0), least(columns, 0);
    // natural is the widest cell unwrapped, and least is the widest single word; header cells are
    // measured in the bold font.
    auto measure = [&](std::size_t c, const std::string& text, const QFontMetricsF& m) {
        natural[c] = std::max(natural[c], m.horizontalAdvance(Q(text)) + padding);
        for (const QString& word : Q(text).split(' ', Qt::SkipEmptyParts))
            least[c] = std::max(least[c], m.horizontalAdvance(word) + padding);
    };
    for (std::size_t c = 0; c < columns; ++c) {
        measure(c, table.header[c], headerMetrics);
        for (const auto& row : table.rows)
            if (c < row.size()) measure(c, row[c], metrics);
    }
    // For example, in a 500-pixel area, four columns of natural width 60, 80, 300 and 200 total
    // 640. Fair is 125, so 60 and 80 stay (narrow is 140), and the other two share the remaining
    // 360 in proportion to their 500: 216 and 144. That sums to exactly 500 unless a longest word
    // forces a column wider.
    const double total = std::accumulate(natural.begin(), natural.end(), 0.0);
    // With zero columns an empty list is returned.
    if (total <= content_.width() || columns == 0) return natural;
    const double fair = content_.width() / double(columns);
    double narrow = 0, wide = 0;
    for (double w : natural) (w <= fair ? narrow : wide) += w;
    std::vector<double> widths = natural;
    for (std::size_t c = 0; c < columns; ++c)
        if (natural[c] > fair) widths[c] = std::max(least[c], natural[c] / wide * (content_.width() - narrow));
    return widths;
}

// Wide columns held at their longest word can still add up past the width, and Table uses this
// result to choose the smaller font.
bool PageFlow::Fits(const std::vector<double>& widths) const {
    return std::accumulate(widths.begin(), widths.end(), 0.0) <= content_.width();
}

double PageFlow::RowHeight(const std::vector<std::string>& cells, const std::vector<double>& widths,
                          const QFont& font) const {
    const double pad = Points(kCellPaddingPoints);
    double height = 0;
    for (std::size_t c = 0; c < widths.size(); ++c)
        height = std::max(height, TextHeight(c < cells.size() ? cells[c] : "", font, widths[c] - 2 * pad));
    // The padding added is 1.2 times pad: 0.6 above the text, where TableRow draws it, and 0.6
    // below.
    return height + 1.2 * pad;
}

void PageFlow::TableRow(const std::vector<std::string>& cells, const std::vector<double>& widths, const QFont& font,
                        bool header) {
    const double pad = Points(kCellPaddingPoints);
    const double height = RowHeight(cells, widths, font);
    if (painter_) {
        QPainter& p = *painter_;
        const double width = std::accumulate(widths.begin(), widths.end(), 0.0);
        // Only the header row is filled, across the columns' total width, which may be less than
        // the content width.
        if (header) p.fillRect(QRectF(content_.left(), y_, width, height), kHeaderFill);
        p.setFont(font);
        p.setPen(Qt::black);
        double x = content_.left();
        for (std::size_t c = 0; c < widths.size(); ++c) {
            if (c < cells.size())
                p.drawText(QRectF(x + pad, y_ + pad * 0.6, widths[c] - 2 * pad, height), kWrap, Q(cells[c]));
            x += widths[c];
        }
        p.setPen(QPen(kRuleColour, Points(0.4)));
        // A rule is drawn under every row, the header included.
        p.drawLine(QPointF(content_.left(), y_ + height), QPointF(content_.left() + width, y_ + height));
    }
    y_ += height;
}

void PageFlow::Table(const TextTable& table) {
    if (!table.caption.empty()) Subheading(table.caption);
    // A wide table is set smaller before its columns wrap.
    const bool fits = Fits(ColumnWidths(table, fonts_.body, fonts_.bold));
    const QFont& font = fits ? fonts_.body : fonts_.small;
    const QFont& bold = fits ? fonts_.bold : fonts_.smallBold;
    // Widths are measured again in the chosen font; with the small font they may still not fit,
    // and then the wide columns wrap.
    const std::vector<double> widths = ColumnWidths(table, font, bold);
    const double headerHeight = RowHeight(table.header, widths, bold);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const double height = RowHeight(table.rows[r], widths, font);
        // The first row must fit together with the header, so a header is never left alone at a
        // page's foot. The y_ > top test stops a row taller than a page from forcing new page
        // after new page.
        const bool newPage = page_ == 0 || (y_ + height + (r == 0 ? headerHeight : 0) > content_.bottom() &&
                                            y_ > content_.top());
        if (newPage) NewPage();
        // The header heads the table and every page it continues on.
        if (r == 0 || newPage) TableRow(table.header, widths, bold, true);
        TableRow(table.rows[r], widths, font, false);
    }
    // A table with no rows still shows its header.
    if (table.rows.empty()) {
        EnsureRoom(headerHeight);
        TableRow(table.header, widths, bold, true);
    }
    for (const std::string& note : table.notes) Paragraph(note, fonts_.small);
    Space(4);
}

void PageFlow::Picture(double heightPoints, const std::function<void(QPainter&, const QRect&)>& paint) {
    // The height is capped at the content height, so a picture always fits on a fresh page.
    const double height = std::min(Points(heightPoints), content_.height());
    EnsureRoom(height);
    if (painter_) {
        const QRect area(int(content_.left()), int(y_), int(content_.width()), int(height));
        // The painter's state is saved and restored around the callback, so pen, brush or
        // transform changes made while painting do not reach later text.
        painter_->save();
        paint(*painter_, area);
        painter_->restore();
    }
    y_ += height + Points(6);
}

}  // namespace torven::report
