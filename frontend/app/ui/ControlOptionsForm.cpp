/*
 * Builds a window with one line edit for the text editor's path and a Browse button. Every change
 * reaches the owner through editorChanged: after browsing, after editing finishes, when the window
 * loses activation and when it closes. The same path can therefore arrive several times, and
 * receivers must accept repeats.
 */
#include "frontend/app/ui/ControlOptionsForm.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frontend/widgets/Prompts.h"

namespace torven::ui {

ControlOptionsForm::ControlOptionsForm(const QString& editorPath, Prompts& prompts, QWidget* parent)
    : QWidget(parent) {
    setObjectName("ControlOptions");
    setWindowTitle(QStringLiteral("Control Options"));
    auto* layout = new QGridLayout(this);
    auto* label = new QLabel(QStringLiteral("&Text Editor:"), this);
    editor_ = new QLineEdit(editorPath, this);
    editor_->setObjectName("EditorPath");
    editor_->setMinimumWidth(320);
    editor_->setPlaceholderText(QStringLiteral("(the desktop's program for text files)"));
    label->setBuddy(editor_);
    auto* browse = new QPushButton(QStringLiteral("&Browse..."), this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(editor_, 0, 1);
    layout->addWidget(browse, 0, 2);
    // The lambda keeps a reference to prompts, so the Prompts object must outlive this form.
    connect(browse, &QPushButton::clicked, this, [this, &prompts] {
        const QString program = prompts.ProgramFile(this, editor_->text());
        // An empty answer means the chooser was cancelled: the field keeps its text and no signal
        // is sent.
        if (program.isEmpty()) return;
        editor_->setText(program);
        emit editorChanged(program);
    });
    connect(editor_, &QLineEdit::editingFinished, this, [this] { emit editorChanged(editor_->text()); });
}

void ControlOptionsForm::changeEvent(QEvent* event) {
    // Only losing activation sends the path; gaining it sends nothing.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) emit editorChanged(editor_->text());
    QWidget::changeEvent(event);
}

void ControlOptionsForm::closeEvent(QCloseEvent* event) {
    // This is sent even when nothing changed, so closing always hands over the field's current
    // text.
    emit editorChanged(editor_->text());
    QWidget::closeEvent(event);
}

}  // namespace torven::ui
