// The application's main function. A GUI program defines GuiAppMain (outside the framework's
// namespace) and links the framework's WinMain (the JovGuiMain object library), which brings the
// window layer up, runs GuiAppMain and takes everything down again when it returns. Test programs
// that keep their own main call Ctrl::InitWin32 and Ctrl::ExitWin32 themselves.
#pragma once

void GuiAppMain();
