// A small program built on the framework the way a program of its own would be: its CMake project
// takes the framework in with add_subdirectory and links JovWidgets and JovGuiMain, and it includes
// the one header of the widget library, which brings the rich text with it. It opens a card with a
// rich-text view, a label and a button, lets the window paint, and ends with exit code 0 when the
// card's text was laid out and painted into the window; 1 otherwise.
#include "Widgets.h"

using namespace Jov;

namespace {

const char* const CARD = "[*4 Ada Lovelace]&[2 Analyst, ][/2 London]&[2 ada@example.org]";

class Card : public TopWindow {
public:
    Card()
    {
        SetTitle("Card");
        SetRect(100, 100, 320, 200);
        view_.SetQtf(CARD);
        view_.SetRect(10, 10, 300, 120);
        AddChild(&view_);
        note_.SetText("One card of the book");
        note_.SetRect(10, 140, 200, 20);
        AddChild(&note_);
        close_.SetLabel("Close");
        close_.SetRect(230, 160, 80, 28);
        close_.SetAction(MakeCallback(this, &Card::Close));
        AddChild(&close_);
    }

    void Paint(Draw& w) override
    {
        TopWindow::Paint(w);
        painted_ = true;
    }

    bool Laid() const
    {
        const RichText& doc = view_.GetDocument();
        return doc.GetPartCount() == 3 && doc.GetHeight(300) > 0;
    }

    bool painted_ = false;

private:
    RichTextView view_;
    Label        note_;
    Button       close_;
};

} // namespace

void GuiAppMain()
{
    Card card;
    card.OpenMain();
    // The window paints in the loop; a second pass of the loop then finds the paint done.
    for (int pass = 0; pass < 200 && !card.painted_; pass++) {
        Ctrl::ProcessEvents();
        Sleep(5);
    }
    SetProcessExitCode(card.painted_ && card.Laid() ? 0 : 1);
}
