// The framework's OLE objects called directly, as OLE and other programs call them: interfaces and
// reference counts, the data object's formats and the performed effect, the format enumerator, the
// drop source's answers and cursors, and the result rule of a drag.
#include "Windows.h"

#include "widgetcore/DragDrop.h"
#include "widgetcore/ClipInternal.h"
#include "widgetcore/DragInternal.h"

#include "foundation/Charset8.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Jov;

namespace {

// Builds the request OLE callers pass: the named format as one global memory block. An lindex of
// -1 asks for the whole content, and the null ptd means no particular target device.
FORMATETC FormatOf(const char* name)
{
    return FORMATETC{CLIPFORMAT(ClipFormatCode(name)), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
}

// STGMEDIUM holds its handle in a union, so hGlobal is read only when tymed says it is the member
// in use. Otherwise the placeholder text comes back and makes the comparison fail readably.
String BlockOf(const STGMEDIUM& medium)
{
    return medium.tymed == TYMED_HGLOBAL ? ReadGlobalBlock(medium.hGlobal) : String("(no block)");
}

// Three formats in a fixed order: the text items, which the enumerator test sees as CF_TEXT and
// CF_UNICODETEXT, then "Jov listed" with an empty item that has nothing to render. The caller owns
// the one reference and must Release it.
UDataObject* TextDataObject()
{
    UDataObject* data = new UDataObject;
    AppendClipTextData(data->Items(), WString("drag me"));
    data->Items().Add("Jov listed", ClipItem());
    return data;
}

// Puts the format's name into its answer, so a block read back proves both that the source was
// asked and for which format.
class DropDataSource : public Ctrl {
public:
    String GetDropData(const String& format) const override { return "source's " + format; }
};

// The effect a drop target writes back, in a block of the given size.
HGLOBAL EffectBlock(DWORD effect, int size)
{
    // A movable block is a handle, not an address, so it must be locked before anything is copied
    // into it.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, SIZE_T(size));
    // Copies no more than the block holds: a size of 2 takes the low two bytes of the effect, a
    // size of 16 gets four bytes and leaves the other twelve unset.
    memcpy(GlobalLock(block), &effect, size_t(size < 4 ? size : 4));
    GlobalUnlock(block);
    return block;
}

}

// Follows the count of each object through its whole life. Every count is the value returned by
// AddRef or Release, so an object that leaks or loses a reference shows at the call where the
// numbers part.
TEST(DragObjects, EachObjectAnswersIUnknownAndItsOwnInterfaceAndCountsItsReferences)
{
    Ctrl ctrl;
    UDataObject* data = new UDataObject;
    // A data object apart from the first case's, because the enumerator adds a reference to it and
    // would upset the counts the loop expects.
    UDataObject* enumerated = new UDataObject;
    struct ObjectCase { const char* what; IUnknown* object; IID own; IID other; };
    const ObjectCase cases[] = {
        {"data object", data, IID_IDataObject, IID_IDropTarget},
        {"drop source", new UDropSource, IID_IDropSource, IID_IDataObject},
        {"drop target", NewDropTarget(&ctrl), IID_IDropTarget, IID_IDropSource},
        {"enumerator", new UEnumFORMATETC(enumerated), IID_IEnumFORMATETC, IID_IUnknown},
    };
    for (const ObjectCase& c : cases) {
        void* p = nullptr;
        EXPECT_EQ(c.object->QueryInterface(IID_IUnknown, &p), S_OK) << c.what;
        EXPECT_EQ(p, c.object) << c.what;
        EXPECT_EQ(c.object->QueryInterface(c.own, &p), S_OK) << c.what;
        EXPECT_EQ(p, c.object) << c.what;
        // IID_IUnknown as the other interface marks a row without a refusal check, as every object
        // answers that one.
        if (c.other != IID_IUnknown) {
            // Starts from a non-null pointer, so the null found afterwards shows that the refusing
            // call cleared it.
            p = c.object;
            EXPECT_EQ(c.object->QueryInterface(c.other, &p), E_NOINTERFACE) << c.what;
            EXPECT_EQ(p, nullptr) << c.what;
        }
        // One reference from creation, two from the successful queries and one from this call make
        // 4. The refused query must add none.
        EXPECT_EQ(c.object->AddRef(), 4u) << c.what;
        EXPECT_EQ(c.object->Release(), 3u) << c.what;
        EXPECT_EQ(c.object->Release(), 2u) << c.what;
        EXPECT_EQ(c.object->Release(), 1u) << c.what;
    }
    // The enumerator holds its data object until it goes.
    EXPECT_EQ(enumerated->AddRef(), 3u);
    // This last Release destroys the enumerator, which gives up its reference: the count of 3 just
    // seen on its data object falls to 2, so the next Release returns 1.
    EXPECT_EQ(cases[3].object->Release(), 0u);
    EXPECT_EQ(enumerated->Release(), 1u);
    EXPECT_EQ(enumerated->Release(), 0u);
    // Only the first three objects are left, each with its creation reference; the enumerator in
    // the fourth row is already gone.
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(cases[i].object->Release(), 0u) << cases[i].what;
}

TEST(DragObjects, DataObjectRendersItsItemsIntoGlobalBlocksEndedByFourZeros)
{
    UDataObject* data = TextDataObject();
    FORMATETC text = FormatOf("wtext");
    STGMEDIUM medium = {};
    ASSERT_EQ(data->GetData(&text, &medium), S_OK);
    EXPECT_EQ(medium.tymed, DWORD(TYMED_HGLOBAL));
    // With no pUnkForRelease the receiver owns the block, and ReleaseStgMedium frees it.
    EXPECT_EQ(medium.pUnkForRelease, nullptr);
    // The terminator follows the rendered bytes as they are: 14 bytes for the seven wide
    // characters, then four zeros.
    EXPECT_EQ(BlockOf(medium), WideToRawBytes(WString("drag me")) + String(0, 4));
    ReleaseStgMedium(&medium);
    FORMATETC dib = FormatOf("dib");
    EXPECT_EQ(data->GetData(&dib, &medium), DV_E_FORMATETC);
    EXPECT_EQ(data->QueryGetData(&text), S_OK);
    EXPECT_EQ(data->QueryGetData(&dib), DV_E_FORMATETC);
    // Rendering into a medium supplied by the caller is refused even for a format that GetData has
    // just delivered.
    EXPECT_EQ(data->GetDataHere(&text, &medium), DV_E_FORMATETC);
    FORMATETC out = text;
    // The address is only a non-null mark and is not meant to be read through. The check below
    // expects the call to clear it although the call itself is not implemented.
    out.ptd = reinterpret_cast<DVTARGETDEVICE*>(&out);
    EXPECT_EQ(data->GetCanonicalFormatEtc(&text, &out), E_NOTIMPL);
    EXPECT_EQ(out.ptd, nullptr);
    DWORD connection;
    IEnumSTATDATA* advises;
    EXPECT_EQ(data->DAdvise(&text, 0, nullptr, &connection), OLE_E_ADVISENOTSUPPORTED);
    EXPECT_EQ(data->DUnadvise(0), OLE_E_ADVISENOTSUPPORTED);
    EXPECT_EQ(data->EnumDAdvise(&advises), OLE_E_ADVISENOTSUPPORTED);
    data->Release();
}

// Asks for the same empty item three times: with no drag source, with a living one, and after that
// source has been destroyed.
TEST(DragObjects, ItemsRenderingNothingAreAskedFromTheDragSourceWhileItLives)
{
    UDataObject* data = TextDataObject();
    FORMATETC listed = FormatOf("Jov listed");
    STGMEDIUM medium = {};
    ASSERT_EQ(data->GetData(&listed, &medium), S_OK);
    // An item without data still succeeds; its block holds the terminator alone.
    EXPECT_EQ(BlockOf(medium), String(0, 4));
    ReleaseStgMedium(&medium);
    {
        DropDataSource source;
        GetDragState().source = &source;
        ASSERT_EQ(data->GetData(&listed, &medium), S_OK);
        EXPECT_EQ(BlockOf(medium), "source's Jov listed" + String(0, 4));
        ReleaseStgMedium(&medium);
    }
    // The source went out of scope with the drag state never reset by this test, so the answer is
    // empty again only if the state no longer leads to the destroyed control.
    ASSERT_EQ(data->GetData(&listed, &medium), S_OK);
    EXPECT_EQ(BlockOf(medium), String(0, 4));
    ReleaseStgMedium(&medium);
    // The drag state outlives the test, so the source is reset for the tests that follow.
    GetDragState().source = nullptr;
    data->Release();
}

// A refused block must leave the performed effect at 0. DROPEFFECT_MOVE fits in two bytes, so the
// 2-byte row is refused for its size and not for a damaged value.
TEST(DragObjects, PerformedEffectIsTakenFromAGlobalBlockOfFourBytesOnly)
{
    struct EffectCase { const char* what; const char* format; DWORD tymed; int size; HRESULT result; int effect; };
    const EffectCase cases[] = {
        {"a move", "Performed DropEffect", TYMED_HGLOBAL, 4, S_OK, DROPEFFECT_MOVE},
        {"a larger block", "Performed DropEffect", TYMED_HGLOBAL, 16, S_OK, DROPEFFECT_MOVE},
        {"a 2-byte block", "Performed DropEffect", TYMED_HGLOBAL, 2, E_INVALIDARG, 0},
        {"another format", "wtext", TYMED_HGLOBAL, 4, E_NOTIMPL, 0},
        {"another medium", "Performed DropEffect", TYMED_ISTREAM, 4, E_NOTIMPL, 0},
    };
    for (const EffectCase& c : cases) {
        UDataObject* data = new UDataObject;
        FORMATETC f = FormatOf(c.format);
        STGMEDIUM medium = {};
        medium.tymed = c.tymed;
        // The row with another medium also carries a memory handle here, under a tymed that does
        // not match it; the object has to look at tymed before it uses the handle.
        medium.hGlobal = EffectBlock(DROPEFFECT_MOVE, c.size);
        HGLOBAL block = medium.hGlobal;
        // FALSE for the release argument leaves the block with the caller, which is why the test
        // frees it itself, whether the call took the effect or refused it.
        EXPECT_EQ(data->SetData(&f, &medium, FALSE), c.result) << c.what;
        EXPECT_EQ(data->GetPerformedEffect(), c.effect) << c.what;
        GlobalFree(block);
        data->Release();
    }
    EXPECT_EQ(FormatOf("Performed DropEffect").cfFormat, PerformedDropEffectFormat());
}

TEST(DragObjects, EnumeratorGivesTheFormatsInOrderAndNeverPastTheEnd)
{
    UDataObject* data = TextDataObject();
    IEnumFORMATETC* e = nullptr;
    ASSERT_EQ(data->EnumFormatEtc(DATADIR_GET, &e), S_OK);
    FORMATETC f[4] = {};
    // A value no call below should return, so that an unwritten count is noticed.
    ULONG fetched = 99;
    EXPECT_EQ(e->Next(2, f, &fetched), S_OK);
    EXPECT_EQ(fetched, 2u);
    EXPECT_EQ(f[0].cfFormat, CF_TEXT);
    EXPECT_EQ(f[1].cfFormat, CF_UNICODETEXT);
    EXPECT_EQ(f[1].ptd, nullptr);
    EXPECT_EQ(f[1].dwAspect, DWORD(DVASPECT_CONTENT));
    EXPECT_EQ(f[1].lindex, -1);
    EXPECT_EQ(f[1].tymed, DWORD(TYMED_HGLOBAL));
    // One format of the three is left: it is delivered, and S_FALSE says that fewer came than were
    // asked for.
    EXPECT_EQ(e->Next(2, f, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 1u);
    EXPECT_EQ(f[0].cfFormat, ClipFormatCode("Jov listed"));
    EXPECT_EQ(e->Reset(), S_OK);
    EXPECT_EQ(e->Skip(1), S_OK);
    IEnumFORMATETC* clone = nullptr;
    // The clone takes over the position, which is 1 after the reset and the skip, so its first
    // format is the second of the list.
    ASSERT_EQ(e->Clone(&clone), S_OK);
    EXPECT_EQ(clone->Next(1, f, nullptr), S_OK);
    EXPECT_EQ(f[0].cfFormat, CF_UNICODETEXT);
    // The clone's step has not moved this enumerator: two formats remain, and skipping 7 stops at
    // the end with S_FALSE.
    EXPECT_EQ(e->Skip(7), S_FALSE);
    // Cleared first, so that the zero found after Next shows that nothing was written at the end
    // of the list.
    f[0].cfFormat = 0;
    EXPECT_EQ(e->Next(1, f, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 0u);
    EXPECT_EQ(f[0].cfFormat, 0);
    EXPECT_EQ(e->Next(1, nullptr, &fetched), E_INVALIDARG);
    EXPECT_EQ(e->Clone(nullptr), E_INVALIDARG);
    clone->Release();
    e->Release();
    data->Release();
}

// Escape wins over any button state. Without it, any of the three mouse buttons keeps the drag
// going, while modifier keys alone count as released and mean a drop.
TEST(DragObjects, DropSourceGoesOnWhileAButtonIsHeldAndDropsWhenNoneIs)
{
    struct ContinueCase { BOOL escape; DWORD keys; HRESULT result; };
    const ContinueCase cases[] = {
        {TRUE, MK_LBUTTON, DRAGDROP_S_CANCEL},
        {TRUE, 0, DRAGDROP_S_CANCEL},
        {FALSE, MK_LBUTTON, S_OK},
        {FALSE, MK_RBUTTON | MK_SHIFT, S_OK},
        {FALSE, MK_MBUTTON, S_OK},
        {FALSE, MK_CONTROL, DRAGDROP_S_DROP},
        {FALSE, 0, DRAGDROP_S_DROP},
    };
    // One source answers all rows, so a cancel or a drop answered earlier must not colour a later
    // answer.
    UDropSource* source = new UDropSource;
    for (const ContinueCase& c : cases)
        EXPECT_EQ(source->QueryContinueDrag(c.escape, c.keys), c.result) << c.escape << " " << c.keys;
    source->Release();
}

// OLE's drag loop reads the keys itself: the framework's events, run from inside it, must leave them.
TEST(DragObjects, DropSourceRunsTheEventsButLeavesTheKeysToTheDragLoop)
{
    DWORD thread = GetCurrentThreadId();
    MSG msg;
    // Empties the queue first; leftovers would be mistaken for the messages posted below.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        ;
    // One ordinary message stands before the keys and one after them, so the draining must pass
    // over the keys and go on, not stop at the first one.
    PostThreadMessageW(thread, WM_APP, 0, 0);
    PostThreadMessageW(thread, WM_KEYDOWN, VK_ESCAPE, 1);
    PostThreadMessageW(thread, WM_KEYUP, VK_ESCAPE, 0xC0000001);
    PostThreadMessageW(thread, WM_APP + 1, 0, 0);
    UDropSource* source = new UDropSource;
    EXPECT_EQ(source->QueryContinueDrag(FALSE, MK_LBUTTON), S_OK);
    source->Release();
    // Both ordinary messages must be gone. The range filter keeps the waiting keys out of this
    // look, and PM_NOREMOVE leaves the queue as it is.
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_APP, WM_APP + 1, PM_NOREMOVE));
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, UINT(WM_KEYDOWN));
    EXPECT_EQ(msg.wParam, WPARAM(VK_ESCAPE));
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, UINT(WM_KEYUP));
    // Outside a drag the same draining takes them.
    PostThreadMessageW(thread, WM_KEYDOWN, VK_ESCAPE, 1);
    PostThreadMessageW(thread, WM_KEYUP, VK_ESCAPE, 0xC0000001);
    Ctrl::ProcessEvents();
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE));
}

