// How deep the walk under way is inside tables: each table that walks into its cells (layout, paint,
// queries) counts one while it does, so a table's layout sees how many tables hold it. The page
// control of a table lays the tables in its cells out more than once: a header at the page top and
// where it stands, once more for the test that the first body row stays on the table's page, a kept
// table again on the next page, a row that moves again where it moves to. Down a chain of nested
// tables these layouts multiply with every level. Tables nested TABLE_PAGE_CONTROL_DEPTH deep or
// deeper therefore neither repeat their header, nor keep together, nor move rows to the next page
// (their rows break inside the cells instead), which bounds the work for any document (the text
// format lets tables nest 64 deep) at a cost no real document meets.
#pragma once

namespace Jov {

enum { TABLE_PAGE_CONTROL_DEPTH = 3 };

class TableWalkLevel {
public:
    TableWalkLevel()             { Level()++; }
    ~TableWalkLevel()            { Level()--; }

    // The number of tables the walk is inside.
    static int Current()         { return Level(); }

private:
    static int& Level()
    {
        static int level = 0;
        return level;
    }
};

}
