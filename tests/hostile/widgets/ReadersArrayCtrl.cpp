// "listrows": rows from outside, as a paste or a drop brings them: the input is read as a stored
// Value (a ValueArray of rows, each a ValueArray or a single value; any other value is one row), and
// the rows go through Add, Insert of row lists, Set of whole rows, a cached converted column, Find,
// a column sort, a sort by an order that answers at random, a paint into an image and editor values
// stored from the cursor row. Every row must be there exactly once after the random order.
// "listsettings": a list's stored layout and sort state: a failed load must leave the header, the
// sort state and the rows as they were; a sort column that names no column sorts nothing.
// "listrowname": a translated row name and format with '%' sequences put together.
#include "ReadersWidgets.h"

#include "widgets/ArrayCtrl.h"

#include "draw/ImageDraw.h"
#include "services/ErrorValue.h"
#include "services/MemStream.h"
#include "services/ValueArray.h"
#include "services/ValueMap.h"

#include <cstdlib>

namespace JovHostile {

using namespace Jov;

namespace {

// Holds any Value for the cursor row's editor.
struct Holder : Ctrl {
    Value v;
    void  SetData(const Value& x) override { v = x; }
    Value GetData() const override         { return v; }
};

// A text of the value, so that cached columns hold texts and values alike.
struct TextConvert : Convert {
    Value Format(const Value& v) const override
    {
        return v.IsError() ? v : Value(v.ToText().Left(64));
    }
};

struct RandomOrder : ArrayCtrl::Order {
    mutable unsigned state = 12345;
    bool operator()(const Vector<Value>&, const Vector<Value>&) const override
    {
        state = state * 1103515245 + 12345;
        return (state >> 16) & 1;
    }
};

Vector<Vector<Value>> RowsOf(const Value& v)
{
    Vector<Vector<Value>> rows;
    if (v.TypeNumber() != VALUEARRAY_VALUE) {
        rows.AddNew().Add(v);
        return rows;
    }
    ValueArray a(v);
    for (int i = 0; i < a.GetCount() && i < 200; i++) {
        Vector<Value>& row = rows.AddNew();
        if (a[i].TypeNumber() == VALUEARRAY_VALUE) {
            ValueArray r(a[i]);
            for (int k = 0; k < r.GetCount() && k < 50; k++)
                row.Add(r[k]);
        }
        else
            row.Add(a[i]);
    }
    return rows;
}

Value Decode(const String& input, bool& ok)
{
    Value v;
    StringStream s(input);
    s.SetLoading();
    v.Serialize(s);
    ok = !s.IsError();
    return ok ? v : Value(input);
}

void RowSeeds(Vector<String>& seeds)
{
    ValueArray rows, row, inner;
    row.Add(1);
    row.Add("text");
    row.Add(2.5);
    rows.Add(row);
    inner.Add(MakeErrorValue("bad"));
    ValueMap m;
    m.Add("k", inner);
    ValueArray longRow;
    for (int i = 0; i < 12; i++)
        longRow.Add(i);
    rows.Add(longRow);
    rows.Add(m);
    rows.Add(String('W', 2000));
    rows.Add(Value());
    for (const Value& v : { Value(rows), Value(row), Value(m) }) {
        StringStream s;
        Value x = v;
        x.Serialize(s);
        seeds.Add(s.GetText());
    }
}

bool RunListRows(const String& input)
{
    bool ok;
    Value v = Decode(input, ok);
    Vector<Vector<Value>> rows = RowsOf(v);
    ArrayCtrl list;
    TextConvert text;
    list.AddColumn("a", "A", 1).SetConvert(text).Cache();
    list.AddColumn("b", "B", 1).Add("a");
    list.AddRowNumberColumn("#", 1);
    list.SetRect(0, 0, 200, 120);
    for (const Vector<Value>& r : rows)
        list.Add(r);
    list.Insert(1, rows);
    if (!rows.IsEmpty())
        list.Set(0, rows.Top());
    for (int i = 0; i < list.GetCount(); i++)
        list.GetConvertedColumn(i, 0);
    list.Find(v, 1);
    list.SetSortColumn(0, false);
    list.SetSortColumn(1, true);
    int n = list.GetCount();
    for (int i = 0; i < n; i++)
        list.Set(i, 5, i);
    RandomOrder random;
    list.Sort(random);
    Vector<int> seen;
    seen.Resize(n, 0);
    for (int i = 0; i < list.GetCount(); i++) {
        int k = list.Get(i, 5).ToInt();
        if (k < 0 || k >= n || seen[k]++)
            HostileFail("a row was lost or doubled by a sort with a random order");
    }
    if (list.GetCount() != n)
        HostileFail("a sort changed the row count");
    ImageDraw w(200, 120);
    list.PaintRows(w, false);
    list.GetDragSample();
    Holder pair;
    list.ColumnAt(1).SetEditCtrl(pair);
    if (list.SetCursor(0) && list.BeginEdit(1)) {
        pair.v = v;
        pair.SetModified();
        list.Get(1);
        list.CommitRow();
    }
    return ok;
}

const char* const rowTokens[] = {"\x01", "\x02", "\x0c", "\xff\xff\xff\x7f", "\x00\x00\x00\x00", nullptr};

struct SettingsStage {
    ArrayCtrl list;
    SettingsStage()
    {
        list.AddColumn("a", "A", 1).SortDefault();
        list.AddColumn("b", "B", 2).SortDefault();
        list.AddColumn("c", "C", 3);
        list.SetRect(0, 0, 300, 100);
        for (int i = 0; i < 6; i++)
            list.Add(i, 5 - i, i % 2);
    }
    String Rows()
    {
        String s;
        for (int i = 0; i < list.GetCount(); i++)
            s << list.Get(i, 0).ToText() << ",";
        return s;
    }
    String Header()
    {
        StringStream s;
        list.HeaderObject().Serialize(s);
        return s.GetText();
    }
};

void SettingsSeeds(Vector<String>& seeds)
{
    SettingsStage stage;
    StringStream s;
    stage.list.SerializeSettings(s);
    seeds.Add(s.GetText());
    stage.list.SetSortColumn(1, true);
    StringStream t;
    stage.list.SerializeSettings(t);
    seeds.Add(t.GetText());
}

bool RunListSettings(const String& input)
{
    SettingsStage stage;
    stage.list.SetSortColumn(1, false);
    String rows = stage.Rows(), header = stage.Header();
    int column = stage.list.GetSortColumn();
    bool descending = stage.list.IsSortDescending();
    StringStream s(input);
    s.SetLoading();
    stage.list.SerializeSettings(s);
    if (s.IsError()) {
        if (stage.Rows() != rows || stage.Header() != header ||
            stage.list.GetSortColumn() != column || stage.list.IsSortDescending() != descending)
            HostileFail("a failed settings load changed the list");
        return false;
    }
    int loaded = stage.list.GetSortColumn();
    if (loaded >= stage.list.GetColumnCount() && stage.Rows() != rows)
        HostileFail("a sort column that names no column sorted the rows");
    return true;
}

const char* const settingsTokens[] = {"\x00", "\x01", "\xff", "\x02\x00\x00\x00", "\xff\xff\xff\xff", nullptr};

void NameSeeds(Vector<String>& seeds)
{
    seeds.Add("row");
    seeds.Add("%s %d %n %%s");
    seeds.Add(String('%', 40));
}

bool RunListRowName(const String& input)
{
    ArrayCtrl list;
    list.SetRowName(input);
    String half = input.Left(input.GetLength() / 2);
    String a = list.FormatRowText(half);
    String b = list.FormatRowText("Delete %s\tDelete %n %s");
    if (b.Find('\t') < 0)
        HostileFail("the tab of the format went missing");
    return !a.IsEmpty() || half.IsEmpty();
}

const char* const nameTokens[] = {"%s", "%n", "%d", "%%", "%*.*s", nullptr};

}

void AddArrayCtrlReaders(Vector<Reader>& readers)
{
    readers.Add({"listrows", RowSeeds, RunListRows, rowTokens, 2048});
    readers.Add({"listsettings", SettingsSeeds, RunListSettings, settingsTokens, 256});
    readers.Add({"listrowname", NameSeeds, RunListRowName, nameTokens, 64});
}

}
