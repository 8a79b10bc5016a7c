// The undo history window.
#include "editor/undo_history_form.h"

#include "data/navigation_state.h"
#include "editor/undo_history.h"
#include "editor/undo_replay.h"
#include "platform/dialog_controls.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

int DialogSequence = 0;

namespace {

// Draws a line's tab-separated fields at tab stops every 12 dialog units (3 average characters).
class TabStopDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        const QString text = plain.text;
        plain.text.clear();
        plain.widget->style()->drawControl(QStyle::CE_ItemViewItem, &plain, painter, plain.widget);
        QTextOption layout;
        layout.setTabStopDistance(3 * option.fontMetrics.averageCharWidth());
        painter->save();
        painter->setPen(option.state & QStyle::State_Selected ? option.palette.highlightedText().color()
                                                              : option.palette.text().color());
        painter->drawText(QRectF(option.rect), text, layout);
        painter->restore();
    }
};

QLabel* heading(QWidget* parent, const QString& text, int left)
{
    auto* label = new QLabel(text, parent);
    label->move(left, 7);
    return label;
}

} // namespace

UndoHistoryForm::UndoHistoryForm(QWidget* parent) : DialogForm(parent)
{
    setWindowTitle("Undo - redo history");
    setFixedSize(368, 265);
    Label1 = heading(this, "Number", 16);
    Label4 = heading(this, "Time", 82);
    Label2 = heading(this, "Action", 155);
    Label3 = heading(this, "Command", 208);
    ListBox1 = new QListWidget(this);
    ListBox1->setGeometry(8, 22, 353, 199);
    ListBox1->setSelectionMode(QAbstractItemView::MultiSelection);
    ListBox1->setItemDelegate(new TabStopDelegate(ListBox1));
    BitBtn1 = MakeFootButton(this, "Undo", 8, 226);
    BitBtn2 = MakeFootButton(this, "Cancel", 204, 226);
    BitBtn3 = MakeFootButton(this, "&Help", 286, 226);
    BitBtn1->setDefault(true);
    connect(ListBox1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ListBox1Click(ListBox1->row(item)); });
    connect(BitBtn1, &QPushButton::clicked, this, &UndoHistoryForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &UndoHistoryForm::reject);
    connect(BitBtn3, &QPushButton::clicked, this, &UndoHistoryForm::ShowHelp);
}

void UndoHistoryForm::FormShow()
{
    AdjustFormFont(this);
    FillUndoHistory(DialogPlaytype, DialogCategory, DialogDrillname, lines_, DialogSequence);
    ListBox1->clear();
    ListBox1->addItems(lines_);
    const int preselected = PreselectedHistoryLine(lines_);
    selectLines(preselected >= 0 ? QList<int>{preselected} : QList<int>{});
    BitBtn1->setText(preselected >= 0 && IsUndoLine(lines_[preselected]) ? "Undo" : "Redo");
    ListBox1->setFocus();
}

void UndoHistoryForm::selectLines(const QList<int>& lines)
{
    ListBox1->clearSelection();
    for (int i : lines)
        ListBox1->item(i)->setSelected(true);
}

void UndoHistoryForm::ListBox1Click(int i)
{
    if (i < 0 || i >= lines_.size())
        return;
    selectLines(HistorySelectionAfterClick(lines_, i));
    BitBtn1->setText(IsUndoLine(lines_[i]) ? "Undo" : "Redo");
}

void UndoHistoryForm::BitBtn1Click()
{
    const int count = int(lines_.size());
    int first = -1, last = -1;
    for (int i = 0; i < count; ++i) {
        if (!ListBox1->item(i)->isSelected())
            continue;
        if (first < 0)
            first = i + 1;
        last = i + 1;
    }
    if (first > 0) {
        const int high = count - first + 1, low = count - last + 1;
        if (BitBtn1->text() == u"Undo")
            UndoSteps(DialogPlaytype, DialogCategory, DialogDrillname, low, high, DialogSequence);
        else
            RedoSteps(DialogPlaytype, DialogCategory, DialogDrillname, low, high, DialogSequence);
    }
    accept();
}
