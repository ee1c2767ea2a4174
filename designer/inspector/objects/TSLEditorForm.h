#pragma once
// The string list editor of the property grid: a memo of the lines in a group box,
// the line count above it, OK and Cancel below. Built in code; every control follows
// the dialog's size.
#include <QDialog>
#include <QStringList>

#include <functional>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TSLEditorForm : public QDialog {
public:
    explicit TSLEditorForm(QWidget* parent = nullptr);

    // The memo's lines ("a\nb" and "a\nb\n" are both two lines).
    QStringList Lines() const;
    void SetLines(const QStringList& lines);

    QGroupBox* GroupBox() const { return groupBox_; }
    QLabel* LineCountLabel() const { return lineCount_; }
    QPlainTextEdit* Memo() const { return memo_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

    // After every change of the memo's text.
    std::function<void(TSLEditorForm* sender)> OnContentsChanged;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOut();
    void ContentsChanged();

    QGroupBox* groupBox_;
    QLabel* lineCount_;
    QPlainTextEdit* memo_;
    QPushButton* ok_;
    QPushButton* cancel_;
};
