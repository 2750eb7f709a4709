/*
 * Drives the charset setters of four element kinds through one table of lambdas that capture the
 * elements by reference, so every step of a case acts on the same object.
 */
#include "elements/banner.h"
#include "elements/picturetext.h"
#include "elements/textline.h"
#include "elements/textwindow.h"
#include "picturefiles.h"
#include "printers.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every kind sets the character set of its text parts' fonts on request, and
// the kinds that keep a charset property apply it again at every re-layout.
TEST(Charset, SetCharsetReachesEveryTextPartAndRelayoutRestoresTheProperty)
{
    PictureFiles files;
    const QString picture = files.jpeg("a.jpg", 300, 200);

    TextWindow window;
    TextLine line;
    PictureText fotos;
    ASSERT_TRUE(fotos.choosePicture(picture));
    Banner banner;
    ASSERT_TRUE(banner.choosePicture(picture));

    struct Case
    {
        const char *kind;
        std::function<void(qint16)> setCharset;
        std::function<void()> relayout;  // empty when the kind keeps no charset of its own
        std::function<QList<PartState>()> parts;
    };
    const Case cases[] = {
        {"TxtBoxes", [&](qint16 c) { window.T_SetCharset(c); }, [&] { window.T_Resize(); },
         [&] {
             return QList<PartState>{window.Text1(), window.Text2()};
         }},
        {"Lenta", [&](qint16 c) { line.L_SetCharset(c); }, [&] { line.L_Resize(); },
         [&] {
             return QList<PartState>{line.Text0(), line.Label()};
         }},
        {"Fotos", [&](qint16 c) { fotos.F_SetCharset(c); }, [&] { fotos.F_Resize(); },
         [&] {
             return QList<PartState>{fotos.Text1(), fotos.Text2()};
         }},
        {"Banners", [&](qint16 c) { banner.B_SetCharset(c); }, nullptr,
         [&] { return QList<PartState>{banner.Text1()}; }},
    };
    for (const Case &c : cases) {
        // Charset 0 reaches every part, yet a re-layout puts back 204, so the setter changes the
        // parts' fonts and not the kept property.
        c.setCharset(0);
        for (const PartState &part : c.parts())
            EXPECT_EQ(part.charset, 0) << c.kind;
        if (c.relayout) {
            c.relayout();
            for (const PartState &part : c.parts())
                EXPECT_EQ(part.charset, 204) << c.kind;
        }
        // Setting 204 brings the parts back for every kind, Banners included, which has no
        // re-layout.
        c.setCharset(204);
        for (const PartState &part : c.parts())
            EXPECT_EQ(part.charset, 204) << c.kind;
    }
}

}  // namespace
