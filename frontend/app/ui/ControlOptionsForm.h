#pragma once
// Control Options: the program that opens the project's text files.
#include <QWidget>

class QLineEdit;

namespace torven::ui {

class Prompts;

class ControlOptionsForm : public QWidget {
    Q_OBJECT

public:
    ControlOptionsForm(const QString& editorPath, Prompts& prompts, QWidget* parent = nullptr);

    QLineEdit* EditorField() const { return editor_; }

signals:
    // The path is taken over whenever the window loses focus or closes.
    void editorChanged(const QString& path);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLineEdit* editor_ = nullptr;
};

}  // namespace torven::ui
