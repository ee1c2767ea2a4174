#include "foundation/dialogs/InputStrFrm.h"

#include "foundation/controls/look/KivoImages.h"
#include "foundation/controls/look/QuilButtons.h"
#include "foundation/controls/standard/XAdditional.h"
#include "foundation/messages/AppMessageBox.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTextDocument>

namespace {

QFont PixelFont(const QFont& base, int pixels, bool bold) {
    QFont f = base;
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void SetTextColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    QPalette p = widget->palette();
    p.setColor(role, color);
    widget->setPalette(p);
}

TCustomQuilButton* MakeButton(QWidget* parent, const QString& caption, const QString& image, const QRect& geometry) {
    auto* button = new TCustomQuilButton(parent);
    button->SetCaption(caption);
    button->SetImageNormal(KivoImage(image));
    button->SetButtonLayout(TPNGButtonLayout::pbsImageLeft);
    button->setGeometry(geometry);
    return button;
}

}  // namespace

TFrmInputStr::TFrmInputStr(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      JvHTLabel1(new QLabel(this)),
      Edit(new QLineEdit(this)),
      PNGButton1(MakeButton(this, QStringLiteral("确定"), QStringLiteral("ok1"), QRect(224, 176, 100, 36))),
      PNGButton2(MakeButton(this, QStringLiteral("取消"), QStringLiteral("del"), QRect(349, 176, 100, 36))),
      OptBtn(new TXSpeedButton(this)) {
    setObjectName(QStringLiteral("FrmInputStr"));
    setFixedSize(ClientWidth, ClientHeight);

    JvHTLabel1->setObjectName(QStringLiteral("JvHTLabel1"));
    JvHTLabel1->setGeometry(64, 24, 385, 65);
    JvHTLabel1->setFont(PixelFont(font(), 16, false));
    JvHTLabel1->setWordWrap(true);
    JvHTLabel1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Edit->setObjectName(QStringLiteral("Edit"));
    Edit->setGeometry(64, 109, 385, 29);
    Edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Edit->setFont(PixelFont(font(), 21, true));
    SetTextColor(Edit, QPalette::Text, QColor(0, 0, 255));

    PNGButton1->setObjectName(QStringLiteral("PNGButton1"));
    PNGButton2->setObjectName(QStringLiteral("PNGButton2"));

    OptBtn->setObjectName(QStringLiteral("OptBtn"));
    OptBtn->setGeometry(24, 240, 150, 30);
    OptBtn->setFont(PixelFont(font(), 21, false));
    SetTextColor(OptBtn, QPalette::ButtonText, QColor(0, 0, 255));
    OptBtn->hide();

    connect(PNGButton1, &TCustomQuilButton::clicked, this, &TFrmInputStr::PNGButton1Click);
    connect(PNGButton2, &TCustomQuilButton::clicked, this, &TFrmInputStr::PNGButton2Click);
    connect(OptBtn, &QToolButton::clicked, this, &TFrmInputStr::OptBtnClick);
    // The image buttons take no focus: Enter in the edit confirms, as a default button would.
    connect(Edit, &QLineEdit::returnPressed, this, &TFrmInputStr::PNGButton1Click);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TFrmInputStr::SetPrompt(const QString& prompt) {
    // A prompt with markup is shown as rich text, its plain line breaks kept; any other
    // prompt as plain text, so that a "<" in it shows as typed.
    if (!Qt::mightBeRichText(prompt)) {
        JvHTLabel1->setTextFormat(Qt::PlainText);
        QString text = prompt;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        JvHTLabel1->setText(text);
        return;
    }
    QString markup = prompt;
    markup.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    markup.replace(u'\n', QStringLiteral("<br>"));
    JvHTLabel1->setTextFormat(Qt::RichText);
    JvHTLabel1->setText(markup);
}

void TFrmInputStr::SetIntegerMode(bool on) {
    integerMode_ = on;
    if (on) {
        Edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), Edit));
    } else {
        Edit->setValidator(nullptr);
    }
}

