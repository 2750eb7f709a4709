#pragma once

#include "elements/ui/bannerview.h"
#include "elements/ui/pictureview.h"
#include "elements/ui/picturetextview.h"
#include "elements/ui/textlineview.h"
#include "elements/ui/textwindowview.h"

// The view of each element kind, chosen by the model's type: a kind without
// its view here does not compile.
inline ElementView *newView(Picture &e, ElementRef ref, const ViewServices &s, QWidget *parent)
{
    return new PictureView(e, ref, s, parent);
}
inline ElementView *newView(Banner &e, ElementRef ref, const ViewServices &s, QWidget *parent)
{
    return new BannerView(e, ref, s, parent);
}
inline ElementView *newView(PictureText &e, ElementRef ref, const ViewServices &s, QWidget *parent)
{
    return new PictureTextView(e, ref, s, parent);
}
inline ElementView *newView(TextWindow &e, ElementRef ref, const ViewServices &s, QWidget *parent)
{
    return new TextWindowView(e, ref, s, parent);
}
inline ElementView *newView(TextLine &e, ElementRef ref, const ViewServices &s, QWidget *parent)
{
    return new TextLineView(e, ref, s, parent);
}
