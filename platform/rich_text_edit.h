#pragma once
// The rich-text edit control of the sequence texts: a text edit that loads and saves its
// content as rich text in the program's dialect.
#include <QTextEdit>

class RichTextEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextEdit(QWidget* parent = nullptr);

    // Replaces the content with the rich text (plain text when it is no rich text).
    void loadRtf(const QString& rtf);
    // The content as rich text.
    QString saveRtf() const;
    // Longest text the user can type or paste (0: no limit); what goes past it is refused.
    // A loaded text is never cut.
    void setMaxLength(int characters);
    int maxLength() const { return maxLength_; }

protected:
    // A line break inside a paragraph (Shift+Enter) becomes a paragraph end, because the
    // stored texts know paragraphs only.
    void keyPressEvent(QKeyEvent* event) override;
    // Paste and drop take the text or rich text of what they get, and nothing else: an empty
    // clipboard or one holding only a picture leaves the text as it is.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void refuseExcess(int position, int added);

    int maxLength_ = 0;
    bool loading_ = false;
};
