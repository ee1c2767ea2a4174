/*
 * Edits a list of strings as plain text, one string per line. SetLines joins the strings into the
 * memo and Lines splits its text again, so the memo is the only store. Each text change runs
 * ContentsChanged, which refreshes the count and then calls OnContentsChanged. Positions come from
 * LayOut, which runs in the constructor and on every resize.
 */
#include "designer/inspector/objects/TSLEditorForm.h"

#include "elements/reflection/Strings.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
// Below the group box: the buttons and their margins.
constexpr int kBelowBox = 305 - 10 - 230;
constexpr int kMinMemoHeight = 43;

}  // namespace

TSLEditorForm::TSLEditorForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("SLEditorForm"));
    setWindowTitle(QStringLiteral("String list editor"));
    groupBox_ = new QGroupBox(this);
    lineCount_ = new QLabel(groupBox_);
    memo_ = new QPlainTextEdit(groupBox_);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the buttons instead of entering a tab character.
    memo_->setTabChangesFocus(true);
    ok_ = new QPushButton(QStringLiteral("&OK"), this);
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    // Escape rejects through QDialog itself.
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(memo_, &QPlainTextEdit::textChanged, this, [this] { ContentsChanged(); });
    // Room for both buttons and their margins, and for 43 pixels of memo.
    setMinimumSize(2 * kButtonWidth + 25, 10 + 40 + kMinMemoHeight + kBelowBox);
    resize(435, 305);
    // Qt delays the resize event of a hidden dialog until it is shown, so the first layout is done
    // here.
    LayOut();
    // Gives the count label its text before the first edit; no handler can be attached yet.
    ContentsChanged();
}

QStringList TSLEditorForm::Lines() const { return SplitTextLines(memo_->toPlainText()); }

// Setting the text emits textChanged, so a handler already attached to OnContentsChanged is called
// too. A string that itself holds a line break comes back from Lines as two.
void TSLEditorForm::SetLines(const QStringList& lines) { memo_->setPlainText(lines.join(QLatin1Char('\n'))); }

void TSLEditorForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    LayOut();
}

void TSLEditorForm::LayOut() {
    const int w = width();
    const int h = height();
    // At 435 by 305 the box is 415 by 230, the memo 395 by 190, and the buttons start at x 270 and
    // 350. At the minimum height of 158 the box is 83 high, which leaves the memo its 43.
    groupBox_->setGeometry(10, 10, w - 20, std::max(0, h - 10 - kBelowBox));
    const int bw = groupBox_->width();
    const int bh = groupBox_->height();
    lineCount_->setGeometry(10, 10, std::max(0, bw - 20), 17);
    memo_->setGeometry(10, 30, std::max(0, bw - 20), std::max(0, bh - 40));
    const int top = h - 5 - kButtonHeight;
    cancel_->setGeometry(w - 10 - kButtonWidth, top, kButtonWidth, kButtonHeight);
    ok_->setGeometry(cancel_->x() - 5 - kButtonWidth, top, kButtonWidth, kButtonHeight);
}

void TSLEditorForm::ContentsChanged() {
    const auto count = Lines().size();
    lineCount_->setText(count == 1 ? QStringLiteral("1 line") : QStringLiteral("%1 lines").arg(count));
    if (OnContentsChanged) OnContentsChanged(this);
}
