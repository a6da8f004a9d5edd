#pragma once
// One study picture drawn by the graph painter, filling the view as it
// resizes.
#include <QWidget>
#include <optional>

#include "frontend/study/StudyGraphs.h"

namespace torven::ui {

class StudyGraphView : public QWidget {
    Q_OBJECT

public:
    explicit StudyGraphView(QWidget* parent = nullptr);

    // None: the view says why there is nothing to draw.
    void Show(std::optional<study::StudyPicture> picture, const QString& absence);
    const study::StudyPicture* Picture() const { return picture_ ? &*picture_ : nullptr; }

    QSize sizeHint() const override { return {640, 420}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<study::StudyPicture> picture_;
    QString absence_;
};

}  // namespace torven::ui
