#include "foundation/dialogs/QtMessageBoxBackend.h"

#include "foundation/dialogs/InputStrFrm.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>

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
    case IDOK:
    case IDYES:
    case IDRETRY: return QMessageBox::AcceptRole;
    case IDNO: return QMessageBox::NoRole;
    case IDCANCEL:
    case IDABORT: return QMessageBox::RejectRole;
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

// The callers write Windows line breaks; the label wants plain "\n".
QString DisplayText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

// A message box whose Ctrl+C puts its text on the clipboard on every platform (the
// error boxes tell the user to copy their details this way).
class TCopyableMessageBox final : public QMessageBox {
public:
    TCopyableMessageBox(Icon icon, const QString& caption, const QString& text, QWidget* owner)
        : QMessageBox(icon, caption, text, QMessageBox::NoButton, owner) {
        // Shown as written: a message that happens to look like markup (a file name,
        // a database error) must not be rendered as rich text.
        setTextFormat(Qt::PlainText);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy)) {
            if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text());
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
};

void PrepareFileDialog(QFileDialog& dialog, const TFileDialogOptions& options) {
    if (!options.Caption.isEmpty()) dialog.setWindowTitle(options.Caption);
    const QStringList filters = FileDialogNameFilters(options.Filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const int index = options.FilterIndex - 1;
        if (index >= 0 && index < filters.size()) dialog.selectNameFilter(filters[index]);
    }
    if (!options.InitialDir.isEmpty()) dialog.setDirectory(options.InitialDir);
    if (!options.FileName.isEmpty()) dialog.selectFile(options.FileName);
    if (!options.DefaultExt.isEmpty()) dialog.setDefaultSuffix(options.DefaultExt);
}

TFileDialogResult RunFileDialog(QFileDialog& dialog) {
    TFileDialogResult result;
    if (dialog.exec() != QDialog::Accepted) return result;
    result.Files = dialog.selectedFiles();
    result.Ok = !result.Files.isEmpty();
    const QStringList filters = dialog.nameFilters();
    const int index = filters.indexOf(dialog.selectedNameFilter());
    result.FilterIndex = index >= 0 ? index + 1 : 1;
    return result;
}

class TQtMessageBoxBackend final : public TMessageBoxBackend {
public:
    int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags) override {
        TCopyableMessageBox box(BoxIcon(flags), caption, DisplayText(text), owner);
        if (flags & MB_TOPMOST) box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        const std::vector<int> answers = MessageBoxButtons(flags);
        const int defaultAnswer = MessageBoxDefaultAnswer(flags);
        std::vector<std::pair<QAbstractButton*, int>> buttons;
        for (int answer : answers) {
            QPushButton* button = box.addButton(ButtonText(answer), ButtonRole(answer));
            buttons.emplace_back(button, answer);
            if (answer == defaultAnswer) box.setDefaultButton(button);
            // Like the Windows box: Escape and the close button mean Cancel, or OK
            // when OK is the only button.
            if (answer == IDCANCEL || (answers.size() == 1 && answer == IDOK)) box.setEscapeButton(button);
        }
        box.exec();
        for (const auto& [button, answer] : buttons)
            if (box.clickedButton() == button) return answer;
        // Closed without a button (a Yes/No box has no escape button): a cancel.
        return IDCANCEL;
    }

    TInputBoxResult InputBox(QWidget* owner, const TInputBoxRequest& request) override {
        return TFrmInputStr::Run(owner, request);
    }

    TFileDialogResult OpenFile(QWidget* owner, const TFileDialogOptions& options) override {
        QFileDialog dialog(owner);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(options.MultiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        PrepareFileDialog(dialog, options);
        return RunFileDialog(dialog);
    }

    TFileDialogResult SaveFile(QWidget* owner, const TFileDialogOptions& options) override {
        QFileDialog dialog(owner);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.ConfirmOverwrite);
        PrepareFileDialog(dialog, options);
        return RunFileDialog(dialog);
    }

    TPrinterDialogResult ChoosePrinter(QWidget* owner, const TPrinterDialogOptions& options) override {
        QPrinter printer;
        if (!options.PrinterName.isEmpty()) printer.setPrinterName(options.PrinterName);
        printer.setCopyCount(std::max(1, options.Copies));
        QPrintDialog dialog(&printer, owner);
        if (!options.Caption.isEmpty()) dialog.setWindowTitle(options.Caption);
        if (dialog.exec() != QDialog::Accepted) return {};
        return {true, printer.printerName(), printer.copyCount()};
    }

    int ExecDialog(QDialog& dialog) override { return dialog.exec(); }
};

}  // namespace

std::unique_ptr<TMessageBoxBackend> NewQtMessageBoxBackend() { return std::make_unique<TQtMessageBoxBackend>(); }

void InstallQtMessageBoxBackend() { SetBuiltInMessageBoxBackend(NewQtMessageBoxBackend()); }
