#pragma once
// Text widths in a widget's font, for the grid's column widths.
#include <QFont>
#include <QFontMetrics>

#include "frontend/tables/TextMetrics.h"

class QWidget;

namespace torven::ui {

class QtTextMetrics : public tables::TextMetrics {
public:
    explicit QtTextMetrics(const QWidget& widget);
    int TextWidth(std::string_view text) const override;
    int PixelsPerInch() const override { return pixelsPerInch_; }

private:
    QFontMetrics metrics_;
    int pixelsPerInch_;
};

}  // namespace torven::ui
