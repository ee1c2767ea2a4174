#include "elements/kinds/serial/SerialRangeDialog.h"

#include "foundation/messages/AppMessageBox.h"

#include <QRegularExpressionValidator>

#include <limits>

namespace {

std::optional<qint64> NumberOf(const QString& text) {
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return n;
}

void SetDigitsOnly(TXEdit* edit) {
    static const QRegularExpression digits(QStringLiteral("[0-9]*"));
    edit->setValidator(new QRegularExpressionValidator(digits, edit));
    QPalette p = edit->palette();
    p.setColor(QPalette::Text, QColor(Qt::blue));
    edit->setPalette(p);
}

}  // namespace

TPProductSerialFrm::TPProductSerialFrm(QWidget* parent)
    : QDialog(parent),
      Label1(new TXLabel(this)),
      XEdit1(new TXEdit(this)),
      Label2(new TXLabel(this)),
      XEdit2(new TXEdit(this)),
      XButton1(new TXButton(this)) {
    setObjectName(QStringLiteral("TPProductSerialFrm"));
    setWindowTitle(QStringLiteral("设置编号范围"));
    setFixedSize(ClientWidth, ClientHeight);
    Label1->SetCaption(QStringLiteral("票据编号范围"));
    Label1->setGeometry(16, 16, 120, 20);
    XEdit1->setObjectName(QStringLiteral("XEdit1"));
    XEdit1->setGeometry(16, 44, 170, 24);
    Label2->SetCaption(QStringLiteral("--"));
    Label2->setGeometry(196, 46, 20, 20);
    XEdit2->setObjectName(QStringLiteral("XEdit2"));
    XEdit2->setGeometry(224, 44, 170, 24);
    SetDigitsOnly(XEdit1);
    SetDigitsOnly(XEdit2);
    XButton1->setObjectName(QStringLiteral("XButton1"));
    XButton1->setText(QStringLiteral("确定"));
    XButton1->setGeometry(300, 84, 94, 28);
    connect(XEdit1, &QLineEdit::textChanged, this, [this] { StartChanged(); });
    connect(XButton1, &QPushButton::clicked, this, [this] { OkClicked(); });
}

void TPProductSerialFrm::SetMaxDigits(int digits) {
    const int limit = digits > 0 ? digits : 32767;
    XEdit1->setMaxLength(limit);
    XEdit2->setMaxLength(limit);
}

std::optional<qint64> TPProductSerialFrm::StartNumber() const { return NumberOf(XEdit1->text()); }
std::optional<qint64> TPProductSerialFrm::EndNumber() const { return NumberOf(XEdit2->text()); }

qint64 TPProductSerialFrm::ProposedEnd(qint64 start, qint64 bookSize) {
    // Numbers the edits hold stay far from the 64-bit edge; the sum is checked anyway.
    qint64 end = 0;
    if (__builtin_add_overflow(start, bookSize - 1, &end)) return std::numeric_limits<qint64>::max();
    return end < 1 ? 0 : end;
}

void TPProductSerialFrm::StartChanged() {
    const std::optional<qint64> start = StartNumber();
    XEdit2->setText(QString::number(ProposedEnd(start.value_or(0), BookSize)));
}

void TPProductSerialFrm::OkClicked() {
    const std::optional<qint64> start = StartNumber();
    const std::optional<qint64> end = EndNumber();
    QString refusal;
    if (!start || !end) {
        refusal = QStringLiteral("请输入有效的票据号");
    } else if (const qint64 last = ProposedEnd(*start, BookSize); *end > last) {
        // The end lies beyond one book.
        refusal = QStringLiteral("编号范围不正确, 不能大于:") + QString::number(last);
    } else if (*end < *start) {
        refusal = QStringLiteral("编号范围不正确, 不能小于: 结束编号不能小于开始编号");
    }
    if (!refusal.isEmpty()) {
        ShowErrorBox(refusal);
        XEdit2->setFocus();
        return;
    }
    accepted_ = true;
    accept();
}
