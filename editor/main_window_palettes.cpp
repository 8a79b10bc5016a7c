// The three symbol palettes of the Players page: each shows the current symbol of its reading
// copy of the graphics library.
#include "editor/main_window.h"

#include "drawing/element_rendering.h"
#include "editor/picture_widget.h"
#include "platform/dataset.h"

namespace {

// Where the symbol's top-left corner lies in its palette picture.
constexpr int SymbolInset = 11;
constexpr int FullSize = 100;

void showSymbol(PictureWidget* picture, ClientDataSet* rows)
{
    picture->Clear();
    if (rows && !rows->IsEmpty()) {
        Canvas& c = picture->Picture;
        c.pen.width = 1;
        DrawPlayElement(c, rows->FieldByName("Type").AsString(), QString(), QString(), QString(), QString(),
                        SymbolInset, SymbolInset, 0, FullSize, 0, 0, 0, rows->FieldByName("Graphicnr").AsInteger(), 0,
                        -1, 0, 0, 0, 1.0, false);
    }
    picture->Refresh();
}

} // namespace

void MainWindow::showPalettes()
{
    showSymbol(offenseSymbolImage, offensePalette.get());
    showSymbol(defenseSymbolImage, defensePalette.get());
    showSymbol(otherGraphicImage, otherPalette.get());
}

void MainWindow::movePalette(ClientDataSet* palette, int how)
{
    if (!palette)
        return;
    switch (how) {
    case 0: palette->First(); break;
    case 1: palette->Prior(); break;
    case 2: palette->Next(); break;
    default: palette->Last(); break;
    }
    // Next on the last row keeps the cursor on it and only sets Eof; Last clears that, so the
    // palette stays on its last symbol whatever the table does past the end.
    if (palette->Eof() && !palette->IsEmpty())
        palette->Last();
    showPalettes();
}