void TFrmInputStr::SetOption(const QString& caption, TNotifyEvent handler) {
    const bool wasShown = static_cast<bool>(OptionHandler);
    OptionHandler = std::move(handler);
    const bool shown = static_cast<bool>(OptionHandler);
    OptBtn->setVisible(shown);
    if (shown) {
        OptBtn->SetCaption(caption + QStringLiteral("..."));
        OptBtn->resize(150, OptBtn->height());
    }
    if (shown != wasShown) setFixedSize(ClientWidth, ClientHeight + (shown ? 50 : 0));
}

QString TFrmInputStr::Value() const { return Edit->text(); }

void TFrmInputStr::PNGButton1Click() {
    if (integerMode_ && !Edit->text().isEmpty()) {
        bool ok = false;
        Edit->text().toInt(&ok);
        if (!ok) {
            // More digits than an int holds: say so and keep the box open.
            AppMessageBox(this, QStringLiteral("输入的数值超过整数范围\r\n") + Edit->text(), QStringLiteral("错误"),
                          MB_ICONERROR | MB_OK);
            Edit->selectAll();
            Edit->setFocus();
            return;
        }
    }
    inputConfirmed_ = true;
    accept();
}

void TFrmInputStr::PNGButton2Click() { reject(); }

void TFrmInputStr::OptBtnClick() {
    if (!OptionHandler) return;
    reject();
    // A copy: the handler may do anything, including changing the form's handler.
    const TNotifyEvent handler = OptionHandler;
    handler(OptBtn);
}

TInputBoxResult TFrmInputStr::Run(QWidget* owner, const TInputBoxRequest& request) {
    TFrmInputStr form(owner);
    form.setWindowTitle(request.Caption);
    form.SetIntegerMode(request.IntegerOnly);
    form.Edit->setText(request.InitialText);
    form.Edit->selectAll();
    form.SetPrompt(request.Prompt);
    if (request.OptionHandler) form.SetOption(request.OptionCaption, request.OptionHandler);
    form.exec();
    if (!form.InputConfirmed()) return {};
    return {true, form.Value()};
}

bool InputText(const QString& prompt, const QString& defaultText, QString& value) {
    value.clear();
    TInputBoxRequest request;
    request.Prompt = prompt;
    request.Caption = QStringLiteral("请输入");
    request.InitialText = defaultText;
    const TInputBoxResult result = MessageBoxBackend().InputBox(nullptr, request);
    if (!result.Ok) return false;
    value = result.Text;
    return true;
}

bool InputInteger(const QString& prompt, int defaultValue, int& value) {
    value = 0;
    TInputBoxRequest request;
    request.Prompt = prompt;
    request.Caption = QStringLiteral("请输入");
    request.InitialText = QString::number(defaultValue);
    request.IntegerOnly = true;
    const TInputBoxResult result = MessageBoxBackend().InputBox(nullptr, request);
    if (!result.Ok) return false;
    // An empty edit reads as 0; text that is no int (a recorded answer) is no answer.
    if (result.Text.trimmed().isEmpty()) return true;
    bool ok = false;
    const int number = result.Text.trimmed().toInt(&ok);
    if (!ok) return false;
    value = number;
    return true;
}

bool InputTextEx(const QString& prompt, QString& value, const QString& defaultText, const QString& caption,
                 const QString& optionCaption, TNotifyEvent optionHandler) {
    value.clear();
    TInputBoxRequest request;
    request.Prompt = prompt;
    request.Caption = caption;
    request.InitialText = defaultText;
    request.OptionCaption = optionCaption;
    request.OptionHandler = std::move(optionHandler);
    const TInputBoxResult result = MessageBoxBackend().InputBox(nullptr, request);
    if (!result.Ok) return false;
    value = result.Text;
    return true;
}
