#include "foundation/MessageBoxBackend.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

QString ButtonText(int answer) {
    switch (answer) {
    case IDOK: return QStringLiteral("确定");
    case IDCANCEL: return QStringLiteral("取消");
    case IDABORT: return QStringLiteral("中止(&A)");
    case IDRETRY: return QStringLiteral("重试(&R)");
    case IDIGNORE: return QStringLiteral("忽略(&I)");
    case IDYES: return QStringLiteral("是(&Y)");
    case IDNO: return QStringLiteral("否(&N)");
    }
    return {};
}

QMessageBox::ButtonRole ButtonRole(int answer) {
    switch (answer) {
    case IDOK: case IDYES: case IDRETRY: return QMessageBox::AcceptRole;
    case IDNO: return QMessageBox::NoRole;
    case IDCANCEL: case IDABORT: return QMessageBox::RejectRole;
    default: return QMessageBox::ActionRole;
    }
}

QMessageBox::Icon BoxIcon(unsigned flags) {
    switch (flags & MB_ICONMASK) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

class TQtMessageBoxBackend final : public TMessageBoxBackend {
public:
    int MessageBox(QWidget* owner, const QString& text, const QString& caption,
                   unsigned flags) override {
        QMessageBox box(BoxIcon(flags), caption, text, QMessageBox::NoButton, owner);
        const std::vector<int> answers = MessageBoxButtons(flags);
        const int defaultAnswer = MessageBoxDefaultAnswer(flags);
        std::vector<std::pair<QAbstractButton*, int>> buttons;
        for (int answer : answers) {
            QPushButton* button = box.addButton(ButtonText(answer), ButtonRole(answer));
            buttons.emplace_back(button, answer);
            if (answer == defaultAnswer) box.setDefaultButton(button);
            // Like the Windows box: Escape and the close button mean Cancel, or OK
            // when OK is the only button.
            if (answer == IDCANCEL || (answers.size() == 1 && answer == IDOK))
                box.setEscapeButton(button);
        }
        box.exec();
        for (const auto& [button, answer] : buttons)
            if (box.clickedButton() == button) return answer;
        // Closed without a button (a Yes/No box has no escape button): a cancel.
        return IDCANCEL;
    }

    TInputBoxResult InputBox(QWidget* owner, const QString& prompt, const QString& caption,
                             const QString& initialText) override {
        QInputDialog dialog(owner);
        dialog.setWindowTitle(caption);
        dialog.setLabelText(prompt);
        dialog.setTextValue(initialText);
        dialog.setOkButtonText(QStringLiteral("确定"));
        dialog.setCancelButtonText(QStringLiteral("取消"));
        if (dialog.exec() != QDialog::Accepted) return {};
        return {true, dialog.textValue()};
    }
};

std::unique_ptr<TMessageBoxBackend>& InstalledBackend() {
    static std::unique_ptr<TMessageBoxBackend> backend;
    return backend;
}

}  // namespace

std::vector<int> MessageBoxButtons(unsigned flags) {
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
    }
}

int MessageBoxDefaultAnswer(unsigned flags) {
    const std::vector<int> buttons = MessageBoxButtons(flags);
    const std::size_t index = (flags & MB_DEFMASK) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

TMessageBoxBackend& MessageBoxBackend() {
    static TQtMessageBoxBackend qtBackend;
    if (auto& installed = InstalledBackend()) return *installed;
    return qtBackend;
}

std::unique_ptr<TMessageBoxBackend> SetMessageBoxBackend(std::unique_ptr<TMessageBoxBackend> backend) {
    std::unique_ptr<TMessageBoxBackend> previous = std::move(InstalledBackend());
    InstalledBackend() = std::move(backend);
    return previous;
}

int TRecordingMessageBoxBackend::MessageBox(QWidget*, const QString& text, const QString& caption,
                                            unsigned flags) {
    int answer = MessageBoxDefaultAnswer(flags);
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.erase(answers_.begin());
    }
    Requests.push_back({Request::Kind::Message, text, caption, flags, {}, answer});
    return answer;
}

TInputBoxResult TRecordingMessageBoxBackend::InputBox(QWidget*, const QString& prompt,
                                                      const QString& caption,
                                                      const QString& initialText) {
    TInputBoxResult result;
    if (!inputs_.empty()) {
        result = inputs_.front();
        inputs_.erase(inputs_.begin());
    }
    if (!result.Ok) result.Text.clear();
    Requests.push_back({Request::Kind::Input, prompt, caption, 0, initialText, result.Ok ? IDOK : IDCANCEL});
    return result;
}

TScopedRecordingMessageBoxes::TScopedRecordingMessageBoxes() {
    auto recorder = std::make_unique<TRecordingMessageBoxBackend>();
    recorder_ = recorder.get();
    previous_ = SetMessageBoxBackend(std::move(recorder));
}

TScopedRecordingMessageBoxes::~TScopedRecordingMessageBoxes() {
    SetMessageBoxBackend(std::move(previous_));
}
