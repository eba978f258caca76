// RichParagraph: one paragraph unpacked for editing, layout, painting or queries: a list of runs
// (RichRun: text in one character format, an embedded object, or a field that shows runs of its own)
// and one paragraph format. Stored paragraphs are kept packed (Pack/Unpack); a paragraph unpacked
// under its stored serial (cacheKey) goes back to an unpack cache when it is destroyed unchanged, so
// that layout, paint and caret queries in turn unpack it only once. Every edit clears the key.
// Text positions count each character and each object or field run as one.
#pragma once

#include "richtext/ParaFormat.h"
#include "richtext/RichObject.h"

#include "foundation/Maps.h"
#include "foundation/OwningVector.h"

namespace Jov {

class Stream;

struct RichRun {
    RichEmbed               embed;       // data Null unless the run is an object
    WString                 text;
    RichCharFormat          format;
    int                     fieldId;     // an InternedId number; 0 = not a field
    String                  fieldParam;
    OwningVector<RichRun>   fieldRuns;   // what the field shows

    RichRun() : fieldId(0) {}
    // Deep: the field's runs are copied too.
    RichRun(const RichRun& r);
    RichRun& operator=(const RichRun& r);

    bool IsObject() const   { return !embed.data.IsNull(); }
    bool IsField() const    { return fieldId != 0 && embed.data.IsNull(); }
    bool IsNonText() const  { return IsObject() || fieldId != 0; }
    bool IsText() const     { return !IsNonText(); }
    // 1 for an object or field, the text's length otherwise.
    int  GetLength() const  { return IsNonText() ? 1 : text.GetLength(); }
};

// A kind of field: computes the runs that show a field's value from its parameter and the variables.
class RichFieldType {
public:
    virtual OwningVector<RichRun> Evaluate(const String& param, const HashMap<String, Value>& vars,
                                           const RichCharFormat& format) = 0;
    virtual ~RichFieldType() {}
};

// Field kinds by id, built on first use; the kinds are not owned.
HashMap<int, RichFieldType*>& RichFieldTypeRegistry();
// Enters a kind; when the id is taken, the first registration stays.
void RegisterRichFieldType(int id, RichFieldType& type);

class RichParagraph {
public:
    uint64                cacheKey;     // the stored paragraph's update serial; 0 = none
    bool                  cacheTaken;   // set: the destructor keeps the paragraph out of the unpack cache
    OwningVector<RichRun> runs;
    RichParaFormat        format;

    RichParagraph() : cacheKey(0), cacheTaken(false) {}
    // Copies format and runs (deep); the copy has no cache key.
    RichParagraph(const RichParagraph& p);
    // Takes over the runs (the source is left moved-from), format and cache fields.
    RichParagraph(RichParagraph&& p);
    ~RichParagraph();

    // Copies format and runs (deep); the target's cache fields stay.
    RichParagraph& operator=(const RichParagraph& p);
    // Takes over the runs (the source is left moved-from), copies format and cache fields.
    void Pick(RichParagraph& p);

    void SetCacheKey(int lo, int hi)  { cacheKey = uint64(unsigned(lo)) | uint64(unsigned(hi)) << 32; }

    int     GetLength() const;
    bool    IsEmpty() const           { return GetLength() == 0; }
    // The text runs' text, each object or field shown as character 127.
    WString GetText() const;
    // The run holding pos (pos left as the offset in it); the run count when pos lies at or past
    // the end, pos then reduced by the whole length.
    int     FindRun(int& pos) const;
    // A label on the paragraph or an index entry on one of its runs.
    bool    HasLabels() const;

    // Each appends one run (never merged with the one before) with a copy of the format.
    void AddText(const WString& text, const RichCharFormat& f);
    // The text in the current default charset.
    void AddText(const char* text, const RichCharFormat& f);
    void AddObject(const RichEmbed& object, const RichCharFormat& f);
    // A field of a registered kind is evaluated at once, with no variables.
    void AddField(int id, const String& param, const RichCharFormat& f);

    // Keep what lies from pos on; pos at or past the end removes everything.
    void TrimLeft(int pos);
    // Keep what lies before pos; pos at or past the end removes nothing.
    void TrimRight(int pos);

    // The paragraph takes a new style: formats that followed the old style (the first run's format,
    // else the paragraph's own) follow the new one, differences stay.
    void ApplyStyle(const RichParaFormat& style);
    // Scales the format (ScaleParaFormat), text heights and object sizes by m/d; objects get new
    // serials, fields are left as they are.
    void ApplyZoom(int m, int d);
    // Recomputes the runs of every field of a registered kind; true when any was.
    bool EvaluateFields(const HashMap<String, Value>& vars);

    // The packed form: differences from the style's format, then the runs; objects receives copies
    // of the paragraph's objects in order, fields included.
    String Pack(const RichParaFormat& style, OwningVector<RichEmbed>& objects) const;
    void   PackRuns(Stream& out, const RichCharFormat& styleChar, const OwningVector<RichRun>& runs,
                    RichCharFormat& current, OwningVector<RichEmbed>& objects) const;
    static void PackFormatChange(Stream& out, const RichCharFormat& current, const RichCharFormat& next,
                                 const RichCharFormat& styleChar);
    // Rebuilds runs and format from packed content, the objects it refers to and the style's format.
    // With a cache key, a cached copy of the same stored paragraph is taken instead when there is one.
    void   Unpack(const String& content, const OwningVector<RichEmbed>& objects, const RichParaFormat& style);
    void   UnpackRuns(Stream& in, const RichCharFormat& styleChar, OwningVector<RichRun>& runs,
                      const OwningVector<RichEmbed>& objects, int& nextObject);

private:
    void ClearCacheKey()                 { cacheKey = 0; }
    RichRun& AddRun(const RichCharFormat& f);
    // false: the reading of the paragraph ends here (a field nested too deep or without a kind).
    bool UnpackRunsAt(Stream& in, const RichCharFormat& styleChar, OwningVector<RichRun>& runs,
                      const OwningVector<RichEmbed>& objects, int& nextObject, int depth);
};

// Recently released paragraphs, newest first, that Unpack takes back by key; destroyed at exit.
// Entries are stored with cacheTaken set, so that cutting the cache never re-enters them.
OwningVector<RichParagraph>& UnpackedParagraphCache();

}
