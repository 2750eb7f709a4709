#pragma once

#include <QImage>

// The shipped pictures that are not button faces.

// Caption strip stretched across the top of every skinned window (TLS/Caption.bmp).
QImage drawCaptionStrip();

// Splash picture shown while the program starts (TLS/Splash.bmp).
QImage drawSplash();

// Gallery preview standing in for a template that has none yet (TLS/ShImgX.jpg).
QImage drawMissingPreview();
