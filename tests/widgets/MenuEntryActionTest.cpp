// An entry's action may delete the entry (a program rebuilding its menu from a command): the entry
// runs its action from a copy and touches nothing of itself afterwards. The entries here are freed into
// poisoned memory that is never handed out again, so a later touch faults (in a child process) or
// shows as a changed byte.
#include "MenuSupport.h"
#include "support/Child.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace Jov;
using namespace JovTest;

namespace {

struct Poisoned {
    void*  block = nullptr;
    size_t size = 0;
};

Poisoned& LastFreed()
{
    static Poisoned p;
    return p;
}

// An entry whose memory stays reserved and poisoned after its deletion.
template <class T>
class Doomed : public T {
public:
    static void* operator new(size_t n) { return malloc(n); }
    static void  operator delete(void* p, size_t n)
    {
        memset(p, 0xDD, n);
        LastFreed() = Poisoned{p, n};
    }
};

bool StillPoisoned()
{
    const unsigned char* p = static_cast<const unsigned char*>(LastFreed().block);
    for (size_t i = 0; p && i < LastFreed().size; i++)
        if (p[i] != 0xDD)
            return false;
    return p != nullptr;
}

// Each way an entry runs its action, on an entry that the action deletes.
template <class T>
void RunDeleting(void (*run)(T&))
{
    T* entry = new Doomed<T>;
    entry->SetText("Rebuild");
    entry->OnAction = Fn([entry] { delete entry; });
    run(*entry);
    if (!StillPoisoned()) {
        puts("the deleted entry was touched after its action");
        exit(2);
    }
}

}

TEST_CHILD(MenuEntriesDeletedByTheirActions)
{
    RunDeleting<TopMenuItem>([](TopMenuItem& e) { e.LeftUp(Point(1, 1), 0); });
    RunDeleting<TopMenuItem>([](TopMenuItem& e) { e.Key(13, 1); });
    RunDeleting<MenuItem>([](MenuItem& e) { e.LeftUp(Point(1, 1), 0); });
    RunDeleting<MenuItem>([](MenuItem& e) { e.Key(13, 1); });
    RunDeleting<MenuItem>([](MenuItem& e) { e.RightUp(Point(1, 1), 0); });
    puts("untouched");
}

TEST(MenuEntryAction, AnEntryDeletedByItsActionIsNotTouchedAfterwards)
{
    ChildResult r = RunChild("MenuEntriesDeletedByTheirActions", 20000);
    EXPECT_EQ(r.exitCode, 0u) << ChildText(r);
    EXPECT_NE(ChildText(r).find("untouched"), std::string::npos) << ChildText(r);
}

TEST(MenuEntryKeys, ABareLetterOrDigitMatchesAsAltButNoCodeAbove255)
{
    struct KeyCase { const char* text; dword key; bool runs; };
    const KeyCase cases[] = {
        {"&Alpha", 'a', true},           // the bare letter, either case
        {"&Alpha", 'A', true},
        {"&Alpha", 0x90041, true},       // Alt+A
        {"&Alpha", 0x100 + 'a', false},  // a code above 255 never matches by letter
        {"&Alpha", 0x10041, false},      // the virtual key without Alt
        {"&Alpha", 'b', false},
        {"Item &2", '2', true},
        {"Plain", 'p', false},           // no access key yet
    };
    for (const KeyCase& c : cases) {
        MenuItem e;
        int runs = 0;
        e.OnAction = Fn([&] { runs++; });
        e.SetText(c.text);
        EXPECT_EQ(e.HotKey(c.key), c.runs) << c.text << " " << c.key;
        EXPECT_EQ(runs, c.runs ? 1 : 0) << c.text << " " << c.key;
        e.SetEnabled(false);
        EXPECT_FALSE(e.HotKey(c.key));
    }
    // The accelerator matches whatever the access key.
    MenuItem keyed;
    int runs = 0;
    keyed.OnAction = Fn([&] { runs++; });
    keyed.SetText("Save");
    keyed.SetKey(0x30053);
    keyed.SetKey(0);   // ignored
    EXPECT_EQ(keyed.GetKey(), 0x30053u);
    EXPECT_TRUE(keyed.HotKey(0x30053));
    EXPECT_EQ(runs, 1);
}
