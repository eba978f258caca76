// The system's rich-edit control (riched20's "RichEdit20W") as the baseline of the QTF reading
// benchmark: RTF streamed in with EM_STREAMIN, then every page of a size laid out with
// EM_FORMATRANGE on a memory device context. Under Wine it is Wine's reimplementation of the
// control, whose speed says nothing of the one of Windows. Platform code of the benchmark only.
#pragma once

#include <windows.h>

#include <string>

namespace JovBench {

class RichEditBaseline {
public:
    // Loads riched20.dll and creates a hidden control; IsOpen tells whether both worked.
    RichEditBaseline();
    ~RichEditBaseline();

    bool IsOpen() const { return hwnd_ != nullptr; }
    // Replaces the control's text by the RTF; false when the control took nothing.
    bool StreamIn(const std::string& rtf);
    // Characters in the control.
    int  GetLength();
    // Lays the text out on pages of the size in twips (EM_FORMATRANGE without rendering) and gives
    // the page count; 0 when the control makes no progress.
    int  FormatPages(int widthTwips, int heightTwips);
    // The y of the last character (EM_POSFROMCHAR), which lays out the whole text on the screen.
    int  LastCharY();

private:
    HMODULE module_;
    HWND    hwnd_;
    HDC     dc_;
};

}
