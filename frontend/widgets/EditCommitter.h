#pragma once
// A window that holds typing not yet stored in the project: the main window
// has it stored before a menu opens, before every command and before the
// program closes.
namespace torven::ui {

class EditCommitter {
public:
    // Stores what was typed; false (after the message) when an entry fails
    // its check and stays for the user to mend.
    virtual bool CommitEdits() = 0;

protected:
    ~EditCommitter() = default;
};

}  // namespace torven::ui
