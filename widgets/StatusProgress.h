// StatusProgress: progress shown in two fields of an InfoCtrl (a status bar): a text field with the
// position formatted into it and a bar field painted by ProgressBarDisplay. Unlike the progress dialog
// it opens no window and processes no events; it only repaints the information control.
#pragma once

#include "widgets/InfoCtrl.h"

namespace Jov {

class StatusProgress {
public:
    // The text field is field tab, the bar field tab + 1; a text width of 0 is measured.
    StatusProgress(InfoCtrl& info, const char* text, int tab = 0, int textWidth = 0, int barWidth = 200);
    StatusProgress(const StatusProgress&) = delete;
    StatusProgress& operator=(const StatusProgress&) = delete;
    // Gives an attached information control back its default content.
    ~StatusProgress();

    void Set(int pos, int total);
    void Refresh();
    // From now on nothing reaches the information control.
    void Detach()                        { info_ = nullptr; }

    InfoCtrl* GetInfo() const            { return info_; }
    int       GetPos() const             { return pos_; }
    int       GetTotal() const           { return total_; }

private:
    InfoCtrl* info_;
    String    text_;
    int       textWidth_;
    int       tab_;
    int       barWidth_;
    int       total_;
    int       pos_;
};

}