// A dialog opened by a timed callback during a drag runs a loop of its own, which takes its keys as
// anywhere else: the keys are left to the drag's loop only by the draining the drag runs itself.
TEST(DragObjects, ALoopStartedFromAnEventOfTheDragTakesItsKeys)
{
    JovTest::Log log;
    JovTest::WindowProbe dialog(log, "dialog");
    WPARAM key = 0;
    dialog.onMessage = [&](UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
        if (message != WM_KEYDOWN)
            return false;
        key = wParam;
        dialog.EndLoop();
        result = 0;
        return true;
    };
    // guardFired starts as true, so a callback that never ran also fails the check at the end.
    bool ran = false, guardFired = true;
    StartTimedCallback(0, JovTest::Fn([&] {
        ran = true;
        JovTest::OpenWindow(dialog, Rect(100, 100, 200, 200));
        // Posted before the loop starts, so the key is already waiting in the queue when the
        // nested loop begins.
        PostMessageW(dialog.GetHWND(), WM_KEYDOWN, 'K', 1);
        JovTest::LoopGuard guard;
        Ctrl::EventLoop(&dialog);
        guardFired = guard.fired;
    }), &dialog);
    // OLE asks again and again while the button is held; the timer pass runs once per tick.
    UDropSource* source = new UDropSource;
    // The callback runs from inside QueryContinueDrag, so the nested loop does too. Taking the
    // tick difference as a signed number keeps the limit right when the tick count wraps to zero.
    for (DWORD end = GetTickCount() + JovTest::WAIT_LIMIT_MS; !ran && int(GetTickCount() - end) < 0; Sleep(1))
        EXPECT_EQ(source->QueryContinueDrag(FALSE, MK_LBUTTON), S_OK);
    source->Release();
    // The callback refers to locals of this test and must not run after they are gone.
    StopTimedCallbacks(&dialog);
    EXPECT_EQ(key, WPARAM('K'));
    EXPECT_FALSE(guardFired) << "the dialog's loop ended only by the guard";
    dialog.Close();
}

