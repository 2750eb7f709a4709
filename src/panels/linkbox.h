#pragma once

#include <QString>

// The "make it a link" check box with its address box, as the text line and
// banner panels have it. The address is read only when the box gets ticked; a
// box still holding the start text "http://www." refuses the tick.
struct LinkBox
{
    QString address;      // the address box
    bool ticked = false;  // the check box

    LinkBox();

    // A click that leaves the box `tick`. Returns true when the link was
    // refused (the box stays unticked and the caller shows EnterFullUrl).
    // `url` takes the address on an accepted tick; `on` follows the box.
    bool click(bool tick, QString &url, bool &on);
};
