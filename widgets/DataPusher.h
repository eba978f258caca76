// DataPusher: a push control that shows a Value through a Convert and a Display inside the edit-field
// frame, for fields whose value is chosen by a pusher (a dialog or a drop-down) rather than typed.
// Unlike an EditField it holds the Value itself, not a text; a push runs OnPreAction and then
// DoAction, the hook of pushers that open an editor.
#pragma once

#include "widgets/Pusher.h"

#include "draw/Display.h"
#include "services/Convert.h"

namespace Jov {

class DataPusher : public Pusher {
public:
    DataPusher();
    explicit DataPusher(const Display& display);
    DataPusher(const Convert& convert, const Display& display);

    // The operation a data pusher adds after those of Pusher: FireAction in DataPusher.
    virtual void DoAction();

    void  RunAction() override;
    void  Paint(Draw& w) override;
    void  SetData(const Value& data) override;
    Value GetData() const override;

    // Stores the value and repaints, without the modified flag.
    void SetValue(const Value& data);
    // SetData, then the modified flag, the action and a repaint.
    void SetDataAction(const Value& data);
    // Shown over the paper while the value is Null.
    void SetNullText(const char* text, Font font, Color ink);
    void SetNullText(const char* text, Color ink);

    DataPusher& SetConvert(const Convert& convert);
    DataPusher& SetDisplay(const Display& display);
    const Convert& GetConvert() const     { return *convert_; }
    const Display& GetDisplay() const     { return *display_; }
    const WString& GetNullText() const    { return nulltext_; }

private:
    const Convert* convert_;
    const Display* display_;
    Value          value_;
    WString        nulltext_;
    Color          nullink_;
    Font           nullfont_;

public:
    Callback OnPreAction;
};

}
