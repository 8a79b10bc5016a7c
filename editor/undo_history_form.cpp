// The undo history window.
#include "editor/undo_history_form.h"

#include "editor/undo_history.h"
#include "editor/undo_replay.h"
#include "platform/dialog_controls.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace {

// Draws a line's tab-separated fields at tab stops every 12 dialog units (3 average characters).
class TabStopDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The style draws the item's background and selection with the text removed. The text is then
    // drawn on top with tab stops three average character widths apart, so the tab-separated
    // fields of UndoHistoryLine line up under the headings.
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
        // The pen follows the selection state so the text stays readable on the highlight.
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
    numberHeading = heading(this, "Number", 16);
    timeHeading = heading(this, "Time", 82);
    actionHeading = heading(this, "Action", 155);
    commandHeading = heading(this, "Command", 208);
    stepList = new QListWidget(this);
    stepList->setGeometry(8, 22, 353, 199);
    // A click toggles a row, but onStepClicked then replaces the whole selection with the run that
    // HistorySelectionAfterClick allows.
    stepList->setSelectionMode(QAbstractItemView::MultiSelection);
    stepList->setItemDelegate(new TabStopDelegate(stepList));
    undoRedoButton = MakeFootButton(this, "Undo", 8, 226);
    cancelButton = MakeFootButton(this, "Cancel", 204, 226);
    helpButton = MakeFootButton(this, "&Help", 286, 226);
    undoRedoButton->setDefault(true);
    connect(stepList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { onStepClicked(stepList->row(item)); });
    connect(undoRedoButton, &QPushButton::clicked, this, &UndoHistoryForm::onUndoRedoClicked);
    connect(cancelButton, &QPushButton::clicked, this, &UndoHistoryForm::reject);
    setCancelButton(cancelButton);
    connect(helpButton, &QPushButton::clicked, this, &UndoHistoryForm::ShowHelp);
}

void UndoHistoryForm::FormShow()
{
    AdjustFormFont(this);
    // The list is rebuilt on every showing, from the play and sequence set beforehand with setPlay
    // and SetSequence.
    FillUndoHistory(play_.Playtype, play_.Category, play_.Drillname, lines_, sequence_);
    stepList->clear();
    stepList->addItems(lines_);
    const int preselected = PreselectedHistoryLine(lines_);
    selectLines(preselected >= 0 ? QList<int>{preselected} : QList<int>{});
    // The caption also decides the action, since onUndoRedoClicked reads it to choose between
    // undoing and redoing.
    undoRedoButton->setText(preselected >= 0 && IsUndoLine(lines_[preselected]) ? "Undo" : "Redo");
    stepList->setFocus();
}

void UndoHistoryForm::selectLines(const QList<int>& lines)
{
    stepList->clearSelection();
    for (int i : lines)
        stepList->item(i)->setSelected(true);
}

void UndoHistoryForm::onStepClicked(int i)
{
    if (i < 0 || i >= lines_.size())
        return;
    selectLines(HistorySelectionAfterClick(lines_, i));
    undoRedoButton->setText(IsUndoLine(lines_[i]) ? "Undo" : "Redo");
}

void UndoHistoryForm::onUndoRedoClicked()
{
    // first and last are the 1-based rows of the topmost and bottommost selected lines. Each row
    // becomes count - row + 1, which matches the step numbers when they run from 1 on the bottom
    // line to count on the top. With 5 lines and rows 2 to 3 selected, high = 4 and low = 3.
    // UndoSteps then runs 4 down to 3, and RedoSteps runs 3 up to 4.
    const int count = int(lines_.size());
    int first = -1, last = -1;
    for (int i = 0; i < count; ++i) {
        if (!stepList->item(i)->isSelected())
            continue;
        if (first < 0)
            first = i + 1;
        last = i + 1;
    }
    // With nothing selected no step is replayed, but the window still closes as accepted.
    if (first > 0) {
        const int high = count - first + 1, low = count - last + 1;
        if (undoRedoButton->text() == u"Undo")
            UndoSteps(play_.Playtype, play_.Category, play_.Drillname, low, high, sequence_);
        else
            RedoSteps(play_.Playtype, play_.Category, play_.Drillname, low, high, sequence_);
    }
    accept();
}