namespace {

// A one-pixel image that carries its number in the blue channel, from which the cursor test reads
// it back.
Image Marked(int n)
{
    PixelBuffer b(1, 1);
    b[0][0] = Pixel{byte(n), 0, 0, 255};
    return Image(b);
}

}

// A copy is preferred when both effects are offered, and a missing cursor is replaced by that of
// the other effect. With neither set the override is empty, shown as 0, and not the no-drop
// cursor.
TEST(DragObjects, DropSourceShowsTheCursorOfTheEffectAsTheOverrideCursor)
{
    Image none = Marked(1), move = Marked(2), copy = Marked(3);
    struct FeedbackCase { bool hasMove; bool hasCopy; DWORD effect; int shown; };
    const FeedbackCase cases[] = {
        {true, true, DROPEFFECT_COPY, 3},
        {true, true, DROPEFFECT_MOVE, 2},
        {true, true, DROPEFFECT_COPY | DROPEFFECT_MOVE, 3},
        {true, true, DROPEFFECT_NONE, 1},
        {true, false, DROPEFFECT_COPY, 2},
        {false, true, DROPEFFECT_MOVE, 3},
        {false, false, DROPEFFECT_COPY, 0},
    };
    // OverrideCursor returns the image it replaces, so this both saves the cursor found and starts
    // from an empty one.
    Image before = Ctrl::OverrideCursor(Image());
    for (const FeedbackCase& c : cases) {
        UDropSource* source = new UDropSource;
        source->noDrop = none;
        if (c.hasMove)
            source->move = move;
        if (c.hasCopy)
            source->copy = copy;
        EXPECT_EQ(source->GiveFeedback(c.effect), S_OK);
        // Reads the cursor by replacing it, which also clears it for the next row.
        Image shown = Ctrl::OverrideCursor(Image());
        EXPECT_EQ(shown.IsEmpty() ? 0 : shown[0][0].b, c.shown) << c.effect;
        source->Release();
    }
    Ctrl::OverrideCursor(before);
}

