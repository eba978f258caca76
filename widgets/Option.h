// Option: a Pusher painted as a check box (two- or three-state) or a switch, whose value is 0, 1 or
// the int Null. A push cycles the value; SetData takes texts and numbers the way a dialog's stored
// values come, so "1" is on and any other text off.
#pragma once

#include "widgets/Pusher.h"

namespace Jov {

class Option : public Pusher {
public:
    Option();

    void  SetData(const Value& data) override;
    Value GetData() const override;
    void  Paint(Draw& w) override;
    Size  GetMinSize() const override;
    void  MouseEnter(Point p, dword keyflags) override;
    void  MouseLeave() override;
    void  RefreshPushState() override;
    void  RefreshFocusMark() override;
    void  RunAction() override;

    // Stores the value (0, 1 or Null) when it differs, marks the option modified and repaints.
    Option& Set(int value);
    int     Get() const                { return value_; }

    Option& SetSwitchLook(bool b = true);
    Option& SetThreeState(bool b = true);
    // With not-Null set (the default), a Null from SetData becomes 0.
    Option& SetNotNull(bool b = true);
    Option& SetShowLabel(bool b = true);

    bool IsSwitchLook() const          { return switchlook_; }
    bool IsThreeState() const          { return threestate_; }
    bool IsNotNull() const             { return notnull_; }
    bool IsShowLabel() const           { return showlabel_; }

    // The first image of the group the value shows (CtrlsImg: 0 switch off, 4 switch on, 8 box
    // empty, 12 box ticked, 16 third state); the visual state is added to it.
    int  GetImageGroup() const;

private:
    Option& SetFlag(bool& flag, bool b);

    int  value_;
    bool switchlook_;
    bool threestate_;
    bool notnull_;
    bool showlabel_;
};

}
