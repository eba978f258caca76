// Test helpers for top-level windows: a value field that records its Accept and Reject, a dialog that
// records its activation and close requests, timed steps that drive a modal loop from inside, where
// a window's close box lies, and a fixture that stops those steps and restores the display-error
// hook after each test.
#pragma once

#include "Windows.h"
#include "Input.h"

#include "widgetcore/TopWindow.h"
#include "widgetcore/Timer.h"

#include "draw/PixelBuffer.h"
#include "services/DisplayError.h"
#include "services/ErrorValue.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace JovTest {

// A control with a value. It wants the focus like any control; Accept and Reject are recorded as
// "<name> Accept" and "<name> Reject".
class Field : public Probe {
public:
    Jov::Value value;

    Field(Log& log, const char* name) : Probe(log, name) {}

    void       SetData(const Jov::Value& v) override { value = v; }
    Jov::Value GetData() const override              { return value; }
    bool       Accept() override                     { Note("Accept"); return Ctrl::Accept(); }
    void       Reject() override                     { Note("Reject"); Ctrl::Reject(); }
    void       GotFocus() override                   { Note("GotFocus"); }
    void       LostFocus() override                  { Note("LostFocus"); }
};

// Timed steps of a test, run by the loop the test starts; every one still pending is stopped when
// the test ends.
inline int& StepOwner()
{
    static int owner;
    return owner;
}

template <class F>
void After(int ms, F f)
{
    Jov::StartTimedCallback(ms, Fn(std::move(f)), &StepOwner());
}

inline void PostClose(Jov::Ctrl& w)
{
    PostMessageW(w.GetHWND(), WM_CLOSE, 0, 0);
}

// An image of one colour; each call makes new image data.
inline Jov::Image SolidImage(int size, Jov::byte shade)
{
    Jov::PixelBuffer b(size, size);
    for (int y = 0; y < size; y++)
        for (int x = 0; x < size; x++)
            b[y][x] = Jov::Pixel{shade, shade, shade, 255};
    return Jov::Image(b);
}

inline Jov::Rect WindowRectOf(HWND hwnd)
{
    RECT r = {};
    GetWindowRect(hwnd, &r);
    return Jov::Rect(r.left, r.top, r.right, r.bottom);
}

// The middle of the close box that the system draws at the right end of an open window's caption,
// on the screen.
inline Jov::Point CloseBoxPoint(Jov::Ctrl& w)
{
    Jov::Rect wr = WindowRectOf(w.GetHWND());
    int border = wr.right - w.GetRect().right;
    int caption = w.GetRect().top - wr.top - border;
    return Jov::Point(wr.right - border - GetSystemMetrics(SM_CXSIZE) / 2, wr.top + border + caption / 2);
}

// Error values are recorded instead of shown in a message box.
inline std::string& ShownErrors()
{
    static std::string shown;
    return shown;
}

inline bool RecordErrorValue(const Jov::Value& v)
{
    if (!v.IsError())
        return false;
    ShownErrors() += Jov::ErrorValueText(v).Begin();
    return true;
}

class TopWindowTest : public testing::Test {
protected:
    Log log;

    void SetUp() override
    {
        ShownErrors().clear();
        saved_ = Jov::DisplayErrorHookSlot();
        Jov::DisplayErrorHookSlot() = RecordErrorValue;
    }

    void TearDown() override
    {
        Jov::StopTimedCallbacks(&StepOwner());
        Jov::DisplayErrorHookSlot() = saved_;
    }

private:
    Jov::DisplayErrorFn saved_ = nullptr;
};

}
