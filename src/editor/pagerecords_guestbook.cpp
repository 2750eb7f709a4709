/*
 * Builds the guestbook's line table from small accessor helpers, because most of its settings are
 * numbered slots reached through getters and setters rather than through fields. A place line
 * writes the float and a whole-twip copy, the width line treats an out-of-range value as damage,
 * and two settings pass between text and 16-bit integers. An immediately called lambda builds the
 * table once into a function-local static.
 */
#include "editor/pagerecords.h"

// The record of the guestbook (Gbook). GbCa2 is not stored.
namespace pagerecords {

namespace {

using L = Lines<Guestbook>;

// Left or Top of the guestbook: the canvas value and its whole-twip copy.
Field<Guestbook> place(float Guestbook::*m, void (Guestbook::*setPosition)(int))
{
    // A read returns the float unchanged. A write stores it and passes the half-to-even rounding
    // to the setter, so 1234.5 gives 1234 and 1235.5 gives 1236.
    return L::access<SingleForm>([m](const Guestbook &g) { return g.*m; },
                                 [m, setPosition](Guestbook &g, float v) {
                                     g.*m = v;
                                     (g.*setPosition)(textforms::roundHalfEven(v));
                                 });
}

Field<Guestbook> colourText(int n)
{
    return L::access<TextForm>([n](const Guestbook &g) { return g.GbCw(n); },
                               [n](Guestbook &g, const QString &v) { g.setGbCw(n, v); });
}

Field<Guestbook> setting(int n)
{
    return L::access<TextForm>([n](const Guestbook &g) { return g.GbCa(n); },
                               [n](Guestbook &g, const QString &v) { g.setGbCa(n, v); });
}

// GbCa8 and GbCa9 hold whole numbers.
Field<Guestbook> numberSetting(int n)
{
    // Text that is not a number reads as 0, since QString::toInt returns 0 on failure, and the
    // result is narrowed to qint16.
    return L::access<IntegerForm>([n](const Guestbook &g) { return qint16(g.GbCa(n).toInt()); },
                                  [n](Guestbook &g, qint16 v) { g.setGbCa(n, QString::number(v)); });
}

Field<Guestbook> caption(int n)
{
    return L::access<TextForm>([n](const Guestbook &g) { return g.GbLine(n); },
                               [n](Guestbook &g, const QString &v) { g.setGbLine(n, v); });
}

// GbWidh: a width the guestbook panel cannot set is damage.
Field<Guestbook> width()
{
    Field<Guestbook> field = L::access<LongForm>([](const Guestbook &g) { return qint32(g.GbWidh()); },
                                                 [](Guestbook &g, qint32 v) { g.setGbWidh(v); });
    // Replaces the read made by access. A missing line, text that is not a long, or a value
    // outside GuestbookWidth.min..max returns Damaged, and only an in-range value reaches
    // setGbWidh.
    field.read = [](Guestbook &g, RecordInput &in) {
        QString text;
        qint32 v = 0;
        if (!in.line(text) || !LongForm::read(text, v) || v < GuestbookWidth.min || v > GuestbookWidth.max)
            return ReadStep::Damaged;
        g.setGbWidh(v);
        return ReadStep::Next;
    };
    return field;
}

}  // namespace

const RecordTable<Guestbook> &gbookRecord()
{
    // A lambda is used because the numbered slots are appended in loops. The order of appending is
    // the line order, so settings 8 and 9 sit between 7 and 10 as number lines.
    static const RecordTable<Guestbook> table = [] {
        RecordTable<Guestbook> t{
            place(&Guestbook::Left, &Guestbook::setGbLeft),
            place(&Guestbook::Top, &Guestbook::setGbTop),
            width(),
        };
        for (int n = Guestbook::FirstColour; n <= Guestbook::LastColour; ++n)
            t.push_back(colourText(n));
        for (int n : {1, 3, 4, 5, 6, 7})
            t.push_back(setting(n));
        t.push_back(numberSetting(8));
        t.push_back(numberSetting(9));
        for (int n = 10; n <= 25; ++n)
            t.push_back(setting(n));
        for (int n = 1; n <= 6; ++n)
            t.push_back(caption(n));
        return t;
    }();
    return table;
}

}  // namespace pagerecords
