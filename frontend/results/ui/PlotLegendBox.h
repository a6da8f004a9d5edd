#pragma once
// The legend box over a graph window's plot: one entry per listed line in the
// line's colour, " *" after the active ones. It can be dragged within the
// window; double-clicking an entry asks for that line to be switched.
#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <vector>

namespace torven::results {

class TPlotLegendBox : public QWidget {
    Q_OBJECT
public:
    struct Entry {
        QString text;
        QColor colour;
    };

    explicit TPlotLegendBox(QWidget* parent);

    // Entries and the font's pixel size; the box takes the given size.
    void SetEntries(const std::vector<Entry>& entries, int fontPixels, QSize size);
    int EntryCount() const { return int(entries_.size()); }
    const Entry& EntryAt(int index) const { return entries_.at(index); }
    // Keeps the box inside its parent.
    void KeepInside();
    // Whether the user has dragged the box to a place of their own.
    bool Moved() const { return moved_; }

signals:
    void entryDoubleClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int EntryHeight() const;

    std::vector<Entry> entries_;
    int fontPixels_ = 11;
    bool dragging_ = false;
    bool moved_ = false;
    QPoint grab_;
};

}  // namespace torven::results
