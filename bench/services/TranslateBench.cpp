// Translate on 100 literals (the 66 core keys and 34 keys without translations) against a lookup
// of the same texts in a std::unordered_map, with a translation language set.
#include "Bench.h"

#include "services/Translate.h"

#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

using namespace Jov;

namespace {

// The compiler joins adjacent string literals, so prefix must itself be a literal. A prefix ending
// in "number 1" yields ten separate literals, "number 10" to "number 19"; the three uses below
// cover 10 to 39.
#define JOV_TEN_KEYS(prefix) prefix "0", prefix "1", prefix "2", prefix "3", prefix "4", \
                             prefix "5", prefix "6", prefix "7", prefix "8", prefix "9"

// The size 100 is repeated by hand in the operation counts of the benchmark. Keep exactly 100
// entries: with fewer, the rest would be null pointers, and the loops pass every element to
// Translate and to std::string.
const char* const benchKeys[100] = {
    "Aborted by user.",
    "date\vSunday", "date\vMonday", "date\vTuesday", "date\vWednesday", "date\vThursday",
    "date\vFriday", "date\vSaturday",
    "date\vSu", "date\vMo", "date\vTu", "date\vWe", "date\vTh", "date\vFr", "date\vSa",
    "date\vJanuary", "date\vFebruary", "date\vMarch", "date\vApril", "date\vMay", "date\vJune",
    "date\vJuly", "date\vAugust", "date\vSeptember", "date\vOctober", "date\vNovember", "date\vDecember",
    "sdate\vJan", "sdate\vFeb", "sdate\vMar", "sdate\vApr", "sdate\vMay", "sdate\vJun",
    "sdate\vJul", "sdate\vAug", "sdate\vSep", "sdate\vOct", "sdate\vNov", "sdate\vDec",
    "Invalid number !", "Invalid date !", "Invalid time !", "Null value not allowed.",
    "Number must be between %d and %d.", "Number must be between %g and %g.",
    "Date must be between ", "range\v and ", "Time must be between ",
    "Please enter no more than %d characters.",
    "date-format\a%2:02d/%3:02d/%1:4d", "date-scan\amdy", "date-filter\aA/\a .-",
    "Invalid language specification.",
    "invalid day number.", "invalid month number.", "invalid year number.",
    "invalid hour number.", "invalid minute number.", "invalid second number.",
    "invalid character '%c' following date/time.",
    "invalid day number %d - February in year %d has only %d days.",
    "invalid day number %d - %month has only %d days.",
    "exceeded valid range (lower bound: %`).", "exceeded valid range (upper bound: %`).",
    "Invalid date/time: digit expected, found character", "Invalid date/time:",
    JOV_TEN_KEYS("bench\vUntranslated text number 1"),
    JOV_TEN_KEYS("bench\vUntranslated text number 2"),
    JOV_TEN_KEYS("bench\vUntranslated text number 3"),
    "bench\vUntranslated a", "bench\vUntranslated b", "bench\vUntranslated c", "bench\vUntranslated d",
};

}

JOV_BENCH(translate)
{
    const int rounds = 20000;
    // Lookups in one pass: 100 keys times 20,000 rounds, or 2,000,000.
    const double n = 100.0 * rounds;
    SetTranslationLanguage(MakeLanguageCode('D', 'E', 'D', 'E', 255));

    // The language is set again inside the timed function so that every run starts from a language
    // change, not just the first. The cost of setting it is therefore spread over the 100 calls.
    double coldNs = JovBench::NsPerOp(100, [] {
        SetTranslationLanguage(MakeLanguageCode('D', 'E', 'D', 'E', 255));
        for (const char* key : benchKeys)
            JovBench::Keep(Translate(key));
    });

    std::unordered_map<std::string, std::string> map;
    std::vector<std::string> keys;
    for (const char* key : benchKeys) {
        // The map takes its texts from Translate under the same language, so both sides can be
        // compared by length later. Changing the language after this point would break that match.
        map[key] = Translate(key);
        keys.push_back(key);
    }

    // Each pass sums the lengths of the texts it found.
    long long length = 0, mapLength = 0;
    auto translate = [&] {
        // The sum restarts with each pass, so however often the pass is repeated, length ends up
        // as the total of one pass.
        length = 0;
        for (int r = 0; r < rounds; r++)
            for (const char* key : benchKeys)
                length += strlen(Translate(key));
    };
    // find(key) has to build a temporary std::string from the literal for each lookup, and that
    // cost belongs to this baseline. The result is used without a test against end() because every
    // key was inserted above.
    JovBench::Timing fromLiteral = JovBench::NsPerOpPair(n, translate, [&] {
        mapLength = 0;
        for (int r = 0; r < rounds; r++)
            for (const char* key : benchKeys)
                mapLength += map.find(key)->second.size();
    });
    // Both sides go over the same keys for the same number of rounds, so their sums must be equal.
    // Requiring more than 0 rules out agreement on nothing but empty texts.
    JovBench::RequireWork(length > 0 && length == mapLength, "Translate: the same texts as the map");
    // The second baseline searches with strings made beforehand, leaving only hashing, comparing
    // and the map's own work. Translate is timed again to give this pair its own measurement.
    JovBench::Timing fromString = JovBench::NsPerOpPair(n, translate, [&] {
        mapLength = 0;
        for (int r = 0; r < rounds; r++)
            for (const std::string& key : keys)
                mapLength += map.find(key)->second.size();
    });
    JovBench::RequireWork(length == mapLength, "Translate: the same texts as the map");
    JovBench::Report("Translate, 100 literals, cached", fromLiteral.ns, "unordered_map<string,string>::find(literal)",
                     fromLiteral.baselineNs);
    JovBench::Report("Translate, 100 literals, cached", fromString.ns, "unordered_map<string,string>::find(std::string)",
                     fromString.baselineNs);
    JovBench::Note("Translate, first call per literal after a language change: %.0f ns", coldNs);
    // The language outlives this function, so it is set back to 0 for whatever runs next.
    SetTranslationLanguage(0);
}
