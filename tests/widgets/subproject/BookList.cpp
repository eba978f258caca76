// A first program: a list of books in a main window with a menu bar, a tool bar and a status bar,
// and a dialog with two edit fields and OK / Cancel. Started with --check (as the test run starts
// it) it uses itself: once the list has painted it opens the dialog to add a book, once the dialog
// has painted it presses OK, and it ends with exit code 0 when the book was added.
#include "Widgets.h"

using namespace Jov;

#define BOOK_LAYOUT(ITEM)                                                                          \
    ITEM(MEMBER, Label, titleLabel, PlaceLeftZoomed(8, 48), PlaceTopZoomed(8, 19),                 \
         item.SetTextWithKey("&Title");)                                                           \
    ITEM(MEMBER, EditString, title, StretchHorzZoomed(60, 8), PlaceTopZoomed(8, 19), )             \
    ITEM(MEMBER, Label, authorLabel, PlaceLeftZoomed(8, 48), PlaceTopZoomed(32, 19),               \
         item.SetTextWithKey("&Author");)                                                          \
    ITEM(MEMBER, EditString, author, StretchHorzZoomed(60, 8), PlaceTopZoomed(32, 19), )           \
    ITEM(MEMBER, Button, ok, PlaceRightZoomed(92, 80), PlaceBottomZoomed(8, 22), item.SetLabel("OK");) \
    ITEM(MEMBER, Button, cancel, PlaceRightZoomed(8, 80), PlaceBottomZoomed(8, 22), item.SetLabel("Cancel");)
JOV_LAYOUT(BookLayout, 300, 90, BOOK_LAYOUT)

static bool checking;   // --check

// A control that, under --check, runs next once it has painted.
template <class Base>
struct Checked : Base {
    Callback next;

    void Paint(Draw& w) override
    {
        Base::Paint(w);
        if (checking && next)
            StartTimedCallback(0, next, &next);
        next = Callback();
    }
};

struct BookDialog : Checked<WithBookLayout<TopWindow>> {
    BookDialog()
    {
        LayoutWithOkCancel(*this, "Book");
        next = MakeCallback(&ok, &Ctrl::FireAction);
    }
};

struct Books : TopWindow {
    MenuBar            menu;
    ToolBar            tools;
    StatusBar          status;
    Checked<ArrayCtrl> list;

    Books()
    {
        SetTitle("Books").SetSizeable().SetMinimizeBox().SetMaximizeBox();
        SetRect(0, 0, 480, 300);
        AddFrame(menu).AddFrame(tools).AddFrame(status);
        menu.Rebuild(MakeCallback(this, &Books::MainMenu));
        tools.Rebuild(MakeCallback(this, &Books::BookMenu));
        list.AddColumn("Title", 3);
        list.AddColumn("Author", 2);
        list.Add("Middlemarch", "George Eliot");
        list.Add("Bleak House", "Charles Dickens");
        list.OnDoubleClick = MakeCallback(this, &Books::Edit);
        list.FillParent();
        AddChild(&list);
        status.Set("Double-click a book to edit it");
        list.next = MakeCallback(this, &Books::AddAndClose);
    }

    void MainMenu(Bar& bar) { bar.Add("Book", MakeCallback(this, &Books::BookMenu)); }

    // The menu and the tool bar share this procedure; the tool bar leaves out the menu-only entries.
    void BookMenu(Bar& bar)
    {
        bar.Add("Add...", CtrlImg::Plus(), MakeCallback(this, &Books::Add)).SetTip("Add a book");
        bar.Add("Remove", CtrlImg::remove(), MakeCallback(this, &Books::Remove)).SetTip("Remove the book");
        bar.MenuSeparator();
        bar.AddMenu("Exit", MakeCallback(this, &Books::Close));
    }

    // Opens the dialog on the row's values and stores them back on OK; row -1 adds a book.
    void EditRow(int row)
    {
        BookDialog dialog;
        if (row >= 0) {
            dialog.title.SetData(list.Get(row, 0));
            dialog.author.SetData(list.Get(row, 1));
        }
        if (dialog.RunAndClose() != ACTION_OK)
            return;
        if (row < 0) {
            row = list.GetCount();
            list.Add();
        }
        list.Set(row, 0, dialog.title.GetData());
        list.Set(row, 1, dialog.author.GetData());
        status.Set(Format("%d books", list.GetCount()));
    }

    void Add()    { EditRow(-1); }
    void Edit()   { if (list.IsCursor()) EditRow(list.GetCursor()); }
    void Remove() { if (list.IsCursor()) list.Remove(list.GetCursor()); }
    // What --check does once the list has painted.
    void AddAndClose() { Add(); Close(); }
};

void GuiAppMain()
{
    checking = CommandLine().GetCount() == 1 && CommandLine()[0] == "--check";
    Books books;
    books.OpenMain();
    books.Run();
    if (checking)
        SetProcessExitCode(books.list.GetCount() == 3 ? 0 : 1);
}
