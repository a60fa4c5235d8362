/*
 * Draws a number from 1 to 6 into a global and, given a frame, picks by its parity which of the
 * frame's two offers is in front.
 */
#include "gui/shell/CoBrand.h"

#include "gui/desktop/Clock.h"
#include "gui/desktop/OfferFrame.h"

#include <algorithm>

qint16 intCoBrandRandomNumber = 0;

void CoBrand_Randomize(OfferFrame* frame)
{
    const int drawn = static_cast<int>(Clock::instance().random() * 6) + 1;
    // The clamp holds the range even for a draw of 1.0, which would give 7.
    intCoBrandRandomNumber = static_cast<qint16>(std::clamp(drawn, 1, 6));
    if (frame == nullptr) {
        return;
    }
    if (intCoBrandRandomNumber % 2 == 1) {
        frame->bringCoBrandToFront();
    } else {
        frame->bringFullBrandToFront();
    }
}
