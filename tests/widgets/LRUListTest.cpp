// The recent-files list: its order and limit, the stored block, and the menu entries it adds through
// a recording bar: marks, file names in the texts, full paths to the callback.
#include "widgets/LRUList.h"

#include "services/MemStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Jov;

namespace {

// The choices a menu of the list hands to the application.
struct Chooser : Callback1Action<const String&> {
    // Points to the test's own vector, which has to outlive each callback that holds this action.
    std::vector<std::string>* chosen;
    explicit Chooser(std::vector<std::string>* c) : chosen(c) {}
    void Invoke(const String& path) override { chosen->push_back(path.Begin()); }
};

// Paths from the front of the list on, with commas between and none at the ends, so one string
// checks both order and count. An empty list gives "".
std::string Joined(const LRUList& l)
{
    std::string s;
    for (int i = 0; i < l.GetCount(); i++)
        s += (i ? "," : "") + std::string(l[i].Begin());
    return s;
}

// ops: "+path" NewEntry, "-path" Remove, separated by spaces; the list starts empty with limit 3.
struct LruCase {
    const char* ops;
    const char* list;
};

// The fourth row traced: after "+a +b +c" the list is c,b,a. "+b" makes it b,c,a with nothing
// dropped, then "+d" needs a fourth place and pushes out a, which leaves d,b,c.
const LruCase lruCases[] = {
    {"+a +b", "b,a"},                // newest first
    {"+a +b +a", "a,b"},             // a repeated path moves to the front, once
    {"+a +b +c +d", "d,c,b"},        // a full list drops the oldest
    {"+a +b +c +b +d", "d,b,c"},     // a repeated path is no new path
    {"+a +b -a", "b"},
    {"+a -x", "a"},                  // an absent path removes nothing
    {"-a", ""},
};

TEST(LRUList, NewEntryAndRemoveKeepOrderAndLimit)
{
    for (const LruCase& c : lruCases) {
        LRUList l;
        l.SetLimit(3);
        // At the top of each round p stands on the sign of an operation, and e runs to the space
        // or the terminator behind it. For "+a +b" the first round has e two characters past p and
        // the path is the one character between.
        for (const char* p = c.ops; *p;) {
            const char* e = p;
            while (*e && *e != ' ')
                e++;
            String path(p + 1, int(e - p - 1));
            if (*p == '+')
                l.NewEntry(path);
            else
                l.Remove(path);
            // Steps over a space to the next sign. At the terminator p stays put, which ends the
            // loop without reading past the string.
            p = *e ? e + 1 : e;
        }
        EXPECT_EQ(Joined(l), c.list) << c.ops;
    }
}

TEST(LRUList, LimitStartsAtTenAndCutsAtOnce)
{
    LRUList l;
    EXPECT_EQ(l.GetLimit(), 10);
    // Twelve paths, fa to fl, are two more than the limit, so fa and fb fall out and fl is in
    // front. A later limit of 2 then keeps fl and fk, the newest.
    for (int i = 0; i < 12; i++)
        l.NewEntry(String("f") + char('a' + i));
    EXPECT_EQ(l.GetCount(), 10);
    l.SetLimit(2);
    EXPECT_EQ(Joined(l), "fl,fk");
    // A negative limit counts as 0, and a limit of 0 empties the list.
    l.SetLimit(-5);
    EXPECT_EQ(l.GetLimit(), 0);
    EXPECT_EQ(l.GetCount(), 0);
}

TEST(LRUList, SerializeRoundTripKeepsPathsAndTheLimitInMemory)
{
    LRUList a;
    a.NewEntry("C:\\docs\\R&D.doc");
    a.NewEntry("C:\\with space\\b.txt");
    // A hex escape takes in each hex digit that follows it, so the letter right after an escape
    // here must not be one of 0-9 or a-f.
    a.NewEntry("C:\\\xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD.txt");
    StringStream out;
    a.Serialize(out);
    String block = out;

    LRUList b;
    // Differs from the default of 10 that the writer had, so a limit taken over from the block
    // would show.
    b.SetLimit(7);
    StringStream in(block);
    b.Serialize(in);
    EXPECT_FALSE(in.IsError());
    EXPECT_EQ(Joined(b), Joined(a));
    EXPECT_EQ(b.GetLimit(), 7);

    // A list loaded into a smaller limit is cut in memory.
    LRUList c;
    c.SetLimit(2);
    StringStream in2(block);
    c.Serialize(in2);
    EXPECT_EQ(c.GetCount(), 2);
    EXPECT_EQ(Joined(c), std::string(a[0].Begin()) + "," + a[1].Begin());
}

TEST(LRUList, DamagedBlockFailsTheStreamAndKeepsTheList)
{
    LRUList a;
    a.NewEntry("one");
    a.NewEntry("two");
    StringStream out;
    a.Serialize(out);
    String block = out;
    // Tries each proper prefix of the block, the empty one included. The full length is left out
    // because a complete block loads without an error.
    for (int cut = 0; cut < block.GetLength(); cut++) {
        LRUList b;
        // A fresh list with one entry each round: a load that stored paths before it noticed the
        // damage would change or lose it.
        b.NewEntry("kept");
        StringStream in(block.Left(cut));
        b.Serialize(in);
        EXPECT_TRUE(in.IsError()) << cut;
        EXPECT_EQ(Joined(b), "kept") << cut;
    }
}

// Stands in for a menu and keeps what AddToMenu does to it. An entry leaves two log lines in
// order: "action" when it is added, then its text when SetText is called on the returned item.
class MenuRecorder : public Bar {
public:
    std::vector<std::string> log;
    // Owned copies in the order the entries were added, so actions[i] belongs to the list's entry
    // i and can be invoked after AddToMenu has returned.
    OwningVector<Callback>   actions;
    bool                     menu = true;

