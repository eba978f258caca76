#include "GlyphCompose.h"

#include "FontMetrics.h"

namespace Jov {

namespace {

enum : word {
    CEDILLA = 0x00B8,
    OGONEK  = 0x02DB,
    CARON   = 0x02C7,
    RING    = 0x02DA,
};

// U+0100..U+017F in order; the rows with case 0 have no composition.
const ComposeRow composeRows[128] = {
    { 1, 'A', 0x00AF },   // U+0100 Ā
    { 2, 'a', 0x00AF },   // U+0101 ā
    { 1, 'A', 0x02D8 },   // U+0102 Ă
    { 2, 'a', 0x02D8 },   // U+0103 ă
    { 1, 'A', 0x02DB },   // U+0104 Ą
    { 2, 'a', 0x02DB },   // U+0105 ą
    { 1, 'C', 0x00B4 },   // U+0106 Ć
    { 2, 'c', 0x00B4 },   // U+0107 ć
    { 1, 'C', 0x02C6 },   // U+0108 Ĉ
    { 2, 'c', 0x02C6 },   // U+0109 ĉ
    { 1, 'C', 0x02D9 },   // U+010A Ċ
    { 2, 'c', 0x02D9 },   // U+010B ċ
    { 1, 'C', 0x02C7 },   // U+010C Č
    { 2, 'c', 0x02C7 },   // U+010D č
    { 1, 'D', 0x02C7 },   // U+010E Ď
    { 2, 'd', COMMA_AFTER },   // U+010F ď
    { 1, 'D', '-'    },   // U+0110 Đ
    { 2, 'd', '-'    },   // U+0111 đ
    { 1, 'E', 0x00AF },   // U+0112 Ē
    { 2, 'e', 0x00AF },   // U+0113 ē
    { 1, 'E', 0x02D8 },   // U+0114 Ĕ
    { 2, 'e', 0x02D8 },   // U+0115 ĕ
    { 1, 'E', 0x02D9 },   // U+0116 Ė
    { 2, 'e', 0x02D9 },   // U+0117 ė
    { 1, 'E', 0x02DB },   // U+0118 Ę
    { 2, 'e', 0x02DB },   // U+0119 ę
    { 1, 'E', 0x02C7 },   // U+011A Ě
    { 2, 'e', 0x02C7 },   // U+011B ě
    { 1, 'G', 0x02C6 },   // U+011C Ĝ
    { 2, 'g', 0x02C6 },   // U+011D ĝ
    { 1, 'G', 0x02D8 },   // U+011E Ğ
    { 2, 'g', 0x02D8 },   // U+011F ğ
    { 1, 'G', 0x02D9 },   // U+0120 Ġ
    { 2, 'g', 0x02D9 },   // U+0121 ġ
    { 1, 'G', 0x00B8 },   // U+0122 Ģ
    { 2, 'g', 0x00B8 },   // U+0123 ģ
    { 1, 'H', 0x02C6 },   // U+0124 Ĥ
    { 2, 'h', 0x02C6 },   // U+0125 ĥ
    { 1, 'H', '-'    },   // U+0126 Ħ
    { 2, 'h', '-'    },   // U+0127 ħ
    { 1, 'I', 0x02DC },   // U+0128 Ĩ
    { 2, 'i', 0x02DC },   // U+0129 ĩ
    { 1, 'I', 0x00AF },   // U+012A Ī
    { 2, 'i', 0x00AF },   // U+012B ī
    { 1, 'I', 0x02D8 },   // U+012C Ĭ
    { 2, 'i', 0x02D8 },   // U+012D ĭ
    { 1, 'I', 0x02DB },   // U+012E Į
    { 2, 'i', 0x02DB },   // U+012F į
    { 1, 'I', 0x02D9 },   // U+0130 İ
    { 0, 0,   0      },   // U+0131 ı
    { 0, 0,   0      },   // U+0132 Ĳ
    { 0, 0,   0      },   // U+0133 ĳ
    { 1, 'J', 0x02C6 },   // U+0134 Ĵ
    { 2, 'j', 0x02C6 },   // U+0135 ĵ
    { 1, 'K', 0x00B8 },   // U+0136 Ķ
    { 2, 'k', 0x00B8 },   // U+0137 ķ
    { 0, 0,   0      },   // U+0138 ĸ
    { 1, 'L', 0x00B4 },   // U+0139 Ĺ
    { 2, 'l', 0x00B4 },   // U+013A ĺ
    { 1, 'L', 0x00B8 },   // U+013B Ļ
    { 2, 'l', 0x00B8 },   // U+013C ļ
    { 1, 'L', COMMA_AFTER_CAPITAL },   // U+013D Ľ
    { 2, 'l', COMMA_AFTER },   // U+013E ľ
    { 1, 'L', 0x00B7 },   // U+013F Ŀ
    { 2, 'l', 0x00B7 },   // U+0140 ŀ
    { 1, 'L', '-'    },   // U+0141 Ł
    { 2, 'l', '-'    },   // U+0142 ł
    { 1, 'N', 0x00B4 },   // U+0143 Ń
    { 2, 'n', 0x00B4 },   // U+0144 ń
    { 1, 'N', 0x00B8 },   // U+0145 Ņ
    { 2, 'n', 0x00B8 },   // U+0146 ņ
    { 1, 'N', 0x02C7 },   // U+0147 Ň
    { 2, 'n', 0x02C7 },   // U+0148 ň
    { 0, 0,   0      },   // U+0149 ŉ
    { 0, 0,   0      },   // U+014A Ŋ
    { 0, 0,   0      },   // U+014B ŋ
    { 1, 'O', 0x00AF },   // U+014C Ō
    { 2, 'o', 0x00AF },   // U+014D ō
    { 1, 'O', 0x02D8 },   // U+014E Ŏ
    { 2, 'o', 0x02D8 },   // U+014F ŏ
    { 1, 'O', 0x02DD },   // U+0150 Ő
    { 2, 'o', 0x02DD },   // U+0151 ő
    { 0, 0,   0      },   // U+0152 Œ
    { 0, 0,   0      },   // U+0153 œ
    { 1, 'R', 0x00B4 },   // U+0154 Ŕ
    { 2, 'r', 0x00B4 },   // U+0155 ŕ
    { 1, 'R', 0x00B8 },   // U+0156 Ŗ
    { 2, 'r', 0x00B8 },   // U+0157 ŗ
    { 1, 'R', 0x02C7 },   // U+0158 Ř
    { 2, 'r', 0x02C7 },   // U+0159 ř
    { 1, 'S', 0x00B4 },   // U+015A Ś
    { 2, 's', 0x00B4 },   // U+015B ś
    { 1, 'S', 0x02C6 },   // U+015C Ŝ
    { 2, 's', 0x02C6 },   // U+015D ŝ
    { 1, 'S', 0x00B8 },   // U+015E Ş
    { 2, 's', 0x00B8 },   // U+015F ş
    { 1, 'S', 0x02C7 },   // U+0160 Š
    { 2, 's', 0x02C7 },   // U+0161 š
    { 1, 'T', 0x00B8 },   // U+0162 Ţ
    { 2, 't', 0x00B8 },   // U+0163 ţ
    { 1, 'T', 0x02C7 },   // U+0164 Ť
    { 2, 't', ','    },   // U+0165 ť
    { 1, 'T', '-'    },   // U+0166 Ŧ
    { 2, 't', '-'    },   // U+0167 ŧ
    { 1, 'U', 0x02DC },   // U+0168 Ũ
    { 2, 'u', 0x02DC },   // U+0169 ũ
    { 1, 'U', 0x00AF },   // U+016A Ū
    { 2, 'u', 0x00AF },   // U+016B ū
    { 1, 'U', 0x02D8 },   // U+016C Ŭ
    { 2, 'u', 0x02D8 },   // U+016D ŭ
    { 1, 'U', 0x02DA },   // U+016E Ů
    { 2, 'u', 0x02DA },   // U+016F ů
    { 1, 'U', 0x02DD },   // U+0170 Ű
    { 2, 'u', 0x02DD },   // U+0171 ű
    { 1, 'U', 0x02DB },   // U+0172 Ų
    { 2, 'u', 0x02DB },   // U+0173 ų
    { 1, 'W', 0x02C6 },   // U+0174 Ŵ
    { 2, 'w', 0x02C6 },   // U+0175 ŵ
    { 1, 'Y', 0x02C6 },   // U+0176 Ŷ
    { 2, 'y', 0x02C6 },   // U+0177 ŷ
    { 1, 'Y', 0x00A8 },   // U+0178 Ÿ
    { 1, 'Z', 0x00B4 },   // U+0179 Ź
    { 2, 'z', 0x00B4 },   // U+017A ź
    { 1, 'Z', 0x02D9 },   // U+017B Ż
    { 2, 'z', 0x02D9 },   // U+017C ż
    { 1, 'Z', 0x02C7 },   // U+017D Ž
    { 2, 'z', 0x02C7 },   // U+017E ž
    { 0, 0,   0      },   // U+017F ſ
};

// Centred over (or under) the letter; italic leans the accent right.
void Centre(int baseAdvance, int accentAdvance, bool italic, GlyphComposition& out)
{
    out.dx = (baseAdvance - accentAdvance) / 2;
    if (italic)
        out.dx += accentAdvance / 5;
}

}

const ComposeRow* FindComposeRow(int ch)
{
    if (ch < 0x100 || ch > 0x17F)
        return nullptr;
    const ComposeRow& row = composeRows[ch - 0x100];
    return row.letterCase ? &row : nullptr;
}

int ComposeDrawnAccent(const ComposeRow& row, bool fixedPitch)
{
    if (row.accent == COMMA_AFTER)
        return fixedPitch ? int(CARON) : ',';
    return row.accent == COMMA_AFTER_CAPITAL ? ',' : row.accent;
}

bool ComposeUsesReducedAccent(const ComposeRow& row, bool fixedPitch)
{
    int accent = ComposeDrawnAccent(row, fixedPitch);
    return row.letterCase == 1 && accent != ',' && accent != '-' && accent != CEDILLA && accent != OGONEK;
}

void ComposeGlyphLayout(const ComposeRow& row, int baseAdvance, int accentAdvance, Font font, bool fixedPitch,
                        GlyphComposition& out)
{
    int h = font.PixelHeight();
    bool italic = font.flags & Font::ITALIC;
    out.baseLetter = row.base;
    out.dx = 0;
    out.dy = 0;
    out.accent = ComposeDrawnAccent(row, fixedPitch);
    out.accentFont = font;
    if (row.accent == COMMA_AFTER && !fixedPitch) {
        out.dy = (2 * h) / -3;
        out.dx = baseAdvance - accentAdvance / 4 + (italic ? accentAdvance / 3 : 0);
    }
    else if (row.accent == COMMA_AFTER_CAPITAL) {
        out.dy = (2 * h) / -3;
        out.dx = baseAdvance - accentAdvance / 2 + (italic ? accentAdvance / 3 : 0);
    }
    else if (out.accent == ',') {
        out.dy = -(3 * h / 4);
        out.dx = 4 * baseAdvance / 10 + (italic ? accentAdvance / 2 : 0);
    }
    else if (out.accent == '-')
        return;
    else if (ComposeUsesReducedAccent(row, fixedPitch)) {
        out.accentFont = font(9 * h / 10);
        out.dy = out.accent == RING ? -(h / 19) : -(h / 10);
        Centre(baseAdvance, accentAdvance, italic, out);
    }
    else
        Centre(baseAdvance, accentAdvance, italic, out);
}

bool ComposeGlyph(Font font, int ch, GlyphComposition& out)
{
    const ComposeRow* row = FindComposeRow(ch);
    if (!row)
        return false;
    RealizeFont(font);
    bool fixedPitch = CachedFontMetrics(font).fixedPitch;
    int accent = ComposeDrawnAccent(*row, fixedPitch);
    GlyphMetrics base = GetGlyphMetrics(font, row->base);
    if (base.advance == GLYPH_MARKER || GetGlyphMetrics(font, accent).advance == GLYPH_MARKER)
        return false;
    Font accentFont = ComposeUsesReducedAccent(*row, fixedPitch) ? font(9 * font.PixelHeight() / 10) : font;
    ComposeGlyphLayout(*row, base.advance, GetGlyphMetrics(accentFont, accent).advance, font, fixedPitch, out);
    return true;
}

}
