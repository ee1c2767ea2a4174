#pragma once
// The one small form of the input boxes, and the three input boxes that use it.
#include "foundation/base/NotifyEvent.h"
#include "foundation/messages/MessageBoxBackend.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class TCustomQuilButton;
class TXSpeedButton;

// A prompt, one edit, "确定" and "取消", and an optional extra button below the normal
// client area. Only "确定" (or Enter in the edit) confirms; "取消", Escape, the window
// button and the extra button all leave the form unconfirmed.
class TFrmInputStr : public QDialog {
    Q_OBJECT
public:
    explicit TFrmInputStr(QWidget* parent = nullptr);

    // The prompt with its simple markup; plain line breaks are kept.
    void SetPrompt(const QString& prompt);
    // Digits only; confirming then needs a number in the int range.
    void SetIntegerMode(bool on);
    bool IntegerMode() const { return integerMode_; }
    // Shows the extra button captioned caption + "..." (150 wide) and makes the form
    // 50 pixels taller so that it is seen; an empty handler hides it again.
    void SetOption(const QString& caption, TNotifyEvent handler);

    bool InputConfirmed() const { return inputConfirmed_; }
    QString Value() const;

    // The button handlers.
    void PNGButton1Click();
    void PNGButton2Click();
    // With a handler: closes the form first, then calls the handler with the button.
    void OptBtnClick();

    // Makes the form for a request, runs it modally and frees it.
    static TInputBoxResult Run(QWidget* owner, const TInputBoxRequest& request);

    QLabel* JvHTLabel1;  // children of the form
    QLineEdit* Edit;
    TCustomQuilButton* PNGButton1;
    TCustomQuilButton* PNGButton2;
    TXSpeedButton* OptBtn;
    TNotifyEvent OptionHandler;

    static constexpr int ClientWidth = 508;
    static constexpr int ClientHeight = 264;

private:
    bool inputConfirmed_ = false;
    bool integerMode_ = false;
};

// A text input box captioned "请输入", started with defaultText. True and the typed
// text when confirmed; false and an empty value otherwise.
bool InputText(const QString& prompt, const QString& defaultText, QString& value);
// An integer input box captioned "请输入" (digits only), started with the default.
// True and the number when confirmed; false and 0 otherwise.
bool InputInteger(const QString& prompt, int defaultValue, int& value);
// A text input box with the caller's caption and, when optionHandler is given, the
// extra button (see TFrmInputStr::SetOption); pressing it returns false after the
// handler has been called.
bool InputTextEx(const QString& prompt, QString& value, const QString& defaultText, const QString& caption,
                 const QString& optionCaption = QString(), TNotifyEvent optionHandler = {});
