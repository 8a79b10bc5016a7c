#include "editor/font_boxes.h"

#include "data/font_lists.h"
#include "editor/text_dialog_rules.h"
#include "platform/dialog_controls.h"

#include <QComboBox>
#include <QFontInfo>
#include <QPushButton>
#include <algorithm>

namespace {

const char* const StyleCaptions[] = {"Bold", "Italic", "Underline", "Strikethrough"};
constexpr int StyleLefts[] = {8, 72, 136, 224};
constexpr int StyleWidths[] = {60, 60, 84, 100};
constexpr int StyleHeight = 28;

}  // namespace

std::array<QPushButton*, 4> MakeStyleButtons(QWidget* parent, int top)
{
    std::array<QPushButton*, 4> buttons{};
    for (int i = 0; i < 4; ++i) {
        buttons[i] = MakeButton(parent, StyleCaptions[i], StyleLefts[i], top, StyleWidths[i], StyleHeight);
        buttons[i]->setCheckable(true);
    }
    return buttons;
}

void FillFontBox(QComboBox* FontBox, const QString& Name)
{
    QStringList fonts = TextDialogFonts();
    // A stored font this machine lacks (a text from another computer) stays the choice: it takes
    // its place in the list and the system draws it with a font of its own.
    if (!Name.isEmpty() && FontListIndex(fonts, Name) < 0)
        fonts.insert(std::lower_bound(fonts.begin(), fonts.end(), Name), Name);
    FontBox->clear();
    FontBox->addItems(fonts);
    FontBox->setCurrentIndex(FontListIndex(fonts, Name));
}

void FillSizeBox(const QComboBox* FontBox, QComboBox* SizeBox, int Size)
{
    SizeBox->clear();
    if (FontBox->currentIndex() >= 0) {
        QStringList sizes;
        ListFontSizes(FontBox->currentText(), sizes);
        // A missing font is drawn with the system's substitute, so it offers that font's sizes.
        if (sizes.isEmpty())
            ListFontSizes(QFontInfo(QFont(FontBox->currentText())).family(), sizes);
        SizeBox->addItems(sizes);
        SizeBox->setCurrentIndex(SizeListIndex(sizes, Size));
    } else {
        SizeBox->setEditText(QString::number(Size));
    }
}

QFont SampleFont(const QString& Name, int Size, bool Bold, bool Italic, bool Underline, bool StrikeOut)
{
    QFont font(Name);
    font.setPixelSize(std::max(1, Size * 96 / 72));
    font.setBold(Bold);
    font.setItalic(Italic);
    font.setUnderline(Underline);
    font.setStrikeOut(StrikeOut);
    return font;
}
