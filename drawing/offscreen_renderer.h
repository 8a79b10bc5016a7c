#pragma once
// Finished pictures of one sequence of the loaded play, for image export, clipboard, printing,
// document export, mail and the animation exports: drawn plainly or supersampled and reduced.
#include "platform/canvas.h"

#include <QString>

// The off-screen renderer: draws every part of a sequence's drawing in the order it was added.
class OffscreenRenderer {
public:
    // Draws the drawing of the sequence onto Image (sized by the caller to 369 x 465 times
    // Scale) at Scale. Category, PlayName and Done are kept for the callers and not used.
    void getImage(Canvas& Image, const QString& Category, const QString& PlayName, int Sequence, double Scale,
                  bool& Done);
};

// Leaves in Image a picture of Round(369 x Scale) x Round(465 x Scale) pixels of the sequence,
// drawn at 2 x Factor times that size and halved down with a 2 x 2 box filter, framed by one
// black pixel. Factor is 1, 2, 4 or 8 (another value takes the next of these below it, 1 at
// least). A picture that cannot be had at that size raises
// PictureTooLargeError (or std::bad_alloc); Image is then unchanged.
void RenderPlayAntialiased(Canvas& Image, const QString& Category, const QString& PlayName, int Sequence, int Factor,
                           double Scale);

// Halves the picture in place: pixel (c, r) for 1 <= c < width/2 - 1 and 1 <= r < height/2 - 1
// becomes the rounded mean (halves to even) of the 2 x 2 block at (2c, 2r), channel by
// channel; the outermost rows and columns of the halved size are left as they were.
void HalvePictureInPlace(QImage& Picture, int Width, int Height);

// One antialiased job (an export of many pictures): it starts at a factor and, when a picture
// cannot be had at the current factor, lowers it (8, 4, 2, 1, then plain drawing) for the rest
// of the job.
class AntialiasJob {
public:
    explicit AntialiasJob(int Factor) : factor_(Factor) {}
    // Renders the sequence into Image; gives the factor used, 0 for a plain drawing.
    int Render(Canvas& Image, const QString& Category, const QString& PlayName, int Sequence, double Scale);
    int Factor() const { return factor_; }

private:
    int factor_;
};

// The next smaller supersampling factor: 8 -> 4 -> 2 -> 1 -> 0 (none).
int LowerAntialiasFactor(int Factor);