// In actions, 1 allows a copy and 2 a move, and the result uses the same numbers. A reported move
// outweighs the returned effect; both effects with only a copy allowed give 1. In 0x80000001 the
// high bit is ignored and leaves a plain copy. Anything but a drop gives 0, even with a performed
// copy reported.
TEST(DragObjects, DragResultIsAMoveOrACopyOnlyWhenDroppedAndAllowed)
{
    struct ResultCase { HRESULT result; DWORD performed; DWORD effect; dword actions; int expected; };
    const ResultCase cases[] = {
        {DRAGDROP_S_DROP, 0, DROPEFFECT_MOVE, 3, 2},
        {DRAGDROP_S_DROP, 0, DROPEFFECT_COPY, 3, 1},
        {DRAGDROP_S_DROP, DROPEFFECT_MOVE, DROPEFFECT_NONE, 3, 2},     // reported by the target
        {DRAGDROP_S_DROP, DROPEFFECT_MOVE, DROPEFFECT_COPY, 3, 2},
        {DRAGDROP_S_DROP, 0, DROPEFFECT_MOVE, 1, 0},                   // a move not allowed
        {DRAGDROP_S_DROP, 0, DROPEFFECT_MOVE | DROPEFFECT_COPY, 1, 1},
        {DRAGDROP_S_DROP, 0, DROPEFFECT_NONE, 3, 0},
        {DRAGDROP_S_CANCEL, 0, DROPEFFECT_MOVE, 3, 0},
        {E_UNEXPECTED, DROPEFFECT_COPY, DROPEFFECT_COPY, 3, 0},
        {DRAGDROP_S_DROP, 0, DROPEFFECT_COPY, 0x80000001, 1},
    };
    for (const ResultCase& c : cases)
        EXPECT_EQ(DragAndDropResult(c.result, c.performed, c.effect, c.actions), c.expected)
            << std::hex << c.result << " " << c.performed << " " << c.effect << " " << c.actions;
}