    Item& AddActionItem(Callback action) override
    {
        actions.Add(new Callback(action));
        log.push_back("action");
        return item_;
    }
    Item& AddSubBarItem(Callback1<Bar&>) override  { return NilItem(); }
    void  AddCtrlGap(Ctrl*, int) override          {}
    void  AddCtrlSized(Ctrl&, Size) override       {}
    bool  HasNoItems() const override              { return log.empty(); }
    void  AddSeparator() override                  { log.push_back("separator"); }
    bool  IsMenuBar() const override               { return menu; }
    bool  IsToolBar() const override               { return !menu; }

private:
    struct TextItem : Item {
        std::vector<std::string>* log;
        Item& SetText(const char* t) override { log->push_back(t); return *this; }
    };
    // One item serves all entries, as only the text is recorded. It holds the address of this
    // recorder's log, so the recorder has to stay where it was built.
    TextItem item_ = MakeItem();

    TextItem MakeItem()
    {
        TextItem t;
        t.log = &log;
        return t;
    }
};

TEST(LRUList, AddToMenuAddsNothingToAToolBarOrFromAnEmptyList)
{
    LRUList l;
    Callback1<const String&> none;
    MenuRecorder empty;
    l.AddToMenu(empty, none);
    EXPECT_TRUE(empty.log.empty());

    l.NewEntry("C:\\a.txt");
    MenuRecorder tool;
    tool.menu = false;
    l.AddToMenu(tool, none);
    EXPECT_TRUE(tool.log.empty());
}

TEST(LRUList, AddToMenuMarksEntriesAndPassesFullPaths)
{
    LRUList l;
    l.SetLimit(12);
    // Added from the last letter to the first, because the newest entry goes in front: index i of
    // the list then holds letter 'a' + i.
    for (int i = 11; i >= 0; i--)
        l.NewEntry(String("C:\\dir") + char('a' + i) + "\\file" + char('a' + i) + ".txt");
    MenuRecorder bar;
    std::vector<std::string> chosen;
    l.AddToMenu(bar, Callback1<const String&>(new Chooser(&chosen)));

    // One separator, then an action and a text for each of the 12 entries: 25 lines. Entry i has
    // its action at 1 + 2 * i and its text right behind.
    ASSERT_EQ(bar.log.size(), 1u + 2u * 12u);
    EXPECT_EQ(bar.log[0], "separator");
    // After 9 the marks go on with letters, so the tenth entry gets A.
    const char marks[] = "123456789ABC";
    for (int i = 0; i < 12; i++) {
        EXPECT_EQ(bar.log[1 + 2 * i], "action");
        EXPECT_EQ(bar.log[2 + 2 * i], std::string("&") + marks[i] + " file" + char('a' + i) + ".txt");
    }
    // Index 9 is the tenth entry, marked A, whose letter is 'a' + 9 = 'j'. The callback gets the
    // path with its directory, though the menu text had only the file name.
    bar.actions[9].Invoke();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], "C:\\dirj\\filej.txt");
    // Choosing does not reorder the list.
    EXPECT_EQ(l[0], "C:\\dira\\filea.txt");
}

}
