#pragma once
// The input dialogs of the Data menu.
#include <string_view>

#include "frontend/project/TProgramData.h"
#include "frontend/dialogs/ui/TInputDialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace torven::ui {

// Project Title: one line of at most 80 characters.
class TdlgTitle : public TInputDialog {
    Q_OBJECT

public:
    explicit TdlgTitle(DialogContext context, QWidget* parent = nullptr);
    QLineEdit& TitleMemo() const { return *title_; }

protected:
    void Load() override;
    void Store() override;

private:
    QLineEdit* title_;
};

// Wall Properties: increments, lengths, tolerances and the stiffness table.
class TDlgProp : public TInputDialog {
    Q_OBJECT

public:
    explicit TDlgProp(DialogContext context, QWidget* parent = nullptr);
    QPushButton& SectionButton() const { return *btnSect_; }

private:
    QPushButton* btnSect_;
};

// Wall Configuration: free height, widths, water tables, active-pressure
// factor, backfill slope and surcharge.
class TdlgCSD : public TInputDialog {
    Q_OBJECT

public:
    explicit TdlgCSD(DialogContext context, QWidget* parent = nullptr);
};

// A dialog with one button that opens a table, and a picture; optionally a
// check box for the option switch that the table depends on.
class TTableOptionDialog : public TInputDialog {
    Q_OBJECT

public:
    struct Layout {
        const char* caption;
        const char* checkCaption;  // nullptr: no switch
        data::Option option;
        const char* buttonCaption;
        std::string_view table;
        std::string_view picture;
    };
    TTableOptionDialog(DialogContext context, const Layout& layout, QWidget* parent = nullptr);

    QCheckBox* OptionBox() const { return check_; }
    QPushButton& EditButton() const { return *button_; }

protected:
    void Load() override;

private:
    void OptionClicked(bool on);

    Layout layout_;
    QCheckBox* check_ = nullptr;
    QPushButton* button_;
};

// Lateral & Rotational Springs.
class TDlgSpring : public TTableOptionDialog {
    Q_OBJECT
public:
    explicit TDlgSpring(DialogContext context, QWidget* parent = nullptr);
};

// Concentrated Loads.
class TDlgConLoads : public TTableOptionDialog {
    Q_OBJECT
public:
    explicit TDlgConLoads(DialogContext context, QWidget* parent = nullptr);
};

// Tieback (Ground Anchor).
class TDlgTieback : public TTableOptionDialog {
    Q_OBJECT
public:
    explicit TDlgTieback(DialogContext context, QWidget* parent = nullptr);
};

// Additional Surcharge.
class TDlgSurcharge : public TTableOptionDialog {
    Q_OBJECT
public:
    explicit TDlgSurcharge(DialogContext context, QWidget* parent = nullptr);
};

}  // namespace torven::ui
