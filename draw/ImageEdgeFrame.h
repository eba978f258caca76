// ImageEdgeFrame: a one-pixel frame drawn onto the edges of an image, with corners of their own colour
// and size, for building button faces from a plain picture. The image's hot spots are set so that the
// frame becomes the fixed border of an image look.
#pragma once

#include "draw/Image.h"

namespace Jov {

struct ImageEdgeFrame {
    Image image;
    Color inner;                 // the frame away from the corners
    Color corner;
    bool  top = false, bottom = false, left = false, right = false;   // the edges that get the frame
    byte  topLeft = 0, topRight = 0, bottomLeft = 0, bottomRight = 0;  // corner sizes in pixels

    // A copy of the image with the frame: on each edge whose flag is set, the pixels within the size
    // of the corner at either end in the corner colour, the others in the inner colour; a corner of
    // size 2 also puts the inner colour on the pixel diagonally inside it. Hot spot (s, s), second
    // spot (cx - 1 - s, cy - 1 - s), s the largest corner size.
    Image Apply() const;
};

}
