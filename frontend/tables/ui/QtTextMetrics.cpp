/*
 * Measures UTF-8 text widths in a widget's font and reports its horizontal logical DPI, both
 * captured once at construction.
 */
#include "frontend/tables/ui/QtTextMetrics.h"

#include <QString>
#include <QWidget>

namespace torven::ui {

QtTextMetrics::QtTextMetrics(const QWidget& widget)
    : metrics_(widget.font()), pixelsPerInch_(widget.logicalDpiX()) {}

int QtTextMetrics::TextWidth(std::string_view text) const {
    return metrics_.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

}  // namespace torven::ui
