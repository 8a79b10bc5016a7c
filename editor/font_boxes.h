#pragma once
// The font controls the text dialog and the preferences window share: the font list, the size
// list of the chosen font, the four style buttons and the sample's font.
#include <QFont>
#include <QString>
#include <array>

class QComboBox;
class QPushButton;
class QWidget;

// The four style buttons ("Bold", "Italic", "Underline", "Strikethrough") in a row at Top.
std::array<QPushButton*, 4> MakeStyleButtons(QWidget* parent, int top);
// Fills the font list and selects the last entry equal to Name; a Name the machine lacks is
// added to the list in its alphabetical place and selected (an empty Name selects nothing).
void FillFontBox(QComboBox* FontBox, const QString& Name);
// Fills the size list for the chosen font and selects the first size at least Size; with no
// font chosen the box shows Size.
void FillSizeBox(const QComboBox* FontBox, QComboBox* SizeBox, int Size);
// The sample's font: the name at Size points on a 96-dpi screen with the styles.
QFont SampleFont(const QString& Name, int Size, bool Bold, bool Italic, bool Underline, bool StrikeOut);
