#pragma once
// Draws the side view on a screen or a printer page.
#include <QColor>

#include "frontend/scene/SideViewGeometry.h"

class QPainter;

namespace torven::results::ui {

struct SideViewColours {
    QColor background;
    QColor wall;  // the system's window-text colour
    QColor lines;
};

void PaintSideView(QPainter& painter, const SideViewModel& model, const SideViewMapping& mapping,
                   const SideViewColours& colours);

}  // namespace torven::results::ui
