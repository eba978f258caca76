// The translation tables compiled into the core: the core texts and the key names of the widget
// core. Each language's texts are a column of their own, in the order of the key list, so that a
// reviewer reads one language at a time; registration builds the row table from the columns.
// Sections: core keys; core texts per language; key names; key-name texts.
#include "Translate.h"

#include "foundation/Heap.h"

namespace Jov {

// Turns constant text arrays, one per language, into zero-terminated row tables and hands them to
// the translation registry. Each array is tied to its key list by position alone: it passes a
// compile-time length check, is paired with a language code in a column list, and is then read at
// the same index as its key. The two Register functions at the end start this, each building its
// table on its first call and passing it on as an unnamed module. Only pointers are copied, so
// keys and texts must stay in memory and unchanged for as long as the table is used.
const LngEntry* BuildTranslationTable(const char* const* keys, int keyCount, const TranslationColumn* columns, int columnCount)
{
    // Each key takes one row for itself and one per column, and one more row ends the table. The
    // key names give 27 * (12 + 1) + 1 = 352 rows and the core texts 66 * (17 + 1) + 1 = 1189. The
    // loops below write exactly this many, so a change to the row layout must change this sum as
    // well, or they run past the block. With no keys the table is just the end row.
    int rows = keyCount * (columnCount + 1) + 1;
    // The block is raw memory and no constructor runs on it. That is enough because LngEntry is a
    // plain int and pointer, and each row is assigned in full below before anything reads it.
    // Nothing in this code releases the block.
    LngEntry* table = static_cast<LngEntry*>(AllocPermanent(rows * sizeof(LngEntry)));
    // The write cursor moves on while table keeps the start of the block for the return value.
    LngEntry* row = table;
    // The input is ordered by language and the output by key, so this pair of loops transposes it.
    // Key k starts at row k * (columnCount + 1). In the core table "date-scan" has index 50 and
    // starts at row 900: that row holds {1, key}, row 901 the Catalan "dmy", row 902 the Czech one
    // and row 903 the German one.
    for (int k = 0; k < keyCount; k++) {
        *row++ = LngEntry{ 1, keys[k] };
        // The columns follow in the same order under each key, and only the text's address is
        // stored. There is no check that texts has an element k: the length must have been
        // verified before the array became a bare pointer, which CoreColumn and KeyNameColumn do.
        // With no columns, a key row is directly followed by the next key row.
        for (int c = 0; c < columnCount; c++)
            *row++ = LngEntry{ columns[c].language, columns[c].texts[k] };
    }
    *row = LngEntry{ 0, nullptr };
    // The cursor now stands on the last allocated row, index 351 of 352 for the key names. The row
    // count is not returned, so a reader can find the end only by the language code 0; neither a
    // key nor a column may therefore use that code.
    return table;
}

namespace {

// Gives all columns of both tables the same kind of language code, so that they differ only in
// language and country. Being constexpr, it lets the column lists below be initialized at compile
// time. They are therefore ready even when a static initializer in another source file calls one
// of the Register functions before this file's own dynamic initialization would have run.
constexpr int Utf8Language(char l1, char l2, char c1, char c2)
{
    // The first two letters are the language and the last two the country, as the pairs ZH-CN and
    // ZH-TW show. The fifth argument is fixed here rather than passed in, so a single column
    // cannot be tagged differently from its neighbours by mistake.
    return MakeLanguageCode(l1, l2, c1, c2, 255);
}

// ---- Core keys ----

const char* const coreKeys[] = {
    "Aborted by user.",
    "date\vSunday", "date\vMonday", "date\vTuesday", "date\vWednesday", "date\vThursday",
    "date\vFriday", "date\vSaturday",
    "date\vSu", "date\vMo", "date\vTu", "date\vWe", "date\vTh", "date\vFr", "date\vSa",
    "date\vJanuary", "date\vFebruary", "date\vMarch", "date\vApril", "date\vMay", "date\vJune",
    "date\vJuly", "date\vAugust", "date\vSeptember", "date\vOctober", "date\vNovember", "date\vDecember",
    "sdate\vJan", "sdate\vFeb", "sdate\vMar", "sdate\vApr", "sdate\vMay", "sdate\vJun",
    "sdate\vJul", "sdate\vAug", "sdate\vSep", "sdate\vOct", "sdate\vNov", "sdate\vDec",
    "Invalid number !",
    "Invalid date !",
    "Invalid time !",
    "Null value not allowed.",
    "Number must be between %d and %d.",
    "Number must be between %g and %g.",
    "Date must be between ",
    "range\v and ",
    "Time must be between ",
    "Please enter no more than %d characters.",
    "date-format\a%2:02d/%3:02d/%1:4d",
    "date-scan\amdy",
    "date-filter\aA/\a .-",
    "Invalid language specification.",
    "invalid day number.",
    "invalid month number.",
    "invalid year number.",
    "invalid hour number.",
    "invalid minute number.",
    "invalid second number.",
    "invalid character '%c' following date/time.",
    "invalid day number %d - February in year %d has only %d days.",
    "invalid day number %d - %month has only %d days.",
    "exceeded valid range (lower bound: %`).",
    "exceeded valid range (upper bound: %`).",
    "Invalid date/time: digit expected, found character",
    "Invalid date/time:",
};

// Derived from the array, so it follows the key list by itself. As an enumerator it is a
// compile-time constant without storage, usable both in the static assertions and as the keyCount
// argument at registration.
enum { CORE_KEY_COUNT = sizeof(coreKeys) / sizeof(coreKeys[0]) };
// The number is written by hand on purpose to be a second opinion on the list. Two string literals
// with the comma between them missing are joined into one by the language, without an error:
// losing the comma after "date\vSunday" would leave 65 keys and shift all later ones by one place.
// Whoever adds or removes a key must change this number and every core column.
static_assert(CORE_KEY_COUNT == 66, "the core table has 66 keys");

// ---- Core texts per language ----

template <int N>
constexpr const char* const* CoreColumn(const char* const (&texts)[N])
{
    // N is deduced from the argument, which works because the array is taken by reference; a
    // pointer parameter would have lost its length. The check catches a missing or surplus text
    // and a forgotten comma, but not two texts in the wrong order: swapping "dmy" with its
    // neighbour compiles and gives the wrong text for both keys. It also takes effect only for
    // arrays that are actually passed through here, so a column left out of coreColumns is not
    // checked.
    static_assert(N == CORE_KEY_COUNT, "one text per core key");
    // From here on the array is a plain pointer and its length is gone. Indexing it stays within
    // bounds only because the table is built with CORE_KEY_COUNT, the same count that was just
    // compared with N.
    return texts;
}

// Catalan
const char* const coreCaEs[] = {
    "Avortat per l'usuari.",
    "diumenge", "dilluns", "dimarts", "dimecres", "dijous", "divendres", "dissabte",
    "dg", "dl", "dt", "dc", "dj", "dv", "ds",
    "gener", "febrer", "març", "abril", "maig", "juny",
    "juliol", "agost", "setembre", "octubre", "novembre", "desembre",
    "gen", "febr", "març", "abr", "maig", "juny", "jul", "ag", "set", "oct", "nov", "des",
    "Número no vàlid!",
    "Data no vàlida!",
    "Hora no vàlida!",
    "No es permet un valor buit.",
    "El número ha d'estar entre %d i %d.",
    "El número ha d'estar entre %g i %g.",
    "La data ha d'estar entre ",
    " i ",
    "L'hora ha d'estar entre ",
    "Introduïu com a màxim %d caràcters.",
    "%3:02d/%2:02d/%1:4d",
    "dmy",
    "A/\a .-",
    "Especificació d'idioma no vàlida.",
    "número de dia no vàlid.",
    "número de mes no vàlid.",
    "número d'any no vàlid.",
    "hora no vàlida.",
    "minut no vàlid.",
    "segon no vàlid.",
    "caràcter '%c' no vàlid després de la data/hora.",
    "número de dia %d no vàlid: el febrer de l'any %d només té %d dies.",
    "número de dia %d no vàlid: %month només té %d dies.",
    "fora de l'interval vàlid (límit inferior: %`).",
    "fora de l'interval vàlid (límit superior: %`).",
    "Data/hora no vàlida: s'esperava un dígit i s'ha trobat el caràcter",
    "Data/hora no vàlida:",
};

// Czech
const char* const coreCsCz[] = {
    "Operace byla přerušena uživatelem.",
    "neděle", "pondělí", "úterý", "středa", "čtvrtek", "pátek", "sobota",
    "ne", "po", "út", "st", "čt", "pá", "so",
    "leden", "únor", "březen", "duben", "květen", "červen",
    "červenec", "srpen", "září", "říjen", "listopad", "prosinec",
    "led", "úno", "bře", "dub", "kvě", "čvn", "čvc", "srp", "zář", "říj", "lis", "pro",
    "Neplatné číslo!",
    "Neplatné datum!",
    "Neplatný čas!",
    "Prázdná hodnota není povolena.",
    "Číslo musí být mezi %d a %d.",
    "Číslo musí být mezi %g a %g.",
    "Datum musí být mezi ",
    " a ",
    "Čas musí být mezi ",
    "Zadejte nejvýše %d znaků.",
    "%3:02d.%2:02d.%1:04d",
    "dmy",
    ".\r /,",
    "Neplatné určení jazyka.",
    "neplatné číslo dne.",
    "neplatné číslo měsíce.",
    "neplatné číslo roku.",
    "neplatné číslo hodiny.",
    "neplatné číslo minuty.",
    "neplatné číslo sekundy.",
    "neplatný znak '%c' za datem/časem.",
    "neplatné číslo dne %d - únor roku %d má jen %d dní.",
    "neplatné číslo dne %d - %month má jen %d dní.",
    "překročen platný rozsah (dolní mez: %`).",
    "překročen platný rozsah (horní mez: %`).",
    "Neplatné datum/čas: očekávána číslice, nalezen znak",
    "Neplatné datum/čas:",
};

// German
const char* const coreDeDe[] = {
    "Vom Benutzer abgebrochen",
    "Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag",
    "So", "Mo", "Di", "Mi", "Do", "Fr", "Sa",
    "Januar", "Februar", "März", "April", "Mai", "Juni",
    "Juli", "August", "September", "Oktober", "November", "Dezember",
    "Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez",
    "Ungültige Zahl!",
    "Ungültiges Datum!",
    "Ungültige Uhrzeit!",
    "Ein leerer Wert ist nicht erlaubt.",
    "Die Zahl muss zwischen %d und %d liegen.",
    "Die Zahl muss zwischen %g und %g liegen.",
    "Erlaubt sind Daten zwischen ",
    " und ",
    "Erlaubt sind Uhrzeiten zwischen ",
    "Bitte geben Sie höchstens %d Zeichen ein.",
    "%3:02d.%2:02d.%1:4d",
    "dmy",
    "A/\r .-",
    "Ungültige Sprachangabe.",
    "ungültige Tageszahl.",
    "ungültige Monatszahl.",
    "ungültige Jahreszahl.",
    "ungültige Stundenzahl.",
    "ungültige Minutenzahl.",
    "ungültige Sekundenzahl.",
    "ungültiges Zeichen '%c' nach Datum/Uhrzeit.",
    "ungültige Tageszahl %d - der Februar hat im Jahr %d nur %d Tage.",
    "ungültige Tageszahl %d - %month hat nur %d Tage.",
    "gültiger Bereich überschritten (Untergrenze: %`).",
    "gültiger Bereich überschritten (Obergrenze: %`).",
    "Ungültiges Datum/Uhrzeit: Ziffer erwartet, gefunden wurde das Zeichen",
    "Ungültiges Datum/Uhrzeit:",
};

// Spanish
const char* const coreEsEs[] = {
    "Abortado por el usuario.",
    "domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado",
    "do", "lu", "ma", "mi", "ju", "vi", "sá",
    "enero", "febrero", "marzo", "abril", "mayo", "junio",
    "julio", "agosto", "septiembre", "octubre", "noviembre", "diciembre",
    "ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sep", "oct", "nov", "dic",
    "¡Número no válido!",
    "¡Fecha no válida!",
    "¡Hora no válida!",
    "No se permite un valor vacío.",
    "El número debe estar entre %d y %d.",
    "El número debe estar entre %g y %g.",
    "La fecha debe estar entre ",
    " y ",
    "La hora debe estar entre ",
    "Introduzca como máximo %d caracteres.",
    "%3:02d/%2:02d/%1:4d",
    "dmy",
    "A/ .-",
    "Especificación de idioma no válida.",
    "número de día no válido.",
    "número de mes no válido.",
    "número de año no válido.",
    "hora no válida.",
    "minuto no válido.",
    "segundo no válido.",
    "carácter '%c' no válido tras la fecha/hora.",
    "número de día %d no válido: febrero del año %d solo tiene %d días.",
    "número de día %d no válido: %month solo tiene %d días.",
    "fuera del rango válido (límite inferior: %`).",
    "fuera del rango válido (límite superior: %`).",
    "Fecha/hora no válida: se esperaba un dígito y se encontró el carácter",
    "Fecha/hora no válida:",
};

// Finnish
const char* const coreFiFi[] = {
    "Käyttäjän peruuttama.",
    "sunnuntai", "maanantai", "tiistai", "keskiviikko", "torstai", "perjantai", "lauantai",
    "su", "ma", "ti", "ke", "to", "pe", "la",
    "tammikuu", "helmikuu", "maaliskuu", "huhtikuu", "toukokuu", "kesäkuu",
    "heinäkuu", "elokuu", "syyskuu", "lokakuu", "marraskuu", "joulukuu",
    "tammi", "helmi", "maalis", "huhti", "touko", "kesä", "heinä", "elo", "syys", "loka", "marras", "joulu",
    "Virheellinen luku!",
    "Virheellinen päivämäärä!",
    "Virheellinen kellonaika!",
    "Tyhjä arvo ei ole sallittu.",
    "Luvun on oltava välillä %d–%d.",
    "Luvun on oltava välillä %g–%g.",
    "Päivämäärän on oltava välillä ",
    " – ",
    "Kellonajan on oltava välillä ",
    "Syötä enintään %d merkkiä.",
    "%3:02d.%2:02d.%1:04d",
    "dmy",
    ".\r ,-/",
    "Virheellinen kielen määritys.",
    "virheellinen päivän numero.",
    "virheellinen kuukauden numero.",
    "virheellinen vuosiluku.",
    "virheellinen tuntiluku.",
    "virheellinen minuuttiluku.",
    "virheellinen sekuntiluku.",
    "virheellinen merkki '%c' päivämäärän/kellonajan jälkeen.",
    "virheellinen päivän numero %d - vuoden %d helmikuussa on vain %d päivää.",
    "virheellinen päivän numero %d - kuukaudessa %month on vain %d päivää.",
    "sallittu alue ylitetty (alaraja: %`).",
    "sallittu alue ylitetty (yläraja: %`).",
    "Virheellinen päivämäärä/aika: odotettiin numeroa, löytyi merkki",
    "Virheellinen päivämäärä/aika:",
};

// French
const char* const coreFrFr[] = {
    "Annulé par l'utilisateur.",
    "dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi",
    "di", "lu", "ma", "me", "je", "ve", "sa",
    "janvier", "février", "mars", "avril", "mai", "juin",
    "juillet", "août", "septembre", "octobre", "novembre", "décembre",
    "janv", "févr", "mars", "avr", "mai", "juin", "juil", "août", "sept", "oct", "nov", "déc",
    "Nombre non valide !",
    "Date non valide !",
    "Heure non valide !",
    "Une valeur vide n'est pas autorisée.",
    "Le nombre doit être compris entre %d et %d.",
    "Le nombre doit être compris entre %g et %g.",
    "La date doit être comprise entre ",
    " et ",
    "L'heure doit être comprise entre ",
    "Veuillez saisir au plus %d caractères.",
    "%3:02d/%2:02d/%1:04d",
    "dmy",
    "/\r .,",
    "Spécification de langue non valide.",
    "numéro de jour non valide.",
    "numéro de mois non valide.",
    "année non valide.",
    "heure non valide.",
    "minute non valide.",
    "seconde non valide.",
    "caractère '%c' non valide après la date/l'heure.",
    "numéro de jour %d non valide - février de l'année %d n'a que %d jours.",
    "numéro de jour %d non valide - %month n'a que %d jours.",
    "plage valide dépassée (limite inférieure : %`).",
    "plage valide dépassée (limite supérieure : %`).",
    "Date/heure non valide : chiffre attendu, caractère trouvé",
    "Date/heure non valide :",
};

// Hungarian
const char* const coreHuHu[] = {
    "Megszakította a felhasználó",
    "vasárnap", "hétfő", "kedd", "szerda", "csütörtök", "péntek", "szombat",
    "V", "H", "K", "Sze", "Cs", "P", "Szo",
    "január", "február", "március", "április", "május", "június",
    "július", "augusztus", "szeptember", "október", "november", "december",
    "jan", "febr", "márc", "ápr", "máj", "jún", "júl", "aug", "szept", "okt", "nov", "dec",
    "Érvénytelen szám!",
    "Érvénytelen dátum!",
    "Érvénytelen időpont!",
    "Üres érték nem megengedett.",
    "A számnak %d és %d között kell lennie.",
    "A számnak %g és %g között kell lennie.",
    "Megengedett dátumok: ",
    " – ",
    "Megengedett időpontok: ",
    "Legfeljebb %d karaktert adjon meg.",
    "%1:04d.%2:02d.%3:02d.",
    "ymd",
    "A.\r .-",
    "Érvénytelen nyelvmegadás.",
    "érvénytelen nap.",
    "érvénytelen hónap.",
    "érvénytelen év.",
    "érvénytelen óra.",
    "érvénytelen perc.",
    "érvénytelen másodperc.",
    "érvénytelen karakter ('%c') a dátum/idő után.",
    "érvénytelen nap: %d - %d februárja csak %d napos.",
    "érvénytelen nap: %d - %month csak %d napos.",
    "az érvényes tartomány túllépve (alsó határ: %`).",
    "az érvényes tartomány túllépve (felső határ: %`).",
    "Érvénytelen dátum/idő: számjegy helyett ez a karakter áll:",
    "Érvénytelen dátum/idő:",
};

// Italian
const char* const coreItIt[] = {
    "Annullato dall'utente",
    "domenica", "lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato",
    "do", "lu", "ma", "me", "gi", "ve", "sa",
    "gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno",
    "luglio", "agosto", "settembre", "ottobre", "novembre", "dicembre",
    "gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic",
    "Numero non valido!",
    "Data non valida!",
    "Ora non valida!",
    "Un valore vuoto non è consentito.",
    "Il numero deve essere compreso tra %d e %d.",
    "Il numero deve essere compreso tra %g e %g.",
    "La data deve essere compresa tra ",
    " e ",
    "L'ora deve essere compresa tra ",
    "Inserire al massimo %d caratteri.",
    "%3:02d/%2:02d/%1:04d",
    "dmy",
    "/\a .,",
    "Specifica della lingua non valida.",
    "numero del giorno non valido.",
    "numero del mese non valido.",
    "anno non valido.",
    "ora non valida.",
    "minuti non validi.",
    "secondi non validi.",
    "carattere '%c' non valido dopo la data/ora.",
    "numero del giorno %d non valido - febbraio dell'anno %d ha solo %d giorni.",
    "numero del giorno %d non valido - %month ha solo %d giorni.",
    "intervallo valido superato (limite inferiore: %`).",
    "intervallo valido superato (limite superiore: %`).",
    "Data/ora non valida: attesa una cifra, trovato il carattere",
    "Data/ora non valida:",
};

// Dutch
const char* const coreNlNl[] = {
    "Afgebroken door de gebruiker.",
    "zondag", "maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag",
    "zo", "ma", "di", "wo", "do", "vr", "za",
    "januari", "februari", "maart", "april", "mei", "juni",
    "juli", "augustus", "september", "oktober", "november", "december",
    "jan", "feb", "mrt", "apr", "mei", "jun", "jul", "aug", "sep", "okt", "nov", "dec",
    "Ongeldig getal!",
    "Ongeldige datum!",
    "Ongeldige tijd!",
    "Een lege waarde is niet toegestaan.",
    "Het getal moet tussen %d en %d liggen.",
    "Het getal moet tussen %g en %g liggen.",
    "Toegestaan zijn datums tussen ",
    " en ",
    "Toegestaan zijn tijden tussen ",
    "Voer niet meer dan %d tekens in.",
    "%2:02d/%3:02d/%1:4d",
    "mdy",
    "A/\r .-",
    "Ongeldige taalaanduiding.",
    "ongeldig dagnummer.",
    "ongeldig maandnummer.",
    "ongeldig jaartal.",
    "ongeldig uur.",
    "ongeldige minuut.",
    "ongeldige seconde.",
    "ongeldig teken '%c' na datum/tijd.",
    "ongeldig dagnummer %d - februari heeft in het jaar %d maar %d dagen.",
    "ongeldig dagnummer %d - %month heeft maar %d dagen.",
    "geldig bereik overschreden (ondergrens: %`).",
    "geldig bereik overschreden (bovengrens: %`).",
    "Ongeldige datum/tijd: cijfer verwacht, gevonden teken",
    "Ongeldige datum/tijd:",
};

// Polish
const char* const corePlPl[] = {
    "Anulowany przez użytkownika",
    "niedziela", "poniedziałek", "wtorek", "środa", "czwartek", "piątek", "sobota",
    "nd", "pn", "wt", "śr", "cz", "pt", "sb",
    "styczeń", "luty", "marzec", "kwiecień", "maj", "czerwiec",
    "lipiec", "sierpień", "wrzesień", "październik", "listopad", "grudzień",
    "sty", "lut", "mar", "kwi", "maj", "cze", "lip", "sie", "wrz", "paź", "lis", "gru",
    "Nieprawidłowa liczba!",
    "Nieprawidłowa data!",
    "Nieprawidłowy czas!",
    "Pusta wartość jest niedozwolona.",
    "Liczba musi mieścić się w przedziale od %d do %d.",
    "Liczba musi mieścić się w przedziale od %g do %g.",
    "Data musi mieścić się w przedziale od ",
    " do ",
    "Czas musi mieścić się w przedziale od ",
    "Wprowadź nie więcej niż %d znaków.",
    "%3:02d.%2:02d.%1:04d",
    "dmy",
    ".\r /,",
    "Nieprawidłowe określenie języka.",
    "nieprawidłowy numer dnia.",
    "nieprawidłowy numer miesiąca.",
    "nieprawidłowy rok.",
    "nieprawidłowa godzina.",
    "nieprawidłowa minuta.",
    "nieprawidłowa sekunda.",
    "nieprawidłowy znak '%c' po dacie/czasie.",
    "nieprawidłowy numer dnia %d - luty w roku %d ma tylko %d dni.",
    "nieprawidłowy numer dnia %d - %month ma tylko %d dni.",
    "przekroczono dozwolony zakres (dolna granica: %`).",
    "przekroczono dozwolony zakres (górna granica: %`).",
    "Nieprawidłowa data/czas: oczekiwano cyfry, znaleziono znak",
    "Nieprawidłowa data/czas:",
};

// Romanian
const char* const coreRoRo[] = {
    "Anulat de către utilizator.",
    "duminică", "luni", "marți", "miercuri", "joi", "vineri", "sâmbătă",
    "du", "lu", "ma", "mi", "jo", "vi", "sâ",
    "ianuarie", "februarie", "martie", "aprilie", "mai", "iunie",
    "iulie", "august", "septembrie", "octombrie", "noiembrie", "decembrie",
    "ian", "feb", "mar", "apr", "mai", "iun", "iul", "aug", "sep", "oct", "noi", "dec",
    "Număr nevalid!",
    "Dată nevalidă!",
    "Oră nevalidă!",
    "Valoarea vidă nu este permisă.",
    "Numărul trebuie să fie între %d și %d.",
    "Numărul trebuie să fie între %g și %g.",
    "Data trebuie să fie între ",
    " și ",
    "Ora trebuie să fie între ",
    "Introduceți cel mult %d caractere.",
    "%3:02d/%2:02d/%1:04d",
    "dmy",
    ".\r -/",
    "Specificație de limbă nevalidă.",
    "număr de zi nevalid.",
    "număr de lună nevalid.",
    "an nevalid.",
    "oră nevalidă.",
    "minut nevalid.",
    "secundă nevalidă.",
    "caracter nevalid '%c' după dată/oră.",
    "număr de zi nevalid %d - februarie din anul %d are doar %d zile.",
    "număr de zi nevalid %d - %month are doar %d zile.",
    "s-a depășit intervalul valid (limita inferioară: %`).",
    "s-a depășit intervalul valid (limita superioară: %`).",
    "Dată/oră nevalidă: se aștepta o cifră, s-a găsit caracterul",
    "Dată/oră nevalidă:",
};

// Russian
const char* const coreRuRu[] = {
    "Прервано пользователем",
    "воскресенье", "понедельник", "вторник", "среда", "четверг", "пятница", "суббота",
    "Вс", "Пн", "Вт", "Ср", "Чт", "Пт", "Сб",
    "январь", "февраль", "март", "апрель", "май", "июнь",
    "июль", "август", "сентябрь", "октябрь", "ноябрь", "декабрь",
    "янв", "фев", "мар", "апр", "май", "июн", "июл", "авг", "сен", "окт", "ноя", "дек",
    "Неверное число!",
    "Неверная дата!",
    "Неверное время!",
    "Пустое значение не допускается.",
    "Число должно быть в диапазоне от %d до %d.",
    "Число должно быть в диапазоне от %g до %g.",
    "Дата должна быть в диапазоне от ",
    " до ",
    "Время должно быть в диапазоне от ",
    "Введите не более %d символов.",
    "%3:02d.%2:02d.%1:04d",
    "dmy",
    ".\r /,",
    "Неверное обозначение языка.",
    "неверный номер дня.",
    "неверный номер месяца.",
    "неверный номер года.",
    "неверное значение часа.",
    "неверное значение минут.",
    "неверное значение секунд.",
    "недопустимый символ '%c' после даты/времени.",
    "неверный номер дня %d - в феврале %d года всего %d дн.",
    "неверный номер дня %d - в месяце %month всего %d дн.",
    "выход за допустимый диапазон (нижняя граница: %`).",
    "выход за допустимый диапазон (верхняя граница: %`).",
    "Неверная дата/время: ожидалась цифра, найден символ",
    "Неверная дата/время:",
};

// Slovak
const char* const coreSkSk[] = {
    "Operácia bola prerušená používateľom.",
    "nedeľa", "pondelok", "utorok", "streda", "štvrtok", "piatok", "sobota",
    "ne", "po", "ut", "st", "št", "pi", "so",
    "január", "február", "marec", "apríl", "máj", "jún",
    "júl", "august", "september", "október", "november", "december",
    "jan", "feb", "mar", "apr", "máj", "jún", "júl", "aug", "sep", "okt", "nov", "dec",
    "Neplatné číslo!",
    "Neplatný dátum!",
    "Neplatný čas!",
    "Prázdna hodnota nie je povolená.",
    "Číslo musí byť medzi %d a %d.",
    "Číslo musí byť medzi %g a %g.",
    "Dátum musí byť medzi ",
    " a ",
    "Čas musí byť medzi ",
    "Zadajte najviac %d znakov.",
    "%3:02d.%2:02d.%1:04d",
    "dmy",
    ".\r /,",
    "Neplatné určenie jazyka.",
    "neplatné číslo dňa.",
    "neplatné číslo mesiaca.",
    "neplatné číslo roka.",
    "neplatné číslo hodiny.",
    "neplatné číslo minúty.",
    "neplatné číslo sekundy.",
    "neplatný znak '%c' za dátumom/časom.",
    "neplatné číslo dňa %d - február roku %d má len %d dní.",
    "neplatné číslo dňa %d - %month má len %d dní.",
    "prekročený platný rozsah (dolná hranica: %`).",
    "prekročený platný rozsah (horná hranica: %`).",
    "Neplatný dátum/čas: očakávala sa číslica, nájdený znak",
    "Neplatný dátum/čas:",
};

// Serbian (Latin)
const char* const coreSrSp[] = {
    "Prekinuto od strane korisnika.",
    "nedelja", "ponedeljak", "utorak", "sreda", "četvrtak", "petak", "subota",
    "ne", "po", "ut", "sr", "če", "pe", "su",
    "januar", "februar", "mart", "april", "maj", "jun",
    "jul", "avgust", "septembar", "oktobar", "novembar", "decembar",
    "jan", "feb", "mar", "apr", "maj", "jun", "jul", "avg", "sep", "okt", "nov", "dec",
    "Neispravan broj!",
    "Neispravan datum!",
    "Neispravno vreme!",
    "Prazna vrednost nije dozvoljena.",
    "Broj mora biti između %d i %d.",
    "Broj mora biti između %g i %g.",
    "Datum mora biti između ",
    " i ",
    "Vreme mora biti između ",
    "Unesite najviše %d znakova.",
    "%3:02d.%2:02d.%1:04d",
    "dmy",
    ".\r /,",
    "Neispravna oznaka jezika.",
    "neispravan broj dana.",
    "neispravan broj meseca.",
    "neispravan broj godine.",
    "neispravan broj sati.",
    "neispravan broj minuta.",
    "neispravan broj sekundi.",
    "neispravan znak '%c' posle datuma/vremena.",
    "neispravan broj dana %d - februar %d. godine ima samo %d dana.",
    "neispravan broj dana %d - %month ima samo %d dana.",
    "prekoračen dozvoljeni opseg (donja granica: %`).",
    "prekoračen dozvoljeni opseg (gornja granica: %`).",
    "Neispravan datum/vreme: očekivana je cifra, pronađen znak",
    "Neispravan datum/vreme:",
};

// Turkish
const char* const coreTrTr[] = {
    "Kullanıcı tarafından iptal edildi.",
    "Pazar", "Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi",
    "Pz", "Pt", "Sa", "Ça", "Pe", "Cu", "Ct",
    "Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran",
    "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık",
    "Oca", "Şub", "Mar", "Nis", "May", "Haz", "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara",
    "Geçersiz sayı!",
    "Geçersiz tarih!",
    "Geçersiz saat!",
    "Boş değere izin verilmez.",
    "Sayı %d ile %d arasında olmalıdır.",
    "Sayı %g ile %g arasında olmalıdır.",
    "İzin verilen tarih aralığı: ",
    " - ",
    "İzin verilen saat aralığı: ",
    "En fazla %d karakter girin.",
    "%3:02d.%2:02d.%1:04d",
    "dmy",
    ".\r /,",
    "Geçersiz dil belirtimi.",
    "geçersiz gün numarası.",
    "geçersiz ay numarası.",
    "geçersiz yıl numarası.",
    "geçersiz saat değeri.",
    "geçersiz dakika değeri.",
    "geçersiz saniye değeri.",
    "tarih/saatten sonra geçersiz karakter '%c'.",
    "geçersiz gün numarası %d - %d yılında şubat yalnızca %d gündür.",
    "geçersiz gün numarası %d - %month yalnızca %d gündür.",
    "geçerli aralık aşıldı (alt sınır: %`).",
    "geçerli aralık aşıldı (üst sınır: %`).",
    "Geçersiz tarih/saat: rakam bekleniyordu, bulunan karakter",
    "Geçersiz tarih/saat:",
};

// Chinese (simplified)
const char* const coreZhCn[] = {
    "用户放弃",
    "星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六",
    "日", "一", "二", "三", "四", "五", "六",
    "一月", "二月", "三月", "四月", "五月", "六月",
    "七月", "八月", "九月", "十月", "十一月", "十二月",
    "1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月",
    "数字无效！",
    "日期无效！",
    "时间无效！",
    "不允许空值。",
    "数字必须介于 %d 和 %d 之间。",
    "数字必须介于 %g 和 %g 之间。",
    "日期允许范围：",
    " 至 ",
    "时间允许范围：",
    "请输入不超过 %d 个字符。",
    "%2:02d/%3:02d/%1:4d",
    "mdy",
    "A/\r .-",
    "无效的语言说明。",
    "无效的日数。",
    "无效的月份。",
    "无效的年份。",
    "无效的小时数。",
    "无效的分钟数。",
    "无效的秒数。",
    "日期/时间后有无效字符 '%c'。",
    "无效的日数 %d - %d 年的二月只有 %d 天。",
    "无效的日数 %d - %month只有 %d 天。",
    "超出有效范围（下限：%`）。",
    "超出有效范围（上限：%`）。",
    "无效的日期/时间：应为数字，却发现字符",
    "无效的日期/时间：",
};

// Chinese (traditional)
const char* const coreZhTw[] = {
    "使用者取消",
    "星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六",
    "日", "一", "二", "三", "四", "五", "六",
    "一月", "二月", "三月", "四月", "五月", "六月",
    "七月", "八月", "九月", "十月", "十一月", "十二月",
    "1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月",
    "數字無效！",
    "日期無效！",
    "時間無效！",
    "不允許空值。",
    "數字必須介於 %d 和 %d 之間。",
    "數字必須介於 %g 和 %g 之間。",
    "日期允許範圍：",
    " 至 ",
    "時間允許範圍：",
    "請輸入不超過 %d 個字元。",
    "%2:02d/%3:02d/%1:4d",
    "mdy",
    "A/\r .-",
    "無效的語言規格。",
    "無效的日數。",
    "無效的月份。",
    "無效的年份。",
    "無效的小時數。",
    "無效的分鐘數。",
    "無效的秒數。",
    "日期/時間後有無效字元 '%c'。",
    "無效的日數 %d - %d 年的二月只有 %d 天。",
    "無效的日數 %d - %month只有 %d 天。",
    "超出有效範圍（下限：%`）。",
    "超出有效範圍（上限：%`）。",
    "無效的日期/時間：應為數字，卻發現字元",
    "無效的日期/時間：",
};

// To add a language, write its array and add one row here; the number of columns is taken from the
// size of this list. Nothing checks that a code belongs to the array beside it, so a mismatched
// pair would show one language under the name of another. English has no column because its text
// comes from the key itself. The order carries into the rows of each key, with ZH-CN ahead of
// ZH-TW, which can matter to a lookup that ignores the country and takes the first match.
const TranslationColumn coreColumns[] = {
    { Utf8Language('C', 'A', 'E', 'S'), CoreColumn(coreCaEs) },
    { Utf8Language('C', 'S', 'C', 'Z'), CoreColumn(coreCsCz) },
    { Utf8Language('D', 'E', 'D', 'E'), CoreColumn(coreDeDe) },
    { Utf8Language('E', 'S', 'E', 'S'), CoreColumn(coreEsEs) },
    { Utf8Language('F', 'I', 'F', 'I'), CoreColumn(coreFiFi) },
    { Utf8Language('F', 'R', 'F', 'R'), CoreColumn(coreFrFr) },
    { Utf8Language('H', 'U', 'H', 'U'), CoreColumn(coreHuHu) },
    { Utf8Language('I', 'T', 'I', 'T'), CoreColumn(coreItIt) },
    { Utf8Language('N', 'L', 'N', 'L'), CoreColumn(coreNlNl) },
    { Utf8Language('P', 'L', 'P', 'L'), CoreColumn(corePlPl) },
    { Utf8Language('R', 'O', 'R', 'O'), CoreColumn(coreRoRo) },
    { Utf8Language('R', 'U', 'R', 'U'), CoreColumn(coreRuRu) },
    { Utf8Language('S', 'K', 'S', 'K'), CoreColumn(coreSkSk) },
    { Utf8Language('S', 'R', 'S', 'P'), CoreColumn(coreSrSp) },
    { Utf8Language('T', 'R', 'T', 'R'), CoreColumn(coreTrTr) },
    { Utf8Language('Z', 'H', 'C', 'N'), CoreColumn(coreZhCn) },
    { Utf8Language('Z', 'H', 'T', 'W'), CoreColumn(coreZhTw) },
};

// ---- Key names ----

const char* const keyNameKeys[] = {
    "key\vCtrl+", "key\vAlt+", "key\vShift+", "key\vTab", "key\vSpace", "key\vEnter",
    "key\vBackspace", "key\vCaps Lock", "key\vEsc", "key\vPage Up", "key\vPage Down", "key\vEnd",
    "key\vHome", "key\vLeft", "key\vUp", "key\vRight", "key\vDown", "key\vInsert", "key\vDelete",
    "key\vBreak", "key\vNum[*]", "key\vNum[+]", "key\vNum[-]", "key\vNum[/]", "key\vAlt",
    "key\vShift", "key\vCtrl",
};

// A count of its own, separate from CORE_KEY_COUNT, so that the two key lists can grow
// independently. Ctrl, Alt and Shift are counted twice, once with a trailing plus and once
// without, because they are different keys: there is no '\a' in them, so the whole string is
// compared, including the "key\v" in front.
enum { KEY_NAME_COUNT = sizeof(keyNameKeys) / sizeof(keyNameKeys[0]) };
// A new key name needs this number raised and one text inserted at the same position in each of
// the twelve arrays below; an array that was missed then fails the check in KeyNameColumn. Mind
// the order of the modifiers when editing: the list begins with Ctrl+, Alt+, Shift+ but ends with
// Alt, Shift, Ctrl.
static_assert(KEY_NAME_COUNT == 27, "the key-name table has 27 keys");

// ---- Key-name texts per language ----

template <int N>
constexpr const char* const* KeyNameColumn(const char* const (&texts)[N])
{
    // This differs from CoreColumn only in the count it compares with, and that is why there are
    // two templates: a core column of 66 texts put into the key-name list by mistake stops the
    // build here, and a key-name array cannot pass for a core column either.
    static_assert(N == KEY_NAME_COUNT, "one text per key name");
    // The returned address points into an array of static storage duration, so it stays valid for
    // the whole run and may be kept in the column list.
    return texts;
}

// The first three texts must keep their trailing plus. A translation replaces the whole English
// text, so "Maj" in place of "Maj+" at index 2 would drop the separator from the displayed text.
// The same word without the plus belongs at index 25.
const char* const keyNamesCaEs[] = {
    "Ctrl+", "Alt+", "Maj+", "Tab", "Espai", "Retorn", "Retrocés", "Bloq Maj", "Esc", "Re Pàg",
    "Av Pàg", "Fi", "Inici", "Esquerra", "Amunt", "Dreta", "Avall", "Insereix", "Suprimeix",
    "Pausa", "Num[*]", "Num[+]", "Num[-]", "Num[/]", "Alt", "Maj", "Ctrl",
};

// A worked lookup: "key\vHome" is key 12, so its rows start at 12 * 13 = 156. Catalan is the first
// column and takes row 157, German the second and takes row 158, which therefore holds element 12
// of this array, "Pos1".
const char* const keyNamesDeDe[] = {
    "Strg+", "Alt+", "Umschalt+", "Tab", "Leertaste", "Eingabe", "Rücktaste", "Feststelltaste",
    "Esc", "Bild auf", "Bild ab", "Ende", "Pos1", "Links", "Oben", "Rechts", "Unten", "Einfg",
    "Entf", "Pause", "Num[*]", "Num[+]", "Num[-]", "Num[/]", "Alt", "Umschalt", "Strg",
};

// The line breaks differ from those of the key list and of the other languages, so texts cannot be
// matched line by line; count the position instead. "Supr", for example, opens the third line here
// but is element 18, the text of "key\vDelete".
const char* const keyNamesEsEs[] = {
    "Ctrl+", "Alt+", "Mayús+", "Tab", "Espacio", "Intro", "Retroceso", "Bloq Mayús", "Esc",
    "Re Pág", "Av Pág", "Fin", "Inicio", "Izquierda", "Arriba", "Derecha", "Abajo", "Insert",
    "Supr", "Pausa", "Num[*]", "Num[+]", "Num[-]", "Num[/]", "Alt", "Mayús", "Ctrl",
};

// Names that stay the same as in English, such as "Enter" and "Caps Lock", still have to be
// listed. Leaving one out would move all later texts to the wrong key, so the array has no way to
// say "use the English text" other than repeating it.
const char* const keyNamesFiFi[] = {
    "Ctrl+", "Alt+", "Vaihto+", "Sarkain", "Välilyönti", "Enter", "Askelpalautin", "Caps Lock",
    "Esc", "Page Up", "Page Down", "End", "Home", "Vasen", "Ylös", "Oikea", "Alas", "Insert",
    "Delete", "Break", "Num[*]", "Num[+]", "Num[-]", "Num[/]", "Alt", "Vaihto", "Ctrl",
};

// These are ordinary char literals, and the rows are expected to hold UTF-8. The file must
// therefore be saved as UTF-8 and compiled so that literals keep that encoding; otherwise texts
// such as "Échap" and "Entrée" would reach the table as other bytes. The length check cannot
// notice this, since it counts texts and not characters.
const char* const keyNamesFrFr[] = {
    "Ctrl+", "Alt+", "Maj+", "Tab", "Espace", "Entrée", "Retour arrière", "Verr Maj", "Échap",
    "Pg préc", "Pg suiv", "Fin", "Origine", "Gauche", "Haut", "Droite", "Bas", "Inser", "Suppr",
    "Pause", "Num[*]", "Num[+]", "Num[-]", "Num[/]", "Alt", "Maj", "Ctrl",
};

// Only five of the texts differ from English: the space bar and the four arrows. The arrows run
// left, up, right, down, here "Balra", "Fel", "Jobbra", "Le" at indexes 13 to 16. An order of
// left, right, up, down would compile and mislabel two of them.
const char* const keyNamesHuHu[] = {
    "Ctrl+", "Alt+", "Shift+", "Tab", "Szóköz", "Enter", "Backspace", "Caps Lock", "Esc",
    "Page Up", "Page Down", "End", "Home", "Balra", "Fel", "Jobbra", "Le", "Insert", "Delete",
    "Break", "Num[*]", "Num[+]", "Num[-]", "Num[/]", "Alt", "Shift", "Ctrl",
};

// Registered for the Netherlands only. Another country with the same language has no column here
// and reaches these texts through the lookup's fallback to any country of the language.
const char* const keyNamesNlNl[] = {
    "Ctrl+", "Alt+", "Shift+", "Tab", "Spatie", "Enter", "Backspace", "Caps Lock", "Esc",
    "Page Up", "Page Down", "End", "Home", "Links", "Omhoog", "Rechts", "Omlaag", "Insert",
    "Delete", "Break", "Num[*]", "Num[+]", "Num[-]", "Num[/]", "Alt", "Shift", "Ctrl",
};

// Eighth in the column list, so its text for key k lands in row k * 13 + 8: "Spațiu", for key 4,
// is in row 60. Moving the language within the list changes that row but not the text found for an
// exact language and country.
const char* const keyNamesRoRo[] = {
    "Ctrl+", "Alt+", "Shift+", "Tab", "Spațiu", "Enter", "Backspace", "Caps Lock", "Esc",
    "Page Up", "Page Down", "End", "Home", "Stânga", "Sus", "Dreapta", "Jos", "Insert", "Delete",
    "Break", "Num[*]", "Num[+]", "Num[-]", "Num[/]", "Alt", "Shift", "Ctrl",
};

// Cyrillic letters take two bytes each in UTF-8, so the four letters of "Ввод" are eight bytes
// long. Code that measures or cuts these names must not take bytes for characters.
const char* const keyNamesRuRu[] = {
    "Ctrl+", "Alt+", "Shift+", "Tab", "Пробел", "Ввод", "Backspace", "Caps Lock", "Esc",
    "Page Up", "Page Down", "End", "Home", "Влево", "Вверх", "Вправо", "Вниз", "Insert", "Delete",
    "Break", "Num[*]", "Num[+]", "Num[-]", "Num[/]", "Alt", "Shift", "Ctrl",
};

// Slovak does not stand in for Czech, which has core texts but no key names: the fallback crosses
// countries, not languages, and the two have different language letters.
const char* const keyNamesSkSk[] = {
    "Ctrl+", "Alt+", "Shift+", "Tab", "Medzerník", "Enter", "Backspace", "Caps Lock", "Esc",
    "Page Up", "Page Down", "End", "Home", "Doľava", "Hore", "Doprava", "Dole", "Insert",
    "Delete", "Break", "Num[*]", "Num[+]", "Num[-]", "Num[/]", "Alt", "Shift", "Ctrl",
};

// Here "Tab" and "Backspace" are translated while the modifiers keep their English names, so
// indexes 0 to 2 and 24 to 26 repeat the key list. If the name for Shift is ever translated, both
// index 2 and index 25 have to change, or the key would be shown under two names.
const char* const keyNamesTrTr[] = {
    "Ctrl+", "Alt+", "Shift+", "Sekme", "Boşluk", "Enter", "Geri Silme", "Caps Lock", "Esc",
    "Page Up", "Page Down", "End", "Home", "Sol", "Yukarı", "Sağ", "Aşağı", "Insert", "Delete",
    "Break", "Num[*]", "Num[+]", "Num[-]", "Num[/]", "Alt", "Shift", "Ctrl",
};

// The only Chinese column of this table. With ZH-CN as the translation language the core texts
// come from their own simplified column, but for key names this table offers only these
// traditional ones, through the fallback to another country of the same language.
const char* const keyNamesZhTw[] = {
    "Ctrl+", "Alt+", "Shift+", "Tab", "空白鍵", "Enter", "退格鍵", "Caps Lock", "Esc",
    "Page Up", "Page Down", "End", "Home", "左", "上", "右", "下", "Insert", "Delete",
    "Break", "Num[*]", "Num[+]", "Num[-]", "Num[/]", "Alt", "Shift", "Ctrl",
};

// Twelve of the seventeen core languages are present. Czech, Italian, Polish and Serbian have no
// entry here, and unless another module supplies one, their users see the English part of the key,
// such as "Home" from "key\vHome". A gap like this is allowed for a whole language but not for a
// single text, because each listed array must be complete.
const TranslationColumn keyNameColumns[] = {
    { Utf8Language('C', 'A', 'E', 'S'), KeyNameColumn(keyNamesCaEs) },
    { Utf8Language('D', 'E', 'D', 'E'), KeyNameColumn(keyNamesDeDe) },
    { Utf8Language('E', 'S', 'E', 'S'), KeyNameColumn(keyNamesEsEs) },
    { Utf8Language('F', 'I', 'F', 'I'), KeyNameColumn(keyNamesFiFi) },
    { Utf8Language('F', 'R', 'F', 'R'), KeyNameColumn(keyNamesFrFr) },
    { Utf8Language('H', 'U', 'H', 'U'), KeyNameColumn(keyNamesHuHu) },
    { Utf8Language('N', 'L', 'N', 'L'), KeyNameColumn(keyNamesNlNl) },
    { Utf8Language('R', 'O', 'R', 'O'), KeyNameColumn(keyNamesRoRo) },
    { Utf8Language('R', 'U', 'R', 'U'), KeyNameColumn(keyNamesRuRu) },
    { Utf8Language('S', 'K', 'S', 'K'), KeyNameColumn(keyNamesSkSk) },
    { Utf8Language('T', 'R', 'T', 'R'), KeyNameColumn(keyNamesTrTr) },
    { Utf8Language('Z', 'H', 'T', 'W'), KeyNameColumn(keyNamesZhTw) },
};

}

// Building and registering are guarded differently: the local static limits the build to the first
// call, while the registration runs on each call. A second call would add another module over the
// same table, so callers must see to it that this runs once.
void RegisterCoreTranslations()
{
    // The initializer runs when control first gets here, not at program start, so it does not
    // depend on the order in which source files are initialized. The division gives 17 only
    // because coreColumns is a true array in this scope; through a pointer it would yield a wrong
    // count without an error.
    static const LngEntry* table = BuildTranslationTable(coreKeys, CORE_KEY_COUNT, coreColumns, sizeof(coreColumns) / sizeof(coreColumns[0]));
    // The table carries its own end mark, so no length is passed. The null name makes this an
    // unnamed module, which cannot be told from the key-name module by its name.
    RegisterTranslationTable(table, nullptr);
}

// Independent of RegisterCoreTranslations and callable before or after it. All keys here begin
// with "key\v" and no core key does, so neither module can hide an entry of the other. The order
// does decide which module is last, and that is where SetTranslation puts a key that no module
// has.
void RegisterKeyNameTranslations()
{
    // Key list, count, columns and column count must all come from the key-name set. The function
    // takes plain pointers and numbers, so passing CORE_KEY_COUNT here would compile and read past
    // the end of the 27-element arrays.
    static const LngEntry* table = BuildTranslationTable(keyNameKeys, KEY_NAME_COUNT, keyNameColumns, sizeof(keyNameColumns) / sizeof(keyNameColumns[0]));
    // The registered module borrows the key strings it is given rather than copying them. That
    // holds up because they are string literals, which exist until the program ends.
    RegisterTranslationTable(table, nullptr);
}

}
